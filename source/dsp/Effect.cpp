#include "dsp/Effect.h"

namespace
{
constexpr int highestOfferedSlope = 2;
}

void Effect::initialize (const juce::dsp::ProcessSpec& spec)
{
    enhancer.prepare (spec.sampleRate);
    dryRamp.setSampleRate (spec.sampleRate);
    idleDetector.prepare (enhancer.getDelayRingFrames());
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

    deferUntilSilent ([this, index]
                      { enhancer.setEnhancerSlope (index); });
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

bool Effect::isIdle() const noexcept
{
    // Silence into an enhancer at rest writes only zeros into its pre-delay ring; once it has
    // done so for longer than the ring is, the enhancer has nothing left to decay. A block of
    // silence then comes out as it went in: silence through the enhancer, mixed at a steady
    // level with a steadily scaled dry copy of silence.
    return idleSkippingAllowed && idleDetector.isSettled() && ! isSilent() && isMixSteady() && dryRamp.isSteadyAt (getDryRampTarget()) && enhancer.isAtRest() && enhancer.isSteady();
}

void Effect::skipSilence (int numFrames) noexcept
{
    jassert (isIdle());
    enhancer.skipSilentFrames (numFrames);
    idleDetector.count (true, numFrames);
    skippedFrames += juce::jmax (0, numFrames);
}

bool Effect::skipIdleBlock (juce::AudioBuffer<float>& block)
{
    // Without channels the enhancer does not run, not even to feed the displays.
    if (block.getNumChannels() == 0)
        return false;

    const auto silent = IdleDetector::isDigitalSilence (block);

    if (silent && isIdle())
    {
        skipSilence (block.getNumSamples());
        return true;
    }

    idleDetector.count (silent && enhancer.isAtRest(), block.getNumSamples());
    return false;
}

double Effect::getDryRampTarget() const noexcept
{
    return dryPathSolo && isPowered() ? 0.0 : 1.0;
}

void Effect::processBufferDry (juce::AudioBuffer<float>& buffer)
{
    const auto numSamples = buffer.getNumSamples();
    const auto target = getDryRampTarget();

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
