#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune::test
{
/** A top-level window on the desktop without a display: its peer draws nothing and has no
    native window, but JUCE takes it for a real one. Holds `content` as its only child, at the
    screen's origin, for its lifetime; a MouseDriver on the content or on anything inside it then
    delivers through the peer. Tests must run without a display (see main.cpp): a display would
    be asked to show cursors in the peer's window, which does not exist.
*/
class HeadlessWindow final : public juce::Component
{
public:
    explicit HeadlessWindow (juce::Component& content);
    ~HeadlessWindow() override;

private:
    juce::ComponentPeer* createNewPeer (int styleFlags, void* nativeWindowToAttachTo) override;

    JUCE_DECLARE_NON_COPYABLE (HeadlessWindow)
};

/** Plays a press, drags and a release (or hover moves) at positions in the target's own
    coordinates. Needs no display or peer; two routes:

    - On a component inside a HeadlessWindow, the events enter JUCE where a native window hands
      them over (ComponentPeer::handleMouseEvent). JUCE's main mouse source then does what it
      does on screen: finds the component under the pointer (which need not be the target),
      sends it enter, exit, down, drag and up, brings it the keyboard focus, and passes every
      event on to the mouse listeners registered on it and on its parents. A click's release
      ends the gesture that its press began (buttons act on it), and clicks come far enough
      apart never to count as a double click.
    - On any other component, its own handlers are called directly, with events from the
      desktop's main mouse source; no listener hears them, and hover state (isMouseOver) is
      never set: test hover drawing through the painter instead.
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

    /** Hands the pointer's state over to JUCE as the target's window would. */
    void sendThroughPeer (juce::Point<float> position, juce::ModifierKeys pointerButtons, juce::int64 time);

    juce::Component& target;
    juce::ComponentPeer* const peer;
    juce::ModifierKeys buttons;
    juce::Point<float> downPosition;
    juce::Time downTime;
    bool dragged = false;

    JUCE_DECLARE_NON_COPYABLE (MouseDriver)
};
} // namespace orlune::test
