/*
 * A message-thread timer polls an atomic pending flag and runs handleAsyncUpdate once for each
 * tick that finds it set.
 */
#include "LockFreeAsyncUpdater.h"

namespace orlune
{
LockFreeAsyncUpdater::LockFreeAsyncUpdater (int pollIntervalMs)
{
    // jmax turns a 0 or negative interval into 1 ms polling.
    JUCE_ASSERT_MESSAGE_THREAD
    startTimer (juce::jmax (1, pollIntervalMs));
}

LockFreeAsyncUpdater::~LockFreeAsyncUpdater()
{
    stopTimer();
}

void LockFreeAsyncUpdater::handleUpdateNowIfNeeded()
{
    // Reading and clearing in one exchange leaves a trigger set during the update for the next
    // tick.
    if (pending.exchange (false, std::memory_order_acq_rel))
        handleAsyncUpdate();
}

void LockFreeAsyncUpdater::updateFromAnyThread()
{
    if (juce::Thread::getCurrentThreadId() == messageThreadId)
    {
        cancelPendingUpdate();
        handleAsyncUpdate();
    }
    else
    {
        triggerAsyncUpdate();
    }
}

void LockFreeAsyncUpdater::timerCallback()
{
    handleUpdateNowIfNeeded();
}
} // namespace orlune
