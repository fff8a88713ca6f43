// The replaced allocation functions behind HeapCounters.hpp. The C functions count and
// forward to the C library's own entry points; operator new and delete go through them.
// Sizes are taken as the allocator really reserves them (malloc_usable_size), so that a
// release subtracts exactly what its allocation added.
#include "HeapCounters.hpp"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

extern "C" {
// glibc's own entry points, declared by hand. The replacements below must call these, since
// calling malloc from inside malloc would recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* p);
}

namespace rosipc_bench {
namespace {

// These have constant initializers, so they are ready before any constructor runs, when the first
// allocations may already arrive. Relaxed order is enough because no other data is published
// through them.
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

// Adds to the live bytes and lifts the peak if needed. With 100 live and a peak of 120, growing by
// 50 gives 150 and moves the peak to 150; growing by 10 leaves it at 120.
void grow(std::size_t bytes) noexcept
{
    const std::size_t now = live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, so the loop ends as soon as another thread has stored a
    // peak at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
}

// Passes the pointer through, so it can wrap an allocation directly; a failed allocation counts
// nothing.
void* counted(void* p) noexcept
{
    if (p == nullptr) return nullptr;
    allocations.fetch_add(1, std::memory_order_relaxed);
    grow(malloc_usable_size(p));
    return p;
}

// Must run while the block is still allocated, because its size is read from the allocator.
void uncounted(void* p) noexcept
{
    if (p != nullptr) live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
}

void* newed(std::size_t size)
{
    // malloc may answer a zero size with null, which would look like a failure here, so zero
    // becomes one. The count is taken inside the replaced malloc, not again here.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* newedAligned(std::size_t size, std::align_val_t alignment)
{
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<std::size_t>(alignment), size == 0 ? 1 : size) != 0) {
        throw std::bad_alloc();
    }
    return p;
}

} // namespace

std::uint64_t allocationCount() noexcept { return allocations.load(std::memory_order_relaxed); }

std::size_t liveHeapBytes() noexcept { return live.load(std::memory_order_relaxed); }

// The returned value is the baseline to subtract from a later heapPeakBytes: 100 live at the
// restart and a peak of 250 mean 150 extra bytes.
std::size_t restartHeapPeak() noexcept
{
    const std::size_t now = live.load(std::memory_order_relaxed);
    peak.store(now, std::memory_order_relaxed);
    return now;
}

std::size_t heapPeakBytes() noexcept { return peak.load(std::memory_order_relaxed); }

} // namespace rosipc_bench

using rosipc_bench::counted;
using rosipc_bench::uncounted;

extern "C" {

void* malloc(std::size_t size) noexcept { return counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) noexcept { return counted(__libc_calloc(count, size)); }
void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}
void* valloc(std::size_t size) noexcept { return counted(__libc_valloc(size)); }
void* pvalloc(std::size_t size) noexcept { return counted(__libc_pvalloc(size)); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept
{
    // With 8-byte pointers, 24 passes the first test but fails the second, as 24 & 23 is 16.
    // Errors come back as the return value, and `out` is left untouched.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* p = counted(__libc_memalign(alignment, size));
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}

void* realloc(void* p, std::size_t size) noexcept
{
    // Read before the call, since the old block may be gone afterwards.
    const std::size_t before = p == nullptr ? 0 : malloc_usable_size(p);
    void* moved = __libc_realloc(p, size);
    if (moved == nullptr && size != 0) return nullptr;  // the old block stands
    // Also reached when a zero size released the block and gave null: the old bytes leave the
    // count and nothing is added. Otherwise a block going from 64 to 160 usable bytes adds 96 in
    // all, and counts as one allocation even if it did not move.
    rosipc_bench::live.fetch_sub(before, std::memory_order_relaxed);
    if (moved != nullptr) {
        rosipc_bench::allocations.fetch_add(1, std::memory_order_relaxed);
        rosipc_bench::grow(malloc_usable_size(moved));
    }
    return moved;
}

void free(void* p) noexcept
{
    uncounted(p);
    __libc_free(p);
}

} // extern "C"

void* operator new(std::size_t size) { return rosipc_bench::newed(size); }
void* operator new[](std::size_t size) { return rosipc_bench::newed(size); }
// The nothrow forms hand a failure back as null instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return rosipc_bench::newedAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return rosipc_bench::newedAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    void* p = nullptr;
    return posix_memalign(&p, static_cast<std::size_t>(alignment), size == 0 ? 1 : size) == 0 ? p : nullptr;
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    void* p = nullptr;
    return posix_memalign(&p, static_cast<std::size_t>(alignment), size == 0 ? 1 : size) == 0 ? p : nullptr;
}

// Every form of delete can end in free, since plain and aligned blocks alike come from the malloc
// family. The size and alignment arguments go unused because the allocator knows the block's size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
