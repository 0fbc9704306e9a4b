#pragma once

#include "dsp/BassEnhancer_v2.h"
#include "dsp/IdleDetector.h"
#include "dsp/Smoother.h"

#include "dsp/MixableEffectBase.h"

/** The plug-in's effect: the bass enhancer inside the click-free wet/dry frame.

    Feeds the enhancer one stereo frame at a time (a mono block as its left channel with a
    silent right input), gives the dry path its own gain ramp that "solo" pulls to 0, and defers
    a change of the crossover slope until the effect has faded out, since switching filter
    topology under running audio clicks.

    An idle effect costs almost nothing: once the input has been digital silence for longer
    than the enhancer remembers and nothing moves, a block of silence passes untouched and the
    displays get zeros, exactly what running it would give (see IdleDetector).

    The spectrum views keep a reference to the effect and read sampleRate and the enhancer's two
    FIFOs from their own threads; everything else runs on the audio thread.
*/
class Effect final : public orlune::MixableEffectBase
{
public:
    Effect() = default;

    /** Prepares the enhancer and the frame for spec's rate (the processing rate, including any
        oversampling), block size and channel count. Allocates: call it from prepareToPlay. */
    void initialize (const juce::dsp::ProcessSpec& spec) override;

    /** Changes the crossover slope: 0 is 12 dB/octave, 1 is 24, 2 is 48; other indices are
        taken as the nearest of these. Applied at once while silent, else deferred until the
        effect has faded out. */
    void setEnhancerSlope (int slopeIndex);

    //==============================================================================
    /** Whether blocks of silence may be skipped once idle (they are by default). Turning it
        off runs every block in full, which gives exactly the same results, only slower. */
    void setIdleSkipping (bool allowed) noexcept { idleSkippingAllowed = allowed; }

    /** Whether a block of digital silence would now pass untouched: the effect has been idle
        long enough and nothing moves. */
    bool isIdle() const noexcept;

    /** Stands for process() on a block of numFrames frames of digital silence while isIdle():
        does the bookkeeping of such a block (the displays get their values) and nothing else. */
    void skipSilence (int numFrames) noexcept;

    /** How many frames of silence the effect has skipped since it was built. */
    juce::int64 getSkippedFrames() const noexcept { return skippedFrames; }

    //==============================================================================
    /** The signal chain; the editor reaches its two sample FIFOs through it. */
    BassEnhancer_v2 enhancer;

    /** "solo" is on: the dry path fades to 0 while the effect is powered. */
    bool dryPathSolo = false;

private:
    void processBuffer (juce::AudioBuffer<float>& buffer) override;
    void processBufferDry (juce::AudioBuffer<float>& buffer) override;
    bool skipIdleBlock (juce::AudioBuffer<float>& block) override;
    double getDryRampTarget() const noexcept;

    Smoother dryRamp{ 20.0, Smoother::ninetyNinePercent, 1.0 };
    IdleDetector idleDetector;
    bool idleSkippingAllowed = true;
    juce::int64 skippedFrames = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Effect)
};
