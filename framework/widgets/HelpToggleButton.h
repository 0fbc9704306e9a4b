#pragma once

#include "widgets/HelpToggleButtonColourIds.h"
#include "widgets/ParameterToggleButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** The round help button with its question-mark icon, bound to the help-mode parameter: a
    filled circle when on, a hover circle when off under the mouse, the icon always.

    Colours are read on the button itself, with inheritance. Its tooltip shows whether or not
    help mode is on (see TooltipWindowComponent). An empty id leaves it unbound; an icon that
    fails to parse is left out of the drawing. Message thread only.
*/
class HelpToggleButton final : public ParameterToggleButton,
                               public HelpToggleButtonColourIds
{
public:
    HelpToggleButton (ParameterManager& paramManager, juce::String paramId);
    ~HelpToggleButton() override;

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The button as paintButton draws it, with the hover state given. */
    void drawButton (juce::Graphics& g, bool underMouse);

private:
    std::unique_ptr<juce::Drawable> icon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpToggleButton)
};
} // namespace orlune
