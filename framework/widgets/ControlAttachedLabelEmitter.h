#pragma once

#include "parameters/ParameterManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orlune
{
/** The source of a control's caption text: the control's name while the pointer is elsewhere,
    its formatted parameter value while the pointer rests on it.

    The deriving control (a knob or a horizontal slider) forwards its mouse entry and exit and
    its value changes; the emitter sends the right text to every caption listening to it. After
    the pointer leaves, the value text stays until the hold timer's next tick, so a quick exit
    and re-entry never flashes the name.

    The emitter does not tell its listeners when it dies: it must outlive every caption attached
    to it. Message thread only.
*/
class ControlAttachedLabelEmitter : public juce::Timer
{
public:
    /** A caption of the control. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** The text the caption should show now. */
        virtual void textChanged (const juce::String& text) = 0;
    };

    explicit ControlAttachedLabelEmitter (juce::String name);
    ~ControlAttachedLabelEmitter() override;

    /** Returns to the name once the pointer has left; does nothing while it hovers. */
    void timerCallback() override;

    /** The text a caption shows now: the value text while hovering, else the name. */
    const juce::String& getCurrentText() const noexcept { return hovering ? valueText : name; }

    //==============================================================================
    /** Hold period in milliseconds, restarted on every entry. */
    float holdMs = 500.0f;
    /** The control's display name. */
    juce::String name;
    /** The control's value as text, kept current on every value change. */
    juce::String valueText;
    /** The pointer is over the control, which was enabled when the pointer entered. */
    bool hovering = false;
    /** The captions of this control. */
    juce::ListenerList<Listener> listeners;

protected:
    /** The pointer entered the control: shows the value text and restarts the hold timer.
        A disabled control sends nothing and starts no timer.
    */
    void pointerEntered (bool controlIsEnabled);

    /** The pointer left the control: the name returns at the hold timer's next tick. */
    void pointerLeft() noexcept { hovering = false; }

    /** Formats `value` with the bound parameter's own text function and stores it; sends it on
        while hovering. Does nothing for an unbound control (empty id).
    */
    void refreshValueText (const ParameterManager& manager, const juce::String& paramId, double value);

private:
    void sendText (const juce::String& text);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlAttachedLabelEmitter)
};
} // namespace orlune
