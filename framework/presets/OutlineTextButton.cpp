/*
 * Builds the outlined pill button by passing the base the outlined shape and this class's outline,
 * hover outline, text and hover text colour ids, in that order.
 */
#include "presets/OutlineTextButton.h"

namespace orlune
{
OutlineTextButton::OutlineTextButton (juce::String textToShow)
    : PillTextButton ("OutlineTextButton", std::move (textToShow), Shape::outlined, { outlineColourId, hoverOutlineColourId, textColourId, hoverTextColourId })
{
}

OutlineTextButton::~OutlineTextButton() = default;
} // namespace orlune
