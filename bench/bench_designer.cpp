// Opening a large form in the designer, as a ratio to a baseline measured in the same run:
//   - the designer window showing a form of N controls (each a hosted control read from its
//     bag, hooked and shown), and closing it, against making and showing N plain widgets on a
//     scrolled form;
//   - on a form of N controls: select all, copy and paste (every name taken, so each pasted
//     control is renamed), and run mode entered and left;
//   - each of these at 10^5 controls as a ratio to the same at 10^4, which the designer keeps
//     within 12.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QScrollArea>
#include <QWidget>

#include "apps/designer/DesignerWindow.h"
#include "apps/designer/SampleForm.h"
#include "bench/RatioReporter.h"

namespace tintrail::qt {
namespace {

// The resident memory of this process in bytes.
double ResidentBytes() {
  long pages = 0;
  long resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A form of n copies of the sample's second control, laid out in rows.
io::Form LargeForm(int n) {
  const io::FormControl model = MakeSampleForm().controls.at(1);
  io::Form form;
  form.controls.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    io::FormControl entry = model;
    entry.name = "Tintrail" + std::to_string(i + 1);
    entry.left = (i % 100) * 330;
    entry.top = (i / 100) * 80;
    form.controls.push_back(std::move(entry));
  }
  return form;
}

void BM_BaselinePlainWidgets(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto scroll = std::make_unique<QScrollArea>();
    scroll->resize(1000, 640);
    auto* form = new QWidget;
    scroll->setWidget(form);
    scroll->show();
    QApplication::processEvents();
    state.ResumeTiming();
    // Hidden while its children are added, as the designer's form is (see FormCanvas::Load).
    form->hide();
    for (int i = 0; i < n; ++i) {
      auto* w = new QWidget(form);
      w->setGeometry((i % 100) * 330, (i / 100) * 80, 320, 70);
      w->show();
    }
    form->setMinimumSize(33000, n / 100 * 80 + 80);
    form->show();
    QApplication::processEvents();
    state.PauseTiming();
    scroll.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// Opening: the form read into the window and shown; closing: the window with its form gone.
void BM_OpenForm(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const io::Form form = LargeForm(n);
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<DesignerWindow>();
    window->show();
    QApplication::processEvents();
    const double before = ResidentBytes();
    state.ResumeTiming();
    std::string error;
    if (!window->ShowForm(form, QString(), error)) state.SkipWithError(error.c_str());
    QApplication::processEvents();
    state.PauseTiming();
    // What the form holds for each control: its widget, its control and its host.
    state.counters["bytes_per_control"] = (ResidentBytes() - before) / n;
    window.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_CloseForm(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const io::Form form = LargeForm(n);
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<DesignerWindow>();
    window->show();
    std::string error;
    if (!window->ShowForm(form, QString(), error)) state.SkipWithError(error.c_str());
    QApplication::processEvents();
    state.ResumeTiming();
    window.reset();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// A window showing the large form of n controls, with every event handled.
std::unique_ptr<DesignerWindow> ShownForm(benchmark::State& state, int n) {
  auto window = std::make_unique<DesignerWindow>();
  window->show();
  std::string error;
  if (!window->ShowForm(LargeForm(n), QString(), error)) state.SkipWithError(error.c_str());
  QApplication::processEvents();
  return window;
}

void BM_CopyPasteAll(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<DesignerWindow> window = ShownForm(state, n);
    state.ResumeTiming();
    window->Action("selectAll")->trigger();
    window->Action("copy")->trigger();
    window->Action("paste")->trigger();
    QApplication::processEvents();
    state.PauseTiming();
    if (window->Canvas().Controls().size() != static_cast<size_t>(2 * n))
      state.SkipWithError("the paste added the wrong number of controls");
    window.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

// Every other control selected, deleted, and the delete undone: controls leave and come back
// all through the form's order.
void BM_DeleteEveryOtherAndUndo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<DesignerWindow> window = ShownForm(state, n);
    std::vector<TintrailSlider*> half;
    for (size_t i = 0; i < window->Canvas().Controls().size(); i += 2)
      half.push_back(window->Canvas().Controls()[i]);
    window->Canvas().SetSelection(std::move(half));
    state.ResumeTiming();
    window->Action("delete")->trigger();
    QApplication::processEvents();
    window->Action("undo")->trigger();
    QApplication::processEvents();
    state.PauseTiming();
    if (window->Canvas().Controls().size() != static_cast<size_t>(n))
      state.SkipWithError("the undo did not bring every control back");
    window.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_RunModeInAndOut(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<DesignerWindow> window = ShownForm(state, n);
    state.ResumeTiming();
    window->SetRunMode(true);
    QApplication::processEvents();
    window->SetRunMode(false);
    QApplication::processEvents();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

constexpr int kSizes[] = {1000, 10000, 100000};

void Sizes(benchmark::internal::Benchmark* b) {
  for (int n : kSizes) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_BaselinePlainWidgets)->Apply(Sizes);
BENCHMARK(BM_OpenForm)->Apply(Sizes);
BENCHMARK(BM_CloseForm)->Apply(Sizes);
BENCHMARK(BM_CopyPasteAll)->Apply(Sizes);
BENCHMARK(BM_RunModeInAndOut)->Apply(Sizes);
BENCHMARK(BM_DeleteEveryOtherAndUndo)->Apply(Sizes);

std::string Name(const char* benchmark, int n) {
  // Through a buffer: GCC 12 warns wrongly (-Wrestrict) on a chain of string additions.
  char name[96];
  std::snprintf(name, sizeof name, "%s/%d/iterations:1", benchmark, n);
  return name;
}

// Each size's time as a ratio to the plain widgets of the same size, and the largest size's
// time as a ratio to the one ten times smaller.
std::vector<bench::RatioOf> Ratios() {
  std::vector<bench::RatioOf> ratios;
  for (int n : kSizes)
    for (const char* measured : {"BM_OpenForm", "BM_CloseForm"})
      ratios.push_back({Name(measured, n), Name("BM_BaselinePlainWidgets", n)});
  for (const char* measured :
       {"BM_OpenForm", "BM_CopyPasteAll", "BM_RunModeInAndOut", "BM_DeleteEveryOtherAndUndo"})
    ratios.push_back({Name(measured, kSizes[2]), Name(measured, kSizes[1])});
  return ratios;
}

}  // namespace
}  // namespace tintrail::qt

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  tintrail::bench::RatioReporter reporter(tintrail::qt::Ratios());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
