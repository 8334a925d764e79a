// Speed of the raster's inner loops as ratios to memset and memcpy of the same bytes, measured
// in the same run: solid and hatched fills against memset, SRCCOPY, the masked sequence of the
// pick drawing and a COLORONCOLOR stretch against memcpy. The table at the end prints the
// ratios; docs/benchmarks.md keeps one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/gdi_host.h"

namespace {

using tintrail::gdi::ScreenDC;

struct Size {
  int w;
  int h;
};
const Size kSizes[] = {{320, 240}, {1000, 60}, {4000, 100}};

// A memory surface with a colour bitmap, released in reverse order.
class Surface {
 public:
  Surface(int w, int h)
      : m_dc(CreateCompatibleDC(ScreenDC())),
        m_bitmap(CreateCompatibleBitmap(ScreenDC(), w, h)),
        m_old(SelectObject(m_dc, m_bitmap)) {}
  explicit Surface(HBITMAP mono) : m_dc(CreateCompatibleDC(nullptr)), m_bitmap(mono), m_old(SelectObject(m_dc, mono)) {}
  ~Surface() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  HDC dc() const { return m_dc; }

 private:
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_old;
};

size_t Bytes(const benchmark::State& state) {
  return static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(1)) * 4;
}

void BM_Memset(benchmark::State& state) {
  std::vector<uint32_t> buffer(Bytes(state) / 4);
  for (auto _ : state) {
    std::memset(buffer.data(), 0x5A, Bytes(state));
    benchmark::ClobberMemory();
  }
}

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint32_t> from(Bytes(state) / 4, 7);
  std::vector<uint32_t> to(Bytes(state) / 4);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), Bytes(state));
    benchmark::ClobberMemory();
  }
}

void Fill(benchmark::State& state, const LOGBRUSH& lb) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surface s(w, h);
  HBRUSH brush = CreateBrushIndirect(&lb);
  const RECT rc{0, 0, w, h};
  for (auto _ : state) {
    FillRect(s.dc(), &rc, brush);
    benchmark::ClobberMemory();
  }
  DeleteObject(brush);
}

void BM_FillSolid(benchmark::State& state) { Fill(state, LOGBRUSH{BS_SOLID, RGB(1, 2, 3), 0}); }
void BM_FillHatched(benchmark::State& state) {
  Fill(state, LOGBRUSH{BS_HATCHED, RGB(1, 2, 3), HS_DIAGCROSS});
}

void BM_BitBltCopy(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surface from(w, h);
  Surface to(w, h);
  for (auto _ : state) {
    BitBlt(to.dc(), 0, 0, w, h, from.dc(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
}

// The pick drawing's transfers: mask from the image, its inverse, the image blackened where
// transparent, the colour mask, then AND and OR into the target.
void BM_MaskedSequence(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surface target(w, h);
  Surface image(w, h);
  Surface m(CreateBitmap(w, h, 1, 1, nullptr));
  Surface n(CreateBitmap(w, h, 1, 1, nullptr));
  Surface c(w, h);
  for (auto _ : state) {
    SetBkColor(image.dc(), RGB(0, 0, 255));
    BitBlt(m.dc(), 0, 0, w, h, image.dc(), 0, 0, SRCCOPY);
    BitBlt(n.dc(), 0, 0, w, h, m.dc(), 0, 0, NOTSRCCOPY);
    SetBkColor(image.dc(), RGB(255, 255, 255));
    BitBlt(image.dc(), 0, 0, w, h, n.dc(), 0, 0, SRCAND);
    BitBlt(c.dc(), 0, 0, w, h, m.dc(), 0, 0, SRCCOPY);
    BitBlt(target.dc(), 0, 0, w, h, c.dc(), 0, 0, SRCAND);
    BitBlt(target.dc(), 0, 0, w, h, image.dc(), 0, 0, SRCPAINT);
    benchmark::ClobberMemory();
  }
}

// An enlarging stretch from two thirds of the size, as a zoomed picture is drawn.
void BM_StretchBlt(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  Surface from(w * 2 / 3, h * 2 / 3);
  Surface to(w, h);
  SetStretchBltMode(to.dc(), COLORONCOLOR);
  for (auto _ : state) {
    StretchBlt(to.dc(), 0, 0, w, h, from.dc(), 0, 0, w * 2 / 3, h * 2 / 3, SRCCOPY);
    benchmark::ClobberMemory();
  }
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const Size& s : kSizes) b->Args({s.w, s.h});
}

BENCHMARK(BM_Memset)->Apply(Sizes);
BENCHMARK(BM_Memcpy)->Apply(Sizes);
BENCHMARK(BM_FillSolid)->Apply(Sizes);
BENCHMARK(BM_FillHatched)->Apply(Sizes);
BENCHMARK(BM_BitBltCopy)->Apply(Sizes);
BENCHMARK(BM_MaskedSequence)->Apply(Sizes);
BENCHMARK(BM_StretchBlt)->Apply(Sizes);

// Prints as usual and keeps each benchmark's fastest repetition for the ratio table: the
// fastest is the least disturbed by other work on the machine.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const auto [it, fresh] = times.emplace(run.benchmark_name(), run.GetAdjustedRealTime());
      if (!fresh && run.GetAdjustedRealTime() < it->second) it->second = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

void PrintRatios(const std::map<std::string, double>& times) {
  struct Row {
    const char* op;
    const char* baseline;
  };
  const Row rows[] = {{"BM_FillSolid", "BM_Memset"},   {"BM_FillHatched", "BM_Memset"},
                      {"BM_BitBltCopy", "BM_Memcpy"},  {"BM_MaskedSequence", "BM_Memcpy"},
                      {"BM_StretchBlt", "BM_Memcpy"}};
  std::printf("\n| operation | baseline | 320x240 | 1000x60 | 4000x100 |\n|---|---|---|---|---|\n");
  for (const Row& row : rows) {
    std::printf("| %s | %s |", row.op + 3, row.baseline + 3);
    for (const Size& s : kSizes) {
      std::string args = "/";
      args += std::to_string(s.w);
      args += "/";
      args += std::to_string(s.h);
      const auto op = times.find(std::string(row.op) + args);
      const auto base = times.find(std::string(row.baseline) + args);
      if (op == times.end() || base == times.end() || base->second <= 0) {
        std::printf(" - |");
      } else {
        std::printf(" %.2fx |", op->second / base->second);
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
  PrintRatios(reporter.times);
  benchmark::Shutdown();
  return 0;
}
