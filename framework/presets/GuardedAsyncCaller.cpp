/*
 * Every posted task goes through bind, so it runs under the shared lock and only while open. close
 * clears that flag under the same lock, so it waits for any task that is running.
 */
#include "presets/GuardedAsyncCaller.h"

namespace orlune
{
GuardedAsyncCaller::GuardedAsyncCaller (std::shared_ptr<juce::CriticalSection> lockForTasks)
    : guard (std::make_shared<Guard> (Guard { std::move (lockForTasks) }))
{
    jassert (guard->lock != nullptr);
}

GuardedAsyncCaller::~GuardedAsyncCaller()
{
    // Closes at the latest here, before the guard is released.
    close();
}

void GuardedAsyncCaller::post (std::function<void()> task) const
{
    juce::MessageManager::callAsync (bind (std::move (task)));
}

void GuardedAsyncCaller::close()
{
    const juce::ScopedLock lock (*guard->lock);
    guard->open = false;
}
} // namespace orlune
