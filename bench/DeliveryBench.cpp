// Delivery through the message's virtual `deliver` to the handler held by a shared
// pointer, against a direct virtual call of the same handler operation: delivery is two
// virtual calls where the baseline is one (at most 2.2x), and allocates nothing.
#include "HeapCounters.hpp"
#include "Lanes.hpp"
#include "NullService.hpp"

#include <rosipc/messages/NodeMessages.hpp>

#include <benchmark/benchmark.h>

namespace rosipc_bench {
namespace {

using ros::interprocess::util::NodeInfoMessage;
using ros::interprocess::util::RosServiceAPI;
using Delivery = foundation::msg_svc::exchange::ActorMessageAPI<RosServiceAPI>;

// Calls per timed batch: enough that the clock's own cost vanishes.
constexpr int kCalls = 4096;

void BM_Deliver(benchmark::State& state)
{
    const std::shared_ptr<RosServiceAPI> holder = makeNullService();
    NodeInfoMessage message;
    // Hide what the pointers point to, so that neither side is devirtualized.
    Delivery* delivery = &message;
    RosServiceAPI* handler = holder.get();
    const NodeInfoMessage* direct = &message;
    benchmark::DoNotOptimize(delivery);
    benchmark::DoNotOptimize(handler);
    benchmark::DoNotOptimize(direct);

    Lane directCall, deliver;
    std::uint64_t allocations = 0;
    std::uint64_t calls = 0;
    for (auto _ : state) {
        directCall.run([&] {
            for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(handler->onMessage(*direct));
        });
        const std::uint64_t before = allocationCount();
        const double seconds = deliver.run([&] {
            for (int i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(delivery->deliver(holder));
        });
        allocations += allocationCount() - before;
        calls += kCalls;
        state.SetIterationTime(seconds);
    }
    reportRatio(state, "ratio", deliver, directCall);
    state.counters["direct_ns"] = directCall.seconds() * 1e9 / static_cast<double>(calls);
    state.counters["rosipc_ns"] = deliver.seconds() * 1e9 / static_cast<double>(calls);
    state.counters["allocs_per_call"] = static_cast<double>(allocations) / static_cast<double>(calls);
}
BENCHMARK(BM_Deliver)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace rosipc_bench
