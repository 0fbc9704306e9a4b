#include "audio/NonFiniteSamples.h"

#include <cmath>

namespace NonFiniteSamples
{
void replaceWithZero (juce::AudioBuffer<float>& buffer, int numChannels) noexcept
{
    const auto numSamples = buffer.getNumSamples();

    for (int channel = 0; channel < juce::jmin (numChannels, buffer.getNumChannels()); ++channel)
    {
        auto* const samples = buffer.getWritePointer (channel);

        // One unconditional store per sample, so that the loop can run as vector code.
        for (int i = 0; i < numSamples; ++i)
            samples[i] = std::isfinite (samples[i]) ? samples[i] : 0.0f;
    }
}
} // namespace NonFiniteSamples
