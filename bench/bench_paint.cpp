// Paint speed of the control as a running form shows it: the default control with a sunken
// frame, in user mode with the focus (so the focus rectangle is drawn), Value 50, on a solid
// and on a hatched background. Every figure is a ratio to a baseline timed in the same
// iteration, in turn with the measured operation:
//   a paint          / its bound: one fill of a surface of its size plus one copy of it
//   a drag step      / one paint of the same control (the move changes Value, then repaints)
//   CalcTicks, -100000..100000 by 1 / one value-to-pixel mapping per pixel of the line
// The table at the end prints, per row, the median ratio over the repetitions and its spread;
// docs/benchmarks.md ("Paint") keeps the measured figures.
//
// With --instructions=paint|hatched|bound|drag --size=W,H --count=N the program runs no
// benchmark: it sets one scene up and then performs the operation N times, for
// scripts/bench-instructions.sh to count under callgrind.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/InTurn.h"
#include "bench/Repetitions.h"
#include "bench/Sizes.h"
#include "control/Tintrail.h"
#include "geometry/AxisMap.h"
#include "host/RecordingHost.h"
#include "model/Enums.h"
#include "render/GdiOwners.h"

namespace tintrail {
namespace {

using bench::kSizes;
using bench::Size;
constexpr Size kDragSize{200, 40};

enum class Background { Solid, Hatched };

// The control as it stands in a running form, painted once so that its layout is made.
struct Scene {
  Scene(Size size, Background background) : host(size.width, size.height) {
    control.Initialize();
    control.InitProperties();
    control.put_FrameStyle(esSunken);
    control.put_Value(50);
    if (background == Background::Hatched) control.put_BackgroundHatchMode(hmDIAGCROSS);
    control.GotFocus();
    control.Paint();
  }
  ~Scene() { control.Terminate(); }
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  RecordingHost host;
  Tintrail control{host};
};

// The bound of a paint: one fill of a surface of the client's size with the face colour, and
// one copy of it to the window.
class Bound {
 public:
  explicit Bound(RecordingHost& host, Size size)
      : m_window(host.WindowDC()),
        m_size(size),
        m_surface(render::BitmapSurface::Compatible(m_window, size.width, size.height)),
        m_face(MakeFace()) {}
  void Run() {
    const RECT rc{0, 0, m_size.width, m_size.height};
    FillRect(m_surface.dc(), &rc, m_face.get());
    BitBlt(m_window, 0, 0, m_size.width, m_size.height, m_surface.dc(), 0, 0, SRCCOPY);
  }

 private:
  static HBRUSH MakeFace() {
    const LOGBRUSH lb{BS_SOLID, GetSysColor(COLOR_BTNFACE), 0};
    return CreateBrushIndirect(&lb);
  }
  HDC m_window;
  Size m_size;
  render::BitmapSurface m_surface;
  render::GdiObject<HBRUSH> m_face;
};

// Drags the pick back and forth between two places; every step changes Value and repaints.
class Drag {
 public:
  explicit Drag(Tintrail& control) : m_control(control) {
    const RECT pick = control.State().m_rcPick;
    m_y = static_cast<float>((pick.top + pick.bottom) / 2);
    m_control.MouseDown(1, 0, static_cast<float>(pick.left + 2), m_y);
  }
  ~Drag() { m_control.MouseUp(1, 0, 60.0f, m_y); }
  Drag(const Drag&) = delete;
  Drag& operator=(const Drag&) = delete;
  void Step() {
    m_right = !m_right;
    m_control.MouseMove(1, 0, m_right ? 150.0f : 60.0f, m_y);
    m_control.Paint();
  }

 private:
  Tintrail& m_control;
  float m_y = 0;
  bool m_right = false;
};

using bench::Measure;

Size SizeOf(const benchmark::State& state) {
  return Size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void PaintAgainstBound(benchmark::State& state, Background background) {
  Scene scene(SizeOf(state), background);
  Bound bound(scene.host, SizeOf(state));
  Measure(state, [&] { scene.control.Paint(); }, [&] { bound.Run(); });
}

void SolidPaint(benchmark::State& state) { PaintAgainstBound(state, Background::Solid); }
void HatchedPaint(benchmark::State& state) { PaintAgainstBound(state, Background::Hatched); }

void DragStep(benchmark::State& state) {
  Scene scene(SizeOf(state), Background::Solid);
  Drag drag(scene.control);
  // The recording host keeps a line for every Change, notification and hint placement; they
  // are dropped between the timed steps, so that a long run does not time a growing log.
  Measure(state, [&] { drag.Step(); }, [&] { scene.control.Paint(); },
          [&] { scene.host.ClearRecords(); });
}

// The tick loop's inputs on a line of range(0) pixels, pick 11 long.
geometry::AxisRange LineOf(int64_t pixels) {
  return geometry::CalcAxisRange(RECT{0, 0, static_cast<LONG>(pixels) + 11, 4}, 11,
                                 geometry::Axis::X);
}

void CalcTicks(benchmark::State& state) {
  const geometry::AxisRange axis = LineOf(state.range(0));
  const auto mapping = [&] {
    std::vector<LONG> positions;
    for (LONG p = axis.posMin; p <= axis.posMax; ++p) {
      positions.push_back(geometry::ValueToPos(axis, {-100000, 100000}, p));
    }
    benchmark::DoNotOptimize(positions);
  };
  Measure(state,
          [&] {
            benchmark::DoNotOptimize(geometry::CalcTickPositions(axis, {-100000, 100000}, 1));
          },
          mapping);
}

constexpr int kTickLines[] = {200, 2000, 20000};

void RegisterAll() {
  for (const Size s : kSizes) {
    benchmark::RegisterBenchmark("SolidPaint", SolidPaint)
        ->Args({s.width, s.height})
        ->UseManualTime();
    benchmark::RegisterBenchmark("HatchedPaint", HatchedPaint)
        ->Args({s.width, s.height})
        ->UseManualTime();
  }
  benchmark::RegisterBenchmark("DragStep", DragStep)
      ->Args({kDragSize.width, kDragSize.height})
      ->UseManualTime();
  for (const int pixels : kTickLines)
    benchmark::RegisterBenchmark("CalcTicks", CalcTicks)->Arg(pixels)->UseManualTime();
}

std::string NameOf(const char* what, std::initializer_list<int> args) {
  std::string name = what;
  for (const int v : args) {
    name += '/';
    name += std::to_string(v);
  }
  return name;
}

// One row: the median ratio over the repetitions, the lowest and the highest.
void PrintRow(const bench::RepetitionReporter& r, const std::string& name, const char* baseline,
              const char* goal) {
  bench::Spread ratio;
  if (!r.SpreadOf(name + ":ratio", ratio)) return;
  std::printf("| %-22s | %-21s | %5.2f | %5.2f to %5.2f | %zu | %s |\n", name.c_str(), baseline,
              ratio.median, ratio.low, ratio.high, ratio.count, goal);
}

const char* PaintGoal(Size s) {
  if (s.width == 320 || s.width == 4000) return "<= 1.25";
  if (s.width == 1000) return "<= 1.4";
  if (s.width == 200) return "<= 2.5";
  return "<= 1.4";
}

void PrintTable(const bench::RepetitionReporter& r) {
  std::printf("\n| measured | baseline | median | spread | repetitions | goal |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const Size s : kSizes) {
    PrintRow(r, NameOf("SolidPaint", {s.width, s.height}), "fill + copy", PaintGoal(s));
    PrintRow(r, NameOf("HatchedPaint", {s.width, s.height}), "fill + copy",
             "solid + 0.15");
  }
  PrintRow(r, NameOf("DragStep", {kDragSize.width, kDragSize.height}), "one paint", "<= 1.1");
  for (const int pixels : kTickLines)
    PrintRow(r, NameOf("CalcTicks", {pixels}), "one mapping per pixel", "about constant");
}

// --instructions=paint|hatched|bound|drag --size=W,H --count=N: one scene, N operations.
struct CountMode {
  std::string what;
  Size size{200, 40};
  int count = 0;
};

bool ParseCountMode(int argc, char** argv, CountMode& mode) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strncmp(a, "--instructions=", 15) == 0) mode.what = a + 15;
    if (std::strncmp(a, "--size=", 7) == 0)
      std::sscanf(a + 7, "%d,%d", &mode.size.width, &mode.size.height);
    if (std::strncmp(a, "--count=", 8) == 0) mode.count = std::atoi(a + 8);
  }
  return !mode.what.empty();
}

int RunCountMode(const CountMode& mode) {
  const Background background =
      mode.what == "hatched" ? Background::Hatched : Background::Solid;
  Scene scene(mode.size, background);
  if (mode.what == "paint" || mode.what == "hatched") {
    for (int i = 0; i < mode.count; ++i) scene.control.Paint();
  } else if (mode.what == "bound") {
    Bound bound(scene.host, mode.size);
    for (int i = 0; i < mode.count; ++i) bound.Run();
  } else if (mode.what == "drag") {
    // As in the timed run, the host's log is dropped after every step.
    Drag drag(scene.control);
    for (int i = 0; i < mode.count; ++i) {
      drag.Step();
      scene.host.ClearRecords();
    }
  } else {
    std::fprintf(stderr, "unknown --instructions=%s\n", mode.what.c_str());
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace tintrail

int main(int argc, char** argv) {
  tintrail::CountMode mode;
  if (tintrail::ParseCountMode(argc, argv, mode)) return tintrail::RunCountMode(mode);
  benchmark::Initialize(&argc, argv);
  tintrail::RegisterAll();
  tintrail::bench::RepetitionReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tintrail::PrintTable(reporter);
  benchmark::Shutdown();
  return 0;
}
