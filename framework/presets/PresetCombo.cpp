/*
 * Shows the current preset's name and a burger icon, toggles the browser and its click catcher on
 * a click, and follows the store through listener callbacks. The constructor registers with the
 * store and then shows the store's current preset; the destructor unregisters. presetChanged
 * replaces the shown copy. presetListChanged swaps it for the placeholder when the shown file no
 * longer appears in its category's list.
 */
#include "presets/PresetCombo.h"

#include "OrluneData.h"
#include "look/Artwork.h"
#include "look/Fonts.h"
#include "presets/PresetFileLookup.h"

namespace orlune
{
PresetCombo::PresetCombo (PresetManager& presetManagerToUse, juce::Component& presetWindowToToggle, juce::Component& windowCloserToToggle)
    : currentPreset (juce::File(), PresetManager::Invalid)
    , presetManager (presetManagerToUse)
    , presetWindow (presetWindowToToggle)
    , windowCloser (windowCloserToToggle)
{
    setRepaintsOnMouseActivity (true);
    presetManager.addListener (this);
    presetChanged (presetManager.getCurrentPreset());

    nameFont = OpenSansBold().withPointHeight (11.0f);
    burgerIcon = Artwork::fromData (OrluneData::preset_burger_icon_svg, OrluneData::preset_burger_icon_svgSize);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

PresetCombo::~PresetCombo()
{
    presetManager.removeListener (this);
}

//==============================================================================
void PresetCombo::mouseMove (const juce::MouseEvent&)
{
    repaint();
}

void PresetCombo::mouseDown (const juce::MouseEvent&)
{
    presetWindow.setVisible (! presetWindow.isVisible());
    // The catcher copies the browser's new visibility, so both show or hide together.
    windowCloser.setVisible (presetWindow.isVisible());
}

void PresetCombo::paint (juce::Graphics& g)
{
    const auto width = getWidth();
    const auto height = getHeight();
    // For example, a 200 by 36 bar gives a 32 px icon column and a 168 px text column. The name
    // ends at 160, 8 px before the icon, and the icon is drawn at 175,9 at 18 by 18. The jmax
    // calls keep sizes non-negative on narrow bars.
    const auto iconWidth = juce::jmin (width, 32);
    const auto textWidth = width - iconWidth;
    // Name and icon dim to 0.8 alpha while the mouse is over the bar.
    const auto alpha = isMouseOver (false) ? 0.8f : 1.0f;

    g.setColour (findColour (backgroundColourId, true));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) textWidth, (float) height, 5.0f);

    g.setFont (nameFont);
    g.setColour (findColour (textColourId, true).withAlpha (alpha));
    g.drawFittedText (currentPreset.name.toString().toUpperCase(),
                      { 0, 0, juce::jmax (0, textWidth - 8), height },
                      juce::Justification::centredRight,
                      1,
                      1.0f);

    // The icon colour is read on the bar without inheritance, unlike the background and text
    // colours.
    Artwork::drawRecoloured (g,
                             burgerIcon.get(),
                             findColour (iconColourId, false).withAlpha (alpha),
                             { (float) textWidth + 7.0f, 9.0f, (float) juce::jmax (0, iconWidth - 14), (float) juce::jmax (0, height - 18) },
                             juce::RectanglePlacement::fillDestination);
}

void PresetCombo::resized()
{
}

//==============================================================================
void PresetCombo::presetListChanged()
{
    // The store keeps a vanished current preset until the next load; the bar must not name it.
    if (currentPreset.file != juce::File() && indexOfPresetFile (presetManager.getPresetsInCategory (currentPreset.category), currentPreset.file) < 0)
        presetChanged (PresetManager::Preset (juce::File(), PresetManager::Invalid));
}

// Serves both the store's notifications and the placeholder sent from presetListChanged; the copy
// keeps the bar independent of the store's own object.
void PresetCombo::presetChanged (const PresetManager::Preset& preset)
{
    currentPreset = preset;
    repaint();
}
} // namespace orlune
