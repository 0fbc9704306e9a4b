#pragma once

#include "BypassComponent.h"
#include "graph/GraphComponent.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <parameters/LockFreeAsyncUpdater.h>
#include <presets/PresetCombo.h>
#include <presets/PresetWindow.h>
#include <presets/SaveScreen.h>
#include <presets/WindowCloser.h>
#include <widgets/DropdownCombo.h>
#include <widgets/HelpToggleButton.h>
#include <widgets/HorizontalSlider.h>
#include <widgets/LogoComponent.h>
#include <widgets/RotarySlider.h>
#include <widgets/SliderAttachedLabel.h>
#include <widgets/StaticLabel.h>
#include <widgets/TextToggleButton.h>
#include <widgets/ThumbToggleButton.h>
#include <widgets/TooltipWindowComponent.h>
#include <widgets/ZoomToggleButton.h>

class OrluneAudioProcessor;

/** The plug-in's panel: 600 by 600 logical pixels holding every control, bound to the
    processor's parameters, in a fixed layout and z-order; the editor window scales it as a whole.

    The members are declared in their order of construction; the children are added in their
    z-order, bottom first, in the constructor. The toggles' callbacks tie the controls together:
    the zoom switch sets the graph's range, the help switch help mode, BYPASS the overlay and the
    browser. The panel follows "key" (which pair of focus controls shows) through the parameter
    tree; a change made on another thread, the audio thread included, reaches it lock-free at the
    next display tick. Message thread only, apart from parameterChanged.
*/
class OrluneEditorComponent final : public juce::Component,
                                    public juce::AudioProcessorValueTreeState::Listener,
                                    public orlune::LockFreeAsyncUpdater,
                                    public juce::SettableTooltipClient
{
public:
    explicit OrluneEditorComponent (OrluneAudioProcessor&);
    ~OrluneEditorComponent() override;

    /** Any click inside the panel, nested children included: closes the choice list (unless the
        click is on it) and hides the tooltip.
    */
    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Any thread: "key" changed. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    /** Message thread: shows the focus pair of the current "key"; in "Midi" both are disabled. */
    void handleAsyncUpdate() override;

    //==============================================================================
    OrluneAudioProcessor& processor;

    orlune::PresetCombo presetCombo;
    orlune::PresetWindow presetWindow;
    orlune::WindowCloser windowCloser;
    orlune::SaveScreen saveScreen;
    orlune::HelpToggleButton helpButton;
    orlune::TooltipWindowComponent tooltipWindow;
    BypassComponent bypassOverlay;
    orlune::LogoComponent logo;
    orlune::ZoomToggleButton zoomButton;
    GraphComponent graph;

    orlune::RotarySlider focusKnob;
    orlune::SliderAttachedLabel focusLabel;
    orlune::RotarySlider focusNoteKnob;
    orlune::SliderAttachedLabel focusNoteLabel;
    orlune::RotarySlider harmonicsKnob;
    orlune::SliderAttachedLabel harmonicsLabel;
    orlune::RotarySlider mixKnob;
    orlune::SliderAttachedLabel mixLabel;

    orlune::DropdownCombo keyDropdown;
    orlune::ThumbToggleButton oversamplingToggle;
    orlune::StaticLabel oversamplingLabel;
    orlune::ThumbToggleButton soloToggle;
    orlune::StaticLabel soloLabel;

    orlune::RotarySlider preDelayKnob;
    orlune::SliderAttachedLabel preDelayLabel;
    orlune::RotarySlider monoKnob;
    orlune::SliderAttachedLabel monoLabel;
    orlune::RotarySlider slopeKnob;
    orlune::SliderAttachedLabel slopeLabel;
    orlune::RotarySlider rangeKnob;
    orlune::SliderAttachedLabel rangeLabel;

    orlune::HorizontalSlider inputSlider;
    orlune::SliderAttachedLabel inputLabel;
    orlune::HorizontalSlider outputSlider;
    orlune::SliderAttachedLabel outputLabel;

    orlune::TextToggleButton bypassButton;

    /** The logo's tooltip. */
    static const juce::String pluginInfo;

private:
    void addKnob (orlune::RotarySlider& knob, orlune::SliderAttachedLabel& label, const juce::String& tip, bool visible = true);
    void addSmallKnob (orlune::RotarySlider& knob, orlune::SliderAttachedLabel& label, const juce::String& tip);
    void addSwitch (orlune::ThumbToggleButton& toggle, orlune::StaticLabel& label, const juce::String& text, const juce::String& tip);

    void showZoom();
    void showHelpMode();
    void showBypass();
    void closeBrowser();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrluneEditorComponent)
};
