#pragma once

#include <juce_events/juce_events.h>

#include <atomic>

namespace orlune
{
//==============================================================================
/**
    An asynchronous update that any thread may trigger, the audio thread included, without taking
    a lock, allocating or making a system call.

    juce::AsyncUpdater posts a message, which on Linux locks the message queue and writes to a
    socket. Here a trigger only sets an atomic flag; a message-thread timer reads it at the
    display rate (every 16 ms by default) and delivers one handleAsyncUpdate() for any number of
    triggers in between. So an update made off the message thread arrives up to one timer period
    later.

    updateFromAnyThread() is the usual entry point for listener callbacks: it updates at once on
    the message thread and triggers otherwise.

    Construct and destroy it on the message thread. No update runs after the destructor of the
    derived class has started, provided the derived class calls cancelPendingUpdate() there or
    the trigger stops first.
*/
class LockFreeAsyncUpdater : private juce::Timer
{
public:
    explicit LockFreeAsyncUpdater (int pollIntervalMs = 16);
    ~LockFreeAsyncUpdater() override;

    /** Any thread, lock-free: asks for one handleAsyncUpdate() on the message thread. */
    void triggerAsyncUpdate() noexcept { pending.store (true, std::memory_order_release); }

    /** Any thread, lock-free: drops a trigger that has not been delivered yet. */
    void cancelPendingUpdate() noexcept { pending.store (false, std::memory_order_release); }

    bool isUpdatePending() const noexcept { return pending.load (std::memory_order_acquire); }

    /** Message thread: delivers a pending update now instead of at the next timer tick. */
    void handleUpdateNowIfNeeded();

    /** Any thread: handleAsyncUpdate() at once on the message thread (dropping a pending
        trigger, which it supersedes), triggerAsyncUpdate() elsewhere.
    */
    void updateFromAnyThread();

    /** Message thread. */
    virtual void handleAsyncUpdate() = 0;

private:
    void timerCallback() override;

    std::atomic<bool> pending{ false };

    // Asking the MessageManager which thread is calling takes a mutex (JUCE 7.0.5), which the
    // audio thread must not; the thread that built this object is the message thread.
    const juce::Thread::ThreadID messageThreadId = juce::Thread::getCurrentThreadId();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LockFreeAsyncUpdater)
};
} // namespace orlune
