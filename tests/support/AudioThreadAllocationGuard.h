#pragma once

#include <cstddef>

namespace rumblix::test
{
    /** Counts the heap allocations made on the calling thread while it lives: malloc, calloc
        and realloc, and so everything built on them (operator new, juce::HeapBlock,
        juce::AudioBuffer). Guards nest; other threads are not counted.

        Plain builds count through the test binary's one allocator replacement
        (AllocationCounter); sanitizer builds through the sanitizer's allocation hook.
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
