/*
 * Holds the engine's crossover filters and its whole enhancer chain to the plain reference model,
 * exactly, with no tolerance. The first two tests build `FilterLWRStaticStereo` filters and
 * compare every running stage's coefficients, in both channels, with
 * `ReferenceEnhancer::stageCoefficients`; they also compare a few stages with literal numbers. The
 * parameterised test feeds one generated stereo input to three chains: an engine run in blocks, an
 * engine run one frame at a time, and the reference. Each case's scheduled settings changes are
 * applied to all three at the same block boundary. Outputs and display values must then agree
 * frame by frame.
 */
#include "EnhancerTestRig.h"
#include "ReferenceEnhancer.h"
#include "SignalAnalysis.h"
#include "dsp/FilterLWRStaticStereo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using AudioDev::FilterIIR::FilterLWRStaticStereo;
using EnhancerTestRig::Settings;

//==============================================================================
namespace
{
// One filter setup: type (`lowPass` or `highPass`), slope index, corner frequency in Hz and sample
// rate in Hz.
struct CoefficientCase
{
    int type, slope;
    double frequency, rate;
};

// Writes all four fields first and calls `update()` last, so the coefficients come from the
// complete setup; the filter is returned by value.
FilterLWRStaticStereo makeFilter (const CoefficientCase& c)
{
    FilterLWRStaticStereo filter;
    filter.sampleRate = c.rate;
    filter.type = c.type;
    filter.slope = c.slope;
    filter.frequency = c.frequency;
    filter.update();
    return filter;
}
} // namespace

TEST (CrossoverCoefficients, EveryStageHasTheLinkwitzRileyDesignCoefficients)
{
    // Covers every slope index from 0 to 3 with both types, corners from 20 Hz to 2560 Hz and
    // rates from 22050 Hz to 192000 Hz.
    const CoefficientCase cases[] = {
        { FilterLWRStaticStereo::lowPass, 0, 80.0, 48000.0 },
        { FilterLWRStaticStereo::highPass, 0, 80.0, 48000.0 },
        { FilterLWRStaticStereo::lowPass, 1, 452.54833995939043, 44100.0 },
        { FilterLWRStaticStereo::highPass, 1, 27.5, 88200.0 },
        { FilterLWRStaticStereo::lowPass, 2, 320.0, 96000.0 },
        { FilterLWRStaticStereo::highPass, 2, 2560.0, 44100.0 },
        { FilterLWRStaticStereo::lowPass, 3, 1000.0, 192000.0 },
        { FilterLWRStaticStereo::highPass, 3, 20.0, 22050.0 },
    };

    for (const auto& c : cases)
    {
        const auto filter = makeFilter (c);
        // The stage count doubles with each slope step, so slope 3 gives 1 << 3 = 8 stages; ASSERT
        // stops the case before the stage loop can run over a wrong count.
        ASSERT_EQ (filter.getNumRunningStages(), 1 << c.slope);

        for (int stage = 0; stage < filter.getNumRunningStages(); ++stage)
        {
            // One reference per stage, because both channels must carry the same coefficients.
            const auto expected = ReferenceEnhancer::stageCoefficients (c.type, c.slope, stage, c.frequency, c.rate);

            for (int channel = 0; channel < 2; ++channel)
            {
                const auto actual = filter.getCoefficients (stage, channel);
                SCOPED_TRACE (testing::Message() << "type " << c.type << ", slope " << c.slope << ", " << c.frequency << " Hz at "
                                                 << c.rate << " Hz, stage " << stage << ", channel " << channel);
                // EXPECT_EQ on doubles asks for identical values, so the engine must use the
                // reference's arithmetic in the same order.
                EXPECT_EQ (actual.a0, expected.a0);
                EXPECT_EQ (actual.a1, expected.a1);
                EXPECT_EQ (actual.a2, expected.a2);
                EXPECT_EQ (actual.b1, expected.b1);
                EXPECT_EQ (actual.b2, expected.b2);
            }
        }
    }
}

TEST (CrossoverCoefficients, PinnedValues)
{
    // Worked out once from the design formulas, two pi taken as 6.28318530718: these hold the
    // reference itself in place.
    struct Pinned
    {
        CoefficientCase filter;
        int stage;
        double a0, a1, a2, b1, b2;
    };

    // Each row gives a filter, a stage within its 2^slope running stages (stage 6 is the seventh
    // of slope 3's eight), and the five literal coefficients; only channel 0 is read.
    const Pinned pinned[] = {
        { { FilterLWRStaticStereo::lowPass, 0, 80, 48000 }, 0, 2.7131205121100344e-05, 5.4262410242200687e-05, 2.7131205121100344e-05, -1.9791649506375066, 0.97927347545799104 },
        { { FilterLWRStaticStereo::highPass, 1, 1000, 44100 }, 1, 0.90415220321735057, -1.8083044064347011, 0.90415220321735057, -1.7990964094846551, 0.81751240338474718 },
        { { FilterLWRStaticStereo::lowPass, 2, 452.54833995939043, 96000 }, 3, 0.00021685090932410667, 0.00043370181864821333, 0.00021685090932410667, -1.9767203425741866, 0.97758774621148303 },
        { { FilterLWRStaticStereo::highPass, 3, 160, 48000 }, 6, 0.99582174922501288, -1.9916434984500258, 0.99582174922501288, -1.9914250743323032, 0.9918619225677483 },
    };

    for (const auto& p : pinned)
    {
        const auto actual = makeFilter (p.filter).getCoefficients (p.stage, 0);
        const auto reference = ReferenceEnhancer::stageCoefficients (p.filter.type, p.filter.slope, p.stage, p.filter.frequency, p.filter.rate);
        SCOPED_TRACE (testing::Message() << "type " << p.filter.type << ", slope " << p.filter.slope << ", stage " << p.stage);

        // Runs one set of checks over both the engine's coefficients and the reference's, the
        // latter copied into the engine's `Coefficients` type.
        for (const auto& c : { actual, FilterLWRStaticStereo::Coefficients{ reference.a0, reference.a1, reference.a2, reference.b1, reference.b2 } })
        {
            EXPECT_EQ (c.a0, p.a0);
            EXPECT_EQ (c.a1, p.a1);
            EXPECT_EQ (c.a2, p.a2);
            EXPECT_EQ (c.b1, p.b1);
            EXPECT_EQ (c.b2, p.b2);
        }
    }
}

//==============================================================================
namespace
{
/** New settings from a given frame on; the engine takes them at the first block boundary there. */
struct Change
{
    // The change applies at the first block start that is at or after this frame.
    int frame;
    std::function<void (Settings&)> edit;
};

// `name` becomes the test-name suffix. `blockSize` may be 1 (one frame per block). When `monoBus`
// is true, the block engine gets a null right channel and the other two chains get zero on the
// right.
struct ReferenceCase
{
    std::string name;
    double rate;
    int blockSize;
    Settings start;
    std::vector<Change> changes;
    bool monoBus = false;
};

// Lets gtest print a case by its name alone.
void PrintTo (const ReferenceCase& c, std::ostream* os)
{
    *os << c.name;
}

/** Two low tones, different per channel, with a little noise. */
std::vector<std::pair<float, float>> testInput (int numFrames, double rate)
{
    // A fixed seed of 7 makes the noise the same on every run; the vector is built once and shared
    // by all three chains.
    juce::Random random (7);
    std::vector<std::pair<float, float>> frames;

    for (int i = 0; i < numFrames; ++i)
    {
        // The noise is uniform within ±0.025 around each tone.
        const auto left = SignalAnalysis::sine (45.0, rate, i, 0.5) + 0.05 * (random.nextDouble() - 0.5);
        const auto right = SignalAnalysis::sine (70.0, rate, i, 0.3) + 0.05 * (random.nextDouble() - 0.5);
        frames.emplace_back ((float) left, (float) right);
    }

    return frames;
}

constexpr int framesPerCase = 12000;

class EngineAgainstReference : public ::testing::TestWithParam<ReferenceCase>
{
};
} // namespace

TEST_P (EngineAgainstReference, GivesTheReferenceResultBitForBit)
{
    const auto& c = GetParam();

    // Two engines of the same type: `blocks` goes through the buffer `process` and the display
    // FIFOs, `frames` through the per-frame double `process`.
    BassEnhancer_v2 blocks, frames;
    ReferenceEnhancer::Enhancer reference;

    blocks.prepare (c.rate);
    frames.prepare (c.rate);
    reference.prepare (c.rate);

    // A working copy that the scheduled edits change, case by case.
    auto settings = c.start;
    EnhancerTestRig::apply (blocks, settings);
    EnhancerTestRig::apply (frames, settings);
    EnhancerTestRig::apply (reference, settings);

    const auto input = testInput (framesPerCase, c.rate);
    std::vector<float> left ((size_t) c.blockSize), right ((size_t) c.blockSize), clean ((size_t) c.blockSize), harmonics ((size_t) c.blockSize);
    // A cursor into `c.changes`; it only moves forward, so each case must list its changes in
    // frame order.
    size_t nextChange = 0;

    for (int start = 0; start < framesPerCase; start += c.blockSize)
    {
        // Changes land between blocks, so in every run at the first block boundary after their frame.
        const auto before = settings;
        auto changed = false;

        // Applies every pending change whose frame is at or before this block's start. In
        // "GlidesRestartedMidway" (blocks of 100), the change at frame 1000 lands at start 1000,
        // and the one at frame 1010 waits for start 1100.
        for (; nextChange < c.changes.size() && c.changes[nextChange].frame <= start; ++nextChange, changed = true)
            c.changes[nextChange].edit (settings);

        if (changed)
        {
            // Passing the settings from before means only the focus and range glides whose target
            // moved are restarted.
            EnhancerTestRig::apply (blocks, settings, &before);
            EnhancerTestRig::apply (frames, settings, &before);
            EnhancerTestRig::apply (reference, settings, &before);
        }

        // The last block may be short: 12000 frames in blocks of 512 end with 12000 − 23·512 = 224
        // frames.
        const auto n = juce::jmin (c.blockSize, framesPerCase - start);

        for (int i = 0; i < n; ++i)
        {
            left[(size_t) i] = input[(size_t) (start + i)].first;
            // With a mono bus, the right buffer is still zeroed so the frame loop reads zeros
            // there.
            right[(size_t) i] = c.monoBus ? 0.0f : input[(size_t) (start + i)].second;
        }

        // Processes the block in place; a mono bus passes nullptr for the right channel.
        blocks.process (left.data(), c.monoBus ? nullptr : right.data(), n);
        // Each block must yield exactly n display values per FIFO; pulling them every block keeps
        // the FIFOs from filling.
        ASSERT_EQ (blocks.cleanFifo.pull (clean.data(), n), n);
        ASSERT_EQ (blocks.harmonicsFifo.pull (harmonics.data(), n), n);

        for (int i = 0; i < n; ++i)
        {
            const auto frame = start + i;
            // The reference and the frame engine work in doubles, starting from the same float
            // input.
            double refLeft = input[(size_t) frame].first, refRight = c.monoBus ? 0.0 : (double) input[(size_t) frame].second;
            double frameLeft = refLeft, frameRight = refRight;
            reference.process (refLeft, refRight);
            frames.process (frameLeft, frameRight);

            // The frame engine must match the reference in double; the block engine is compared
            // with the reference rounded to float, the precision of its buffers.
            ASSERT_EQ (frameLeft, refLeft) << "single frames, left, frame " << frame;
            ASSERT_EQ (frameRight, refRight) << "single frames, right, frame " << frame;
            ASSERT_EQ (left[(size_t) i], (float) refLeft) << "blocks, left, frame " << frame;

            // On a mono bus the block engine's right buffer isn't an engine output, so it isn't
            // checked.
            if (! c.monoBus)
            {
                ASSERT_EQ (right[(size_t) i], (float) refRight) << "blocks, right, frame " << frame;
            }

            // The display values are compared per frame with the reference's float means.
            ASSERT_EQ (clean[(size_t) i], reference.cleanMean) << "clean display, frame " << frame;
            ASSERT_EQ (harmonics[(size_t) i], reference.harmonicsMean) << "harmonics display, frame " << frame;
        }
    }
}

namespace
{
// Default settings with one edit applied, used for a case's starting point.
Settings with (std::function<void (Settings&)> edit)
{
    Settings s;
    edit (s);
    return s;
}

std::vector<ReferenceCase> referenceCases()
{
    using S = Settings&;

    // clang-format off
    return {
        { "DefaultsThenFocusAndRangeGlides", 48000.0, 512, {},
          { { 3000, [] (S s) { s.focusHz = 160.0f; } },
            { 3500, [] (S s) { s.range = 0.0f; } } } },
        { "TwelveDecibelsRaisedAndLoweredAgain", 44100.0, 1, with ([] (S s) { s.slope = 0; s.harmonicsAmount = 0.5; }),
          { { 4000, [] (S s) { s.slope = 2; } },
            { 7000, [] (S s) { s.slope = 0; } },
            { 9000, [] (S s) { s.slope = 1; } } } },
        { "FortyEightDecibelsWideStereoDelayedThenSolo", 96000.0, 1000, with ([] (S s) { s.slope = 2; s.mono = 0.0; s.preDelayMs = 10.0; }),
          { { 5000, [] (S s) { s.preDelayMs = 3.0; } },
            { 6000, [] (S s) { s.solo = true; } },
            { 9000, [] (S s) { s.solo = false; s.mono = 0.4; } } } },
        { "NoHarmonicsNoBoostThenBoth", 88200.0, 37, with ([] (S s) { s.harmonicsAmount = 0.0; s.boost = 0.0; }),
          { { 2000, [] (S s) { s.boost = 63.0957; s.harmonicsAmount = 0.32; } } } },
        { "GainsUpAndDown", 48000.0, 64, with ([] (S s) { s.inputGain = 0.25; s.outputGain = 3.9810717; }),
          { { 5000, [] (S s) { s.inputGain = 1.0; s.outputGain = 0.0; s.mono = 0.5; } } } },
        { "GlidesRestartedMidway", 44100.0, 100, with ([] (S s) { s.focusHz = 311.12698f; s.range = 100.0f; }),
          { { 1000, [] (S s) { s.focusHz = 27.5f; } },
            { 1010, [] (S s) { s.focusHz = 120.0f; s.range = 10.0f; } },
            { 1500, [] (S s) { s.range = 60.0f; } },
            { 6000, [] (S s) { s.focusHz = 65.406387f; s.preDelayMs = 100.0; } } } },
        { "MonoBusSilentRight", 48000.0, 512, with ([] (S s) { s.harmonicsAmount = 0.4; }),
          { { 4000, [] (S s) { s.mono = 0.0; } } },
          true },
    };
    // clang-format on
}
} // namespace

// Each instantiated test is named after its case's `name`.
INSTANTIATE_TEST_SUITE_P (Enhancer, EngineAgainstReference, ::testing::ValuesIn (referenceCases()), [] (const auto& testCase)
                          { return testCase.param.name; });
