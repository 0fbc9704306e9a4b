#include "support/MouseDriver.h"

namespace orlune::test
{
MouseDriver::MouseDriver (juce::Component& targetComponent)
    : target (targetComponent)
{
}

juce::MouseEvent MouseDriver::makeEvent (juce::Point<float> position) const
{
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                             position,
                             buttons,
                             juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation,
                             juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY,
                             &target,
                             &target,
                             juce::Time::getCurrentTime(),
                             downPosition,
                             downTime,
                             1,
                             dragged);
}

void MouseDriver::enter (juce::Point<float> position)
{
    target.mouseEnter (makeEvent (position));
}

void MouseDriver::move (juce::Point<float> position)
{
    target.mouseMove (makeEvent (position));
}

void MouseDriver::exit (juce::Point<float> position)
{
    target.mouseExit (makeEvent (position));
}

void MouseDriver::press (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    buttons = modifiers;
    downPosition = position;
    downTime = juce::Time::getCurrentTime();
    dragged = false;
    target.mouseDown (makeEvent (position));
}

void MouseDriver::dragTo (juce::Point<float> position)
{
    dragged = dragged || position != downPosition;
    target.mouseDrag (makeEvent (position));
}

void MouseDriver::release (juce::Point<float> position)
{
    target.mouseUp (makeEvent (position));
    buttons = {};
    dragged = false;
}

void MouseDriver::click (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    press (position, modifiers);
    release (position);
}
} // namespace orlune::test
