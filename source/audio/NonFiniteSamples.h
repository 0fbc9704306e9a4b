#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Keeps samples that are not numbers out of the engine.

    A NaN or an infinity from upstream would stay in every filter, oversampler and delay
    history it reaches, and so silence the output until the next prepare. Replacing it with 0
    before any of those costs one comparison per sample and leaves every finite sample exactly
    as it was (subnormals and -0 included).

    Audio thread; never allocates.
*/
namespace NonFiniteSamples
{
/** Replaces NaN and ±infinity with 0 in the first numChannels channels of buffer. */
void replaceWithZero (juce::AudioBuffer<float>& buffer, int numChannels) noexcept;
} // namespace NonFiniteSamples
