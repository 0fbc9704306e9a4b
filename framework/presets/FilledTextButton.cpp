/*
 * Builds the filled pill button by passing the base the filled shape and this class's fill, hover
 * fill, text and hover text colour ids, in that order.
 */
#include "presets/FilledTextButton.h"

namespace orlune
{
FilledTextButton::FilledTextButton (juce::String textToShow)
    : PillTextButton ("FilledTextButton", std::move (textToShow), Shape::filled, { fillColourId, hoverFillColourId, textColourId, hoverTextColourId })
{
}

FilledTextButton::~FilledTextButton() = default;
} // namespace orlune
