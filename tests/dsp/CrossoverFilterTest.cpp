/*
 * Tests the crossover building blocks: DenormalFlush, the Linkwitz-Riley filter
 * FilterLWRStaticStereo and VariableSplitter. Magnitude responses are measured by feeding a unit
 * impulse and taking dftMagnitude of the left output. Behaviour that must match exactly, such as
 * slope changes, re-initialisation, block methods and paired processing, is checked sample for
 * sample against a reference model, a fresh object or a copy driven another way. Parameterised
 * suites repeat the checks for slopes 0 to 3.
 */
#include "ReferenceEnhancer.h"
#include "SignalAnalysis.h"
#include "dsp/DenormalFlush.h"
#include "dsp/FilterLWRStaticStereo.h"
#include "dsp/VariableSplitter.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <limits>

using AudioDev::FilterIIR::FilterLWRStaticStereo;
using namespace SignalAnalysis;

namespace
{
constexpr double rate = 48000.0;

// update() derives the filter from sampleRate, type, slope and frequency, so all four are set
// before it is called.
FilterLWRStaticStereo makeFilter (int type, int slope, double frequency)
{
    FilterLWRStaticStereo filter;
    filter.sampleRate = rate;
    filter.type = type;
    filter.slope = slope;
    filter.frequency = frequency;
    filter.update();
    return filter;
}

/** The left channel's response to a unit impulse. */
template <typename ProcessFrame>
std::vector<double> impulseResponse (int length, ProcessFrame&& processFrame)
{
    std::vector<double> response;

    // Feeds 1 at frame 0 and zeros afterwards; the result is whatever processFrame returns for
    // each input.
    for (int i = 0; i < length; ++i)
        response.push_back (processFrame (i == 0 ? 1.0 : 0.0));

    return response;
}

// The filter is taken by value, so the caller's filter keeps its history.
std::vector<double> filterImpulseResponse (FilterLWRStaticStereo filter, int length = 8192)
{
    return impulseResponse (length, [&] (double x)
                            { return filter.process (StereoSample{ x, 0.0 })[0]; });
}

/** Deterministic noise frames, different in the two channels. */
std::vector<StereoSample> noiseFrames (int count)
{
    // The fixed seed makes each call return the same frames, so separate calls can be compared
    // directly.
    juce::Random random (42);
    std::vector<StereoSample> frames;

    for (int i = 0; i < count; ++i)
        frames.push_back (StereoSample{ random.nextDouble() - 0.5, random.nextDouble() - 0.5 });

    return frames;
}

bool identical (StereoSample a, StereoSample b)
{
    // Exact equality, not a tolerance: the paths compared must give the same bits.
    return a[0] == b[0] && a[1] == b[1];
}
} // namespace

//==============================================================================
TEST (DenormalFlush, ZeroesOnlyValuesStrictlyInsideTheBound)
{
    struct Case
    {
        double input, expected;
    };
    // ±1e-310 must become 0, while 2.22507e-308 and larger magnitudes pass unchanged; the stereo
    // overload must give the same result in each lane, with opposite signs.
    const Case cases[] = {
        { 1e-310, 0.0 },
        { -1e-310, 0.0 },
        { 2.22507e-308, 2.22507e-308 },
        { -2.22507e-308, -2.22507e-308 },
        { 1e-300, 1e-300 },
        { 0.5, 0.5 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (DenormalFlush::flush (c.input), c.expected) << c.input;
        const auto both = DenormalFlush::flush (StereoSample{ c.input, -c.input });
        EXPECT_EQ (both[0], c.expected) << "left lane, " << c.input;
        EXPECT_EQ (both[1], -c.expected) << "right lane, " << -c.input;
    }

    // −0 and NaN go through the stereo overload in one call, one per lane.
    const auto negativeZero = DenormalFlush::flush (StereoSample{ -0.0, std::numeric_limits<double>::quiet_NaN() });
    EXPECT_TRUE (std::signbit (negativeZero[0])) << "-0 is not a tiny value and keeps its sign";
    EXPECT_TRUE (std::isnan (negativeZero[1])) << "NaN passes the flush";
}

//==============================================================================
class LinkwitzRileySlopes : public ::testing::TestWithParam<int>
{
};

TEST_P (LinkwitzRileySlopes, PassesItsBandAndMeetsTheOtherHalfAtMinusSixDecibels)
{
    const auto slope = GetParam();
    const auto cutoff = 1000.0;
    const auto lowPass = filterImpulseResponse (makeFilter (FilterLWRStaticStereo::lowPass, slope, cutoff));
    const auto highPass = filterImpulseResponse (makeFilter (FilterLWRStaticStereo::highPass, slope, cutoff));

    // Low-pass at DC and high-pass at Nyquist must pass with gain 1.
    EXPECT_NEAR (dftMagnitude (lowPass, 0.0, rate), 1.0, 1e-9) << "low-pass at DC";
    EXPECT_NEAR (dftMagnitude (highPass, rate / 2, rate), 1.0, 1e-9) << "high-pass at Nyquist";
    // −6.0206 dB is 20·log10(0.5): at the cut-off each half carries half the amplitude.
    EXPECT_NEAR (toDecibels (dftMagnitude (lowPass, cutoff, rate)), -6.0206, 0.01);
    EXPECT_NEAR (toDecibels (dftMagnitude (highPass, cutoff, rate)), -6.0206, 0.01);
}

TEST_P (LinkwitzRileySlopes, FallsTwelveDecibelsPerOctavePerStage)
{
    const auto slope = GetParam();
    const auto lowPass = filterImpulseResponse (makeFilter (FilterLWRStaticStereo::lowPass, slope, 200.0));
    const auto highPass = filterImpulseResponse (makeFilter (FilterLWRStaticStereo::highPass, slope, 2000.0));
    // Slopes 0 to 3 expect 12, 24, 48 and 96 dB per octave.
    const auto expectedDbPerOctave = 12.0 * (1 << slope);

    // The second octave beyond the cut-off, where the fall is nearly the asymptotic rate while
    // the steepest slope still stays far above the noise floor of double precision.
    const auto lowPassOctave = toDecibels (dftMagnitude (lowPass, 400.0, rate) / dftMagnitude (lowPass, 800.0, rate));
    const auto highPassOctave = toDecibels (dftMagnitude (highPass, 1000.0, rate) / dftMagnitude (highPass, 500.0, rate));

    EXPECT_NEAR (lowPassOctave, expectedDbPerOctave, 0.12 * expectedDbPerOctave);
    EXPECT_NEAR (highPassOctave, expectedDbPerOctave, 0.12 * expectedDbPerOctave);
}

INSTANTIATE_TEST_SUITE_P (Crossover, LinkwitzRileySlopes, ::testing::Values (0, 1, 2, 3));

//==============================================================================
TEST (Crossover, SlopeOutsideTheStagesChangesNothingAndRunsNoFurther)
{
    auto reference = makeFilter (FilterLWRStaticStereo::lowPass, 2, 500.0);
    auto filter = reference;

    // Slopes 4, 7, −1 and 100 must leave the four stages of slope 2 running.
    for (auto badSlope : { 4, 7, -1, 100 })
    {
        filter.slope = badSlope;
        filter.update();
        EXPECT_EQ (filter.getNumRunningStages(), 4) << badSlope;
    }

    // Output must equal that of the copy taken before the bad slopes were set.
    for (const auto& frame : noiseFrames (256))
        ASSERT_TRUE (identical (filter.process (frame), reference.process (frame)));
}

TEST (Crossover, LoweredSlopeKeepsTheOtherStagesHistoryForLater)
{
    // The plain model keeps every stage's history through a change of slope; lowered, stages 1
    // to 3 stand still, and raised again they resume where they stopped.
    auto filter = makeFilter (FilterLWRStaticStereo::highPass, 2, 300.0);
    // The model is run one channel at a time, by index, and is compared bit for bit against the
    // stereo filter's lanes.
    ReferenceEnhancer::Filter model;
    model.sampleRate = rate;
    model.type = ReferenceEnhancer::highPass;
    model.frequency = 300.0;
    model.slope = 2;
    model.update();

    // Lowered to one stage for 20 frames, then raised back to four.
    const auto frames = noiseFrames (300);
    const auto slopeAt = [] (size_t frame)
    { return frame >= 100 && frame < 120 ? 0 : 2; };

    for (size_t i = 0; i < frames.size(); ++i)
    {
        if (slopeAt (i) != filter.slope)
        {
            // Filter and model always change slope together and call update() at the same frame.
            filter.slope = model.slope = slopeAt (i);
            filter.update();
            model.update();
        }

        const auto y = filter.process (frames[i]);
        ASSERT_EQ (y[0], model.process (0, frames[i][0])) << "left, frame " << i;
        ASSERT_EQ (y[1], model.process (1, frames[i][1])) << "right, frame " << i;
    }
}

TEST (Crossover, InitAfterSignalMatchesAFreshSplitter)
{
    VariableSplitter<2> used, fresh;

    // Both splitters are set up identically before any signal, so they differ only by the burst
    // that follows.
    for (auto* splitter : { &used, &fresh })
    {
        splitter->setSlope (2);
        splitter->setCrossoverFrequency (0, 80.0);
        splitter->setCrossoverFrequency (1, 453.0);
        splitter->init (rate);
    }

    auto burst = noiseFrames (500);
    used.bandSum (burst.data(), burst.data(), (int) burst.size());
    // Calling init again must clear every history the burst left, so that the next output matches
    // the fresh splitter exactly.
    used.init (rate);

    auto afterInit = noiseFrames (500), fromFresh = afterInit;
    used.bandSum (afterInit.data(), afterInit.data(), (int) afterInit.size());
    fresh.bandSum (fromFresh.data(), fromFresh.data(), (int) fromFresh.size());

    for (size_t i = 0; i < afterInit.size(); ++i)
        ASSERT_TRUE (identical (afterInit[i], fromFresh[i])) << i;
}

//==============================================================================
class SplitterSlopes : public ::testing::TestWithParam<int>
{
};

TEST_P (SplitterSlopes, TwoBandsSumToFlatMagnitude)
{
    VariableSplitter<1> splitter;
    splitter.setSlope (GetParam());
    splitter.setCrossoverFrequency (0, 80.0);
    splitter.init (rate);

    // 2^17 frames leave the impulse response long enough to decay fully before the DFT is taken.
    const auto response = impulseResponse (1 << 17, [&] (double x)
                                           {
        double left[2], right[2];
        splitter.process (x, x, left, right);
        // A one-crossover splitter yields two bands; their sum must be flat within 1e-6 from 10 Hz
        // to 20 kHz.
        return left[0] + left[1]; });

    for (auto frequency : logSpacedFrequencies (10.0, 20000.0, 40))
        EXPECT_NEAR (dftMagnitude (response, frequency, rate), 1.0, 1e-6) << frequency << " Hz";
}

TEST_P (SplitterSlopes, ThreeBandsSumToFlatMagnitude)
{
    VariableSplitter<2> splitter;
    splitter.setSlope (GetParam());
    splitter.setCrossoverFrequency (0, 80.0);
    splitter.setCrossoverFrequency (1, 453.0);
    splitter.init (rate);

    const auto response = impulseResponse (1 << 17, [&] (double x)
                                           {
        double left[3], right[3];
        splitter.process (x, x, left, right);
        return left[0] + left[1] + left[2]; });

    for (auto frequency : logSpacedFrequencies (10.0, 20000.0, 40))
        EXPECT_NEAR (dftMagnitude (response, frequency, rate), 1.0, 1e-6) << frequency << " Hz";
}

TEST_P (SplitterSlopes, BlockMethodsMatchFrameByFrameSplitsExactly)
{
    VariableSplitter<1> focus;
    focus.setSlope (GetParam());
    focus.setCrossoverFrequency (0, 90.0);
    focus.init (rate);

    VariableSplitter<2> band;
    band.setSlope (GetParam());
    band.setCrossoverFrequency (0, 90.0);
    band.setCrossoverFrequency (1, 500.0);
    band.init (rate);

    // 200 frames: three whole chunks and a part, in place where the enhancer runs them so.
    const auto input = noiseFrames (200);
    const auto n = (int) input.size();

    // Copies of one prepared splitter, so the block and per-frame runs start from identical state.
    auto focusBlocks = focus, focusFrames = focus;
    auto middleBlocks = band, middleFrames = band, sumBlocks = band, sumFrames = band;

    auto low = input, focusSum = input, middle = input, bandSum = input;
    // lowBandAndSum reads input and writes the low band and the two-band sum to separate buffers;
    // the other two methods work in place.
    focusBlocks.lowBandAndSum (input.data(), low.data(), focusSum.data(), n);
    middleBlocks.middleBand (middle.data(), middle.data(), n);
    sumBlocks.bandSum (bandSum.data(), bandSum.data(), n);

    for (size_t i = 0; i < input.size(); ++i)
    {
        double left[3], right[3];
        focusFrames.process (input[i][0], input[i][1], left, right);
        ASSERT_TRUE (identical (low[i], StereoSample{ left[0], right[0] })) << "low band, frame " << i;
        ASSERT_TRUE (identical (focusSum[i], StereoSample{ left[0] + left[1], right[0] + right[1] })) << "two-band sum, frame " << i;

        middleFrames.process (input[i][0], input[i][1], left, right);
        ASSERT_TRUE (identical (middle[i], StereoSample{ left[1], right[1] })) << "middle band, frame " << i;

        sumFrames.process (input[i][0], input[i][1], left, right);
        // The sum is formed as (band 0 + band 1) + band 2, the order bandSum must follow for the
        // bits to match.
        ASSERT_TRUE (identical (bandSum[i], StereoSample{ (left[0] + left[1]) + left[2], (right[0] + right[1]) + right[2] }))
            << "three-band sum, frame " << i;
    }
}

TEST_P (SplitterSlopes, PairedAndSideBySidePassesAgree)
{
    // On a processor with AVX the paired pass has its own kernel; both must give the same.
    std::array<FilterLWRStaticStereo, 4> paired;
    const int types[] = { FilterLWRStaticStereo::lowPass, FilterLWRStaticStereo::highPass };

    for (size_t f = 0; f < paired.size(); ++f)
    {
        // Low-pass and high-pass filters alternate, at 150, 300, 450 and 600 Hz, each with its
        // history cleared.
        paired[f] = makeFilter (types[f % 2], GetParam(), 150.0 * (double) (f + 1));
        paired[f].clearHistory();
    }

    auto sideBySide = paired;
    const auto input = noiseFrames (300);
    std::vector<std::vector<StereoSample>> pairedOut (4, std::vector<StereoSample> (300)), sideOut = pairedOut;

    for (int pass = 0; pass < 2; ++pass) // the second pass starts from the history the first left
    {
        FilterLWRStaticStereo::processInPairs<4> ({ &paired[0], &paired[1], &paired[2], &paired[3] },
                                                  { input.data(), input.data(), input.data(), input.data() },
                                                  { pairedOut[0].data(), pairedOut[1].data(), pairedOut[2].data(), pairedOut[3].data() },
                                                  300);
        FilterLWRStaticStereo::processSideBySide<4> ({ &sideBySide[0], &sideBySide[1], &sideBySide[2], &sideBySide[3] },
                                                     { input.data(), input.data(), input.data(), input.data() },
                                                     { sideOut[0].data(), sideOut[1].data(), sideOut[2].data(), sideOut[3].data() },
                                                     300);

        for (size_t f = 0; f < 4; ++f)
            for (size_t i = 0; i < 300; ++i)
                ASSERT_TRUE (identical (pairedOut[f][i], sideOut[f][i])) << "pass " << pass << ", filter " << f << ", frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (Crossover, SplitterSlopes, ::testing::Values (0, 1, 2, 3));

TEST (Crossover, SplitterIgnoresSlopesItCannotRun)
{
    VariableSplitter<2> splitter;
    splitter.setSlope (2);
    splitter.setSlope (4);
    splitter.setSlope (-1);
    // setSlope(4) and setSlope(−1) are ignored, so slope 2 and its four running stages remain.
    EXPECT_EQ (splitter.getSlope(), 2);
    EXPECT_EQ (splitter.compLowPass.getNumRunningStages(), 4);
}
