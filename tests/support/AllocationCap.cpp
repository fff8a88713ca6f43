// Linked into the hostile-archive tests only: the global allocation functions of a
// process whose single allocations are capped, as under an address-space limit, so that a
// claimed size beyond the cap ends in std::bad_alloc.
//
// Why: the sweeps also load in place, through archives of their own rather than the
// transport's readers, and there Boost's text reader sizes a string to its claimed length
// before reading it, so a corrupt archive can ask for gigabytes; the address sanitizer
// aborts on such a request instead of raising std::bad_alloc. Below the cap the functions behave as the
// standard ones. They allocate with malloc and free with free in every form, so new and
// delete stay paired whichever of them the sanitizer runtime would have supplied.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Far above anything a well-formed archive in these programs needs (the largest is a
// data-array encoding read in chunks of at most 16 MiB).
constexpr std::size_t kAllocationCap = std::size_t{64} << 20;

void* allocate(std::size_t size)
{
    if (size > kAllocationCap) throw std::bad_alloc();
    for (;;) {
        if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* allocateOrNull(std::size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

} // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
