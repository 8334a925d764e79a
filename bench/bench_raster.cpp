// Speed of the raster's inner loops as ratios to memset and memcpy of the same bytes, measured
// in the same run, in turn with the operation: solid and hatched fills against memset, SRCCOPY, the masked sequence of the
// pick drawing and a COLORONCOLOR stretch against memcpy. The table at the end prints the
// ratios; docs/benchmarks.md keeps one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/InTurn.h"
#include "platform/raster/gdi_host.h"
#include "render/GdiOwners.h"

namespace {

using tintrail::gdi::ScreenDC;

struct Size {
  int w;
  int h;
};
const Size kSizes[] = {{320, 240}, {1000, 60}, {4000, 100}};

// Memory surfaces holding a colour or a monochrome bitmap of their own.
tintrail::render::BitmapSurface Colour(int w, int h) {
  return tintrail::render::BitmapSurface::Compatible(ScreenDC(), w, h);
}
tintrail::render::BitmapSurface Mono(int w, int h) {
  return tintrail::render::BitmapSurface::Monochrome(ScreenDC(), w, h);
}

size_t Bytes(const benchmark::State& state) {
  return static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(1)) * 4;
}

// The baselines: memset and memcpy of as many bytes as the operation's surface holds.
class Baseline {
 public:
  explicit Baseline(size_t bytes) : m_from(bytes / 4, 7), m_to(bytes / 4) {}
  void Memset() { std::memset(m_to.data(), 0x5A, m_to.size() * 4); }
  void Memcpy() { std::memcpy(m_to.data(), m_from.data(), m_to.size() * 4); }

 private:
  std::vector<uint32_t> m_from;
  std::vector<uint32_t> m_to;
};

enum class Kind { Memset, Memcpy };

// The operation against memset or memcpy of as many bytes as its surface holds.
template <class Op>
void Measure(benchmark::State& state, Kind kind, Op&& op) {
  Baseline baseline(Bytes(state));
  if (kind == Kind::Memset) {
    tintrail::bench::Measure(state, op, [&] { baseline.Memset(); });
  } else {
    tintrail::bench::Measure(state, op, [&] { baseline.Memcpy(); });
  }
}

void Fill(benchmark::State& state, const LOGBRUSH& lb) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const auto s = Colour(w, h);
  const tintrail::render::GdiObject<HBRUSH> brush(CreateBrushIndirect(&lb));
  const RECT rc{0, 0, w, h};
  Measure(state, Kind::Memset, [&] { FillRect(s.dc(), &rc, brush.get()); });
}

void BM_FillSolid(benchmark::State& state) { Fill(state, LOGBRUSH{BS_SOLID, RGB(1, 2, 3), 0}); }
void BM_FillHatched(benchmark::State& state) {
  Fill(state, LOGBRUSH{BS_HATCHED, RGB(1, 2, 3), HS_DIAGCROSS});
}

void BM_BitBltCopy(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const auto from = Colour(w, h);
  const auto to = Colour(w, h);
  Measure(state, Kind::Memcpy, [&] { BitBlt(to.dc(), 0, 0, w, h, from.dc(), 0, 0, SRCCOPY); });
}

// The pick drawing's transfers: mask from the image, its inverse, the image blackened where
// transparent, the colour mask, then AND and OR into the target.
void BM_MaskedSequence(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const auto target = Colour(w, h);
  const auto image = Colour(w, h);
  const auto m = Mono(w, h);
  const auto n = Mono(w, h);
  const auto c = Colour(w, h);
  Measure(state, Kind::Memcpy, [&] {
    SetBkColor(image.dc(), RGB(0, 0, 255));
    BitBlt(m.dc(), 0, 0, w, h, image.dc(), 0, 0, SRCCOPY);
    BitBlt(n.dc(), 0, 0, w, h, m.dc(), 0, 0, NOTSRCCOPY);
    SetBkColor(image.dc(), RGB(255, 255, 255));
    BitBlt(image.dc(), 0, 0, w, h, n.dc(), 0, 0, SRCAND);
    BitBlt(c.dc(), 0, 0, w, h, m.dc(), 0, 0, SRCCOPY);
    BitBlt(target.dc(), 0, 0, w, h, c.dc(), 0, 0, SRCAND);
    BitBlt(target.dc(), 0, 0, w, h, image.dc(), 0, 0, SRCPAINT);
  });
}

// An enlarging stretch from two thirds of the size, as a zoomed picture is drawn.
void BM_StretchBlt(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const auto from = Colour(w * 2 / 3, h * 2 / 3);
  const auto to = Colour(w, h);
  SetStretchBltMode(to.dc(), COLORONCOLOR);
  Measure(state, Kind::Memcpy, [&] {
    StretchBlt(to.dc(), 0, 0, w, h, from.dc(), 0, 0, w * 2 / 3, h * 2 / 3, SRCCOPY);
  });
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const Size& s : kSizes) b->Args({s.w, s.h});
}

BENCHMARK(BM_FillSolid)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_FillHatched)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_BitBltCopy)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_MaskedSequence)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_StretchBlt)->Apply(Sizes)->UseManualTime();

// Prints as usual and keeps every repetition's ratio; the table shows their median.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto ratio = run.counters.find("ratio");
      if (run.run_type == Run::RT_Iteration && ratio != run.counters.end())
        ratios[run.run_name.str()].push_back(ratio->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, std::vector<double>> ratios;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void PrintRatios(const std::map<std::string, std::vector<double>>& ratios) {
  struct Row {
    const char* op;
    const char* baseline;
  };
  const Row rows[] = {{"FillSolid", "memset"},  {"FillHatched", "memset"},
                      {"BitBltCopy", "memcpy"}, {"MaskedSequence", "memcpy"},
                      {"StretchBlt", "memcpy"}};
  std::printf("\n| operation | baseline | 320x240 | 1000x60 | 4000x100 |\n|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    std::printf("| %s | %s |", row.op, row.baseline);
    for (const Size& s : kSizes) {
      std::string name = "BM_";
      name += row.op;
      for (const int v : {s.w, s.h}) {
        name += '/';
        name += std::to_string(v);
      }
      name += "/manual_time";
      const auto it = ratios.find(name);
      if (it == ratios.end() || it->second.empty()) {
        std::printf(" - |");
      } else {
        std::printf(" %.2fx |", Median(it->second));
      }
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter.ratios);
  benchmark::Shutdown();
  return 0;
}
