/*
 * Tests three smoothers. DspSmoother is driven through RecordedGlide, which stamps each report
 * callback with the glide step it came on and checks, step by step, that
 * getStepsBeforeNextReport's promise of quiet or of a report holds. Smoother is a ramp built with
 * a time, a shape constant and a start value, stepped by next toward a target. AsymmetricSmoother
 * follows its input with separate attack and release times. All rates are set before any stepping.
 */
#include "dsp/AsymmetricSmoother.h"
#include "dsp/DspSmoother.h"
#include "dsp/Smoother.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
    // One report from the smoother: the glide step it arrived on and the value reported.
    struct Report
    {
        int sample;
        float value;
    };

    /** A DspSmoother that records every report with the glide sample it came on. */
    struct RecordedGlide
    {
        explicit RecordedGlide (float initialValue)
            : smoother (initialValue, 0.5f, [this] (float v) { reports.push_back ({ sample, v }); }, 25.0f)
        {
        }

        /** Runs samples steps and checks on each that the promised quiet steps stay quiet. */
        void run (int samples)
        {
            for (int i = 0; i < samples; ++i)
            {
                // Read before the step: a count above zero promises that this step stays quiet,
                // and zero promises a report.
                const auto promisedQuiet = smoother.getStepsBeforeNextReport();
                const auto reportsBefore = reports.size();
                // Raised before process, so the first step's reports carry sample 1.
                ++sample;
                smoother.process();
                const auto reported = reports.size() != reportsBefore;

                if (promisedQuiet > 0)
                    ASSERT_FALSE (reported) << "sample " << sample << " reported within a promised quiet stretch";
                else
                    ASSERT_TRUE (reported) << "sample " << sample << " promised a report";
            }
        }

        // Steps taken so far; reports made during construction or prepare carry the current value,
        // 0 right after construction.
        int sample = 0;
        std::vector<Report> reports;
        orlune::DspSmoother smoother;
    };
}

//==============================================================================
TEST (DspSmoother, ReportsTheInitialValueOnceWhenBuilt)
{
    RecordedGlide glide (160.0f);
    ASSERT_EQ (glide.reports.size(), 1u);
    EXPECT_EQ (glide.reports[0].value, 160.0f);
}

TEST (DspSmoother, GlideReportsOnItsIntervalAndOnItsLastStep)
{
    struct Case
    {
        double rate;
        int glideSamples, interval;
    };

    // At 48 kHz, 1200 steps and an interval of 24 are 25 ms and 0.5 ms; the 44.1 kHz row lists the
    // counts the smoother is expected to give at that rate.
    for (const auto& c : { Case { 48000.0, 1200, 24 }, Case { 44100.0, 1102, 23 } })
    {
        SCOPED_TRACE (c.rate);
        RecordedGlide glide (160.0f);
        glide.smoother.prepare (c.rate);
        // Drops the reports made when the smoother was built and prepared, so only the glide's
        // reports are counted.
        glide.reports.clear();

        glide.smoother.setTarget (80.0f);
        // The 50 extra steps after the glide must stay quiet, which run checks through the
        // promised counts.
        glide.run (c.glideSamples + 50);

        std::vector<int> expectedSamples;

        // At 48 kHz this yields 24, 48, …, 1200, which is 50 entries. The push below adds a second
        // 1200, so the last step is expected to report twice, once for the interval and once for
        // landing. At 44.1 kHz the interval reports stop at 1081 and the landing is at 1102.
        for (int s = c.interval; s <= c.glideSamples; s += c.interval)
            expectedSamples.push_back (s);

        expectedSamples.push_back (c.glideSamples);

        ASSERT_EQ (glide.reports.size(), expectedSamples.size());

        for (size_t i = 0; i < expectedSamples.size(); ++i)
            EXPECT_EQ (glide.reports[i].sample, expectedSamples[i]) << "report " << i;

        EXPECT_EQ (glide.reports.back().value, 80.0f) << "the last report is exactly the target";
        EXPECT_GT (glide.reports.front().value, 80.0f);
        EXPECT_LT (glide.reports.front().value, 160.0f);
    }
}

TEST (DspSmoother, NewTargetMidGlideRestartsTheGlideAndTheCount)
{
    RecordedGlide glide (160.0f);
    glide.smoother.prepare (48000.0);
    glide.smoother.setTarget (80.0f);
    glide.run (100);
    // The counter keeps running from 100, so the reports after the new target carry samples from
    // 101 onward.
    glide.reports.clear();

    glide.smoother.setTarget (120.0f);
    glide.run (1300);

    ASSERT_FALSE (glide.reports.empty());
    EXPECT_EQ (glide.reports.front().sample, 124) << "24 samples after the new target";
    EXPECT_EQ (glide.reports.back().sample, 1300) << "a full 1200-sample glide";
    EXPECT_EQ (glide.reports.back().value, 120.0f);
}

TEST (DspSmoother, NearlyEqualTargetStartsNoGlideButRestartsTheCount)
{
    RecordedGlide glide (100.0f);
    glide.smoother.prepare (48000.0);
    glide.smoother.setTarget (50.0f);
    glide.run (10);

    // The nearest float above 50 is not taken as a new target; the target stays 50, yet the report
    // count restarts from step 10, giving the next report at 10 + 24 = 34.
    glide.smoother.setTarget (std::nextafter (50.0f, 100.0f));
    EXPECT_EQ (glide.smoother.getTargetValue(), 50.0f);
    glide.reports.clear();
    glide.run (24);
    ASSERT_EQ (glide.reports.size(), 1u);
    EXPECT_EQ (glide.reports[0].sample, 34) << "the count started again at the new target";
}

TEST (DspSmoother, BeforePrepareATargetJumpsSilentlyAndPrepareReportsIt)
{
    RecordedGlide glide (160.0f);
    glide.reports.clear();

    // Before prepare there is no rate, so the value jumps at once and the 100 steps below stay
    // quiet.
    glide.smoother.setTarget (90.0f);
    EXPECT_EQ (glide.smoother.getCurrentValue(), 90.0f);
    glide.run (100);
    EXPECT_TRUE (glide.reports.empty());

    glide.smoother.prepare (48000.0);
    ASSERT_EQ (glide.reports.size(), 1u);
    EXPECT_EQ (glide.reports[0].value, 90.0f);
}

TEST (DspSmoother, RateThatIsNotPositiveGivesGlidesWithoutLength)
{
    // Zero, negative and NaN rates are each expected to give an immediate jump and an interval of
    // one sample.
    for (auto badRate : { 0.0, -48000.0, std::numeric_limits<double>::quiet_NaN() })
    {
        RecordedGlide glide (10.0f);
        glide.smoother.prepare (badRate);
        glide.smoother.setTarget (20.0f);
        EXPECT_EQ (glide.smoother.getCurrentValue(), 20.0f);
        EXPECT_EQ (glide.smoother.getIntervalSamples(), 1u);
    }
}

//==============================================================================
TEST (Smoother, ZeroTimeFollowsTheTargetFromTheNextSample)
{
    // A time of 0 ms, so each next lands on its target.
    Smoother ramp (0.0, Smoother::ninetyNinePercent, 0.0);
    ramp.setSampleRate (48000.0);

    // (target - value) × 1 + value: exact up to the rounding of that sum.
    for (auto target : { 0.3, -2.0, 1e-3 })
        EXPECT_NEAR (ramp.next (target), target, 1e-15);
}

TEST (Smoother, LeavesOnePercentAfterItsTimeAndEndsAtExactlyZero)
{
    Smoother ramp (20.0, Smoother::ninetyNinePercent, 1.0);
    ramp.setSampleRate (48000.0);

    // 20 ms at 48 kHz is 960 steps; starting from 1, a 99 % ramp toward 0 leaves about 0.01.
    for (int i = 0; i < 960; ++i)
        ramp.next (0.0);

    EXPECT_NEAR (ramp.getValue(), 0.01, 0.0001) << "99 % of the way after 20 ms";

    auto steps = 0;

    // Capped at a million steps so a decay that never reaches exactly 0 fails the test instead of
    // hanging it.
    while (ramp.getValue() != 0.0 && steps < 1000000)
    {
        ramp.next (0.0);
        ++steps;
    }

    EXPECT_EQ (ramp.getValue(), 0.0) << "the flush ends the decay instead of crawling through subnormals";
    EXPECT_FALSE (std::signbit (ramp.getValue()));
}

TEST (Smoother, OneTimeConstantRampAndRateChangesKeepTheValue)
{
    Smoother ramp (250.0, Smoother::oneTimeConstant, 0.0);
    ramp.setSampleRate (48000.0);

    // 250 ms at 48 kHz is 12000 steps; one time constant covers 1 − e⁻¹ ≈ 63.2 % of the way from 0
    // to 10.
    for (int i = 0; i < 12000; ++i)
        ramp.next (10.0);

    EXPECT_NEAR (ramp.getValue(), 6.33, 0.01) << "63.3 % of the way after one time constant";

    const auto before = ramp.getValue();
    ramp.setSampleRate (96000.0);
    EXPECT_EQ (ramp.getValue(), before);
}

//==============================================================================
TEST (AsymmetricSmoother, RisesInTheAttackTimeAndFallsInTheReleaseTime)
{
    AsymmetricSmoother follower;
    follower.setSampleRate (48000.0);
    // At 48 kHz, 0.125 and 0.625 give 6 and 30 samples, and reaching 0.99 after 6 samples shows
    // that the times are 99 % times.
    follower.setAttack (0.125);  // 6 samples
    follower.setRelease (0.625); // 30 samples

    for (int i = 0; i < 6; ++i)
        follower.process (1.0);

    EXPECT_NEAR (follower.getValue(), 0.99, 0.001);

    // 200 more steps settle the value at 1 before the release is measured.
    for (int i = 0; i < 200; ++i)
        follower.process (1.0);

    for (int i = 0; i < 6; ++i)
        follower.process (0.0);

    EXPECT_GT (follower.getValue(), 0.3) << "falling is five times slower";

    for (int i = 6; i < 30; ++i)
        follower.process (0.0);

    EXPECT_NEAR (follower.getValue(), 0.01, 0.001);
}

TEST (AsymmetricSmoother, ZeroTimesPassTheInputAndOddInputsLeaveTheState)
{
    // Attack and release are left at their starting values, and the passthrough below shows that
    // they start at zero.
    AsymmetricSmoother follower;
    follower.setSampleRate (48000.0);
    EXPECT_DOUBLE_EQ (follower.process (0.7), 0.7);
    EXPECT_DOUBLE_EQ (follower.process (-0.2), -0.2);

    // With real times the value now trails the input, so the checks below test the smoother's own
    // state rather than an input passed straight through.
    follower.setAttack (1.0);
    follower.setRelease (1.0);
    const auto settled = follower.getValue();
    EXPECT_EQ (follower.process (settled), settled) << "an input equal to the value comes back untouched";
    EXPECT_FALSE (std::isnan (follower.process (std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ (follower.getValue(), settled) << "NaN leaves the state as it was";
}
