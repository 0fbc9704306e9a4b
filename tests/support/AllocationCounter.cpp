/*
 * Counts heap allocations made on the current thread while an `AllocationCounter::Scope` is alive.
 * It replaces the global `operator new` and `operator delete` family. On glibc builds without a
 * sanitizer it also replaces `malloc`, `calloc`, `realloc` and the aligned allocators, forwarding
 * each to glibc's `__libc_` entry points. The counter and the armed flag are thread-local, so only
 * the thread holding a Scope is counted. `countsMallocToo` reports whether raw `malloc` calls are
 * included in the count.
 */
#include "AllocationCounter.h"
#include "SanitizerBuild.h"

#include <cstdlib>
#include <new>

#if ! RUMBLIX_SANITIZER_BUILD && defined(__GLIBC__)
    // glibc exports the `__libc_` allocators used below. Sanitizer builds keep their own `malloc`,
    // so only the `new` family is counted there.
    #define ORLUNE_COUNT_MALLOC 1
#else
    #define ORLUNE_COUNT_MALLOC 0
#endif

namespace
{
    // Initial-exec TLS: reading it never allocates, also from inside malloc.
    __attribute__ ((tls_model ("initial-exec"))) thread_local bool armed = false;
    // Never reset. A Scope records its starting value and reports the difference.
    __attribute__ ((tls_model ("initial-exec"))) thread_local std::size_t allocations = 0;

    inline void noteAllocation() noexcept
    {
        if (armed)
            ++allocations;
    }
} // namespace

namespace AllocationCounter
{
    // If a Scope starts at 10 allocations and three follow, `count` returns 13 − 10 = 3.
    Scope::Scope() : start (allocations) { armed = true; }
    // Disarms the thread, so allocations after this point are not counted.
    Scope::~Scope() { armed = false; }
    std::size_t Scope::count() const { return allocations - start; }
    // Lets tests know whether `malloc`-level allocations are counted or only `new`.
    bool countsMallocToo() { return ORLUNE_COUNT_MALLOC != 0; }
} // namespace AllocationCounter

//==============================================================================
#if ORLUNE_COUNT_MALLOC
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);

    void* malloc (std::size_t size)
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t n, std::size_t size)
    {
        noteAllocation();
        return __libc_calloc (n, size);
    }

    void* realloc (void* p, std::size_t size)
    {
        // Every `realloc` call counts as one allocation, whatever the size.
        noteAllocation();
        return __libc_realloc (p, size);
    }

    void* memalign (std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size)
    {
        noteAllocation();
        // `aligned_alloc` is served by the same glibc aligned allocator as `memalign`.
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size)
    {
        // The alignment must be a power of two and a multiple of the pointer size. Rejected calls
        // are returned before counting, so they never count. For example, 24 is not a power of
        // two, and 4 is smaller than an 8-byte pointer.
        if (alignment % sizeof (void*) != 0 || (alignment & (alignment - 1)) != 0)
            return 22; // EINVAL

        noteAllocation();
        auto* p = __libc_memalign (alignment, size);

        // On failure `*result` is left untouched and the error number is returned, as POSIX
        // specifies.
        if (p == nullptr)
            return 12; // ENOMEM

        *result = p;
        return 0;
    }
}
#endif

//==============================================================================
// operator new family: where malloc is counted, its call to malloc counts the allocation once;
// under a sanitizer (malloc not counted) it counts the allocation itself.
namespace
{
    void* allocate (std::size_t size)
    {
       #if ! ORLUNE_COUNT_MALLOC
        noteAllocation();
       #endif
        // A zero-size `new` must still return a distinct non-null pointer, so it asks for 1 byte.
        if (size == 0)
            size = 1;

        if (auto* p = std::malloc (size))
            return p;

        throw std::bad_alloc();
    }

    void* allocateAligned (std::size_t size, std::size_t alignment)
    {
       #if ! ORLUNE_COUNT_MALLOC
        noteAllocation();
       #endif
        if (size == 0)
            size = 1;

        void* p = nullptr;

        // Alignments below the pointer size are raised to it, since `posix_memalign` rejects them.
        if (posix_memalign (&p, alignment < sizeof (void*) ? sizeof (void*) : alignment, size) != 0)
            throw std::bad_alloc();

        return p;
    }
} // namespace

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
// The nothrow forms turn `std::bad_alloc` from `allocate` into a null return.
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try { return allocate (size); } catch (...) { return nullptr; }
}
void* operator new (std::size_t size, std::align_val_t a) { return allocateAligned (size, (std::size_t) a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return allocateAligned (size, (std::size_t) a); }

// Every `new` above takes its memory from `malloc` or `posix_memalign`, so every `delete` form
// hands it to `free`. Frees are not counted.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
