#pragma once

#include "PluginProcessor.h"
#include "graph/FFTComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <parameters/LockFreeAsyncUpdater.h>

#include <vector>

/** The frequency graph under the editor's header: the clean signal's and the harmonics'
    spectra over a logarithmic grid with labels, and a marker at the focus frequency.

    It shows 16 to 400 Hz, or 16 Hz to 25 kHz while `extended` is set. It follows "focus",
    "key" and "focusNotes" from any thread: the audio thread writes "focusNotes" when MIDI notes
    arrive, so the hop to the message thread is lock-free and allocation-free
    (orlune::LockFreeAsyncUpdater), and several changes in between collapse into one update.

    Laid out at 600 by 200: the spectra take the top spectrumHeight pixels, the labels sit below.
    Message thread, apart from parameterChanged().
*/
class GraphComponent final : public juce::Component,
                             public juce::AudioProcessorValueTreeState::Listener,
                             public orlune::LockFreeAsyncUpdater,
                             public juce::SettableTooltipClient
{
public:
    /** Starts both spectrum views and listens to the three parameters. The range and the marker
        are set by the first resized().
    */
    explicit GraphComponent (OrluneAudioProcessor& processor);
    ~GraphComponent() override;

    //==============================================================================
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Message thread: takes the range and grid that `extended` asks for and moves the marker to
        the current root. Call it after changing `extended`.
    */
    void handleAsyncUpdate() override;

    /** Any thread. Ignores its arguments: handleAsyncUpdate() re-reads what it needs. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    //==============================================================================
    /** Full range (16 Hz to 25 kHz) instead of the low end (16 to 400 Hz). */
    bool extended = false;

    /** The x of the focus marker's centre. */
    float getMarkerX() const noexcept { return markerX; }

    /** The displayed range. */
    const juce::NormalisableRange<float>& getFrequencyRange() const noexcept { return freqRange; }

    /** The frequencies of the grid lines and labels. */
    const std::vector<float>& getGridFrequencies() const noexcept { return gridFreqs; }

    /** The text of a grid label: whole Hz below 1 kHz, else whole kHz followed by "k". */
    static juce::String labelFor (float frequency);

    static constexpr int spectrumHeight = 171;

private:
    juce::StringArray listenedParameterIds() const;
    float focusFrequency() const;

    OrluneAudioProcessor& processor;
    FFTComponent cleanSpectrum, harmonicsSpectrum;
    juce::ColourGradient markerGradient;
    juce::NormalisableRange<float> freqRange;
    juce::NormalisableRange<float> dBRange{ -60.0f, 0.0f, 0.01f, 1.0f };
    std::vector<float> gridFreqs;
    float markerX = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GraphComponent)
};
