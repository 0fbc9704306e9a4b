#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the save dialog's two text buttons share: a pill (outlined or filled) with centred bold
    text, drawn in the hover colours while the mouse is over the button or dragging on it. A
    pressed button looks like a hovered one. Colours are read on the button, with inheritance.
*/
namespace orlune::PillTextButtonPainter
{
struct ColourIds
{
    int shape, hoverShape, text, hoverText;
};

enum class Shape
{
    outlined,
    filled
};

/** Draws the pill in `area` (corner size half its height) and the text in the same area. */
void paint (juce::Graphics& g, const juce::Button& button, const juce::String& text, juce::Rectangle<float> area, Shape shape, ColourIds ids);
} // namespace orlune::PillTextButtonPainter
