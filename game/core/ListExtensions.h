#pragma once
// ListExtensions: wrap-around indices and neighbours, integer ranges, an unbiased shuffle over
// one shared generator, and a printable form of a list.
//
//   using Quillmoss::Shared::Extensions::ListExtensions;
//   sky = ListExtensions::Next(skies, sky);      // the entry after `sky`, wrapping around
//   ListExtensions::Shuffle(candidates);         // Fisher-Yates with ListExtensions::rng()

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Quillmoss::Shared::Extensions {

class ListExtensions {
public:
    // The generator Shuffle draws from: made once, on first use, from the clock (from the shared
    // seed in a seeded run, so such a run shuffles the same way every time).
    static engine::Random& rng();

    // --- indices
    // index + 1, or 0 when that is past the last index.
    static int NextIndex(size_t count, int index);
    template <class T> static int NextIndex(const std::vector<T>& list, int index) { return NextIndex(list.size(), index); }
    // index - 1, or the last index when `index` is 0 (or below, as for an entry not found).
    static int PreviousIndex(size_t count, int index);
    template <class T> static int PreviousIndex(const std::vector<T>& list, int index) { return PreviousIndex(list.size(), index); }

    // --- neighbours; both throw std::out_of_range on an empty list
    // The element after the first occurrence of `entry`, wrapping; the first one when `entry` is missing.
    template <class T> static T Next(const std::vector<T>& list, const std::type_identity_t<T>& entry);
    // The element before the first occurrence of `entry`, wrapping; the last one when `entry` is missing.
    template <class T> static T Previous(const std::vector<T>& list, const std::type_identity_t<T>& entry);

    // --- ranges
    // The integers start, start + 1, ..., exclusiveEnd - 1 (empty when exclusiveEnd <= start).
    static std::vector<int> GetRange(int start, int exclusiveEnd);
    // The integers 0 ... exclusiveEnd - 1.
    static std::vector<int> GetRange(int exclusiveEnd) { return GetRange(0, exclusiveEnd); }

    // --- shuffling
    // Shuffles in place with rng(): for n from the count down to 2, swap element n - 1 with a
    // uniformly drawn k in 0 .. n - 1.
    template <class T> static void Shuffle(std::vector<T>& list) { Shuffle(list, rng()); }
    // The same shuffle over another generator.
    template <class T> static void Shuffle(std::vector<T>& list, engine::Random& random);

    // --- text
    // "[a, b, c]": each element as the log writes it (numbers, True / False, enumeration names).
    template <class T> static std::string ToFormattedString(const std::vector<T>& list);

private:
    template <class T> static int IndexOf(const std::vector<T>& list, const T& entry);
    [[noreturn]] static void ThrowEmpty(const char* operation);
    static std::string Join(const std::vector<std::string>& texts);
};

template <class T>
int ListExtensions::IndexOf(const std::vector<T>& list, const T& entry) {
    auto it = std::find(list.begin(), list.end(), entry);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <class T>
T ListExtensions::Next(const std::vector<T>& list, const std::type_identity_t<T>& entry) {
    if (list.empty()) ThrowEmpty("Next");
    return list[NextIndex(list.size(), IndexOf(list, entry))];
}

template <class T>
T ListExtensions::Previous(const std::vector<T>& list, const std::type_identity_t<T>& entry) {
    if (list.empty()) ThrowEmpty("Previous");
    return list[PreviousIndex(list.size(), IndexOf(list, entry))];
}

template <class T>
void ListExtensions::Shuffle(std::vector<T>& list, engine::Random& random) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        int k = random.Range(0, n);
        std::iter_swap(list.begin() + k, list.begin() + (n - 1));
    }
}

template <class T>
std::string ListExtensions::ToFormattedString(const std::vector<T>& list) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const auto& element : list) texts.push_back(engine::FormatArg(engine::MakeLogArg(element), ""));
    return Join(texts);
}

}  // namespace Quillmoss::Shared::Extensions
