#include "dsp/IdleDetector.h"

#include <cstdint>
#include <cstring>

void IdleDetector::prepare (int memoryFrames) noexcept
{
    framesNeeded = juce::jmax (0, memoryFrames) + settleFrames;
    quietFrames = 0;
}

void IdleDetector::count (bool quiet, int numFrames) noexcept
{
    if (! quiet || framesNeeded < 0)
    {
        quietFrames = 0;
        return;
    }

    // Stops at what is needed, so that a silence of any length cannot overflow the count.
    quietFrames += juce::jmin (framesNeeded - quietFrames, juce::jmax (0, numFrames));
}

bool IdleDetector::isDigitalSilence (const juce::AudioBuffer<float>& block) noexcept
{
    // Chunks end the scan early on sound, while each chunk is one loop the compiler vectorises.
    constexpr int chunkLength = 64;
    const auto numSamples = block.getNumSamples();

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const auto* samples = block.getReadPointer (channel);

        for (int start = 0; start < numSamples; start += chunkLength)
        {
            const auto end = juce::jmin (numSamples, start + chunkLength);
            std::uint32_t bits = 0;

            for (int i = start; i < end; ++i)
            {
                std::uint32_t word;
                std::memcpy (&word, samples + i, sizeof (word));
                bits |= word;
            }

            if (bits != 0)
                return false;
        }
    }

    return true;
}
