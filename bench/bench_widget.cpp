// The Qt widget's whole repaint as an application sees it. A repaint is QWidget::render into a
// kept QImage of the widget's size at device-pixel ratio 1; the TintrailSlider is shown as a
// running form shows it: the default control with FrameStyle sunken, Value 50 and the focus.
// Every figure is a ratio to a baseline timed in the same iteration, in turn with it:
//   WidgetRepaint  / a repaint of a QSlider of the same size and orientation, Value 50 of 0..100
//   WidgetOverPaint / the control's own paint (Tintrail::Paint into its window)
//   ChangedRepaint / the QSlider's repaint: the repaint after a change, the control's window
//                    invalidated first, so that the control paints again before it is shown
// and Kept is what a shown and painted TintrailSlider keeps on the heap beyond what a QSlider of
// its size keeps there, in surfaces of its size (W x H x 4 bytes) and in KiB beyond one surface.
// Run with QT_QPA_PLATFORM=offscreen where there is no display (the program sets it when unset).
// docs/benchmarks.md ("Qt widget") keeps the measured figures.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QSlider>

#include "OrvoTintrail/TintrailSlider.h"
#include "apps/qt/SliderAccess.h"
#include "bench/InTurn.h"
#include "bench/Repetitions.h"
#include "bench/Sizes.h"
#include "control/Tintrail.h"

namespace tintrail::qt {
namespace {

using bench::kSizes;
using bench::Size;

QSize ToQSize(Size s) { return QSize(s.width, s.height); }

// Shows a top-level widget and lets it take its first paints.
void Show(QWidget& widget, Size size) {
  widget.resize(ToQSize(size));
  widget.show();
  QApplication::processEvents();
}

// A TintrailSlider as a running form shows it, with the focus.
struct SliderScene {
  explicit SliderScene(Size size) : image(ToQSize(size), QImage::Format_ARGB32_Premultiplied) {
    widget.setFrameStyle(TintrailSlider::esSunken);
    widget.setValue(50);
    Show(widget, size);
    widget.activateWindow();
    widget.setFocus();
    QApplication::processEvents();
  }
  void Repaint() { widget.render(&image); }
  TintrailSlider widget;
  QImage image;
};

// The QSlider beside it: horizontal, or vertical when it is taller than wide.
struct QSliderScene {
  explicit QSliderScene(Size size)
      : widget(size.height > size.width ? Qt::Vertical : Qt::Horizontal),
        image(ToQSize(size), QImage::Format_ARGB32_Premultiplied) {
    widget.setRange(0, 100);
    widget.setValue(50);
    Show(widget, size);
  }
  void Repaint() { widget.render(&image); }
  QSlider widget;
  QImage image;
};

Size SizeOf(const benchmark::State& state) {
  return Size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void WidgetRepaint(benchmark::State& state) {
  QSliderScene base(SizeOf(state));
  SliderScene scene(SizeOf(state));
  if (!scene.widget.hasFocus()) state.SkipWithError("the widget did not take the focus");
  bench::Measure(state, [&] { scene.Repaint(); }, [&] { base.Repaint(); });
}

void WidgetOverPaint(benchmark::State& state) {
  SliderScene scene(SizeOf(state));
  Tintrail& control = ControlOf(scene.widget);
  bench::Measure(state, [&] { scene.Repaint(); }, [&] { control.Paint(); });
}

// Bytes in use on the heap, mapped blocks included.
double HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// The heap's growth, per scene, from making, showing and painting kScenes scenes beside a first
// of their size. The raster keeps a few freed pixel blocks for the next paints of any control;
// over several scenes that store's part in the figure shrinks to what one scene adds to it.
constexpr int kScenes = 8;
template <class Scene>
double KeptBy(Size size) {
  Scene first(size);
  first.Repaint();
  const double before = HeapBytes();
  std::vector<std::unique_ptr<Scene>> scenes;
  for (int i = 0; i < kScenes; ++i) {
    scenes.push_back(std::make_unique<Scene>(size));
    scenes.back()->Repaint();
  }
  return (HeapBytes() - before) / kScenes;
}

void Kept(benchmark::State& state) {
  const Size size = SizeOf(state);
  const double surface = 4.0 * size.width * size.height;
  double kept = 0;
  for (auto _ : state) {
    // Each scene's image and its window's backing store are Qt's: counted on both sides.
    kept = KeptBy<SliderScene>(size) - KeptBy<QSliderScene>(size);
  }
  state.counters["surfaces"] = kept / surface;
  state.counters["KiB_beyond_one"] = (kept - surface) / 1024;
}

// The repaint after a change: the control paints its whole window again before it is shown.
void ChangedRepaint(benchmark::State& state) {
  QSliderScene base(SizeOf(state));
  SliderScene scene(SizeOf(state));
  const HWND window = HostOf(scene.widget).Window();
  bench::Measure(
      state, [&] { scene.Repaint(); }, [&] { base.Repaint(); },
      [&] { InvalidateRect(window, nullptr, FALSE); });
}

struct Timed {
  const char* name;
  void (*run)(benchmark::State&);
};
constexpr Timed kTimed[] = {{"WidgetRepaint", WidgetRepaint},
                            {"WidgetOverPaint", WidgetOverPaint},
                            {"ChangedRepaint", ChangedRepaint}};

void RegisterAll() {
  for (const Size s : kSizes) {
    for (const Timed& t : kTimed)
      benchmark::RegisterBenchmark(t.name, t.run)->Args({s.width, s.height})->UseManualTime();
    benchmark::RegisterBenchmark("Kept", Kept)->Args({s.width, s.height})->Iterations(3);
  }
}

const char* RepaintGoal(Size s) {
  if (s.width == 320) return "<= 1.15";
  if (s.width == 200 || s.width == 1000) return "<= 1.0";
  return "-";
}

// A median and its spread, as "1.02 (0.98 to 1.10)"; "-" when the run is missing.
std::string Cell(const bench::RepetitionReporter& r, const std::string& key) {
  bench::Spread spread;
  if (!r.SpreadOf(key, spread)) return "-";
  char cell[64];
  std::snprintf(cell, sizeof cell, "%.2f (%.2f to %.2f)", spread.median, spread.low, spread.high);
  return cell;
}

void PrintTable(const bench::RepetitionReporter& r) {
  std::printf("\n| size | repaint / QSlider | repaint / control's paint | repaint after a change / "
              "QSlider | kept surfaces | KiB beyond one | goals |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const Size s : kSizes) {
    char args[32];
    std::snprintf(args, sizeof args, "/%d/%d", s.width, s.height);
    const std::string kept = std::string("Kept") + args;
    bench::Spread surfaces, beyond;
    r.SpreadOf(kept + ":surfaces", surfaces);
    r.SpreadOf(kept + ":KiB_beyond_one", beyond);
    std::printf("| %d x %d | %s | %s | %s | %.2f | %.0f | %s, <= 1.5, <= 1 surface + 32 KiB |\n",
                s.width, s.height, Cell(r, std::string("WidgetRepaint") + args + ":ratio").c_str(),
                Cell(r, std::string("WidgetOverPaint") + args + ":ratio").c_str(),
                Cell(r, std::string("ChangedRepaint") + args + ":ratio").c_str(), surfaces.median,
                beyond.median, RepaintGoal(s));
  }
}

}  // namespace
}  // namespace tintrail::qt

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  benchmark::Initialize(&argc, argv);
  tintrail::qt::RegisterAll();
  tintrail::bench::RepetitionReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  tintrail::qt::PrintTable(reporter);
  benchmark::Shutdown();
  return 0;
}
