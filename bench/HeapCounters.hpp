// Counts what the benchmark binary takes from the heap: the number of allocations, the
// bytes live now and the most bytes live at once since the peak was last restarted. The
// binary replaces the global operator new and the C allocation functions, so the counts
// cover the library, Boost, protobuf and the standard library alike, whichever of the two
// they allocate with.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rosipc_bench {

std::uint64_t allocationCount() noexcept;
std::size_t liveHeapBytes() noexcept;

// Restarts the peak at the bytes live now and returns them.
std::size_t restartHeapPeak() noexcept;
std::size_t heapPeakBytes() noexcept;

} // namespace rosipc_bench
