#include "presets/FilledTextButton.h"

#include "presets/PillTextButtonPainter.h"

namespace orlune
{
FilledTextButton::FilledTextButton (juce::String textToShow)
    : juce::Button ("FilledTextButton")
    , text (std::move (textToShow))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

FilledTextButton::~FilledTextButton() = default;

void FilledTextButton::paintButton (juce::Graphics& g, bool, bool)
{
    PillTextButtonPainter::paint (g,
                                  *this,
                                  text,
                                  getLocalBounds().toFloat(),
                                  PillTextButtonPainter::Shape::filled,
                                  { fillColourId, hoverFillColourId, textColourId, hoverTextColourId });
}
} // namespace orlune
