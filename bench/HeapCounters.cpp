// The replaced global allocation functions behind HeapCounters.hpp. Sizes are taken as
// the allocator really reserves them (malloc_usable_size), so that a release subtracts
// exactly what its allocation added.
#include "HeapCounters.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace rosipc_bench {
namespace {

std::atomic<std::uint64_t> allocations{0};
std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* counted(void* p)
{
    if (p == nullptr) return nullptr;
    allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t size = malloc_usable_size(p);
    const std::size_t now = live.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return p;
}

void* allocate(std::size_t size)
{
    void* p = counted(std::malloc(size == 0 ? 1 : size));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    void* p = counted(std::aligned_alloc(align, rounded == 0 ? align : rounded));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void release(void* p) noexcept
{
    if (p == nullptr) return;
    live.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

} // namespace

std::uint64_t allocationCount() noexcept { return allocations.load(std::memory_order_relaxed); }

std::size_t liveHeapBytes() noexcept { return live.load(std::memory_order_relaxed); }

std::size_t restartHeapPeak() noexcept
{
    const std::size_t now = live.load(std::memory_order_relaxed);
    peak.store(now, std::memory_order_relaxed);
    return now;
}

std::size_t heapPeakBytes() noexcept { return peak.load(std::memory_order_relaxed); }

} // namespace rosipc_bench

void* operator new(std::size_t size) { return rosipc_bench::allocate(size); }
void* operator new[](std::size_t size) { return rosipc_bench::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return rosipc_bench::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return rosipc_bench::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return rosipc_bench::allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return rosipc_bench::allocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return rosipc_bench::allocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try {
        return rosipc_bench::allocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept { rosipc_bench::release(p); }
void operator delete[](void* p) noexcept { rosipc_bench::release(p); }
void operator delete(void* p, std::size_t) noexcept { rosipc_bench::release(p); }
void operator delete[](void* p, std::size_t) noexcept { rosipc_bench::release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { rosipc_bench::release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { rosipc_bench::release(p); }
void operator delete(void* p, std::align_val_t) noexcept { rosipc_bench::release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { rosipc_bench::release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { rosipc_bench::release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { rosipc_bench::release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { rosipc_bench::release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { rosipc_bench::release(p); }
