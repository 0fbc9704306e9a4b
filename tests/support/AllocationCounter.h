#pragma once

#include <cstddef>

/**
    Counts heap allocations made on one thread while armed, for tests that check that a piece of
    code (ParameterManager::update, an audio callback) allocates nothing.

    AllocationCounter.cpp replaces the global operator new family (every build) and, in builds
    without a sanitizer, the C allocation functions (malloc, calloc, realloc, aligned_alloc,
    posix_memalign, memalign), which JUCE's HeapBlock uses. Under AddressSanitizer or
    ThreadSanitizer the sanitizer owns malloc, so only operator new is counted there;
    countsMallocToo() tells which.

    Only the thread that armed the counter is counted; other threads allocate freely.

    Usage, on the thread under test:

        AllocationCounter::Scope scope;
        codeUnderTest();
        EXPECT_EQ (scope.count(), 0u);
*/
namespace AllocationCounter
{
    /** Arms counting on the calling thread for its lifetime (scopes do not nest). */
    class Scope
    {
    public:
        Scope();
        ~Scope();

        /** Allocations made on this thread since the scope began. */
        std::size_t count() const;

    private:
        std::size_t start;
    };

    /** True when the C allocation functions are counted as well as operator new. */
    bool countsMallocToo();
} // namespace AllocationCounter
