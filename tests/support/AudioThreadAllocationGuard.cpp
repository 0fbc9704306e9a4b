#include "support/AudioThreadAllocationGuard.h"

#include "support/AllocationCounter.h"

#include <optional>

// The test binary holds one allocator replacement, in AllocationCounter.cpp. In plain builds the
// guard counts through it (it sees malloc as well as operator new there); under a sanitizer, which
// owns malloc, the guard counts through the sanitizer's allocation hook instead, so that memory
// taken with malloc (juce::HeapBlock, juce::AudioBuffer) is seen in every build.
namespace
{
thread_local int depth = 0;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Declared here as GCC ships no header for it; the sanitizer runtime defines it.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                          void (*) (const volatile void*));

namespace
{
thread_local std::size_t hookedAllocations = 0;

void onAllocation (const volatile void*, std::size_t)
{
    if (depth > 0)
        ++hookedAllocations;
}

void onRelease (const volatile void*) {}

[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (onAllocation, onRelease);

std::size_t allocationsSoFar()
{
    return hookedAllocations;
}
void beginCounting() {}
void endCounting() {}
} // namespace
#else
namespace
{
thread_local std::optional<AllocationCounter::Scope> scope;

std::size_t allocationsSoFar()
{
    return scope->count();
}
void beginCounting()
{
    scope.emplace();
}
void endCounting()
{
    scope.reset();
}
} // namespace
#endif

namespace rumblix::test
{
AudioThreadAllocationGuard::AudioThreadAllocationGuard() noexcept
    : countAtStart (0)
{
    if (depth++ == 0)
        beginCounting();

    countAtStart = allocationsSoFar();
}

AudioThreadAllocationGuard::~AudioThreadAllocationGuard()
{
    if (--depth == 0)
        endCounting();
}

std::size_t AudioThreadAllocationGuard::getNumAllocations() const noexcept
{
    return allocationsSoFar() - countAtStart;
}
} // namespace rumblix::test
