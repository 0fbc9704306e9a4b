#pragma once

#include <juce_events/juce_events.h>

/** Runs a piece of work on the message thread and waits for it, so that a host thread can touch
    what the message thread owns (the state tree, which the editor and the preset store change
    there without a lock) without racing it.

    On the message thread, or without a message manager, the work runs at once. When the message
    thread does not take the work up within the claim timeout (no message loop running, or a
    message thread that waits for the caller), the work runs on the calling thread instead, so the
    call can never deadlock; with no loop running nothing else changes the tree meanwhile.

    Never call it from the audio thread: it may wait.
*/
class MessageThreadCall final
{
public:
    static constexpr int defaultClaimTimeoutMs = 2000;

    /** Runs `work` once, on the message thread when possible. `work` must not throw. */
    static void run (const std::function<void()>& work, int claimTimeoutMs = defaultClaimTimeoutMs);

private:
    MessageThreadCall() = delete;
};
