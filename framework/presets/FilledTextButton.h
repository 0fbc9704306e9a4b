#pragma once

#include "widgets/FilledTextButtonColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** A filled pill-shaped button with centred bold text (the save dialog's SAVE).
    It fires onClick on release and never toggles; under the mouse it takes its hover colours,
    read on the button with inheritance. A text too long for the button ends in an ellipsis.

    Message thread only.
*/
class FilledTextButton final : public juce::Button,
                               public FilledTextButtonColourIds
{
public:
    explicit FilledTextButton (juce::String text);
    ~FilledTextButton() override;

    const juce::String& getText() const noexcept { return text; }

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilledTextButton)
};
} // namespace orlune
