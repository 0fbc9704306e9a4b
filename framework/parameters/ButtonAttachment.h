#pragma once

#include "ParameterManagerAttachment.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{

//==============================================================================
/**
    Binds a toggle juce::Button to one parameter, both ways.

    The toggle state follows the parameter (on when the value is above 0.5, strictly; NaN is off),
    set on the message thread with synchronous notifications, so the button's other listeners and
    its onClick hear parameter-driven changes too, but nothing is written back. A click writes 1
    or 0 as one host gesture: begin, setValue with host notification, end. Works alike for host
    and hidden parameters (a hidden one has no gesture).

    Message thread only. The button must outlive the attachment.
*/
class ButtonAttachment final : public juce::Button::Listener
{
public:
    ButtonAttachment (ParameterManager& manager, const juce::String& id, juce::Button& button);
    ~ButtonAttachment() override;

    void buttonClicked (juce::Button* button) override;

private:
    void setButtonState (float value);

    ParameterManager& manager;
    juce::Button& button;
    ParameterManagerAttachment attachment;
    bool ignoreCallbacks = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonAttachment)
};

} // namespace orlune
