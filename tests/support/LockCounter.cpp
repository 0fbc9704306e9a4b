/*
 * Counts the calling thread's lock acquisitions by defining the pthread lock functions itself,
 * each bumping a thread-local tally and then forwarding to the next definition found by dlsym. A
 * Scope records the tally when it starts and arms the thread; count() is the difference, so counts
 * from earlier scopes are ignored.
 */
#include "LockCounter.h"
#include "SanitizerBuild.h"

// 0 in sanitizer builds, which then compile none of the wrappers below.
#define RUMBLIX_COUNT_LOCKS (! RUMBLIX_SANITIZER_BUILD)

namespace
{
thread_local bool armed = false;
thread_local std::size_t acquisitions = 0;

void noteAcquisition() noexcept
{
    if (armed)
        ++acquisitions;
}
} // namespace

namespace LockCounter
{
Scope::Scope()
    : start (acquisitions)
{
    armed = true;
}
Scope::~Scope()
{
    armed = false;
}
std::size_t Scope::count() const
{
    return acquisitions - start;
}
bool isAvailable()
{
    return RUMBLIX_COUNT_LOCKS != 0;
}
} // namespace LockCounter

#if RUMBLIX_COUNT_LOCKS

#include <dlfcn.h>
#include <pthread.h>

namespace
{
template <typename Function>
Function next (const char* name) noexcept
{
    return reinterpret_cast<Function> (dlsym (RTLD_NEXT, name));
}
} // namespace

extern "C"
{
    int pthread_mutex_lock (pthread_mutex_t* mutex)
    {
        static const auto real = next<int (*) (pthread_mutex_t*)> ("pthread_mutex_lock");
        // Counted before the call, so a trylock that fails still counts once.
        noteAcquisition();
        return real (mutex);
    }

    int pthread_mutex_trylock (pthread_mutex_t* mutex)
    {
        static const auto real = next<int (*) (pthread_mutex_t*)> ("pthread_mutex_trylock");
        noteAcquisition();
        return real (mutex);
    }

    int pthread_rwlock_rdlock (pthread_rwlock_t* lock)
    {
        static const auto real = next<int (*) (pthread_rwlock_t*)> ("pthread_rwlock_rdlock");
        noteAcquisition();
        return real (lock);
    }

    int pthread_rwlock_wrlock (pthread_rwlock_t* lock)
    {
        static const auto real = next<int (*) (pthread_rwlock_t*)> ("pthread_rwlock_wrlock");
        noteAcquisition();
        return real (lock);
    }
}

#endif
