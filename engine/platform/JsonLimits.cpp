#include "engine/platform/JsonLimits.h"

#include <string>

namespace engine {

void CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        throw JsonLimitError("longer than the limit of " + std::to_string(limits.maxBytes) + " bytes (" + std::to_string(text.size()) + " bytes)");
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limits.maxDepth)
                throw JsonLimitError("nested deeper than " + std::to_string(limits.maxDepth) + " levels at byte " + std::to_string(i));
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

}  // namespace engine
