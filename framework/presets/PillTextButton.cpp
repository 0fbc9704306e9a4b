/*
 * Keeps the text, shape and four colour ids, and repaints them each time, choosing between normal
 * and hover colours.
 */
#include "presets/PillTextButton.h"

#include "look/Fonts.h"

namespace orlune
{
PillTextButton::PillTextButton (const juce::String& buttonName, juce::String textToShow, Shape shapeToDraw, ColourIds ids)
    : juce::Button (buttonName)
    , text (std::move (textToShow))
    , shape (shapeToDraw)
    , colourIds (ids)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

PillTextButton::~PillTextButton() = default;

// The highlighted and down flags go unused; hover comes from the mouse, so a pressed button paints
// like a hovered one.
void PillTextButton::paintButton (juce::Graphics& g, bool, bool)
{
    const auto hover = isMouseOverOrDragging (false);
    // An outline is stroked centred on its path, so the outlined shape shrinks by 1 px to keep its
    // 1 px stroke inside the bounds.
    const auto area = shape == Shape::filled ? getLocalBounds().toFloat() : getLocalBounds().toFloat().reduced (1.0f);
    // Half the height gives round ends; for example, a 30 px tall button gets 15 px corners.
    const auto cornerSize = area.getHeight() / 2.0f;

    g.setColour (findColour (hover ? colourIds.hoverShape : colourIds.shape, true));

    if (shape == Shape::filled)
        g.fillRoundedRectangle (area, cornerSize);
    else
        g.drawRoundedRectangle (area, cornerSize, 1.0f);

    g.setFont (OpenSansBold().withPointHeight (11.0f));
    g.setColour (findColour (hover ? colourIds.hoverText : colourIds.text, true));
    g.drawText (text, area, juce::Justification::centred, true);
}
} // namespace orlune
