// Streams of window messages with clock advances, sent through the control window's procedure
// (the hook and the relay) and mixed with the container's notifications, against one or two
// controls. After every message the value stays within Min..Max, and a paint deletes all it
// creates.
#include "control/Tintrail.h"
#include "fuzz/FuzzEdges.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"
#include "platform/window/window_host.h"

namespace {

using namespace tintrail;

// Drives two sliders through a random sequence of window messages, clock jumps, pointer and key
// calls, scroll bar changes, value puts and paints. The entry point builds both and sets up the
// first, then Step performs one action on either of them and checks the value range. A broken rule
// goes through Trap, which stops the process so that the fuzzer keeps the input.
constexpr UINT kMessages[] = {WM_MOUSEWHEEL, WM_MOUSEHOVER, WM_MOUSELEAVE, WM_SETFOCUS,
                              WM_KILLFOCUS,  WM_ACTIVATE,   WM_HSCROLL,    WM_VSCROLL,
                              WM_LBUTTONDOWN};

// Members are destroyed in reverse order, so the host must stay declared before the control that
// refers to it.
struct Slider {
  Slider(double w, double h) : host(w, h), control(host) {
    control.Initialize();
    control.InitProperties();
  }
  // Runs before the members are destroyed, so Terminate still finds the host's window.
  ~Slider() { control.Terminate(); }
  RecordingHost host;
  Tintrail control;
};

// A trap, unlike assert, also stops a build that defines NDEBUG.
void Trap(bool fault) {
  if (fault) __builtin_trap();
}

// Consumes bytes in a fixed pattern per action, so adding or reordering cases changes what a saved
// input does.
void Step(FuzzedDataProvider& in, Slider& s) {
  HWND window = s.host.Window();
  switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
    case 1:
    case 2: {
      const UINT msg = in.ConsumeBool() ? kMessages[in.ConsumeIntegralInRange<size_t>(
                                              0, std::size(kMessages) - 1)]
                                        : in.ConsumeIntegralInRange<UINT>(0, 0x400);
      // The parameters are drawn without regard to the message, so handlers meet values that no
      // real window would send.
      SendMessageA(window, msg, static_cast<WPARAM>(fuzz::EdgeInteger(in)),
                   static_cast<LPARAM>(fuzz::EdgeInteger(in)));
      break;
    }
    case 3: win::AdvanceClock(in.ConsumeIntegralInRange<uint32_t>(0, 2000)); break;
    case 4: {
      const auto x = static_cast<float>(in.ConsumeIntegralInRange(-50, 250));
      const auto y = static_cast<float>(in.ConsumeIntegralInRange(-50, 100));
      // The pointer is moved to the same point first, so code that asks for its position agrees
      // with the coordinates passed in. Points may lie outside the client, such as x = -50.
      win::SetPointerPos(static_cast<LONG>(x), static_cast<LONG>(y));
      const auto button = in.ConsumeIntegralInRange<int16_t>(0, 7);
      switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: s.control.MouseDown(button, 0, x, y); break;
        case 1: s.control.MouseMove(button, 0, x, y); break;
        default: s.control.MouseUp(button, 0, x, y); break;
      }
      break;
    }
    case 5:
      s.control.KeyDown(in.ConsumeIntegral<int16_t>(), in.ConsumeIntegralInRange<int16_t>(0, 7));
      break;
    case 6: in.ConsumeBool() ? s.control.GotFocus() : s.control.LostFocus(); break;
    case 7: {
      const int bar = in.ConsumeBool() ? SB_HORZ : SB_VERT;
      // The two ends are drawn independently, so the minimum may exceed the maximum.
      SetScrollRange(window, bar, static_cast<int>(fuzz::EdgeInteger(in)),
                     static_cast<int>(fuzz::EdgeInteger(in)), FALSE);
      SetScrollPos(window, bar, static_cast<int>(fuzz::EdgeInteger(in)), FALSE);
      break;
    }
    // The cast keeps the low 32 bits: UINT32_MAX becomes -1, which put_Value raises to 0 when Min
    // is 0.
    case 8: s.control.put_Value(static_cast<LONG>(fuzz::EdgeInteger(in))); break;
    default: {
      const gdi::ObjectCounts before = gdi::LiveObjects();
      s.control.Paint();
      win::Validate(window);
      // Compares for equality, so an object kept for a later paint traps just as a leaked one
      // does.
      Trap(gdi::LiveObjects() != before);
      break;
    }
  }
  Trap(s.control.get_Value() < s.control.get_Min() || s.control.get_Value() > s.control.get_Max());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  Slider first(in.ConsumeIntegralInRange(0, 200), in.ConsumeIntegralInRange(0, 60));
  first.control.put_Min(static_cast<LONG>(in.ConsumeIntegralInRange(-100000, 0)));
  // A Min of at most 0 and a Max of at least 1 cannot cross; even 0 and 1 pass the check in
  // put_Max.
  first.control.put_Max(static_cast<LONG>(in.ConsumeIntegralInRange(1, 100000)));
  first.control.put_Orientation(in.ConsumeIntegralInRange(0, 1));
  first.control.put_ChangeMouse(static_cast<LONG>(in.ConsumeIntegralInRange(-100000, 100000)));
  first.control.put_ChangeArrowKey(static_cast<LONG>(in.ConsumeIntegralInRange(-100000, 100000)));
  // A second control on the same thread shares the relay; its window must not hear the first's.
  Slider second(in.ConsumeIntegralInRange(0, 100), in.ConsumeIntegralInRange(0, 40));
  // Stops when the input runs out, since an empty provider would only repeat the same choices; 200
  // bounds the time one input takes.
  for (int i = 0; i < 200 && in.remaining_bytes() > 0; ++i)
    Step(in, in.ConsumeBool() ? first : second);
  // The second slider is destroyed first, so it leaves the relay while the first is still
  // connected.
  return 0;
}
