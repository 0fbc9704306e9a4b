#pragma once

#include <cstddef>

namespace rumblix::test
{
    /** Counts the heap allocations made on the calling thread while it lives, through the test
        binary's one allocator replacement (AllocationCounter): malloc and its family and operator
        new in plain builds, operator new alone under a sanitizer. Guards nest; other threads are
        not counted.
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
