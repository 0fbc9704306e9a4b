#pragma once

#include "BypassComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <parameters/LockFreeAsyncUpdater.h>
#include <widgets/LogoComponent.h>

class OrluneAudioProcessor;

/** The plug-in's panel: 600 by 600 logical pixels holding every control, bound to the
    processor's parameters, in a fixed layout and z-order; the editor window scales it as a whole.

    It follows "key" (which pair of focus controls shows) through the parameter tree; a change
    made on another thread, the audio thread included, reaches it lock-free at the next display
    tick. Message thread only, apart from parameterChanged.
*/
class OrluneEditorComponent final : public juce::Component,
                                    public juce::AudioProcessorValueTreeState::Listener,
                                    public orlune::LockFreeAsyncUpdater,
                                    public juce::SettableTooltipClient
{
public:
    explicit OrluneEditorComponent (OrluneAudioProcessor&);
    ~OrluneEditorComponent() override;

    /** Any click inside the panel, nested children included. */
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Any thread: "key" changed. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    /** Message thread: shows the focus pair for the current "key". */
    void handleAsyncUpdate() override;

    //==============================================================================
    OrluneAudioProcessor& processor;
    BypassComponent bypassOverlay;
    orlune::LogoComponent logo;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrluneEditorComponent)
};
