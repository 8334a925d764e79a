#include "hook/mduAPI.h"

#include <cstdint>
#include <map>
#include <optional>

#include "platform/message_boundary.h"

namespace tintrail::mduAPI {
namespace {

// The procedure a window had before it was hooked. Each window keeps its own, so windows whose
// procedures differ each get their own messages and their own procedure back.
struct Hook {
  WNDPROC previous = nullptr;
  // False once UnhookWindow found another procedure installed over ours: the chain cannot be
  // cut there, so WindowProc stays in it, passing messages on without relaying them.
  bool relaying = true;
};

struct ModuleState {
  std::shared_ptr<clsEvents> relay;
  std::map<HWND, Hook> hooks;
  // The number of hooks the last sweep for destroyed windows left (see ForgetDestroyedWindows).
  size_t hooksAfterSweep = 0;
};

// A plain pointer, not a thread-local object with a destructor: a library can be unloaded
// before its threads end, and a destructor left to run at thread exit would then call into
// code that is gone. The state is freed when the thread's last hook goes away.
thread_local ModuleState* t_state = nullptr;

ModuleState& State() {
  if (t_state == nullptr) t_state = new ModuleState;
  return *t_state;
}

void FreeStateWhenIdle() {
  if (t_state != nullptr && t_state->hooks.empty()) {
    delete t_state;
    t_state = nullptr;
  }
}

LONG_PTR OurProc() { return reinterpret_cast<LONG_PTR>(&WindowProc); }

// Handles are never given out twice, so the hooks of destroyed windows can only be dropped.
// The sweep waits until the map has doubled since the last one, so each hook pays a constant
// share of it and hooking costs the same however many windows are hooked.
void ForgetDestroyedWindows(ModuleState& state) {
  if (state.hooks.size() < 2 * state.hooksAfterSweep + 16) return;
  std::erase_if(state.hooks, [](const auto& entry) { return !IsWindow(entry.first); });
  state.hooksAfterSweep = state.hooks.size();
}

// The window arguments are 32-bit in the relay's interface.
LONG Low32(uintptr_t v) { return static_cast<LONG>(static_cast<uint32_t>(v)); }

// Reckoned in 64 bits, so a step beyond either end of a 32-bit range is simply out of range.
std::optional<int64_t> NewScrollPos(LONG code, LONG thumb, int min, int max, int cur) {
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP:
      return int64_t{cur} - 1;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
      return int64_t{cur} + 1;
    case SB_THUMBPOSITION:
      return thumb;
    case SB_TOP:
      return min;
    case SB_BOTTOM:
      return max;
    default:
      return std::nullopt;
  }
}

// The scroll rule: the new position by the scroll code, relayed only when it is not -1,
// differs from the current one and lies within the bar's range.
std::optional<LONG> ScrollRule(HWND hWnd, int nBar, WPARAM wParam) {
  int min = 0;
  int max = 0;
  GetScrollRange(hWnd, nBar, &min, &max);
  const int cur = GetScrollPos(hWnd, nBar);
  const std::optional<int64_t> pos =
      NewScrollPos(LoWord(Low32(wParam)), HiWord(Low32(wParam)), min, max, cur);
  if (!pos || *pos == -1 || *pos == cur || *pos < min || *pos > max) return std::nullopt;
  return static_cast<LONG>(*pos);
}

void Relay(clsEvents& relay, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  const LONG w = Low32(wParam);
  const LONG l = Low32(static_cast<uintptr_t>(lParam));
  switch (uMsg) {
    case WM_ACTIVATE:
      if (LoWord(w) == WA_INACTIVE) relay.Inactive(hWnd);
      break;
    case WM_SETFOCUS: {
      HWND window = hWnd;
      HWND oldWnd = reinterpret_cast<HWND>(wParam);
      relay.SetFocus(window, oldWnd);
      break;
    }
    case WM_KILLFOCUS: {
      HWND window = hWnd;
      HWND newWnd = reinterpret_cast<HWND>(wParam);
      relay.KillFocus(window, newWnd);
      break;
    }
    case WM_HSCROLL:
      if (auto pos = ScrollRule(hWnd, SB_HORZ, wParam)) relay.ChangedHScroll(hWnd, *pos);
      break;
    case WM_VSCROLL:
      if (auto pos = ScrollRule(hWnd, SB_VERT, wParam)) relay.ChangedVScroll(hWnd, *pos);
      break;
    case WM_LBUTTONDOWN:
      relay.LButtonDown(hWnd, w, LoWord(l), HiWord(l));
      break;
    case WM_MOUSEWHEEL:
      relay.ChangedMouseWheel(hWnd, HiWord(w), LoWord(l), HiWord(l));
      break;
    case WM_MOUSEHOVER:
      relay.ChangedMouseHover(hWnd);
      break;
    case WM_MOUSELEAVE:
      relay.ChangedMouseLeave(hWnd);
      break;
    default:
      break;
  }
}

}  // namespace

// A window hooked twice keeps its first previous procedure: saving WindowProc as its own
// predecessor would send every message round in a circle.
void HookWindow(HWND hWnd) {
  ModuleState& state = State();
  if (!state.relay) state.relay = std::make_shared<clsEvents>();
  ForgetDestroyedWindows(state);
  if (!IsWindow(hWnd)) return;
  auto found = state.hooks.find(hWnd);
  if (found != state.hooks.end()) {
    found->second.relaying = true;
    return;
  }
  const LONG_PTR previous = GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
  state.hooks[hWnd] = Hook{reinterpret_cast<WNDPROC>(previous)};
  SetWindowLongPtrA(hWnd, GWLP_WNDPROC, OurProc());
}

// An unknown window is left alone. Where another procedure has been installed over ours since,
// putting the old one back would cut that one out, so the hook only stops relaying.
void UnhookWindow(HWND hWnd) {
  if (t_state == nullptr) return;
  auto found = t_state->hooks.find(hWnd);
  if (found == t_state->hooks.end()) {
    FreeStateWhenIdle();
    return;
  }
  if (GetWindowLongPtrA(hWnd, GWLP_WNDPROC) != OurProc()) {
    found->second.relaying = false;
    return;
  }
  SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(found->second.previous));
  t_state->hooks.erase(found);
  ForgetDestroyedWindows(*t_state);
  FreeStateWhenIdle();
}

// The previous procedure and the relay are read before relaying, because an event handler may
// unhook this window or end a control while the message is under way. A relay that throws
// leaves the message to the default procedure.
LRESULT CALLBACK WindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return AnswerMessage(&DefWindowProcA, hWnd, uMsg, wParam, lParam, [&]() -> LRESULT {
    if (t_state == nullptr) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    auto found = t_state->hooks.find(hWnd);
    if (found == t_state->hooks.end()) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    const Hook hook = found->second;
    if (hook.relaying) {
      // HookWindow made the relay before it installed WindowProc, so a hooked window has one.
      const std::shared_ptr<clsEvents> relay = t_state->relay;
      Relay(*relay, hWnd, uMsg, wParam, lParam);
    }
    return CallWindowProcA(hook.previous, hWnd, uMsg, wParam, lParam);
  });
}

std::shared_ptr<clsEvents> SharedEvents() {
  return t_state != nullptr ? t_state->relay : nullptr;
}

int16_t LoWord(LONG n) {
  LONG x = n & 0xFFFF;
  if (x > 0x7FFF) x = x - 0x10000;
  return static_cast<int16_t>(x);
}

// The mask is the 32-bit pattern 0xFFFF0000, a negative Long, so the exact division keeps the
// high word's sign.
int16_t HiWord(LONG n) {
  return static_cast<int16_t>((n & static_cast<LONG>(0xFFFF0000u)) / 65536);
}

}  // namespace tintrail::mduAPI
