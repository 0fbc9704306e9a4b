#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The base of the save dialog's text buttons: a pill (outlined or filled) with centred bold
    text, in the hover colours while the mouse is over the button or dragging on it. A pressed
    button looks like a hovered one, and a text too long for the button ends in an ellipsis.
    It fires onClick on release and never toggles.

    Colours are read on the button, with inheritance. Message thread only.
*/
class PillTextButton : public juce::Button
{
public:
    ~PillTextButton() override;

    const juce::String& getText() const noexcept { return text; }

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

protected:
    enum class Shape
    {
        outlined, ///< a 1 px outline, 1 px inside the bounds
        filled    ///< filled to the bounds
    };

    struct ColourIds
    {
        int shape, hoverShape, text, hoverText;
    };

    PillTextButton (const juce::String& buttonName, juce::String text, Shape shape, ColourIds colourIds);

private:
    juce::String text;
    Shape shape;
    ColourIds colourIds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PillTextButton)
};
} // namespace orlune
