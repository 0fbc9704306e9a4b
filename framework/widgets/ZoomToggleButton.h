#pragma once

#include "widgets/ParameterToggleButton.h"
#include "widgets/ZoomToggleButtonColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** The graph-range button, bound to a boolean parameter: a magnifier with a minus when off and
    with a plus when on, centred in a 20 by 20 box, without background or hover drawing.

    The colour is read on the button itself, with inheritance. An empty id leaves it unbound;
    an icon that fails to parse is left out of the drawing. Message thread only.
*/
class ZoomToggleButton final : public ParameterToggleButton,
                               public ZoomToggleButtonColourIds
{
public:
    ZoomToggleButton (ParameterManager& paramManager, juce::String paramId);
    ~ZoomToggleButton() override;

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    std::unique_ptr<juce::Drawable> offIcon;
    std::unique_ptr<juce::Drawable> onIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoomToggleButton)
};
} // namespace orlune
