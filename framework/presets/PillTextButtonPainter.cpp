/*
 * Paints a pill and its centred text into an area the caller chooses, reading colours on the
 * button with inheritance. It switches to the hover colours while the mouse is over the button or
 * dragging on it.
 */
#include "presets/PillTextButtonPainter.h"

#include "look/Fonts.h"

namespace orlune::PillTextButtonPainter
{
void paint (juce::Graphics& g, const juce::Button& button, const juce::String& text, juce::Rectangle<float> area, Shape shape, ColourIds ids)
{
    const auto hover = button.isMouseOverOrDragging (false);
    const auto cornerSize = area.getHeight() / 2.0f;

    g.setColour (button.findColour (hover ? ids.hoverShape : ids.shape, true));

    if (shape == Shape::filled)
        g.fillRoundedRectangle (area, cornerSize);
    else
        g.drawRoundedRectangle (area, cornerSize, 1.0f);

    g.setFont (OpenSansBold().withPointHeight (11.0f));
    g.setColour (button.findColour (hover ? ids.hoverText : ids.text, true));
    // The final true makes text too long for the area end in an ellipsis.
    g.drawText (text, area, juce::Justification::centred, true);
}
} // namespace orlune::PillTextButtonPainter
