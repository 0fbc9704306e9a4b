#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <atomic>
#include <functional>
#include <vector>

namespace orlune
{
/** Runs an effect inside a click-free wet/dry frame.

    The wet level is a ramp in dB, -100 dB being silence, that moves linearly over
    mixRampSeconds (35 ms) whenever the power or the mix changes; every channel follows the
    ramp of channel 0. While the effect is off and its level has arrived at -100 dB it is
    silent: process() then skips the effect and only runs the dry hook.

    A change that must not be heard (a filter topology switch) can be deferred until the
    effect is silent: the frame fades the effect out, makes the change in the first silent
    block and then restores the power last asked for through setIsPowered(). While a change
    waits, the effect stays off whatever is asked; the last deferred change wins.

    A derived effect may let blocks that would come out unchanged pass untouched, neither
    running nor mixed (see skipIdleBlock()).

    After the frame has been prepared and before its first block, nothing has been heard,
    so a change of power takes effect at once instead of fading.

    Threads: audio thread for everything except sampleRate, which other threads may read at
    any time. After the derived initialize() has run, process() never allocates for blocks
    of no more channels than prepared: blocks longer than the prepared maximum run in
    sections of that length.
*/
class MixableEffectBase
{
public:
    MixableEffectBase();
    virtual ~MixableEffectBase() = default;

    //==============================================================================
    /** Prepares for a processing rate; the derived class calls prepareMixing() here. */
    virtual void initialize (const juce::dsp::ProcessSpec& spec) = 0;

    /** Runs one block in place: the effect mixed with a dry copy by the wet level. */
    void process (juce::AudioBuffer<float>& block);

    //==============================================================================
    /** Sets the wet mix in percent; the level ramps there unless nothing has played yet. */
    void setMix (double percent);

    /** Asks for the effect on or off; it fades in or out over mixRampSeconds. */
    void setIsPowered (bool on);

    /** Whether the wet level is aimed at the effect (false while a change is deferred). */
    bool isPowered() const noexcept { return powered; }

    /** The effect is off and its wet level has arrived at -100 dB. */
    bool isSilent() const noexcept;

    /** Fades the effect out, runs change in the first silent block, then restores the power
        last asked for. Replaces a change still waiting. The closure must fit std::function's
        own storage (two pointers) to keep the audio thread free of allocation. */
    void deferUntilSilent (std::function<void()> change);

    bool hasDeferredChange() const noexcept { return pendingChange != nullptr; }

    /** Sizes the wet ramps for at least numChannels channels, sets their length for the
        processing rate and puts them at the level the power and the mix ask for. The
        derived initialize() does this through prepareMixing(); calling it beforehand (as a
        processor's prepareToPlay may) changes nothing. Allocates when channels are added. */
    void prepareWetRamps (int numChannels, double processingRate);

    //==============================================================================
    /** Length of a wet-level fade. */
    double mixRampSeconds = 0.035;

    /** The rate the effect runs at (the host rate times any oversampling); 48000 until
        prepared. Written on the audio thread when preparing, read by display threads. */
    std::atomic<double> sampleRate{ 48000.0 };

    /** One wet-level ramp in dB per channel; all follow the first. */
    std::vector<juce::SmoothedValue<float>> wetGainRamps;

protected:
    //==============================================================================
    /** The effect itself, in place. */
    virtual void processBuffer (juce::AudioBuffer<float>& buffer) = 0;

    /** Processes the dry copy (or the whole block while silent). */
    virtual void processBufferDry (juce::AudioBuffer<float>&) {}

    /** Called with every block the effect is about to run on, before anything is mixed.
        Returning true leaves the block exactly as it is, with neither the effect nor the mix
        run for it: a derived effect returns true only when the full path would give the block
        back unchanged and change nothing a later block sees (silence into an effect with
        nothing left to decay, say), and then does the bookkeeping of the skipped run itself.
        The frame's own part of that holds while isMixSteady(). By default every block runs. */
    virtual bool skipIdleBlock (juce::AudioBuffer<float>&) { return false; }

    /** The wet level stands still and no change waits: mixing a block changes nothing in the
        frame. */
    bool isMixSteady() const noexcept;

    /** For initialize(): stores the rate, prepares the wet ramps and sizes the dry copy and
        the gain tables for spec's block size and channels, so that process() needs no
        allocation afterwards. */
    void prepareMixing (const juce::dsp::ProcessSpec& spec);

private:
    //==============================================================================
    void processSection (juce::AudioBuffer<float>& block);
    void computeMixGains (int numSamples);
    void applyPower (bool on);
    float getTargetLevel() const noexcept;
    float getCurrentLevel() const noexcept;

    juce::AudioBuffer<float> dryBuffer;
    bool powered = true;
    bool powerRequested = true;
    bool nothingPlayedSincePrepare = false;
    double mixPercent = 100.0;
    std::function<void()> pendingChange;
    std::vector<float> dryMixGains, wetMixGains;
    int maxSectionLength = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixableEffectBase)
};
} // namespace orlune
