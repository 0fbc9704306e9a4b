#pragma once

#include "widgets/ParameterToggleButton.h"
#include "widgets/TextToggleButtonColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** A pill with a text in it, bound to a boolean parameter: filled when off, outlined when on.

    Colours are read on the parent (a colour set on the button itself is not seen). An empty id
    leaves the button unbound. Message thread only; the manager must outlive the button.
*/
class TextToggleButton final : public ParameterToggleButton,
                               public TextToggleButtonColourIds
{
public:
    // juce::ToggleButton has an id of this name too: the framework's own is meant.
    using TextToggleButtonColourIds::textColourId;

    TextToggleButton (ParameterManager& paramManager, juce::String paramId, juce::String text);
    ~TextToggleButton() override;

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The pill as paintButton draws it, with the hover state given. */
    void drawPill (juce::Graphics& g, bool underMouse);

    /** The text in the pill. */
    const juce::String& getText() const noexcept { return text; }

private:
    const juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextToggleButton)
};
} // namespace orlune
