// The script lines of user input: focus, window, mousedown, mousemove, mouseup, key, wheel,
// message and wait. Mouse lines also put the pointer where they happen, so that a later wait
// finds it at rest there; the wheel and raw messages go through the control window's
// procedure, hook included, as the system would send them.
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "apps/tintrail/Script.h"
#include "control/Tintrail.h"
#include "platform/RecordingHost.h"
#include "platform/rounding.h"
#include "platform/window_host.h"

namespace tintrail {
namespace {

using Args = std::vector<std::string>;

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// The current control, or an error saying there is none.
Tintrail* ControlOf(ScriptSession& s, std::string& error) {
  if (s.Control() == nullptr) Fail(error, "no control: start with new or load");
  return s.Control();
}

std::optional<long long> Integer(const std::string& text, long long low, long long high) {
  long long v = 0;
  if (!ParseNumber(text, v) || v < low || v > high) return std::nullopt;
  return v;
}

std::optional<int16_t> Short(const std::string& text) {
  const auto v = Integer(text, INT16_MIN, INT16_MAX);
  if (!v) return std::nullopt;
  return static_cast<int16_t>(*v);
}

// Client coordinates are reals, as the container passes them; an integer in either base is one.
std::optional<float> Coordinate(const std::string& text) {
  long long whole = 0;
  if (ParseNumber(text, whole)) return static_cast<float>(whole);
  float v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

// A 16-bit word from a signed value or its bit pattern (-32768..65535).
std::optional<WORD> Word(const std::string& text) {
  const auto v = Integer(text, INT16_MIN, UINT16_MAX);
  if (!v) return std::nullopt;
  return static_cast<WORD>(*v);
}

LPARAM MakePoint(WORD x, WORD y) {
  return static_cast<LPARAM>(static_cast<DWORD>(x) | (static_cast<DWORD>(y) << 16));
}

bool Focus(ScriptSession& s, const Args& args, std::string& error) {
  Tintrail* t = ControlOf(s, error);
  if (t == nullptr) return false;
  if (args.size() != 1 || (args[0] != "0" && args[0] != "1"))
    return Fail(error, "usage: focus 0|1");
  if (args[0] == "1")
    t->GotFocus();
  else
    t->LostFocus();
  return true;
}

bool Window(ScriptSession& s, const Args& args, std::string& error) {
  if (ControlOf(s, error) == nullptr) return false;
  const auto x = args.size() == 2 ? Integer(args[0], INT32_MIN, INT32_MAX) : std::nullopt;
  const auto y = args.size() == 2 ? Integer(args[1], INT32_MIN, INT32_MAX) : std::nullopt;
  if (!x || !y) return Fail(error, "usage: window X Y (screen pixels)");
  s.Host()->SetWindowScreenPos(static_cast<LONG>(*x), static_cast<LONG>(*y));
  return true;
}

using MouseHandler = void (Tintrail::*)(int16_t, int16_t, float, float);

// mousedown, mousemove and mouseup share their arguments: BUTTON SHIFT X Y.
ScriptCommand MouseCommand(const char* name, MouseHandler handler) {
  return [name, handler](ScriptSession& s, const Args& args, std::string& error) {
    Tintrail* t = ControlOf(s, error);
    if (t == nullptr) return false;
    const auto button = args.size() == 4 ? Short(args[0]) : std::nullopt;
    const auto shift = args.size() == 4 ? Short(args[1]) : std::nullopt;
    const auto x = args.size() == 4 ? Coordinate(args[2]) : std::nullopt;
    const auto y = args.size() == 4 ? Coordinate(args[3]) : std::nullopt;
    if (!button || !shift || !x || !y)
      return Fail(error, std::string("usage: ") + name + " BUTTON SHIFT X Y");
    RECT rc{};
    GetWindowRect(s.Host()->Window(), &rc);
    win::SetPointerPos(RoundL(static_cast<double>(rc.left) + *x),
                       RoundL(static_cast<double>(rc.top) + *y));
    (t->*handler)(*button, *shift, *x, *y);
    return true;
  };
}

bool Key(ScriptSession& s, const Args& args, std::string& error) {
  Tintrail* t = ControlOf(s, error);
  if (t == nullptr) return false;
  const auto code = !args.empty() && args.size() <= 2 ? Short(args[0]) : std::nullopt;
  const auto shift = args.size() == 2 ? Short(args[1]) : std::optional<int16_t>(0);
  if (!code || !shift) return Fail(error, "usage: key CODE [SHIFT]");
  t->KeyDown(*code, *shift);
  return true;
}

// Without a position the wheel turns where the pointer is, in screen pixels.
bool Wheel(ScriptSession& s, const Args& args, std::string& error) {
  if (ControlOf(s, error) == nullptr) return false;
  const POINT pointer = win::PointerPos();
  const bool at = args.size() == 3;
  const auto delta = (args.size() == 1 || at) ? Word(args[0]) : std::nullopt;
  const auto x = at ? Word(args[1]) : std::optional<WORD>(static_cast<WORD>(pointer.x));
  const auto y = at ? Word(args[2]) : std::optional<WORD>(static_cast<WORD>(pointer.y));
  if (!delta || !x || !y) return Fail(error, "usage: wheel DELTA [X Y]");
  SendMessageA(s.Host()->Window(), WM_MOUSEWHEEL, static_cast<WPARAM>(*delta) << 16,
               MakePoint(*x, *y));
  return true;
}

bool Message(ScriptSession& s, const Args& args, std::string& error) {
  if (ControlOf(s, error) == nullptr) return false;
  constexpr long long kMax = std::numeric_limits<long long>::max();
  const auto msg = args.size() == 3 ? Integer(args[0], 0, UINT32_MAX) : std::nullopt;
  const auto wParam = args.size() == 3 ? Integer(args[1], INT32_MIN, kMax) : std::nullopt;
  const auto lParam = args.size() == 3 ? Integer(args[2], INT32_MIN, kMax) : std::nullopt;
  if (!msg || !wParam || !lParam) return Fail(error, "usage: message MSG WPARAM LPARAM");
  SendMessageA(s.Host()->Window(), static_cast<UINT>(*msg), static_cast<WPARAM>(*wParam),
               static_cast<LPARAM>(*lParam));
  return true;
}

bool Wait(ScriptSession& s, const Args& args, std::string& error) {
  if (ControlOf(s, error) == nullptr) return false;
  const auto ms = args.size() == 1 ? Integer(args[0], 0, UINT32_MAX) : std::nullopt;
  if (!ms) return Fail(error, "usage: wait MS (0 to 4294967295)");
  win::AdvanceClock(static_cast<uint32_t>(*ms));
  return true;
}

}  // namespace

void AddInputCommands(CommandTable& table) {
  table["focus"] = Focus;
  table["window"] = Window;
  table["mousedown"] = MouseCommand("mousedown", &Tintrail::MouseDown);
  table["mousemove"] = MouseCommand("mousemove", &Tintrail::MouseMove);
  table["mouseup"] = MouseCommand("mouseup", &Tintrail::MouseUp);
  table["key"] = Key;
  table["wheel"] = Wheel;
  table["message"] = Message;
  table["wait"] = Wait;
}

}  // namespace tintrail
