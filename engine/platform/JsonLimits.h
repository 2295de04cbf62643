#pragma once
// JsonLimits: the size and nesting bounds of a JSON text read from outside. The check runs
// before parsing, in one pass over the text, so a hostile file can neither exhaust the stack of
// a recursive reader or writer nor the memory.

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace engine {

struct JsonLimits {
    size_t maxBytes = 1024 * 1024;  // the longest text accepted
    int maxDepth = 32;              // the deepest nesting of arrays and objects accepted
};

// Thrown by CheckJsonLimits; what() says which limit and where ("nested deeper than 32 levels at byte 40").
class JsonLimitError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The byte at which `text` first nests arrays and objects deeper than `maxDepth` (brackets inside
// strings do not count), or std::string_view::npos when it never does.
size_t JsonDepthExceededAt(std::string_view text, int maxDepth);

// Throws JsonLimitError when `text` is longer than the limit or nests arrays and objects
// deeper than the limit (brackets inside strings do not count).
void CheckJsonLimits(std::string_view text, const JsonLimits& limits);

}  // namespace engine
