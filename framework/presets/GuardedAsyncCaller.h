#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>

namespace orlune
{
/** Runs callbacks and posted tasks only while their owner is alive.

    Any thread may post; posted tasks run on the message thread in posting order. Destroy the
    caller on the message thread (or while none of its tasks can run), before anything its tasks
    use: a task that comes due afterwards does nothing.
*/
class GuardedAsyncCaller final
{
public:
    GuardedAsyncCaller() = default;
    ~GuardedAsyncCaller();

    /** Queues the task for the message thread. */
    void post (std::function<void()> task) const;

    /** Wraps a callback, say for a dialog, so that calling it after this caller has gone does nothing. */
    template <typename Callback>
    auto bind (Callback callback) const
    {
        return [stillAlive = alive, callback = std::move (callback)] (auto&&... args)
        {
            if (stillAlive->load())
                callback (std::forward<decltype (args)> (args)...);
        };
    }

private:
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuardedAsyncCaller)
};
} // namespace orlune
