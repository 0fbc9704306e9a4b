/*
 * Wraps a derived effect in a wet/dry crossfade whose wet level is a dB ramp. setMix, setIsPowered
 * and deferUntilSilent all end in setMix, which re-aims every channel's ramp at getTargetLevel().
 * process() cuts oversized blocks into sections. processSection() then does one of three things:
 * once the level sits at -100 dB it runs any waiting change and passes the block dry; it lets the
 * derived effect skip the block; or it mixes a dry copy with the effect through per-sample gain
 * tables.
 */
#include "dsp/MixableEffectBase.h"

#include <cmath>

namespace orlune
{
namespace
{
    constexpr float silenceDb = -100.0f;
}

MixableEffectBase::MixableEffectBase()
{
    setMix (100.0);
}

//==============================================================================
void MixableEffectBase::setMix (double percent)
{
    mixPercent = percent;
    const auto level = getTargetLevel();

    for (auto& ramp : wetGainRamps)
    {
        // Right after a prepare nothing has been heard, so the ramp jumps to the new level instead
        // of fading.
        if (nothingPlayedSincePrepare)
            ramp.setCurrentAndTargetValue (level);
        else
            ramp.setTargetValue (level);
    }
}

void MixableEffectBase::setIsPowered (bool on)
{
    powerRequested = on;
    // While a deferred change waits the effect stays off; powerRequested is kept so
    // processSection() can restore it once the change has run.
    applyPower (on && pendingChange == nullptr);
}

void MixableEffectBase::applyPower (bool on)
{
    powered = on;
    setMix (mixPercent);
}

void MixableEffectBase::deferUntilSilent (std::function<void()> change)
{
    pendingChange = std::move (change);
    // Only the applied power goes off; powerRequested stays as asked and is restored after the
    // change.
    applyPower (false);
}

float MixableEffectBase::getTargetLevel() const noexcept
{
    const auto x = (powered ? 1.0 : 0.0) * mixPercent / 100.0;
    // Power off or mix 0 gives -100 dB; 50 % powered gives 20·log10(0.5) ≈ -6.02 dB; 0.0001 %
    // would give -120 dB and is clamped to -100.
    return x > 0.0 ? (float) juce::jmax (20.0 * std::log10 (x), (double) silenceDb) : silenceDb;
}

float MixableEffectBase::getCurrentLevel() const noexcept
{
    // Without ramps (before the first prepare) the level stands at its target.
    return wetGainRamps.empty() ? getTargetLevel() : wetGainRamps.front().getCurrentValue();
}

bool MixableEffectBase::isSilent() const noexcept
{
    // The int casts truncate toward zero, so a ramp still at -99.5 dB reads -99 and counts as
    // sounding; only a level that has reached -100 dB is silent.
    return ! (powered && mixPercent != 0.0) && (int) getCurrentLevel() == (int) silenceDb;
}

bool MixableEffectBase::isMixSteady() const noexcept
{
    // Every ramp follows the first, so the first tells for all.
    return pendingChange == nullptr && (wetGainRamps.empty() || ! wetGainRamps.front().isSmoothing());
}

//==============================================================================
void MixableEffectBase::prepareWetRamps (int numChannels, double processingRate)
{
    // Grows only, and keeps at least one ramp even for zero channels, because every channel reads
    // the first.
    if (wetGainRamps.size() < (size_t) juce::jmax (1, numChannels))
        wetGainRamps.resize ((size_t) juce::jmax (1, numChannels));

    const auto level = getTargetLevel();

    for (auto& ramp : wetGainRamps)
    {
        // A rate that is not a positive finite number leaves the ramps without length, so level
        // changes jump.
        if (processingRate > 0.0 && std::isfinite (processingRate))
            ramp.reset (processingRate, mixRampSeconds);
        else
            ramp.reset (0);

        ramp.setCurrentAndTargetValue (level);
    }

    nothingPlayedSincePrepare = true;
}

void MixableEffectBase::prepareMixing (const juce::dsp::ProcessSpec& spec)
{
    const auto numChannels = (int) spec.numChannels;
    sampleRate = spec.sampleRate;
    prepareWetRamps (numChannels, spec.sampleRate);

    maxSectionLength = juce::jmax (1, (int) spec.maximumBlockSize);
    dryBuffer.setSize (juce::jmax (2, numChannels), maxSectionLength, false, false, true);
    dryMixGains.reserve ((size_t) maxSectionLength);
    wetMixGains.reserve ((size_t) maxSectionLength);
}

//==============================================================================
void MixableEffectBase::process (juce::AudioBuffer<float>& block)
{
    const auto numSamples = block.getNumSamples();

    if (numSamples > 0)
        nothingPlayedSincePrepare = false;

    // maxSectionLength stays 0 until prepareMixing() has run; until then every block runs whole.
    if (maxSectionLength == 0 || numSamples <= maxSectionLength)
    {
        processSection (block);
        return;
    }

    // A longer block than prepared for runs in sections that fit the prepared buffers. Every
    // step is per sample, so the result is the same, except that the effect can fall silent
    // (and make a deferred change) a section earlier.
    for (int start = 0; start < numSamples; start += maxSectionLength)
    {
        juce::AudioBuffer<float> section (block.getArrayOfWritePointers(),
                                          block.getNumChannels(),
                                          start,
                                          juce::jmin (maxSectionLength, numSamples - start));
        processSection (section);
    }
}

void MixableEffectBase::processSection (juce::AudioBuffer<float>& block)
{
    if (isSilent())
    {
        if (pendingChange != nullptr)
        {
            // The change is cleared before the power is restored, so hasDeferredChange() and
            // isMixSteady() see it done; this block stays dry and any fade-in starts with the
            // next.
            pendingChange();
            pendingChange = nullptr;
            applyPower (powerRequested);
        }

        processBufferDry (block);
        return;
    }

    // Asked only once the effect is sounding; a skipped block gets neither the effect nor a ramp
    // step.
    if (skipIdleBlock (block))
        return;

    const auto numChannels = block.getNumChannels();
    const auto numSamples = block.getNumSamples();

    // Its content is about to be overwritten: keeping it would make JUCE reallocate when
    // a block is longer than the one before, even within the prepared size.
    dryBuffer.setSize (numChannels, numSamples, false, false, true);
    computeMixGains (numSamples);

    // The dry copy must be taken before processBuffer() overwrites the block in place.
    for (int channel = 0; channel < numChannels; ++channel)
        dryBuffer.copyFrom (channel, 0, block, channel, 0, numSamples);

    processBuffer (block);
    processBufferDry (dryBuffer);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* wet = block.getWritePointer (channel);
        auto* dry = dryBuffer.getWritePointer (channel);
        // Output = wet·g + dry·(1 − g): at g = 0.5 (about -6 dB) each contributes half.
        juce::FloatVectorOperations::multiply (wet, wetMixGains.data(), numSamples);
        juce::FloatVectorOperations::multiply (dry, dryMixGains.data(), numSamples);
        juce::FloatVectorOperations::add (wet, dry, numSamples);
    }
}

void MixableEffectBase::computeMixGains (int numSamples)
{
    dryMixGains.resize ((size_t) numSamples);
    wetMixGains.resize ((size_t) numSamples);

    for (int i = 0; i < numSamples; ++i)
    {
        // Only the first ramp advances here; the others are copied from it after the loop.
        const auto level = wetGainRamps.empty() ? getTargetLevel() : wetGainRamps.front().getNextValue();
        const auto gain = juce::Decibels::decibelsToGain (level, silenceDb);
        wetMixGains[(size_t) i] = gain;
        dryMixGains[(size_t) i] = 1.0f - gain;

        if (wetGainRamps.empty() || ! wetGainRamps.front().isSmoothing())
        {
            // The ramp has arrived: the rest of the block keeps this gain.
            juce::FloatVectorOperations::fill (wetMixGains.data() + i, gain, numSamples - i);
            juce::FloatVectorOperations::fill (dryMixGains.data() + i, 1.0f - gain, numSamples - i);
            break;
        }
    }

    for (auto& ramp : wetGainRamps)
        ramp = wetGainRamps.front();
}
} // namespace orlune
