/*
 * Tests `IdleDetector` in two ways. First, it becomes settled only after a run of quiet frames
 * longer than its prepared memory, and loses that state on any sound or on a new `prepare`.
 * Second, it classifies a two-channel block as digital silence only when every sample is positive
 * zero.
 */
#include "dsp/IdleDetector.h"

#include <gtest/gtest.h>

#include <limits>

TEST (IdleDetector, SettlesOnlyOnceQuietFramesCoverTheMemoryAndSoundStartsOver)
{
    IdleDetector detector;
    const auto countAndCheck = [&detector] (bool quiet, int numFrames)
    {
        detector.count (quiet, numFrames);
        return detector.isSettled();
    };

    // Before `prepare`, no number of quiet frames settles the detector.
    EXPECT_FALSE (countAndCheck (true, std::numeric_limits<int>::max())) << "unprepared, however long the silence";

    // A memory of 100 frames and the few frames in which zeros settle: 116 quiet frames.
    detector.prepare (100);
    // Quiet frames of 100 and then 15 make 115, one short; the next single frame reaches 116 and
    // settles.
    EXPECT_FALSE (countAndCheck (true, 100));
    EXPECT_FALSE (countAndCheck (true, 15));
    EXPECT_TRUE (countAndCheck (true, 1));
    // Adding INT_MAX to a count already at 116 keeps it settled, so the count saturates instead of
    // wrapping.
    EXPECT_TRUE (countAndCheck (true, std::numeric_limits<int>::max())) << "the count cannot overflow";
    EXPECT_TRUE (countAndCheck (true, 64));

    // One call with sound clears the count, however many quiet frames came before.
    EXPECT_FALSE (countAndCheck (false, 64));
    EXPECT_FALSE (countAndCheck (true, 115)) << "sound started the count over";
    EXPECT_TRUE (countAndCheck (true, 1));

    detector.prepare (100);
    EXPECT_FALSE (detector.isSettled()) << "preparing starts the count over";
}

TEST (IdleDetector, OnlyPositiveZerosInEveryChannelAreSilence)
{
    struct Case
    {
        float sample;
        bool silent;
    };

    // Only +0.0 is silence; −0.0, the smallest denormal, NaN and 1e-30 each count as sound, in
    // either channel.
    const Case cases[]{ { 0.0f, true },
                        { -0.0f, false },
                        { std::numeric_limits<float>::denorm_min(), false },
                        { std::numeric_limits<float>::quiet_NaN(), false },
                        { 1.0e-30f, false } };

    for (const auto& c : cases)
    {
        for (int channel = 0; channel < 2; ++channel)
        {
            // The odd sample sits late in the block, past the first chunks the scan looks at.
            juce::AudioBuffer<float> block (2, 200);
            block.clear();
            block.setSample (channel, 190, c.sample);
            EXPECT_EQ (IdleDetector::isDigitalSilence (block), c.silent) << c.sample << " in channel " << channel;
        }
    }

    // A block with no samples counts as silence.
    EXPECT_TRUE (IdleDetector::isDigitalSilence (juce::AudioBuffer<float> (2, 0)));
}
