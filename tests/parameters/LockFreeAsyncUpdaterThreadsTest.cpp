// The lock-free update: triggers from other threads reach the message thread, many as one, and
// the message thread itself updates at once.

#include "parameters/ParameterTestRig.h"
#include "support/AllocationCounter.h"
#include "support/LockCounter.h"

#include <parameters/LockFreeAsyncUpdater.h>

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Counts each handleAsyncUpdate call and checks that the call runs on the message thread. The
// counter is atomic because the test reads it while the message loop may be delivering.
struct CountingUpdater final : orlune::LockFreeAsyncUpdater
{
    void handleAsyncUpdate() override
    {
        EXPECT_TRUE (juce::MessageManager::existsAndIsCurrentThread());
        ++updates;
    }

    std::atomic<int> updates{ 0 };
};

} // namespace

TEST (LockFreeAsyncUpdaterThreads, TriggersFromAnotherThreadArriveAsOneUpdateOnTheMessageThread)
{
    CountingUpdater updater;

    std::size_t allocations = 0, locks = 0;
    // The 1000 triggers run on a second thread inside the counting scopes. This checks that
    // updateFromAnyThread neither allocates nor locks off the message thread. Nothing can be
    // handled before the message loop is pumped.
    std::thread other ([&]
                       {
                           AllocationCounter::Scope allocationScope;
                           LockCounter::Scope lockScope;

                           for (int i = 0; i < 1000; ++i)
                               updater.updateFromAnyThread();

                           allocations = allocationScope.count();
                           locks = lockScope.count(); });
    other.join();

    EXPECT_EQ (updater.updates.load(), 0) << "nothing runs off the message thread";
    EXPECT_EQ (allocations, 0u);
    EXPECT_EQ (locks, 0u) << "safe on the audio thread";
    // pumpUntil runs the loop until the first update or 5000 ms. The extra 50 ms of dispatch
    // leaves room for any second delivery, so a count of 1 shows the 1000 triggers merged into
    // one.
    ASSERT_TRUE (orlune::test::pumpUntil ([&]
                                          { return updater.updates.load() > 0; },
                                          5000));
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (updater.updates.load(), 1);
}

TEST (LockFreeAsyncUpdaterThreads, MessageThreadUpdatesAtOnceAndCancelledTriggersNeverArrive)
{
    CountingUpdater updater;

    // On the message thread updateFromAnyThread handles the update directly and clears the pending
    // trigger, so no second call follows.
    updater.triggerAsyncUpdate();
    updater.updateFromAnyThread();
    EXPECT_EQ (updater.updates.load(), 1);
    EXPECT_FALSE (updater.isUpdatePending()) << "the direct update supersedes the pending one";

    // A cancelled trigger must not arrive in 60 ms of dispatch. handleUpdateNowIfNeeded then runs
    // a pending trigger synchronously.
    updater.triggerAsyncUpdate();
    updater.cancelPendingUpdate();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (60);
    EXPECT_EQ (updater.updates.load(), 1);

    updater.triggerAsyncUpdate();
    updater.handleUpdateNowIfNeeded();
    EXPECT_EQ (updater.updates.load(), 2);
}
