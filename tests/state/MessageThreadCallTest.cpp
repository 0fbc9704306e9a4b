/*
 * Tests `MessageThreadCall::run`. Called on the message thread, it runs the work at once. Called
 * from another thread, it hands the work to the message thread while the loop runs. If no loop
 * serves the post within the given wait, the caller runs the work itself and the abandoned post
 * never runs it a second time. The test body runs on the message thread.
 */
#include <gtest/gtest.h>

#include "state/MessageThreadCall.h"

#include <thread>

TEST (MessageThreadCall, RunsAtOnceOnTheMessageThread)
{
    std::thread::id ranOn;
    MessageThreadCall::run ([&]
                            { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ (ranOn, std::this_thread::get_id());
}

TEST (MessageThreadCallThreads, WorkFromAnotherThreadRunsOnTheMessageThread)
{
    const auto messageThread = std::this_thread::get_id();
    std::atomic<bool> done{false};
    std::thread::id ranOn;

    std::thread caller ([&]
                        {
                            MessageThreadCall::run ([&] { ranOn = std::this_thread::get_id(); });
                            done = true; });

    // The caller blocks until its work runs, and only this thread can run the message loop, so it
    // must spin here until the caller is done.
    while (! done)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    caller.join();
    EXPECT_EQ (ranOn, messageThread);
}

TEST (MessageThreadCallThreads, WithoutARunningLoopTheCallerRunsTheWorkItself)
{
    std::thread::id ranOn, callerId;
    int runs = 0;

    std::thread caller ([&]
                        {
                            callerId = std::this_thread::get_id();
                            // The second argument bounds how long the caller waits for the message
                            // loop. No loop runs while the caller is joined, so the wait runs out.
                            MessageThreadCall::run ([&] { ranOn = std::this_thread::get_id(); ++runs; }, 50); });
    caller.join();

    EXPECT_EQ (ranOn, callerId);

    // The abandoned post must not run the work a second time once the loop runs.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (runs, 1);
}
