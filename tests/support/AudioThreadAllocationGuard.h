#pragma once

#include <cstddef>

namespace rumblix::test
{
    /** Counts the heap allocations made on the calling thread while it lives: malloc, calloc
        and realloc, and so everything built on them (operator new, juce::HeapBlock, juce::Array,
        juce::AudioBuffer). Guards nest; other threads are not counted.

        The counting replaces the C allocator's entry points for the test binary (or, under a
        sanitizer, uses the sanitizer's allocation hook), not operator new, so it coexists with
        any operator new replacement elsewhere in the tests. Over-aligned allocations
        (aligned_alloc, posix_memalign) are not seen.
    */
    class AudioThreadAllocationGuard final
    {
    public:
        AudioThreadAllocationGuard() noexcept;
        ~AudioThreadAllocationGuard();

        std::size_t getNumAllocations() const noexcept;

    private:
        std::size_t countAtStart;

        AudioThreadAllocationGuard (const AudioThreadAllocationGuard&) = delete;
        AudioThreadAllocationGuard& operator= (const AudioThreadAllocationGuard&) = delete;
    };
}
