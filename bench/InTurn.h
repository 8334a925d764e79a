// Times an operation and its baseline in turn, iteration by iteration, so that both see the
// same machine. The iteration time is the operation's; the counter "ratio" is the total time
// of the operation over that of the baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace tintrail::bench {

// `between` runs untimed before each turn.
template <class Op, class Base, class Between>
void Measure(benchmark::State& state, Op&& op, Base&& base, Between&& between) {
  using Clock = std::chrono::steady_clock;
  double opTime = 0, baseTime = 0;
  for (auto _ : state) {
    between();
    const auto t0 = Clock::now();
    base();
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    op();
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    baseTime += std::chrono::duration<double>(t1 - t0).count();
    opTime += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  state.counters["ratio"] = baseTime > 0 ? opTime / baseTime : 0;
}

template <class Op, class Base>
void Measure(benchmark::State& state, Op&& op, Base&& base) {
  Measure(state, op, base, [] {});
}

}  // namespace tintrail::bench
