/*
 * Checks how the guarded caller behaves across threads, using a real second thread while the test
 * thread pumps the message loop. One test shows that a posted task waits while another thread
 * holds the shared critical section. The other shows that close() waits for a running task, and
 * that nothing posted or bound afterwards runs.
 */
#include "parameters/ParameterTestRig.h"
#include "presets/GuardedAsyncCaller.h"

#include <gtest/gtest.h>

#include <thread>

using orlune::GuardedAsyncCaller;

using orlune::test::pumpUntil;

TEST (GuardedAsyncCallerThreads, ATaskNeverRunsWhileAnotherThreadHoldsTheSharedLock)
{
    const auto lock = std::make_shared<juce::CriticalSection>();
    GuardedAsyncCaller caller (lock);
    juce::WaitableEvent lockTaken, taskRan;
    std::atomic<bool> released{ false };
    bool ranAfterRelease = false;

    // The thread holds the lock for 50 ms and sets `released` just before the lock goes out of
    // scope.
    std::thread host ([&]
                      {
                          const juce::ScopedLock held (*lock);
                          lockTaken.signal();
                          juce::Thread::sleep (50);
                          released = true; });

    // Posting only after the lock is held means the task is due while the lock is taken.
    lockTaken.wait();
    caller.post ([&]
                 {
                     // This reads false if the task ran during the 50 ms hold and true only if it
                     // ran after the unlock.
                     ranAfterRelease = released;
                     taskRan.signal(); });
    EXPECT_TRUE (pumpUntil ([&] { return taskRan.wait (0); }));
    host.join();

    EXPECT_TRUE (ranAfterRelease);
}

TEST (GuardedAsyncCallerThreads, CloseWaitsForARunningTaskAndNothingRunsAfterIt)
{
    GuardedAsyncCaller caller (std::make_shared<juce::CriticalSection>());
    juce::WaitableEvent taskStarted, closed;
    std::atomic<bool> taskFinished{ false };
    // Starts as true so that the check fails unless the host thread actually records the outcome.
    bool closedWhileTheTaskRan = true;
    int runsAfterClose = 0;

    caller.post ([&]
                 {
                     taskStarted.signal();
                     juce::Thread::sleep (50);
                     taskFinished = true; });

    std::thread host ([&]
                      {
                          taskStarted.wait();
                          // close() is called while the task is sleeping on the pumped message
                          // thread; `taskFinished` is read as soon as close() returns to see
                          // whether it waited.
                          caller.close();
                          closedWhileTheTaskRan = ! taskFinished;
                          caller.post ([&] { ++runsAfterClose; });
                          caller.bind ([&] { ++runsAfterClose; })();
                          closed.signal(); });

    EXPECT_TRUE (pumpUntil ([&] { return closed.wait (0); }));
    host.join();
    // Extra dispatching gives any task posted after close() a chance to run, so that
    // `runsAfterClose` would catch it.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);

    EXPECT_FALSE (closedWhileTheTaskRan);
    EXPECT_EQ (runsAfterClose, 0);
}
