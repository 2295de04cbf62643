// ListExtensions: wrap-around indices and neighbours, ranges, the shuffle and the printed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/CharacterDirection.h"
#include "game/core/ListExtensions.h"

using Quillmoss::Shared::Extensions::ListExtensions;

namespace {

// Exercises the list helpers on small literal lists whose results can be worked out by hand, and
// the shuffle with seeded generators so that each run repeats the same draws. The index and
// neighbour tests run tables of cases, including an entry that isn't in the list. The shuffle is
// checked for keeping the elements, for evenness over many runs, and for which generator it draws
// from.
TEST(ListExtensionsTest, IndicesWrapAtBothEnds) {
    const std::vector<int> three{10, 20, 30};
    const std::vector<int> one{10};
    struct Case { const std::vector<int>* list; int index, next, previous; };
    const Case cases[] = {
        {&three, 0, 1, 2},  // PreviousIndex(list, 0) is the last index
        {&three, 1, 2, 0},
        {&three, 2, 0, 1},  // NextIndex on the last index is 0
        {&one, 0, 0, 0},
        {&three, -1, 0, 2},  // the index of an entry not found
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.list->size() << " index " << c.index);
        // For three entries, index 2 steps on to 0 and index 0 steps back to 2. Index -1 must give
        // 0 and 2, so a failed search can be passed straight in.
        EXPECT_EQ(ListExtensions::NextIndex(*c.list, c.index), c.next);
        EXPECT_EQ(ListExtensions::PreviousIndex(*c.list, c.index), c.previous);
    }
}

TEST(ListExtensionsTest, NeighboursOfTheFirstOccurrenceWrapAround) {
    const std::vector<std::string> list{"a", "b", "a", "c"};
    struct Case { const char* entry; const char* next; const char* previous; };
    const Case cases[] = {
        {"a", "b", "c"},  // first occurrence of "a" is index 0
        {"b", "a", "a"},
        {"c", "a", "a"},
        {"x", "a", "c"},  // missing: Next gives the first element, Previous the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(ListExtensions::Next(list, c.entry), c.next);
        EXPECT_EQ(ListExtensions::Previous(list, c.entry), c.previous);
    }
}

TEST(ListExtensionsTest, NeighboursOfAnEmptyListThrow) {
    const std::vector<int> empty;
    // An empty list has no first or last element to fall back on, unlike the missing entry "x"
    // above, so both calls must throw.
    EXPECT_THROW(ListExtensions::Next(empty, 1), std::out_of_range);
    EXPECT_THROW(ListExtensions::Previous(empty, 1), std::out_of_range);
}

TEST(ListExtensionsTest, GetRange) {
    EXPECT_EQ(ListExtensions::GetRange(3, 3), std::vector<int>{});
    EXPECT_EQ(ListExtensions::GetRange(2, 5), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ListExtensions::GetRange(-2, 1), (std::vector<int>{-2, -1, 0}));
    // The end is exclusive, and a start beyond it gives an empty list instead of counting down.
    EXPECT_EQ(ListExtensions::GetRange(5, 2), std::vector<int>{});
    EXPECT_EQ(ListExtensions::GetRange(3), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ListExtensions::GetRange(0), std::vector<int>{});
}

TEST(ListExtensionsTest, ShuffleIsAPermutation) {
    engine::Random random(7);
    std::vector<int> list = ListExtensions::GetRange(50);
    ListExtensions::Shuffle(list, random);
    // Holds on every run because the seed is fixed; with a random seed an unchanged order would be
    // possible, if very unlikely.
    EXPECT_NE(list, ListExtensions::GetRange(50));
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, ListExtensions::GetRange(50));
}

TEST(ListExtensionsTest, ShuffleOfThreeGivesEveryOrderAboutEquallyOften) {
    // 12000 shuffles: 2000 expected per order, standard deviation about 41. A shuffle that swaps
    // with any index (the classic mistake) gives 1778 or 2222 for some orders.
    engine::Random random(12345);
    // Keyed by the shuffled list itself, so each distinct order gets its own counter, starting at
    // zero.
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 12000; ++i) {
        std::vector<int> list{0, 1, 2};
        ListExtensions::Shuffle(list, random);
        ++seen[list];
    }
    // Three elements have 3! = 6 orders. An order that never came up would have no key, and the
    // loop below would pass over it unnoticed.
    ASSERT_EQ(seen.size(), 6u);
    for (auto& [order, count] : seen) {
        SCOPED_TRACE(ListExtensions::ToFormattedString(order));
        // The limits lie 150 either side of 2000, about 3.7 standard deviations, and shut out both
        // 1778 and 2222.
        EXPECT_GT(count, 1850);
        EXPECT_LT(count, 2150);
    }
}

TEST(ListExtensionsTest, ShuffleLeavesShortListsAlone) {
    engine::Random random(1);
    std::vector<int> empty, one{42};
    ListExtensions::Shuffle(empty, random);
    ListExtensions::Shuffle(one, random);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{42});
}

TEST(ListExtensionsTest, ShuffleWithoutGeneratorDrawsFromTheSharedOne) {
    // The copy has to be taken before the first shuffle; taken afterwards, it would start further
    // along the sequence and b would come out in another order.
    engine::Random replay = ListExtensions::rng();  // a copy continues the same sequence
    std::vector<int> a = ListExtensions::GetRange(20), b = a;
    ListExtensions::Shuffle(a);
    ListExtensions::Shuffle(b, replay);
    EXPECT_EQ(a, b);
    // The accessor must hand out one and the same generator, not a new one per call.
    EXPECT_EQ(&ListExtensions::rng(), &ListExtensions::rng());
}

TEST(ListExtensionsTest, ToFormattedString) {
    EXPECT_EQ(ListExtensions::ToFormattedString(std::vector<int>{}), "[]");
    EXPECT_EQ(ListExtensions::ToFormattedString(std::vector<int>{1, 2, 3}), "[1, 2, 3]");
    EXPECT_EQ(ListExtensions::ToFormattedString(std::vector<std::string>{"Room", "Hall"}), "[Room, Hall]");
    // 0.1f has to print in its short form, without the extra digits it shows when widened to
    // double.
    EXPECT_EQ(ListExtensions::ToFormattedString(std::vector<float>{1.5f, 0.1f}), "[1.5, 0.1]");
    EXPECT_EQ(ListExtensions::ToFormattedString(std::vector<bool>{true, false}), "[True, False]");
    EXPECT_EQ(ListExtensions::ToFormattedString(std::vector<CharacterDirection>{CharacterDirection::Left, CharacterDirection::Right}), "[Left, Right]");
}

}  // namespace
