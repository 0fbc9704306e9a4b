#pragma once

#include "widgets/OutlineTextButtonColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** A pill-shaped button drawn as a 1 px outline with centred bold text (the save dialog's CANCEL).
    It fires onClick on release and never toggles; under the mouse it takes its hover colours,
    read on the button with inheritance. A text too long for the button ends in an ellipsis.

    Message thread only.
*/
class OutlineTextButton final : public juce::Button,
                                public OutlineTextButtonColourIds
{
public:
    explicit OutlineTextButton (juce::String text);
    ~OutlineTextButton() override;

    const juce::String& getText() const noexcept { return text; }

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OutlineTextButton)
};
} // namespace orlune
