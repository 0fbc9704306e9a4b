#include "dsp/Effect.h"

namespace
{
    constexpr int highestOfferedSlope = 2;
}

void Effect::initialize (const juce::dsp::ProcessSpec& spec)
{
    enhancer.prepare (spec.sampleRate);
    dryRamp.setSampleRate (spec.sampleRate);
    prepareMixing (spec);
}

void Effect::setEnhancerSlope (int slopeIndex)
{
    const auto index = juce::jlimit (0, highestOfferedSlope, slopeIndex);

    if (isSilent() && ! hasDeferredChange())
    {
        enhancer.setEnhancerSlope (index);
        return;
    }

    deferUntilSilent ([this, index] { enhancer.setEnhancerSlope (index); });
}

void Effect::processBuffer (juce::AudioBuffer<float>& buffer)
{
    const auto numChannels = buffer.getNumChannels();

    if (numChannels == 0)
        return;

    // Only a stereo pair runs as such; otherwise channel 0 runs alone as a mono bus.
    enhancer.process (buffer.getWritePointer (0),
                      numChannels == 2 ? buffer.getWritePointer (1) : nullptr,
                      buffer.getNumSamples());
}

void Effect::processBufferDry (juce::AudioBuffer<float>& buffer)
{
    const auto numSamples = buffer.getNumSamples();
    const auto target = dryPathSolo && isPowered() ? 0.0 : 1.0;

    // Settled at unity the ramp would multiply every sample by exactly 1.
    if (numSamples == 0 || (target == 1.0 && dryRamp.getValue() == 1.0))
        return;

    const auto numChannels = buffer.getNumChannels();
    auto* const* channels = buffer.getArrayOfWritePointers();

    for (int i = 0; i < numSamples; ++i)
    {
        const auto gain = dryRamp.next (target);

        for (int channel = 0; channel < numChannels; ++channel)
            channels[channel][i] = (float) (channels[channel][i] * gain);
    }
}
