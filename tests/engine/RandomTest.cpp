// The shared generator: bounds as the game expects them and reproducible seeded runs.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

namespace {

TEST(RandomTest, FloatsIncludeBothBoundsIntegersExcludeTheUpper) {
    engine::Random r(42);
    std::set<int> ints;
    // Each starts at the opposite end, so the first draws replace them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        // The argument types pick the overload: integers exclude the upper bound, while the floats
        // below include it.
        int v = r.Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        ints.insert(v);
        float f = r.Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
    // About 20 of 200000 even draws fall this close to each end.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
    // An empty range returns its lower bound.
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_EQ(r.Range(0, 1), 0);
}

TEST(RandomTest, SeededRunsRepeat) {
    engine::Random::SeedShared(7);
    std::vector<uint32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(engine::Random::Shared().NextUInt());
    // Despite its name this must repeat after reseeding, so it is taken after the same five draws
    // in both runs.
    auto derivedA = engine::Random::CreateFromClock().NextUInt();
    engine::Random::SeedShared(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::Shared().NextUInt(), first[i]);
    EXPECT_EQ(engine::Random::CreateFromClock().NextUInt(), derivedA);
    EXPECT_NE(engine::Random(1).NextUInt(), engine::Random(2).NextUInt());
}

}  // namespace
