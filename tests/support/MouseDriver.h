#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune::test
{
/** Calls a component's mouse handlers directly, as JUCE would deliver a press, drags and a
    release, with positions in the component's own coordinates. Needs no display or peer;
    the events come from the desktop's main mouse source. Hover state (isMouseOver) is never
    set this way: test hover drawing through the painter instead.
*/
class MouseDriver final
{
public:
    explicit MouseDriver (juce::Component& target);

    void enter (juce::Point<float> position);
    void move (juce::Point<float> position);
    void exit (juce::Point<float> position);

    /** Presses at `position`; later drags measure their distance from here. */
    void press (juce::Point<float> position, juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier);
    void dragTo (juce::Point<float> position);
    void release (juce::Point<float> position);

    /** Press and release at one position, without movement. */
    void click (juce::Point<float> position, juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier);

private:
    juce::MouseEvent makeEvent (juce::Point<float> position) const;

    juce::Component& target;
    juce::ModifierKeys buttons;
    juce::Point<float> downPosition;
    juce::Time downTime;
    bool dragged = false;

    JUCE_DECLARE_NON_COPYABLE (MouseDriver)
};
} // namespace orlune::test
