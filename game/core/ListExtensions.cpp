/*
 * Holds the parts of the list helpers that do not depend on the element type; the templates in the
 * header call them for index wrapping, the empty-list error, the shared generator and joining.
 */
#include "game/core/ListExtensions.h"

#include <stdexcept>

namespace Quillmoss::Shared::Extensions {

engine::Random& ListExtensions::rng() {
    static engine::Random generator = engine::Random::CreateFromClock();
    return generator;
}

// With 3 elements, index 1 gives 2 and index 2 wraps to 0. An entry not found (-1) gives 0.
int ListExtensions::NextIndex(size_t count, int index) {
    return index + 1 >= static_cast<int>(count) ? 0 : index + 1;
}

// With 3 elements, index 0 or -1 gives 2. A count of 0 gives -1, which is why Previous rejects an
// empty list first.
int ListExtensions::PreviousIndex(size_t count, int index) {
    return index <= 0 ? static_cast<int>(count) - 1 : index - 1;
}

std::vector<int> ListExtensions::GetRange(int start, int exclusiveEnd) {
    std::vector<int> range;
    // Without this test a negative difference would become a huge size_t and reserve would throw.
    if (exclusiveEnd > start) range.reserve(static_cast<size_t>(exclusiveEnd - start));
    for (int i = start; i < exclusiveEnd; ++i) range.push_back(i);
    return range;
}

void ListExtensions::ThrowEmpty(const char* operation) {
    throw std::out_of_range(std::string("[ListExtensions::") + operation + "] The list is empty");
}

std::string ListExtensions::Join(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ", ";
        out += texts[i];
    }
    out += "]";
    return out;
}

}  // namespace Quillmoss::Shared::Extensions
