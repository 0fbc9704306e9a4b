#include "presets/OutlineTextButton.h"

#include "presets/PillTextButtonPainter.h"

namespace orlune
{
OutlineTextButton::OutlineTextButton (juce::String textToShow)
    : juce::Button ("OutlineTextButton")
    , text (std::move (textToShow))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

OutlineTextButton::~OutlineTextButton() = default;

void OutlineTextButton::paintButton (juce::Graphics& g, bool, bool)
{
    PillTextButtonPainter::paint (g,
                                  *this,
                                  text,
                                  getLocalBounds().toFloat().reduced (1.0f),
                                  PillTextButtonPainter::Shape::outlined,
                                  { outlineColourId, hoverOutlineColourId, textColourId, hoverTextColourId });
}
} // namespace orlune
