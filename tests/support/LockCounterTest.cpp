/*
 * Checks that the lock counter sees a standard mutex, a JUCE critical section and a JUCE read
 * lock.
 */
#include <gtest/gtest.h>

#include "support/LockCounter.h"

#include <juce_core/juce_core.h>
#include <mutex>

TEST (LockCounter, SeesTheLocksThatAudioCodeMustNotTake)
{
    if (! LockCounter::isAvailable())
        GTEST_SKIP() << "a sanitizer owns the lock functions in this build";

    std::mutex standardMutex;
    juce::CriticalSection criticalSection;
    juce::ReadWriteLock readWriteLock;

    LockCounter::Scope scope;
    {
        const std::lock_guard<std::mutex> a (standardMutex);
    }
    {
        const juce::ScopedLock b (criticalSection);
    }
    {
        const juce::ScopedReadLock c (readWriteLock);
    }

    // A lower bound only: one acquisition may reach the counted functions more than once.
    EXPECT_GE (scope.count(), 3u);
}
