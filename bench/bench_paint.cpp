// Paint speed as ratios to baselines measured in the same run:
//   a full paint of the default control     / one fill plus one copy of a surface of its size
//   the same without the line's 3-D frame   / the same baseline
//   a paint over a hatched background       / the same baseline
//   a drag step (move, value put, paint)    / one paint of the same control
//   CalcTicks, -100000..100000 by 1         / one value-to-pixel mapping per pixel of the line
// The table at the end prints each ratio; docs/benchmarks.md ("Paint") holds the measured one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model/Enums.h"
#include "control/Tintrail.h"
#include "geometry/AxisMap.h"
#include "host/RecordingHost.h"
#include "render/GdiOwners.h"

namespace tintrail {
namespace {

struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{320, 240}, {200, 40}, {1000, 60}, {4000, 100}};

// A control as a form shows it: initialised, its properties new, painted once.
struct Painted {
  Painted(int width, int height) : host(width, height) {
    control.Initialize();
    control.InitProperties();
    control.Paint();
  }
  ~Painted() { control.Terminate(); }
  RecordingHost host;
  Tintrail control{host};
};

void Baseline(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  RecordingHost host(w, h);
  const render::BitmapSurface surface = render::BitmapSurface::Compatible(host.WindowDC(), w, h);
  LOGBRUSH lb{BS_SOLID, RGB(212, 208, 200), 0};
  const render::GdiObject<HBRUSH> face(CreateBrushIndirect(&lb));
  const RECT rc{0, 0, w, h};
  for (auto _ : state) {
    FillRect(surface.dc(), &rc, face.get());
    BitBlt(host.WindowDC(), 0, 0, w, h, surface.dc(), 0, 0, SRCCOPY);
  }
}

void FullPaint(benchmark::State& state) {
  Painted p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) p.control.Paint();
}

// The same paint with the center line's 3-D frame off: shows what the frame's edge lines cost.
void FlatLinePaint(benchmark::State& state) {
  Painted p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  p.control.put_CenterLineFrameStyle(esNone);
  for (auto _ : state) p.control.Paint();
}

void HatchedPaint(benchmark::State& state) {
  Painted p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  p.control.put_BackgroundHatchMode(hmDIAGCROSS);
  for (auto _ : state) p.control.Paint();
}

// The pick is pressed, then dragged back and forth; every move changes the value.
void DragStep(benchmark::State& state) {
  Painted p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const RECT pick = p.control.State().m_rcPick;
  const float y = static_cast<float>((pick.top + pick.bottom) / 2);
  p.control.MouseDown(1, 0, static_cast<float>(pick.left + 2), y);
  bool right = false;
  for (auto _ : state) {
    right = !right;
    p.control.MouseMove(1, 0, right ? 150.0f : 60.0f, y);
    p.control.Paint();
  }
  p.control.MouseUp(1, 0, 60.0f, y);
}

// The tick loop's inputs on a line of range(0) pixels, pick 11 long.
geometry::AxisRange LineOf(int64_t pixels) {
  return geometry::CalcAxisRange(RECT{0, 0, static_cast<LONG>(pixels) + 11, 4}, 11,
                                 geometry::Axis::X);
}

void CalcTicks(benchmark::State& state) {
  const geometry::AxisRange axis = LineOf(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(geometry::CalcTickPositions(axis, {-100000, 100000}, 1));
  }
}

void OneMappingPerPixel(benchmark::State& state) {
  const geometry::AxisRange axis = LineOf(state.range(0));
  for (auto _ : state) {
    std::vector<LONG> positions;
    for (LONG p = axis.posMin; p <= axis.posMax; ++p) {
      positions.push_back(geometry::ValueToPos(axis, {-100000, 100000}, p));
    }
    benchmark::DoNotOptimize(positions);
  }
}

void RegisterAll() {
  for (const Size s : kSizes) {
    benchmark::RegisterBenchmark("Baseline", Baseline)->Args({s.width, s.height});
    benchmark::RegisterBenchmark("FullPaint", FullPaint)->Args({s.width, s.height});
    benchmark::RegisterBenchmark("FlatLinePaint", FlatLinePaint)->Args({s.width, s.height});
  }
  benchmark::RegisterBenchmark("HatchedPaint", HatchedPaint)->Args({320, 240});
  benchmark::RegisterBenchmark("DragStep", DragStep)->Args({200, 40});
  for (const int pixels : {200, 2000, 20000}) {
    benchmark::RegisterBenchmark("OneMappingPerPixel", OneMappingPerPixel)->Arg(pixels);
    benchmark::RegisterBenchmark("CalcTicks", CalcTicks)->Arg(pixels);
  }
}

// Keeps the CPU time per iteration of every run by its name ("FullPaint/320/240"); CPU time
// holds steadier than wall time on a machine that is busy with other work.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // With repetitions, the median stands for the run.
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      times[r.run_name.str()] = r.GetAdjustedCPUTime();
    }
  }
  std::map<std::string, double> times;
};

void PrintRatio(const RatioReporter& r, const std::string& what, const std::string& base,
                const char* goal) {
  const auto a = r.times.find(what);
  const auto b = r.times.find(base);
  if (a == r.times.end() || b == r.times.end() || b->second <= 0) return;
  std::printf("%-24s / %-26s %7.2f   goal %s\n", what.c_str(), base.c_str(),
              a->second / b->second, goal);
}

}  // namespace
}  // namespace tintrail

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tintrail::RegisterAll();
  tintrail::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nratios\n");
  for (const auto& [size, goal] : std::vector<std::pair<std::string, const char*>>{
           {"320/240", "<= 1.5"}, {"200/40", "<= 3"}, {"1000/60", "-"}, {"4000/100", "<= 1.5"}}) {
    tintrail::PrintRatio(reporter, "FullPaint/" + size, "Baseline/" + size, goal);
    tintrail::PrintRatio(reporter, "FlatLinePaint/" + size, "Baseline/" + size, "-");
  }
  tintrail::PrintRatio(reporter, "HatchedPaint/320/240", "Baseline/320/240", "<= 2");
  tintrail::PrintRatio(reporter, "DragStep/200/40", "FullPaint/200/40", "<= 1.3");
  for (const char* px : {"200", "2000", "20000"}) {
    tintrail::PrintRatio(reporter, std::string("CalcTicks/") + px,
                         std::string("OneMappingPerPixel/") + px, "about constant");
  }
  benchmark::Shutdown();
  return 0;
}
