// Every benchmark times this library and its baseline in the same iteration of the same
// run, so both see the same machine, the same heap and the same neighbours, and reports
// their ratio as a counter: a ratio holds on a loaded machine where absolute times do not.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace rosipc_bench {

// The accumulated time of one side of a comparison.
class Lane {
public:
    // Runs `work` once and returns its time in seconds.
    template <class Work>
    double run(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
        seconds_ += seconds;
        ++runs_;
        return seconds;
    }

    double seconds() const noexcept { return seconds_; }
    double meanSeconds() const noexcept { return runs_ == 0 ? 0.0 : seconds_ / static_cast<double>(runs_); }

private:
    double seconds_ = 0.0;
    std::uint64_t runs_ = 0;
};

// Runs each step of one round once, starting at another step every round, so that no side
// always runs straight after the other has freed its memory.
inline void inTurn(std::uint64_t round, const std::vector<std::function<void()>>& steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i) steps[(round + i) % steps.size()]();
}

// "name" = numerator / denominator, over the whole run.
inline void reportRatio(benchmark::State& state, const std::string& name, const Lane& numerator,
                        const Lane& denominator)
{
    state.counters[name] = denominator.seconds() > 0 ? numerator.seconds() / denominator.seconds() : 0.0;
}

// "name" = the lane's mean time per run, in milliseconds.
inline void reportMillis(benchmark::State& state, const std::string& name, const Lane& lane)
{
    state.counters[name] = lane.meanSeconds() * 1e3;
}

} // namespace rosipc_bench
