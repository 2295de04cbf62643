/*
 * Bounds a JSON text without parsing it: CheckJsonLimits compares the byte count first, then has
 * JsonDepthExceededAt walk the text and turns the position it returns into an exception.
 */
#include "engine/platform/JsonLimits.h"

#include <string>

namespace engine {

size_t JsonDepthExceededAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, "[[[" returns 2, the index of the third bracket.
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

void CheckJsonLimits(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes)
        throw JsonLimitError("longer than the limit of " + std::to_string(limits.maxBytes) + " bytes (" + std::to_string(text.size()) + " bytes)");
    size_t at = JsonDepthExceededAt(text, limits.maxDepth);
    if (at != std::string_view::npos) throw JsonLimitError("nested deeper than " + std::to_string(limits.maxDepth) + " levels at byte " + std::to_string(at));
}

}  // namespace engine
