#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Drawing helpers shared by the snapshot pictures: a background, captions and a checkerboard
    under colours that carry alpha.
*/
namespace SnapshotSheet
{
/** A software ARGB image of the given size, filled with `background`. */
juce::Image makeCanvas (int width, int height, juce::Colour background);

/** Draws `text` left-aligned in `area` in the regular face. */
void drawCaption (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Colour colour, float pointHeight = 12.0f);

/** Fills `area` with `colour` over a checkerboard, so that transparency shows. */
void drawSwatch (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour);

/** A swatch in the left half of `area` with the colour's ARGB value written beside it. */
void drawLabelledSwatch (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour, juce::Colour textColour);
} // namespace SnapshotSheet
