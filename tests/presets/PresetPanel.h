#pragma once

#include "presets/OrlunePluginProcessor.h"
#include "presets/PresetCombo.h"
#include "presets/PresetWindow.h"
#include "presets/SaveScreen.h"
#include "presets/WindowCloser.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune::test
{
/** Stands in for the processor's save: records every name and answers `result`. */
class RecordingSaveProcessor final : public OrlunePluginProcessor
{
public:
    bool savePreset (juce::String name) override
    {
        names.add (name);
        return result;
    }

    juce::StringArray names;
    bool result = true;
};

/** The preset elements as the editor panel holds them: on a 600 x 600 panel carrying the given
    palette, the bar, the click catcher (hidden), the browser (hidden) and the save dialog
    (hidden), in that z-order, at the editor's positions and wired the editor's way. The
    editor panel's own z-order and wiring are tested on the panel itself (editor/).
*/
class PresetPanel final : public juce::Component
{
public:
    PresetPanel (PresetManager& store, OrlunePluginProcessor& processor, juce::LookAndFeel& palette)
        : presetCombo (store, presetWindow, windowCloser)
        , presetWindow (store, windowCloser)
        , saveScreen (processor)
    {
        setLookAndFeel (&palette);
        setBounds (0, 0, 600, 600);
        setVisible (true);

        addAndMakeVisible (presetCombo);
        addChildComponent (windowCloser);
        addChildComponent (presetWindow);
        addChildComponent (saveScreen);

        windowCloser.onClose = [this]
        { presetWindow.setVisible (false); };
        presetWindow.onSave = [this]
        { saveScreen.setVisible (true); };

        presetCombo.setBounds (178, 8, 342, 32);
        presetWindow.setBounds (178, 8, 342, 480);
        windowCloser.setBounds (getLocalBounds());
        saveScreen.setBounds (getLocalBounds());
    }

    ~PresetPanel() override { setLookAndFeel (nullptr); }

    void paint (juce::Graphics& g) override
    {
        g.setColour (juce::Colour (0xFF0369A1));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 8.0f);
        g.setColour (juce::Colour (0xFF075985));
        g.fillRect (0, 0, getWidth(), 48);
    }

    PresetCombo presetCombo;
    WindowCloser windowCloser;
    PresetWindow presetWindow;
    SaveScreen saveScreen;
};
} // namespace orlune::test
