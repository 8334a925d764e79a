// Opening a large form in the designer, as a ratio to a baseline measured in the same run:
//   - the designer window showing a form of N controls (each a hosted control read from its
//     bag, hooked and shown), against making and showing N plain widgets on a scrolled form.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QScrollArea>
#include <QWidget>

#include "apps/designer/DesignerWindow.h"
#include "apps/designer/SampleForm.h"

namespace tintrail::qt {
namespace {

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
    QScrollArea scroll;
    scroll.resize(1000, 640);
    auto* form = new QWidget;
    scroll.setWidget(form);
    scroll.show();
    for (int i = 0; i < n; ++i) {
      auto* w = new QWidget(form);
      w->setGeometry((i % 100) * 330, (i / 100) * 80, 320, 70);
      w->show();
    }
    form->setMinimumSize(33000, n / 100 * 80 + 80);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void BM_OpenForm(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const io::Form form = LargeForm(n);
  for (auto _ : state) {
    DesignerWindow window;
    window.show();
    std::string error;
    if (!window.ShowForm(form, QString(), error)) state.SkipWithError(error.c_str());
    QApplication::processEvents();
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

}  // namespace
}  // namespace tintrail::qt

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
