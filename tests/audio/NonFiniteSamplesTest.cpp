/*
 * Checks NonFiniteSamples::replaceWithZero on a three-channel buffer holding every case in each
 * channel, with only two channels asked for. Each sample is compared bit for bit, so NaN and
 * infinities must become +0 while extremes, the smallest denormal and −0 keep their exact bits.
 */
#include "audio/NonFiniteSamples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace
{
// Comparing bytes tells −0 from +0 and lets NaN patterns compare equal, which == cannot do.
bool sameBits (float a, float b)
{
    return std::memcmp (&a, &b, sizeof (float)) == 0;
}
} // namespace

TEST (NonFiniteSamples, OnlyNaNAndInfinityBecomeZero)
{
    using limits = std::numeric_limits<float>;
    struct Case
    {
        float input, expected;
    };
    const Case cases[] = {
        { limits::quiet_NaN(), 0.0f },
        { -limits::quiet_NaN(), 0.0f },
        { limits::signaling_NaN(), 0.0f },
        { limits::infinity(), 0.0f },
        { -limits::infinity(), 0.0f },
        { limits::max(), limits::max() },
        { limits::lowest(), limits::lowest() },
        { limits::denorm_min(), limits::denorm_min() },
        { -0.0f, -0.0f },
        { 0.25f, 0.25f },
    };
    const auto numCases = (int) std::size (cases);

    // The third channel lies beyond the ones asked for and keeps even its bad samples.
    juce::AudioBuffer<float> buffer (3, numCases);

    for (int channel = 0; channel < 3; ++channel)
        for (int i = 0; i < numCases; ++i)
            buffer.setSample (channel, i, cases[i].input);

    NonFiniteSamples::replaceWithZero (buffer, 2);

    for (int i = 0; i < numCases; ++i)
    {
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_TRUE (sameBits (buffer.getSample (channel, i), cases[i].expected)) << "channel " << channel << ", " << cases[i].input;

        // The untouched channel must still hold each input exactly, NaN and infinities included.
        EXPECT_TRUE (sameBits (buffer.getSample (2, i), cases[i].input)) << cases[i].input;
    }
}
