#pragma once

#include "widgets/ParameterToggleButton.h"
#include "widgets/ThumbToggleButtonColourIds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace orlune
{
/** A switch bound to a boolean parameter: a pill-shaped track with a round thumb, left when off
    and right when on; the track is filled when on and outlined when off.

    Colours are read on the parent (a colour set on the switch itself is not seen). An empty id
    leaves the switch unbound: clicks then toggle only its own state. Message thread only; the
    manager must outlive the switch.
*/
class ThumbToggleButton final : public ParameterToggleButton,
                                public ThumbToggleButtonColourIds
{
public:
    ThumbToggleButton (ParameterManager& paramManager, juce::String paramId);
    ~ThumbToggleButton() override;

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The switch as paintButton draws it, with the hover state given. */
    void drawSwitch (juce::Graphics& g, bool underMouse);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThumbToggleButton)
};
} // namespace orlune
