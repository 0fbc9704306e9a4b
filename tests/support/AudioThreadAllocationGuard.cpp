#include "support/AudioThreadAllocationGuard.h"

namespace
{
    thread_local int armedGuards = 0;
    thread_local std::size_t allocationCount = 0;

    void noteAllocation() noexcept
    {
        if (armedGuards > 0)
            ++allocationCount;
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    #include <sanitizer/allocator_interface.h>

namespace
{
    // The sanitizers own the allocator; they call these for every allocation they serve.
    void onAllocation (const volatile void*, std::size_t) { noteAllocation(); }
    void onRelease (const volatile void*) {}

    [[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (onAllocation, onRelease);
}
#else
// Interposes glibc's allocator entry points for the whole process; the memory still comes from
// (and goes back to) glibc's own allocator, so free() stays glibc's.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);

    void* malloc (std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* memory, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_realloc (memory, size);
    }
}
#endif

namespace rumblix::test
{
    AudioThreadAllocationGuard::AudioThreadAllocationGuard() noexcept
        : countAtStart (allocationCount)
    {
        ++armedGuards;
    }

    AudioThreadAllocationGuard::~AudioThreadAllocationGuard()
    {
        --armedGuards;
    }

    std::size_t AudioThreadAllocationGuard::getNumAllocations() const noexcept
    {
        return allocationCount - countAtStart;
    }
}
