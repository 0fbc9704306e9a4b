/*
 * Tests BassEnhancer_v2 through the rig's prepare and run helpers: each test prepares an enhancer
 * with chosen Settings, feeds it a generated stereo signal and inspects the captured output and
 * the clean and harmonics display streams. Long runs let glides settle before anything is
 * measured. The checks cover where the harmonic band lies, the linear path, boost, pre-delay, the
 * mono blend, the gains, the display FIFOs and exact agreement between block and per-frame
 * processing.
 */
#include "EnhancerTestRig.h"
#include "SignalAnalysis.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>

using namespace EnhancerTestRig;
using namespace SignalAnalysis;

namespace
{
    // Frames in one second at the 48 kHz these tests assume; run lengths are counted in it.
    constexpr int oneSecond = 48000;

    /** A 40 Hz sine, an octave below the default focus, the same in both channels. */
    std::pair<float, float> lowSine (int i)
    {
        const auto s = (float) sine (40.0, rate, i, 0.5);
        return { s, s };
    }

    double rms (const std::vector<double>& signal)
    {
        double sum = 0.0;

        for (auto v : signal)
            sum += v * v;

        return std::sqrt (sum / (double) signal.size());
    }

    /** Two sines in each channel, different left and right, all below the focus. */
    std::pair<float, float> lowChord (int i)
    {
        // Left and right carry different tones, so any path that keeps the channels apart gives
        // different outputs.
        return { (float) (sine (40.0, rate, i, 0.4) + sine (55.0, rate, i, 0.2)),
                 (float) (sine (47.0, rate, i, 0.3) + sine (33.0, rate, i, 0.3)) };
    }

    // Runs two seconds and keeps the last one of the harmonics stream, so start-up transients are
    // left out of the measurement.
    std::vector<double> harmonicsOfLowSine (const Settings& settings)
    {
        BassEnhancer_v2 enhancer;
        prepare (enhancer, settings);
        return run (enhancer, 2 * oneSecond, oneSecond, lowSine).harmonics;
    }
}

TEST (BassEnhancer, HarmonicsOfALowSineFollowTheBandAboveTheFocus)
{
    // The band runs from the focus to focus × 2^(2 × range / 100 + 1): one to three octaves.
    struct Band
    {
        float focusHz, range;
    };

    // Each call prepares a fresh enhancer, so every level comes from its own independent run of
    // the low sine.
    const auto levelAt = [] (Band band, double frequency)
    {
        Settings settings;
        settings.focusHz = band.focusHz;
        settings.range = band.range;
        return toDecibels (amplitudeAt (harmonicsOfLowSine (settings), frequency, rate));
    };

    // By the band formula, narrow covers 80 to 160 Hz (2^1), wide 80 to 640 Hz (2^3) and higher
    // 160 to 320 Hz.
    const Band narrow { 80.0f, 0.0f }, wide { 80.0f, 100.0f }, higher { 160.0f, 0.0f };

    // 80 and 120 Hz are the second and third harmonics of 40 Hz and lie in both bands, so widening
    // the range must not change them by more than 3 dB.
    for (auto frequency : { 80.0, 120.0 })
        EXPECT_NEAR (levelAt (narrow, frequency), levelAt (wide, frequency), 3.0) << frequency << " Hz is inside both bands";

    // The 9th, 11th and 13th harmonics lie between 160 and 640 Hz, so only the wide band lets them
    // through.
    for (auto frequency : { 360.0, 440.0, 520.0 })
        EXPECT_GT (levelAt (wide, frequency) - levelAt (narrow, frequency), 20.0) << frequency << " Hz is inside the wide band only";

    EXPECT_GT (levelAt (narrow, 80.0) - levelAt (higher, 80.0), 15.0) << "80 Hz lies below a focus of 160 Hz";
}

TEST (BassEnhancer, LinearPathAtZeroHarmonicsAddsNoHarmonics)
{
    Settings linear;
    linear.harmonicsAmount = 0.0;
    const auto output = harmonicsOfLowSine (linear);

    const auto fundamental = amplitudeAt (output, 40.0, rate);
    EXPECT_GT (fundamental, 0.0);

    // Harmonics 2 to 20 lie at 80 to 800 Hz; each must stay under a millionth of the fundamental.
    for (int k = 2; k <= 20; ++k)
        EXPECT_LT (amplitudeAt (output, 40.0 * k, rate), 1e-6 * fundamental) << "harmonic " << k << " above the display stream's float resolution";
}

TEST (BassEnhancer, ZeroBoostLeavesTheCleanMagnitudeUntouched)
{
    Settings noBoost;
    noBoost.boost = 0.0;
    BassEnhancer_v2 enhancer;
    prepare (enhancer, noBoost);

    // Half a second of silence lets the boost ramp fall from 1 to below 1e-26.
    constexpr int impulseAt = oneSecond / 2, length = 1 << 16;
    // The run covers the impulse position plus the kept length, so the capture of length frames
    // begins exactly at the impulse.
    const auto capture = run (enhancer, impulseAt + length, length, [] (int i)
    {
        const auto x = i == impulseAt ? 1.0f : 0.0f;
        return std::make_pair (x, x);
    });

    // A magnitude of 1 at every frequency means the output with no boost is the input passed
    // through with a flat response.
    for (auto frequency : logSpacedFrequencies (20.0, 20000.0, 30))
        EXPECT_NEAR (dftMagnitude (capture.left, frequency, rate), 1.0, 1e-6) << frequency << " Hz";
}

TEST (BassEnhancer, BoostScalesTheHarmonicsAndNotTheCleanPath)
{
    Settings half, full;
    full.boost = 63.0957;

    BassEnhancer_v2 halfEnhancer, fullEnhancer;
    prepare (halfEnhancer, half);
    prepare (fullEnhancer, full);

    const auto halfCapture = run (halfEnhancer, 2 * oneSecond, oneSecond, lowChord);
    const auto fullCapture = run (fullEnhancer, 2 * oneSecond, oneSecond, lowChord);

    // Harmonics RMS must grow exactly in proportion to boost, within 1e-5.
    EXPECT_NEAR (rms (fullCapture.harmonics) / rms (halfCapture.harmonics), full.boost / half.boost, 1e-5);
    // The clean stream must match to the last bit, so boost reaches only the harmonics.
    EXPECT_EQ (fullCapture.clean, halfCapture.clean);
}

TEST (BassEnhancer, PreDelayShiftsTheHarmonicsOnceSettled)
{
    Settings delayed;
    delayed.preDelayMs = 10.0;

    BassEnhancer_v2 reference, delayedEnhancer;
    prepare (reference);
    prepare (delayedEnhancer, delayed);

    // The delay time glides with a 250 ms time constant: six seconds bring it within 1e-9.
    constexpr int settle = 6 * oneSecond, keep = 4800, shift = 480;
    // The reference keeps shift more frames, so its index i lies shift frames earlier than the
    // delayed capture's index i when both runs end on the same frame.
    const auto undelayed = run (reference, settle, keep + shift, lowChord).harmonics;
    const auto shifted = run (delayedEnhancer, settle, keep, lowChord).harmonics;

    auto largest = 0.0, worstError = 0.0, unshiftedError = 0.0;

    for (int i = 0; i < keep; ++i)
    {
        largest = std::max (largest, std::abs (undelayed[(size_t) i]));
        worstError = std::max (worstError, std::abs (shifted[(size_t) i] - undelayed[(size_t) i]));
        // Comparing without the offset must fail clearly, so the match above cannot come from a
        // signal that barely changes over 480 frames.
        unshiftedError = std::max (unshiftedError, std::abs (shifted[(size_t) i] - undelayed[(size_t) (i + shift)]));
    }

    EXPECT_LT (worstError, 1e-5 * largest) << "the harmonics arrive 480 samples late";
    EXPECT_GT (unshiftedError, 0.1 * largest);
}

TEST (BassEnhancer, FullMonoGivesIdenticalHarmonicsInBothChannels)
{
    // Runs the same check with the mono blend full and off, each time with a fresh enhancer.
    for (auto mono : { 1.0, 0.0 })
    {
        Settings harmonicsOnly;
        harmonicsOnly.mono = mono;
        harmonicsOnly.solo = true;
        BassEnhancer_v2 enhancer;
        prepare (enhancer, harmonicsOnly);

        // Solo pulls the clean path to exactly 0 within six seconds.
        const auto capture = run (enhancer, 7 * oneSecond, 4800, lowChord);

        if (mono == 1.0)
            EXPECT_EQ (capture.left, capture.right);
        else
            EXPECT_NE (capture.left, capture.right) << "without the mono blend the channels differ";

        // Requires real signal, since two silent channels would also compare equal.
        EXPECT_GT (rms (capture.left), 1e-4);
    }
}

TEST (BassEnhancer, GainsScaleInputAndOutput)
{
    Settings reference, louder;
    louder.inputGain = 2.0;
    louder.outputGain = 0.5;

    BassEnhancer_v2 referenceEnhancer, gainEnhancer;
    prepare (referenceEnhancer, reference);
    prepare (gainEnhancer, louder);

    // A reference fed twice the input must, halved, match the enhancer that has input gain 2 and
    // output gain 0.5.
    const auto doubled = [] (int i)
    {
        const auto frame = lowChord (i);
        return std::make_pair (2.0f * frame.first, 2.0f * frame.second);
    };

    const auto expected = run (referenceEnhancer, oneSecond, 4800, doubled);
    const auto actual = run (gainEnhancer, oneSecond, 4800, lowChord);

    for (size_t i = 0; i < expected.left.size(); ++i)
        ASSERT_NEAR (actual.left[i], 0.5 * expected.left[i], 1e-6) << "frame " << i;
}

TEST (BassEnhancer, EveryFrameFeedsBothDisplaysAndAFullDisplayDropsWithoutTouchingTheAudio)
{
    BassEnhancer_v2 drained, undrained;
    prepare (drained);
    prepare (undrained);

    const auto drainedCapture = run (drained, 20000, 20000, lowChord);
    EXPECT_EQ (drainedCapture.clean.size(), 20000u);
    EXPECT_EQ (drainedCapture.harmonics.size(), 20000u);

    // The final false leaves the display FIFOs undrained, so they fill up during the run.
    const auto undrainedCapture = run (undrained, 20000, 20000, lowChord, false);
    // A full FIFO reports capacity − 1 ready frames; the frames beyond that are dropped.
    EXPECT_EQ (undrained.cleanFifo.getNumReady(), SampleFIFO<float>::capacity - 1);
    EXPECT_EQ (undrained.harmonicsFifo.getNumReady(), SampleFIFO<float>::capacity - 1);
    // The audio must be identical whether or not the displays were drained.
    EXPECT_EQ (undrainedCapture.left, drainedCapture.left);
}

TEST (BassEnhancer, BlocksGiveExactlyWhatSingleFramesGive)
{
    BassEnhancer_v2 blocks, frames;
    prepare (blocks);
    prepare (frames);

    // Glides, slope switches and a pre-delay ramp, each starting inside a block.
    const auto changeAt = [] (BassEnhancer_v2& e, int frame)
    {
        if (frame == 700) e.setFocus (160.0f);
        if (frame == 1500) e.rangeSmoother.setTarget (20.0f);
        if (frame == 3000) e.setEnhancerSlope (0);
        if (frame == 3333) e.preDelayMsTarget = 7.0;
        if (frame == 5000) e.setEnhancerSlope (2);
        if (frame == 5100) e.setFocus (45.0f);
    };

    constexpr int total = 9000, blockSize = 300;
    std::vector<float> left (blockSize), right (blockSize);

    for (int start = 0; start < total; start += blockSize)
    {
        for (int i = 0; i < blockSize; ++i)
            std::tie (left[(size_t) i], right[(size_t) i]) = lowChord (start + i);

        auto expectedLeft = left, expectedRight = right;

        // Per-frame reference: each change is applied just before its frame is processed, in
        // double precision and then rounded to float.
        for (int i = 0; i < blockSize; ++i)
        {
            changeAt (frames, start + i);
            double l = expectedLeft[(size_t) i], r = expectedRight[(size_t) i];
            frames.process (l, r);
            expectedLeft[(size_t) i] = (float) l;
            expectedRight[(size_t) i] = (float) r;
        }

        // The block sees each change at its start, so cut it where the changes fall.
        for (int done = 0; done < blockSize;)
        {
            changeAt (blocks, start + done);
            auto length = 1;

            while (done + length < blockSize && start + done + length != 700 && start + done + length != 1500
                   && start + done + length != 3000 && start + done + length != 3333
                   && start + done + length != 5000 && start + done + length != 5100)
                ++length;

            blocks.process (left.data() + done, right.data() + done, length);
            done += length;
        }

        ASSERT_EQ (left, expectedLeft) << "block at " << start;
        ASSERT_EQ (right, expectedRight) << "block at " << start;
    }

    std::vector<float> blockDisplay (SampleFIFO<float>::capacity), frameDisplay (SampleFIFO<float>::capacity);
    // Both FIFOs were never drained and must still hold all 9000 harmonics frames, which must
    // match frame for frame.
    EXPECT_EQ (blocks.harmonicsFifo.pull (blockDisplay.data(), total), total);
    EXPECT_EQ (frames.harmonicsFifo.pull (frameDisplay.data(), total), total);
    EXPECT_EQ (blockDisplay, frameDisplay);
}
