/*
 * Builds the panel and keeps it in step with the processor. The constructor binds each control to
 * a parameter, adds the children bottom first and wires the toggles' callbacks; resized places
 * everything at fixed coordinates of the 600 by 600 panel. A change to "key" arrives in
 * parameterChanged on any thread, which only schedules handleAsyncUpdate; that runs on the message
 * thread and shows one focus pair or disables both. Clicks anywhere inside the panel pass through
 * mouseDown, which collapses the choice list and hides the tooltip. The destructor clears every
 * callback and the parameter listener before the members are destroyed.
 */
#include "OrluneEditorComponent.h"

#include "PluginProcessor.h"

#include <BinaryData.h>
#include <look/Artwork.h>
#include <look/FrameworkConstants.h>

namespace
{
const juce::Colour panelColour = juce::Colour::fromString ("#FF0369A1");
const juce::Colour headerColour = juce::Colour::fromString ("#FF075985");
constexpr float cornerSize = 8.0f;
// Equals BypassComponent::headerHeight, so the overlay's tint starts exactly where the painted
// header ends.
constexpr int headerHeight = 48;
// A "key" value of 2 or more disables the focus controls instead of choosing which pair shows.
constexpr int midiKeyMode = 2;

/** A knob's caption overlaps the knob's lowest 10 pixels. */
juce::Rectangle<int> knobLabelBounds (const juce::Component& knob)
{
    // For a knob at y 249 and 158 tall, the bottom is 407, so the caption spans y 397 to 417.
    return { knob.getX(), knob.getBottom() - 10, knob.getWidth(), 20 };
}

/** A switch's caption is a box of the switch's size just right of it. */
juce::Rectangle<int> switchLabelBounds (const juce::Component& toggle)
{
    // For the oversampling switch at x 258 and 49 wide, the caption sits at x 307 with the same 49
    // by 33 size and the same y.
    return toggle.getBounds().withX (toggle.getRight());
}
} // namespace

const juce::String OrluneEditorComponent::pluginInfo = "PLUGIN INFO : Version 1.0";

// presetCombo and presetWindow receive references to members declared after them, which are not
// yet constructed here; their constructors may store these references but must not use them.
OrluneEditorComponent::OrluneEditorComponent (OrluneAudioProcessor& p)
    : processor (p)
    , presetCombo (*p.presetManager, presetWindow, windowCloser)
    , presetWindow (*p.presetManager, windowCloser)
    , saveScreen (p)
    , helpButton (p.parameterManager, p.helpParam.id)
    , zoomButton (p.parameterManager, p.graphRangeParam.id)
    , graph (p)
    , focusKnob (p.parameterManager, p.focusParam.id, "ROOT")
    , focusLabel (focusKnob)
    , focusNoteKnob (p.parameterManager, p.focusNotesParam.id, "ROOT")
    , focusNoteLabel (focusNoteKnob)
    , harmonicsKnob (p.parameterManager, p.harmonicsParam.id, "HARMONICS")
    , harmonicsLabel (harmonicsKnob)
    , mixKnob (p.parameterManager, p.mixParam.id, "BOOST")
    , mixLabel (mixKnob)
    , keyDropdown (p.parameterManager, p.keyParam.id)
    , oversamplingToggle (p.parameterManager, p.oversamplingParam.id)
    , soloToggle (p.parameterManager, p.soloParam.id)
    , preDelayKnob (p.parameterManager, p.preDelayParam.id, "PRE-DELAY")
    , preDelayLabel (preDelayKnob)
    , monoKnob (p.parameterManager, p.monoParam.id, "MONO")
    , monoLabel (monoKnob)
    , slopeKnob (p.parameterManager, p.slopeParam.id, "SLOPE")
    , slopeLabel (slopeKnob)
    , rangeKnob (p.parameterManager, p.rangeParam.id, "RANGE")
    , rangeLabel (rangeKnob)
    , inputSlider (p.parameterManager, p.inputGainParam.id, "IN")
    , inputLabel (inputSlider)
    , outputSlider (p.parameterManager, p.outputGainParam.id, "OUT")
    , outputLabel (outputSlider)
    , bypassButton (p.parameterManager, p.powerParam.id, "BYPASS")
{
    setWantsKeyboardFocus (true);
    // Listening to every nested child lets mouseDown see clicks that land on any control, not only
    // on the bare panel.
    addMouseListener (this, true);
    // Removed in the destructor; from here on, parameterChanged may be called on any thread.
    processor.parameterManager.apvts->addParameterListener (processor.keyParam.id, this);

    // Children in z-order, bottom first.
    zoomButton.setTooltip ("ZOOM : Switches the display between a zoomed-in view of the low-end or the full frequency spectrum.");
    addAndMakeVisible (zoomButton);
    zoomButton.onStateChange = [this]
    { showZoom(); };
    // Brings the graph into line with the button's restored state before the first paint.
    showZoom();

    addAndMakeVisible (graph);

    addKnob (focusKnob, focusLabel, "FOCUS : Sets the frequency/root note from which harmonics are generated.");
    // Added hidden; handleAsyncUpdate at the end of the constructor decides which focus pair
    // shows.
    addKnob (focusNoteKnob, focusNoteLabel, "FOCUS : Sets the frequency or root note where you want to add extra harmonics.", false);
    addKnob (harmonicsKnob, harmonicsLabel, "HARMONICS : Controls the intensity of the generated harmonics.");
    addKnob (mixKnob, mixLabel, "MIX : Mixes-in the harmonic signal. Does not affect the dry signal.");

    addSwitch (oversamplingToggle, oversamplingLabel, "OVS", "OVS : Toggle ON to activate oversampling.");
    addSwitch (soloToggle, soloLabel, "SOLO", "SOLO : Toggle ON to listen to the harmonic signal only.");

    // The choice list opens downwards over the pre-delay knob, so it lies above it.
    addSmallKnob (preDelayKnob, preDelayLabel, "PRE-DELAY : Adds a delay between the dry signal and the harmonics for preserving the original transient.");
    keyDropdown.setTooltip ("KEY : Switches Focus mode between frequency, root note or midi control.");
    addAndMakeVisible (keyDropdown);

    addSmallKnob (monoKnob, monoLabel, "MONO : Turns the harmonic signal into mono when the dry signal is stereo. Does not affect the dry signal.");
    addSmallKnob (slopeKnob, slopeLabel, "SLOPE : Changes the frequency distribution of the harmonic signal from more focused to smoother.");
    addSmallKnob (rangeKnob, rangeLabel, "RANGE : Dampens higher frequencies in the harmonic signal, focusing the effect on the lower range.");

    inputSlider.setTooltip ("INPUT : Affects the dry signal volume before entering the effect.");
    addAndMakeVisible (inputSlider);
    addAndMakeVisible (inputLabel);
    outputSlider.setTooltip ("OUTPUT : Affects the global output volume after the effect.");
    addAndMakeVisible (outputSlider);
    addAndMakeVisible (outputLabel);

    // Artwork that does not parse leaves the logo empty; the tooltip stays.
    logo.setDrawable (orlune::Artwork::fromData (BinaryData::plugin_logo_svg, BinaryData::plugin_logo_svgSize).get());
    logo.setTooltip (pluginInfo);
    addAndMakeVisible (logo);

    addAndMakeVisible (presetCombo);

    // The catcher lies above every control but the help button, the overlay, BYPASS and the save
    // dialog, and below the browser it closes.
    addChildComponent (windowCloser);
    // The browser is hidden when the catcher reports a close.
    windowCloser.onClose = [this]
    { presetWindow.setVisible (false); };

    addChildComponent (presetWindow);
    // The save screen is added last, so it covers every other child once shown.
    presetWindow.onSave = [this]
    { saveScreen.setVisible (true); };

    addAndMakeVisible (helpButton);
    helpButton.onStateChange = [this]
    { showHelpMode(); };
    showHelpMode();

    // Always on top: the children added after it still go below it.
    tooltipWindow.setMillisecondsBeforeTipAppears (250);
    addAndMakeVisible (tooltipWindow);

    // Added hidden; showBypass below sets its visibility from the power switch.
    addChildComponent (bypassOverlay);

    bypassButton.setTooltip ("BYPASS : Bypasses the plugin.");
    addAndMakeVisible (bypassButton);
    bypassButton.onStateChange = [this]
    { showBypass(); };
    // BYPASS lies above the catcher, so a click on it never reaches the catcher; this closes an
    // open browser and its catcher directly.
    bypassButton.onClick = [this]
    { closeBrowser(); };
    showBypass();

    addChildComponent (saveScreen);

    // Called directly rather than scheduled, so the focus pair already matches "key" when the
    // panel first paints.
    handleAsyncUpdate();
}

OrluneEditorComponent::~OrluneEditorComponent()
{
    // The zoom and help callbacks reach the graph and the tooltip window, which are declared
    // after their buttons and so go first; no callback may outlive its target.
    zoomButton.onStateChange = nullptr;
    helpButton.onStateChange = nullptr;
    bypassButton.onStateChange = nullptr;
    bypassButton.onClick = nullptr;

    // The listener is removed before the pending update is cancelled, so no later parameter change
    // can queue an update for a panel being destroyed.
    processor.parameterManager.apvts->removeParameterListener (processor.keyParam.id, this);
    cancelPendingUpdate();
}

void OrluneEditorComponent::addKnob (orlune::RotarySlider& knob, orlune::SliderAttachedLabel& label, const juce::String& tip, bool visible)
{
    knob.setTooltip (tip);
    // Visibility is set before adding, because addChildComponent keeps a child's current
    // visibility.
    knob.setVisible (visible);
    label.setVisible (visible);
    addChildComponent (knob);
    addChildComponent (label);
}

void OrluneEditorComponent::addSmallKnob (orlune::RotarySlider& knob, orlune::SliderAttachedLabel& label, const juce::String& tip)
{
    // Tagging the knob's properties with the style identifier at 0 is all that sets a small knob
    // apart from addKnob.
    knob.getProperties().set (orlune::RotarySliderStyleIdentifier, 0);
    addKnob (knob, label, tip);
}

void OrluneEditorComponent::addSwitch (orlune::ThumbToggleButton& toggle, orlune::StaticLabel& label, const juce::String& text, const juce::String& tip)
{
    toggle.setTooltip (tip);
    addAndMakeVisible (toggle);
    // No notification is sent: the caption text is fixed and nothing listens for it.
    label.setText (text, juce::dontSendNotification);
    addAndMakeVisible (label);
}

//==============================================================================
void OrluneEditorComponent::showZoom()
{
    const auto extended = zoomButton.getToggleState();

    // The graph is redrawn only when the range really changes, which avoids rebuilding it on
    // redundant state callbacks.
    if (extended != graph.extended)
    {
        graph.extended = extended;
        // Called directly, since this runs on the message thread.
        graph.handleAsyncUpdate();
    }
}

void OrluneEditorComponent::showHelpMode()
{
    tooltipWindow.helpMode = helpButton.getToggleState();
}

void OrluneEditorComponent::showBypass()
{
    // The power toggle is on while the plug-in runs, so the overlay shows only while the toggle is
    // off.
    bypassOverlay.setVisible (! bypassButton.getToggleState());
}

void OrluneEditorComponent::closeBrowser()
{
    if (presetWindow.isVisible())
    {
        // The catcher is hidden along with the browser; otherwise it would keep covering the
        // controls and swallowing clicks.
        presetWindow.setVisible (false);
        windowCloser.setVisible (false);
    }
}

//==============================================================================
void OrluneEditorComponent::mouseDown (const juce::MouseEvent& e)
{
    // A click on the list itself leaves it open; any other click collapses it.
    if (e.eventComponent != &keyDropdown)
    {
        keyDropdown.expanded = false;
        // Called directly, so the list redraws collapsed at once.
        keyDropdown.handleAsyncUpdate();
    }

    // The tip under the mouse is hidden and is kept from coming straight back after the click.
    tooltipWindow.suppressLastTip = true;
    tooltipWindow.hideTip();
}

void OrluneEditorComponent::paint (juce::Graphics& g)
{
    g.setColour (panelColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);

    juce::Path header;
    // Only the top corners are rounded, so the header meets the panel body with a straight edge.
    header.addRoundedRectangle (0.0f, 0.0f, (float) getWidth(), (float) headerHeight, cornerSize, cornerSize, true, true, false, false);
    g.setColour (headerColour);
    g.fillPath (header);

    // Between the large knobs, between the small knobs, and either side of BYPASS.
    const juce::Rectangle<float> separators[]{ { 176, 330, 44, 1 }, { 380, 330, 44, 1 }, { 125, 502, 44, 1 }, { 275, 502, 44, 1 }, { 427, 502, 44, 1 }, { 212, 580, 30, 1 }, { 359, 580, 30, 1 } };
    const juce::PathStrokeType stroke (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);

    for (const auto& line : separators)
    {
        juce::Path path;
        path.addRectangle (line);
        g.strokePath (path, stroke);
    }
}

// Coordinates are for the 600 by 600 panel; only the full-size layers and the bottom row follow w
// and h.
void OrluneEditorComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    logo.setBounds (12, 8, 182, 32);
    // The overlay, save screen and catcher cover the whole panel, so each one blocks input to
    // everything beneath it.
    bypassOverlay.setBounds (0, 0, w, h);
    saveScreen.setBounds (0, 0, w, h);
    presetCombo.setBounds (178, 8, 342, 32);
    // Same x and width as the combo, dropping 480 pixels from the header over the controls.
    presetWindow.setBounds (178, 8, 342, 480);
    windowCloser.setBounds (0, 0, w, h);
    helpButton.setBounds (524, 8, 32, 32);

    inputSlider.setBounds (68, h - 35, 132, 30);
    // A 50-pixel caption to the slider's left: x 18 to 68.
    inputLabel.setBounds (inputSlider.getBounds().withX (inputSlider.getX() - 50).withWidth (50));
    // At width 600 the slider spans x 400 to 532, and its caption spans 532 to 582.
    outputSlider.setBounds (w - 200, h - 35, 132, 30);
    outputLabel.setBounds (outputSlider.getBounds().withX (outputSlider.getRight()).withWidth (50));
    // At 600 by 600 this gives x 255 to 345, centred on 300, and y 564.
    bypassButton.setBounds (w / 2 - 45, h - 36, 90, 32);

    zoomButton.setBounds (556, 8, 32, 32);
    graph.setBounds (0, 48, 600, 200);

    const auto placeKnob = [] (orlune::RotarySlider& knob, orlune::SliderAttachedLabel& label, juce::Rectangle<int> bounds)
    {
        knob.setBounds (bounds);
        label.setBounds (knobLabelBounds (knob));
    };

    placeKnob (focusKnob, focusLabel, { 17, 249, 158, 158 });
    // Shares the focus knob's bounds, since handleAsyncUpdate shows at most one of the pair.
    placeKnob (focusNoteKnob, focusNoteLabel, { 17, 249, 158, 158 });
    placeKnob (harmonicsKnob, harmonicsLabel, { 221, 249, 158, 158 });
    placeKnob (mixKnob, mixLabel, { 425, 249, 158, 158 });

    // Spans y 423 to 456, overlapping the top of the pre-delay knob at 453, which is why it is
    // added above that knob.
    keyDropdown.setBounds (54, 423, 83, 33);
    oversamplingToggle.setBounds (258, 423, 49, 33);
    oversamplingLabel.setBounds (switchLabelBounds (oversamplingToggle));
    soloToggle.setBounds (457, 423, 49, 33);
    soloLabel.setBounds (switchLabelBounds (soloToggle));

    placeKnob (preDelayKnob, preDelayLabel, { 25, 453, 94, 94 });
    placeKnob (monoKnob, monoLabel, { 174, 453, 94, 94 });
    placeKnob (slopeKnob, slopeLabel, { 324, 453, 94, 94 });
    placeKnob (rangeKnob, rangeLabel, { 481, 453, 94, 94 });
}

//==============================================================================
void OrluneEditorComponent::parameterChanged (const juce::String&, float)
{
    // Only schedules; the work happens in handleAsyncUpdate on the message thread.
    updateFromAnyThread();
}

void OrluneEditorComponent::handleAsyncUpdate()
{
    // Truncated to an int: 0 shows the focus knob, 1 the note knob, and 2 or more is midi mode; a
    // negative value would hide both pairs.
    const auto mode = (int) processor.parameterManager.getValue (processor.keyParam.id);
    juce::Component* const focusPair[]{ &focusKnob, &focusLabel, &focusNoteKnob, &focusNoteLabel };

    if (mode >= midiKeyMode)
    {
        // The pair shown last stays shown, disabled.
        for (auto* component : focusPair)
            component->setEnabled (false);
    }
    else
    {
        for (auto* component : focusPair)
            component->setEnabled (true);

        focusKnob.setVisible (mode == 0);
        focusLabel.setVisible (mode == 0);
        focusNoteKnob.setVisible (mode == 1);
        focusNoteLabel.setVisible (mode == 1);
    }

    // Repainted even when visibility is unchanged, because enablement alone changes how they draw.
    for (auto* component : focusPair)
        component->repaint();
}
