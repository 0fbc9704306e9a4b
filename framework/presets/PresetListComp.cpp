/*
 * Draws one preset-list row and turns any mouse-down into a load. showPreset replaces the row's
 * own copy of the preset and its selection flag, then repaints; paint reads both, plus the hover
 * state, to choose pill and text colours; mouseDown hands the store a fresh copy of the preset.
 */
#include "presets/PresetListComp.h"

#include "look/Fonts.h"

namespace orlune
{
PresetListComp::PresetListComp (const PresetManager::Preset& presetToShow, PresetManager& presetManagerToUse)
    : preset (presetToShow)
    , presetManager (presetManagerToUse)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

PresetListComp::~PresetListComp() = default;

void PresetListComp::showPreset (const PresetManager::Preset& presetToShow, bool isSelected)
{
    preset = presetToShow;
    selected = isSelected;
    repaint();
}

//==============================================================================
void PresetListComp::mouseDown (const juce::MouseEvent&)
{
    // The load notifies the browser synchronously, which may hand this component another row or
    // delete it: the argument must be a copy, and nothing may follow the call.
    const auto presetToLoad = preset;
    presetManager.loadPreset (presetToLoad);
}

void PresetListComp::paint (juce::Graphics& g)
{
    // The pill is inset 12 px left and right and 2 px top and bottom, clamped at zero: a 200×24
    // row gives a 176×20 pill at (12, 2).
    const juce::Rectangle<int> pill (12, 2, juce::jmax (0, getWidth() - 24), juce::jmax (0, getHeight() - 4));

    // Passing true also counts the mouse as over this row while it is over any child component.
    if (selected || isMouseOverOrDragging (true))
    {
        g.setColour (findColour (highlightColourId, true));
        g.fillRoundedRectangle (pill.toFloat(), 8.0f);
    }

    g.setFont (GeneralSansRegular().withPointHeight (11.0f));
    g.setColour (findColour (selected ? selectedTextColourId : textColourId, true));
    // The text box starts 12 px inside the pill and ends at its right edge, on one line.
    g.drawFittedText (preset.name.toString(),
                      { 24, 2, juce::jmax (0, pill.getWidth() - 12), pill.getHeight() },
                      juce::Justification::centredLeft,
                      1,
                      0.0f);
}

void PresetListComp::resized()
{
}
} // namespace orlune
