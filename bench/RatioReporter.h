// A console reporter that closes its output with chosen runs' times as ratios to their
// baselines, measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tintrail::bench {

// A ratio to print: the measured run's name and its baseline's, as benchmark_name() gives them.
struct RatioOf {
  std::string measured;
  std::string baseline;
};

// Prints, after the usual table, "measured / baseline = r" for each ratio in its order whose
// two runs both ran (and the baseline took time).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<RatioOf> ratios) : m_ratios(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const RatioOf& ratio : m_ratios) Print(ratio.measured, ratio.baseline);
  }

 private:
  void Print(const std::string& measured, const std::string& baseline) {
    if (!m_times.count(measured) || !m_times.count(baseline) || m_times[baseline] <= 0) return;
    std::printf("%s / %s = %.1f\n", measured.c_str(), baseline.c_str(),
                m_times[measured] / m_times[baseline]);
  }

  std::vector<RatioOf> m_ratios;
  std::map<std::string, double> m_times;
};

}  // namespace tintrail::bench
