#include "support/AudioThreadAllocationGuard.h"

#include "support/AllocationCounter.h"

#include <optional>

// The test binary holds one allocator replacement, in AllocationCounter.cpp; the guard counts
// through it and adds nesting on top.
namespace
{
thread_local int depth = 0;
thread_local std::optional<AllocationCounter::Scope> scope;
} // namespace

namespace rumblix::test
{
AudioThreadAllocationGuard::AudioThreadAllocationGuard() noexcept
    : countAtStart (0)
{
    if (depth++ == 0)
        scope.emplace();

    countAtStart = scope->count();
}

AudioThreadAllocationGuard::~AudioThreadAllocationGuard()
{
    if (--depth == 0)
        scope.reset();
}

std::size_t AudioThreadAllocationGuard::getNumAllocations() const noexcept
{
    return scope->count() - countAtStart;
}
} // namespace rumblix::test
