// The random helpers and the movement rules of characters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/AnimationUtils.h"
#include "game/core/RandomUtils.h"

namespace {

TEST(SharedUtilitiesRandomTest, TrueOrFalseIsAFairCoinFromTheSharedGenerator) {
    engine::Random::SeedShared(99);
    // A copy of the freshly seeded generator, which gives the same draws as the shared one as long
    // as both are asked equally often.
    engine::Random replay = engine::Random::Shared();
    int trues = 0;
    for (int i = 0; i < 4000; ++i) {
        bool drawn = RandomUtils::TrueOrFalse();
        // A draw of 0 means true. TrueOrFalse has to draw exactly once per call, or the replay
        // falls out of step.
        ASSERT_EQ(drawn, replay.Range(0, 2) == 0) << "draw " << i;
        trues += drawn;
    }
    // The limits lie 150 from the mean, more than four standard deviations, and the fixed seed
    // keeps the count the same in each run.
    EXPECT_GT(trues, 1850);  // 2000 expected, standard deviation about 32
    EXPECT_LT(trues, 2150);
}

TEST(SharedUtilitiesRandomTest, GetDurationIsDistanceOverSpeedTimesAVariedFactor) {
    // No variance: the plain time, in either direction.
    EXPECT_FLOAT_EQ(AnimationUtils::GetDuration(2, 8, 3, 0), 2.0f);
    // The distance counts without its sign: 6 units at speed 3 take 2 s.
    EXPECT_FLOAT_EQ(AnimationUtils::GetDuration(8, 2, 3, 0), 2.0f);
    // No distance gives 0 whatever factor is drawn.
    EXPECT_FLOAT_EQ(AnimationUtils::GetDuration(5, 5, 3, 0.2f), 0.0f);

    engine::Random::SeedShared(5);
    engine::Random replay = engine::Random::Shared();
    // Both start outside the possible range, so the first draw replaces them.
    float shortest = 10, longest = 0;
    for (int i = 0; i < 500; ++i) {
        float d = AnimationUtils::GetDuration(-4, 6, 10, 0.2f);  // 1 s before the factor
        // 10 units at speed 10 take 1 s, so the result is the factor itself, drawn between 1 - 0.2
        // and 1 + 0.2.
        ASSERT_FLOAT_EQ(d, replay.Range(0.8f, 1.2f));
        shortest = std::fmin(shortest, d);
        longest = std::fmax(longest, d);
    }
    EXPECT_GE(shortest, 0.8f);
    EXPECT_LE(longest, 1.2f);
    EXPECT_LT(shortest, 0.81f);  // the whole range is used
    EXPECT_GT(longest, 1.19f);
}

TEST(SharedUtilitiesRandomTest, GetDirectionFacesTheWayOfTheMove) {
    struct Case { float from, to; CharacterDirection direction; };
    const Case cases[] = {
        {5, 1, CharacterDirection::Left},
        {1, 5, CharacterDirection::Right},
        {3, 3, CharacterDirection::Right},  // standing still faces right
        {-1, -2, CharacterDirection::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        EXPECT_EQ(AnimationUtils::GetDirection(c.from, c.to), c.direction);
    }
    // In log messages the direction appears by its name, not as a number.
    EXPECT_EQ(engine::FormatMessage("{0}", {engine::MakeLogArg(CharacterDirection::Right)}), "Right");
}

}  // namespace
