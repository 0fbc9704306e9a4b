#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>

namespace orlune
{
/** Posts tasks to the message thread that are dropped once their owner has gone.

    Any thread may post; the tasks run on the message thread in posting order. Destroy the caller
    on the message thread (or while no task can run), before anything its tasks use.
*/
class GuardedAsyncCaller final
{
public:
    GuardedAsyncCaller() = default;
    ~GuardedAsyncCaller();

    /** Queues the task for the message thread; it does not run when this caller has been destroyed by then. */
    void post (std::function<void()> task) const;

private:
    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuardedAsyncCaller)
};
} // namespace orlune
