/*
 * Keeps a toggle button and a parameter in step: parameter changes reach setButtonState, and
 * clicks reach buttonClicked.
 */
#include "ButtonAttachment.h"

namespace orlune
{

ButtonAttachment::ButtonAttachment (ParameterManager& managerIn, const juce::String& id, juce::Button& buttonIn)
    : manager (managerIn),
      button (buttonIn),
      attachment (managerIn, id, [this] (float value) { setButtonState (value); })
{
    // Feeds the attachment's last value to its change handler before this listener is added.
    attachment.parameterChanged (attachment.paramId, attachment.lastValue.load());
    button.addListener (this);
}

ButtonAttachment::~ButtonAttachment()
{
    button.removeListener (this);
}

void ButtonAttachment::setButtonState (float value)
{
    // Held through the synchronous notification, so buttonClicked returns early instead of echoing
    // the value back.
    const juce::ScopedValueSetter<bool> guard (ignoreCallbacks, true);
    button.setToggleState (value > 0.5f, juce::sendNotificationSync);
}

void ButtonAttachment::buttonClicked (juce::Button*)
{
    if (ignoreCallbacks)
        return;

    const auto value = button.getToggleState() ? 1.0f : 0.0f;
    manager.beginChangeGesture (attachment.paramId);
    manager.setValue (attachment.paramId, value, true);
    manager.endChangeGesture (attachment.paramId);
}

} // namespace orlune
