#pragma once

#include <juce_events/juce_events.h>

#include <optional>

/** Keeps JUCE's message thread from running anything while a host thread builds or destroys the
    processor.

    An LV2 build on Linux runs a message thread of its own inside the plug-in, while the host
    builds and destroys instances on its threads. JUCE's own timers (the parameter tree's flush
    among them) and the tasks the processor posts would otherwise run on a half-built object, or
    on one that is being torn down. Holding the message manager's lock from the first member to
    the end of the constructor body, and from the destructor body to the last member, rules that
    out. On the message thread itself, or without a message manager, holding does nothing.

    Never hold it while holding another lock that the message thread may wait for.
*/
class MessageThreadHold final
{
public:
    /** Holds at once: declare it as the owner's first member. */
    MessageThreadHold();

    /** Holds until release() or destruction; does nothing when held already. */
    void hold();

    void release();

private:
    std::optional<juce::MessageManagerLock> lock;

    JUCE_DECLARE_NON_COPYABLE (MessageThreadHold)
};
