// Golden values of every ease at 0, 0.25, 0.5 and 1, and the overshoot of OutBack.
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;

namespace {

// Holds a table of eases to their expected values, then checks what a few sample points cannot
// show: how high and where OutBack overshoots, that in-out curves do not jump where their halves
// meet, and that each name parses back to its own enum value. The table stores only the two inner
// points, since every curve must give exactly 0 at the start and exactly 1 at the end. The tests
// share nothing but this read-only table, so their order does not matter.
struct EaseCase {
    Ease ease;
    double quarter;
    double half;
};

// Values of Robert Penner's equations (back overshoot 1.70158, elastic period 0.3).
const EaseCase CASES[] = {
    {Ease::Linear, 0.25, 0.5},
    {Ease::InSine, 0.07612046748871326, 0.2928932188134524},
    {Ease::OutSine, 0.3826834323650898, 0.7071067811865475},
    {Ease::InOutSine, 0.1464466094067262, 0.5},
    {Ease::InQuad, 0.0625, 0.25},
    {Ease::OutQuad, 0.4375, 0.75},
    {Ease::InOutQuad, 0.125, 0.5},
    {Ease::InCubic, 0.015625, 0.125},
    {Ease::OutCubic, 0.578125, 0.875},
    {Ease::InOutCubic, 0.0625, 0.5},
    {Ease::InQuart, 0.00390625, 0.0625},
    {Ease::OutQuart, 0.68359375, 0.9375},
    {Ease::InOutQuart, 0.03125, 0.5},
    {Ease::InQuint, 0.0009765625, 0.03125},
    {Ease::OutQuint, 0.7626953125, 0.96875},
    {Ease::InOutQuint, 0.015625, 0.5},
    {Ease::InExpo, 0.005524271728019903, 0.03125},
    {Ease::OutExpo, 0.8232233047033631, 0.96875},
    {Ease::InOutExpo, 0.015625, 0.5},
    {Ease::InCirc, 0.031754163448145745, 0.1339745962155614},
    {Ease::OutCirc, 0.6614378277661477, 0.8660254037844386},
    {Ease::InOutCirc, 0.0669872981077807, 0.5},
    {Ease::InBack, -0.06413656250000001, -0.08769750000000004},
    {Ease::OutBack, 0.8174096875000001, 1.0876975},
    {Ease::InOutBack, -0.09968184375, 0.5},
    {Ease::InElastic, -0.005524271728019903, -0.015625},
    {Ease::OutElastic, 0.9116116523516815, 1.015625},
    {Ease::InOutElastic, 0.011969444423734025, 0.5},
    {Ease::InBounce, 0.02734375, 0.234375},
    {Ease::OutBounce, 0.47265625, 0.765625},
    {Ease::InOutBounce, 0.1171875, 0.5},
};

TEST(EaseTest, GoldenValues) {
    // Count closes the enum, so an ease added without a row here stops the build instead of going
    // untested.
    static_assert(std::size(CASES) == static_cast<size_t>(Ease::Count), "every ease has a row");
    for (const EaseCase& c : CASES) {
        SCOPED_TRACE(engine::EaseName(c.ease));
        EXPECT_EQ(engine::Evaluate(c.ease, 0.0f), 0.0f);
        // The ends are compared exactly; the inner points get a tolerance because the table holds
        // doubles while the curves are given floats.
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.25f), c.quarter, 2e-6);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.half, 2e-6);
        EXPECT_EQ(engine::Evaluate(c.ease, 1.0f), 1.0f);
        // Outside 0..1 the curve holds its ends.
        EXPECT_EQ(engine::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::Evaluate(c.ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, OutBackPeaksNearTenPercentOvershoot) {
    float peak = 0, at = 0;
    for (int i = 0; i <= 10000; ++i) {
        const float t = i / 10000.0f;
        const float v = engine::Evaluate(Ease::OutBack, t);
        if (v > peak) {
            peak = v;
            at = t;
        }
    }
    // With u = t - 1 the curve is 1 + 2.70158 u^3 + 1.70158 u^2, whose peak lies at u = -0.4199,
    // so t is about 0.5801 and the value about 1.1000.
    EXPECT_NEAR(peak, 1.1000, 0.0005);
    EXPECT_NEAR(at, 0.58, 0.01);
}

TEST(EaseTest, ContinuousAtTheMiddleOfInOutCurves) {
    const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                          Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce};
    for (Ease e : inOut) {
        SCOPED_TRACE(engine::EaseName(e));
        // InOutCirc gives about 0.4968 and 0.5032 at these two points, a gap of 0.0063 that the
        // 0.01 tolerance still admits.
        EXPECT_NEAR(engine::Evaluate(e, 0.49999f), engine::Evaluate(e, 0.50001f), 0.01);  // InOutCirc is vertical there
    }
}

TEST(EaseTest, EveryCurveIsReadBackByItsName) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_EQ(engine::ParseEnumValue(engine::EaseName(e), EnumInfoOf(e)), i);
    }
    EXPECT_STREQ(engine::EaseName(Ease::OutBack), "OutBack");
    // Count is a bound and not a curve, so it has to get the fallback name.
    EXPECT_STREQ(engine::EaseName(Ease::Count), "Unknown");
}

}  // namespace
