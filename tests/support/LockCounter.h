#pragma once

#include <cstddef>

/**
    Counts the mutex and read-write-lock acquisitions that one thread makes while armed, for tests
    that check that audio code takes no lock.

    LockCounter.cpp interposes pthread_mutex_lock, pthread_mutex_trylock, pthread_rwlock_rdlock
    and pthread_rwlock_wrlock (std::mutex, juce::CriticalSection and juce::ReadWriteLock all end
    there) and forwards to the C library. Sanitizers interpose the same functions, so under a
    sanitizer nothing is counted and isAvailable() is false. Spin locks are not seen.

    Usage, on the thread under test:

        LockCounter::Scope scope;
        codeUnderTest();
        EXPECT_EQ (scope.count(), 0u);
*/
namespace LockCounter
{
/** Arms counting on the calling thread for its lifetime (scopes do not nest). */
class Scope
{
public:
    Scope();
    ~Scope();

    /** Lock acquisitions made on this thread since the scope began. */
    std::size_t count() const;

private:
    std::size_t start;
};

/** True when lock acquisitions are counted in this build. */
bool isAvailable();
} // namespace LockCounter
