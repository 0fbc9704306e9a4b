#pragma once

#include "dsp/BassEnhancer_v2.h"
#include "dsp/Smoother.h"

#include "dsp/MixableEffectBase.h"

/** The plug-in's effect: the bass enhancer inside the click-free wet/dry frame.

    Feeds the enhancer one stereo frame at a time (a mono block as its left channel with a
    silent right input), gives the dry path its own gain ramp that "solo" pulls to 0, and defers
    a change of the crossover slope until the effect has faded out, since switching filter
    topology under running audio clicks.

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
    /** The signal chain; the editor reaches its two sample FIFOs through it. */
    BassEnhancer_v2 enhancer;

    /** "solo" is on: the dry path fades to 0 while the effect is powered. */
    bool dryPathSolo = false;

private:
    void processBuffer (juce::AudioBuffer<float>& buffer) override;
    void processBufferDry (juce::AudioBuffer<float>& buffer) override;

    Smoother dryRamp { 20.0, Smoother::ninetyNinePercent, 1.0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Effect)
};
