#pragma once

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

namespace orlune
{
/** Runs posted tasks and callbacks on the message thread only while their owner is open, each
    under a lock that the owner shares with the threads it must never overlap.

    In a plug-in the host may build, restore and destroy the owner on threads of its own while
    the message thread runs; the lock is the one those host calls take. close() takes it too: a
    task that is running finishes first, and none runs afterwards, whichever thread closes. The
    lock is shared, so a task that comes due after the owner has gone can still take it safely.

    Any thread may post; posted tasks run on the message thread in posting order. The owner calls
    close() before it destroys anything its tasks use (at the latest, the destructor closes).
*/
class GuardedAsyncCaller final
{
public:
    explicit GuardedAsyncCaller (std::shared_ptr<juce::CriticalSection> lockForTasks);
    ~GuardedAsyncCaller();

    /** Queues the task for the message thread. */
    void post (std::function<void()> task) const;

    /** Wraps a callback, say for a dialog, so that calling it after close() does nothing. */
    template <typename Callback>
    auto bind (Callback callback) const
    {
        return [guard = guard, callback = std::move (callback)] (auto&&... args)
        {
            const juce::ScopedLock lock (*guard->lock);

            if (guard->open)
                callback (std::forward<decltype (args)> (args)...);
        };
    }

    /** Any thread. Waits for a task that is running, then lets no further task or callback run. */
    void close();

private:
    struct Guard
    {
        std::shared_ptr<juce::CriticalSection> lock;
        bool open = true; ///< read and written under the lock
    };

    std::shared_ptr<Guard> guard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuardedAsyncCaller)
};
} // namespace orlune
