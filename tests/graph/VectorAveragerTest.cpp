/*
 * Tests VectorAverager, which smooths each update of a fixed-length vector in place. It blends the
 * new values with the stored ones through a coefficient c = exp(-4.470036 / n), where n is the
 * number of updates in the averaging time. The tests check the step response against powers of c,
 * and how c follows setUpdateRate and setAveragingTime.
 */
#include "graph/VectorAverager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The spectrum's averager: 60 updates a second over 500 ms.
VectorAverager<float> makeSpectrumAverager (int numValues)
{
    // 60 updates a second over 500 ms gives n = 30.
    return { numValues, 60.0, 500.0f };
}
} // namespace

TEST (VectorAverager, StepResponseLeavesTheOldValueAWeightOfCToTheK)
{
    auto averager = makeSpectrumAverager (3);
    const auto c = std::exp (-4.470036 / 30.0);
    ASSERT_NEAR (averager.getCoefficient(), c, 1e-8);

    std::vector<float> values;

    for (int frame = 1; frame <= 60; ++frame)
    {
        values.assign (3, 1.0f);
        averager.process (values.data());

        for (auto value : values)
            ASSERT_NEAR (value, 1.0 - std::pow (c, frame), 1e-5) << "after frame " << frame;
    }

    EXPECT_NEAR (1.0f - values[0], std::exp (-4.470036) * std::pow (c, 30), 1e-5)
        << "after the averaging time (30 frames) the old value weighs e^logTarget; 30 more square that";

    values.assign (3, 0.0f);
    averager.process (values.data());
    // A single frame of zeros scales the stored value by c.
    EXPECT_NEAR (values[0], (1.0 - std::pow (c, 60)) * c, 1e-5) << "a step down decays by c per frame";
}

TEST (VectorAverager, CoefficientFollowsRateAndTimeButNotAZeroTime)
{
    auto averager = makeSpectrumAverager (1);

    averager.setUpdateRate (120.0);
    // 120 Hz × 500 ms gives 60 updates.
    EXPECT_NEAR (averager.getCoefficient(), std::exp (-4.470036 / 60.0), 1e-8);

    averager.setAveragingTime (250.0f);
    // 120 Hz × 250 ms gives 30 updates again.
    EXPECT_NEAR (averager.getCoefficient(), std::exp (-4.470036 / 30.0), 1e-8);

    averager.setAveragingTime (0.0f);
    // An averaging time of zero is ignored, and the previous coefficient stays.
    EXPECT_NEAR (averager.getCoefficient(), std::exp (-4.470036 / 30.0), 1e-8);
}
