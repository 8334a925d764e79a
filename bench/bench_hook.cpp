// The cost of the window hook and of one key press, as ratios to baselines measured in the
// same run:
//   - WindowProc relaying a message that ten controls hear, against a direct call of the
//     previous procedure;
//   - a key press that moves the value, with the repaint it asks for, against one fill plus
//     one copy of a surface of the control's size (the paint baseline);
//   - hooking and unhooking one window while 10000 others are hooked, against the same while
//     10 others are: the ratio stays near 1 when the cost does not grow with their number.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "control/Tintrail.h"
#include "hook/mduAPI.h"
#include "host/RecordingHost.h"
#include "platform/window/window_host.h"
#include "render/GdiOwners.h"
#include "render/mduComFunction.h"

namespace tintrail {
namespace {

LRESULT CALLBACK Previous(HWND, UINT uMsg, WPARAM wParam, LPARAM) {
  return static_cast<LRESULT>(uMsg + wParam);
}

void BM_DirectPreviousProcedure(benchmark::State& state) {
  WNDPROC proc = &Previous;
  benchmark::DoNotOptimize(proc);
  HWND hWnd = nullptr;
  for (auto _ : state) benchmark::DoNotOptimize(CallWindowProcA(proc, hWnd, WM_MOUSEHOVER, 1, 0));
}
BENCHMARK(BM_DirectPreviousProcedure);

// Ten controls on one thread, each connected to the shared relay; the message is for an
// eleventh hooked window, so every control hears the event and lets it pass.
void BM_HookRelayToTenControls(benchmark::State& state) {
  std::vector<std::unique_ptr<RecordingHost>> hosts;
  std::vector<std::unique_ptr<Tintrail>> controls;
  for (int i = 0; i < 10; ++i) {
    hosts.push_back(std::make_unique<RecordingHost>(200, 40));
    controls.push_back(std::make_unique<Tintrail>(*hosts.back()));
    controls.back()->Initialize();
  }
  HWND hWnd = win::CreateHostWindow(nullptr, RECT{0, 0, 10, 10}, &Previous);
  mduAPI::HookWindow(hWnd);
  for (auto _ : state)
    benchmark::DoNotOptimize(mduAPI::WindowProc(hWnd, WM_MOUSEHOVER, 1, 0));
  mduAPI::UnhookWindow(hWnd);
  win::DestroyHostWindow(hWnd);
  for (auto& c : controls) c->Terminate();
}
BENCHMARK(BM_HookRelayToTenControls);

void BM_PaintBaselineFillAndCopy(benchmark::State& state) {
  const auto memory = render::BitmapSurface::Compatible(GetDC(nullptr), 200, 40);
  HWND hWnd = win::CreateHostWindow(nullptr, RECT{0, 0, 200, 40}, nullptr);
  HDC target = GetDC(hWnd);
  const render::GdiObject<HBRUSH> brush(mduComFunction::MakeBrush(RGB(212, 208, 200), BS_SOLID, 0));
  const RECT rc{0, 0, 200, 40};
  for (auto _ : state) {
    FillRect(memory.dc(), &rc, brush.get());
    BitBlt(target, 0, 0, 200, 40, memory.dc(), 0, 0, SRCCOPY);
  }
  win::DestroyHostWindow(hWnd);
}
BENCHMARK(BM_PaintBaselineFillAndCopy);

// Right and Left in turn, so every press moves the value and asks for a repaint.
void BM_KeyPressWithRepaint(benchmark::State& state) {
  RecordingHost host(200, 40);
  Tintrail t(host);
  t.Initialize();
  t.InitProperties();
  t.Paint();
  bool right = true;
  for (auto _ : state) {
    t.KeyDown(right ? VK_RIGHT : VK_LEFT, 0);
    right = !right;
    if (win::IsInvalid(host.Window())) {
      t.Paint();
      win::Validate(host.Window());
    }
    host.ClearRecords();
  }
  t.Terminate();
}
BENCHMARK(BM_KeyPressWithRepaint);

// Hooks and unhooks one window while state.range(0) other windows are hooked.
void BM_HookAndUnhookAmong(benchmark::State& state) {
  std::vector<HWND> others;
  for (int64_t i = 0; i < state.range(0); ++i) {
    others.push_back(win::CreateHostWindow(nullptr, RECT{0, 0, 10, 10}, &Previous));
    mduAPI::HookWindow(others.back());
  }
  HWND hWnd = win::CreateHostWindow(nullptr, RECT{0, 0, 10, 10}, &Previous);
  for (auto _ : state) {
    mduAPI::HookWindow(hWnd);
    mduAPI::UnhookWindow(hWnd);
  }
  win::DestroyHostWindow(hWnd);
  for (HWND other : others) {
    mduAPI::UnhookWindow(other);
    win::DestroyHostWindow(other);
  }
}
BENCHMARK(BM_HookAndUnhookAmong)->Arg(10)->Arg(10000);

// Each measurement with its baseline.
std::vector<bench::RatioOf> Ratios() {
  return {{"BM_HookRelayToTenControls", "BM_DirectPreviousProcedure"},
          {"BM_KeyPressWithRepaint", "BM_PaintBaselineFillAndCopy"},
          {"BM_HookAndUnhookAmong/10000", "BM_HookAndUnhookAmong/10"}};
}

}  // namespace
}  // namespace tintrail

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tintrail::bench::RatioReporter reporter(tintrail::Ratios());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
