#include "support/MouseDriver.h"

namespace orlune::test
{
namespace
{
    /** A window that JUCE can deliver mouse events from: its bounds are its component's, at
        the screen's origin, and everything a display would do is left undone.
    */
    class HeadlessPeer final : public juce::ComponentPeer
    {
    public:
        HeadlessPeer (juce::Component& window, int windowStyle)
            : juce::ComponentPeer (window, windowStyle)
        {
        }

        // Not null, which JUCE reads as a window that failed to open; no display ever sees it.
        void* getNativeHandle() const override { return const_cast<HeadlessPeer*> (this); }

        void setVisible (bool) override {}
        void setTitle (const juce::String&) override {}
        void setBounds (const juce::Rectangle<int>&, bool) override {}
        juce::Rectangle<int> getBounds() const override { return component.getBounds(); }
        juce::Point<float> localToGlobal (juce::Point<float> position) override { return position + component.getPosition().toFloat(); }
        juce::Point<float> globalToLocal (juce::Point<float> position) override { return position - component.getPosition().toFloat(); }
        using juce::ComponentPeer::globalToLocal;
        using juce::ComponentPeer::localToGlobal;
        void setMinimised (bool) override {}
        bool isMinimised() const override { return false; }
        void setFullScreen (bool) override {}
        bool isFullScreen() const override { return false; }
        void setIcon (const juce::Image&) override {}
        bool contains (juce::Point<int> position, bool) const override { return component.getLocalBounds().contains (position); }
        OptionalBorderSize getFrameSizeIfPresent() const override { return OptionalBorderSize (juce::BorderSize<int>()); }
        juce::BorderSize<int> getFrameSize() const override { return {}; }
        bool setAlwaysOnTop (bool) override { return false; }
        void toFront (bool) override {}
        void toBehind (juce::ComponentPeer*) override {}
        bool isFocused() const override { return true; }
        void grabFocus() override {}
        void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
        void repaint (const juce::Rectangle<int>&) override {}
        void performAnyPendingRepaintsNow() override {}
        void setAlpha (float) override {}
        juce::StringArray getAvailableRenderingEngines() override { return { "Software Renderer" }; }
    };

    /** The pointer's clock, shared by every driver and window: each press comes more than a
        double-click timeout after the one before, and every other event shares the time of the
        last press, so that no gesture counts as a long press.
    */
    juce::int64& pointerTime()
    {
        static juce::int64 time = juce::Time::currentTimeMillis();
        return time;
    }

    juce::int64 advancePointerTimeForPress()
    {
        auto& time = pointerTime();
        time = juce::jmax (juce::Time::currentTimeMillis(), time + juce::MouseEvent::getDoubleClickTimeout() + 1);
        return time;
    }

    void sendPointerState (juce::ComponentPeer& peer, juce::Point<float> positionInWindow, juce::ModifierKeys pointerButtons, juce::int64 time)
    {
        peer.handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                               positionInWindow,
                               pointerButtons,
                               juce::MouseInputSource::defaultPressure,
                               juce::MouseInputSource::defaultOrientation,
                               time);
    }
} // namespace

//==============================================================================
HeadlessWindow::HeadlessWindow (juce::Component& content)
{
    setBounds (0, 0, content.getRight(), content.getBottom());
    addAndMakeVisible (content);
    setVisible (true);
    addToDesktop (0);
}

HeadlessWindow::~HeadlessWindow()
{
    // The pointer lets go and leaves first: the main mouse source outlives the window, and a
    // button it still held would turn the next test's press into a drag.
    sendPointerState (*getPeer(), juce::MouseInputSource::offscreenMousePos, {}, pointerTime());
    removeFromDesktop();
    removeAllChildren();
}

juce::ComponentPeer* HeadlessWindow::createNewPeer (int styleFlags, void*)
{
    return new HeadlessPeer (*this, styleFlags);
}

//==============================================================================
MouseDriver::MouseDriver (juce::Component& targetComponent)
    : target (targetComponent)
    , peer (targetComponent.getPeer())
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

void MouseDriver::sendThroughPeer (juce::Point<float> position, juce::ModifierKeys pointerButtons, juce::int64 time)
{
    sendPointerState (*peer, peer->getComponent().getLocalPoint (&target, position), pointerButtons, time);
}

void MouseDriver::enter (juce::Point<float> position)
{
    if (peer != nullptr)
        sendThroughPeer (position, {}, pointerTime());
    else
        target.mouseEnter (makeEvent (position));
}

void MouseDriver::move (juce::Point<float> position)
{
    if (peer != nullptr)
        sendThroughPeer (position, {}, pointerTime());
    else
        target.mouseMove (makeEvent (position));
}

void MouseDriver::exit (juce::Point<float> position)
{
    // Through the peer the pointer leaves the window; JUCE sends the exit where it was.
    if (peer != nullptr)
        sendPointerState (*peer, juce::MouseInputSource::offscreenMousePos, {}, pointerTime());
    else
        target.mouseExit (makeEvent (position));
}

void MouseDriver::press (juce::Point<float> position, juce::ModifierKeys modifiers)
{
    buttons = modifiers;
    downPosition = position;
    downTime = juce::Time::getCurrentTime();
    dragged = false;

    if (peer != nullptr)
        sendThroughPeer (position, buttons, advancePointerTimeForPress());
    else
        target.mouseDown (makeEvent (position));
}

void MouseDriver::dragTo (juce::Point<float> position)
{
    dragged = dragged || position != downPosition;

    if (peer != nullptr)
        sendThroughPeer (position, buttons, pointerTime());
    else
        target.mouseDrag (makeEvent (position));
}

void MouseDriver::release (juce::Point<float> position)
{
    if (peer != nullptr)
        sendThroughPeer (position, buttons.withoutMouseButtons(), pointerTime());
    else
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
