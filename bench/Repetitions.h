// A console reporter that also keeps every repetition's counters, so that a program can close
// its output with a table of medians and spreads over the repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace tintrail::bench {

// The run's name without its suffixes: "SolidPaint/200/40".
inline std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
  return run.run_name.function_name + "/" + run.run_name.args;
}

// The median of a series, its lowest and its highest value.
struct Spread {
  double median = 0;
  double low = 0;
  double high = 0;
  size_t count = 0;
};

class RepetitionReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      for (const auto& [counter, value] : run.counters)
        m_figures[NameOf(run) + ":" + counter].push_back(value.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The spread of a counter ("SolidPaint/200/40:ratio") over the repetitions; false when the
  // run or the counter is missing.
  bool SpreadOf(const std::string& key, Spread& out) const {
    const auto it = m_figures.find(key);
    if (it == m_figures.end() || it->second.empty()) return false;
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    out = Spread{v[v.size() / 2], v.front(), v.back(), v.size()};
    return true;
  }

 private:
  std::map<std::string, std::vector<double>> m_figures;
};

}  // namespace tintrail::bench
