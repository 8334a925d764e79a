// The script lines of user input: focus, window, mousedown, mousemove, mouseup, key, wheel,
// message and wait. Mouse lines also put the pointer where they happen, so that a later wait
// finds it at rest there; the wheel and raw messages go through the control window's
// procedure, hook included, as the system would send them.
#include <charconv>
#include <cstdint>
#include <limits>

#include "apps/tintrail/Script.h"
#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/rounding.h"
#include "platform/window/window_host.h"

namespace tintrail {
namespace {

using Args = std::vector<std::string>;

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// Each parser gives false, leaving out alone, when the text is not a number in range.
bool Integer(const std::string& text, long long low, long long high, long long& out) {
  long long v = 0;
  if (!ParseNumber(text, v) || v < low || v > high) return false;
  out = v;
  return true;
}

bool Short(const std::string& text, int16_t& out) {
  long long v = 0;
  if (!Integer(text, INT16_MIN, INT16_MAX, v)) return false;
  out = static_cast<int16_t>(v);
  return true;
}

// Client coordinates are reals, as the container passes them; an integer in either base is one.
bool Coordinate(const std::string& text, float& out) {
  long long whole = 0;
  if (ParseNumber(text, whole)) {
    out = static_cast<float>(whole);
    return true;
  }
  float v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  out = v;
  return true;
}

// A 16-bit word from a signed value or its bit pattern (-32768..65535).
bool Word(const std::string& text, WORD& out) {
  long long v = 0;
  if (!Integer(text, INT16_MIN, UINT16_MAX, v)) return false;
  out = static_cast<WORD>(v);
  return true;
}

LPARAM MakePoint(WORD x, WORD y) {
  return static_cast<LPARAM>(static_cast<DWORD>(x) | (static_cast<DWORD>(y) << 16));
}

bool Focus(ScriptSession& s, const Args& args, std::string& error) {
  Tintrail* t = NeedControl(s, error);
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
  if (NeedControl(s, error) == nullptr) return false;
  long long x = 0;
  long long y = 0;
  if (args.size() != 2 || !Integer(args[0], INT32_MIN, INT32_MAX, x) ||
      !Integer(args[1], INT32_MIN, INT32_MAX, y))
    return Fail(error, "usage: window X Y (screen pixels)");
  s.Host()->SetWindowScreenPos(static_cast<LONG>(x), static_cast<LONG>(y));
  return true;
}

using MouseHandler = void (Tintrail::*)(int16_t, int16_t, float, float);

// mousedown, mousemove and mouseup share their arguments: BUTTON SHIFT X Y.
ScriptCommand MouseCommand(const char* name, MouseHandler handler) {
  return [name, handler](ScriptSession& s, const Args& args, std::string& error) {
    Tintrail* t = NeedControl(s, error);
    if (t == nullptr) return false;
    int16_t button = 0;
    int16_t shift = 0;
    float x = 0;
    float y = 0;
    if (args.size() != 4 || !Short(args[0], button) || !Short(args[1], shift) ||
        !Coordinate(args[2], x) || !Coordinate(args[3], y))
      return Fail(error, std::string("usage: ") + name + " BUTTON SHIFT X Y");
    RECT rc{};
    GetWindowRect(s.Host()->Window(), &rc);
    win::SetPointerPos(RoundL(static_cast<double>(rc.left) + x),
                       RoundL(static_cast<double>(rc.top) + y));
    (t->*handler)(button, shift, x, y);
    return true;
  };
}

// The keys the control handles, by name, beside their codes.
bool KeyCode(const std::string& text, int16_t& out) {
  struct Named {
    const char* name;
    int16_t code;
  };
  static constexpr Named kKeys[] = {{"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"End", VK_END},
                                    {"Home", VK_HOME},    {"Left", VK_LEFT},     {"Up", VK_UP},
                                    {"Right", VK_RIGHT},  {"Down", VK_DOWN}};
  for (const Named& k : kKeys)
    if (text == k.name) {
      out = k.code;
      return true;
    }
  return Short(text, out);
}

bool Key(ScriptSession& s, const Args& args, std::string& error) {
  Tintrail* t = NeedControl(s, error);
  if (t == nullptr) return false;
  int16_t code = 0;
  int16_t shift = 0;
  if (args.empty() || args.size() > 2 || !KeyCode(args[0], code) ||
      (args.size() == 2 && !Short(args[1], shift)))
    return Fail(error,
                "usage: key CODE|Left|Right|Up|Down|PageUp|PageDown|Home|End [SHIFT]");
  t->KeyDown(code, shift);
  return true;
}

// Without a position the wheel turns where the pointer is, in screen pixels.
bool Wheel(ScriptSession& s, const Args& args, std::string& error) {
  if (NeedControl(s, error) == nullptr) return false;
  const POINT pointer = win::PointerPos();
  WORD delta = 0;
  auto x = static_cast<WORD>(pointer.x);
  auto y = static_cast<WORD>(pointer.y);
  if ((args.size() != 1 && args.size() != 3) || !Word(args[0], delta) ||
      (args.size() == 3 && (!Word(args[1], x) || !Word(args[2], y))))
    return Fail(error, "usage: wheel DELTA [X Y]");
  SendMessageA(s.Host()->Window(), WM_MOUSEWHEEL, static_cast<WPARAM>(delta) << 16,
               MakePoint(x, y));
  return true;
}

bool Message(ScriptSession& s, const Args& args, std::string& error) {
  if (NeedControl(s, error) == nullptr) return false;
  constexpr long long kMax = std::numeric_limits<long long>::max();
  long long msg = 0;
  long long wParam = 0;
  long long lParam = 0;
  if (args.size() != 3 || !Integer(args[0], 0, UINT32_MAX, msg) ||
      !Integer(args[1], INT32_MIN, kMax, wParam) || !Integer(args[2], INT32_MIN, kMax, lParam))
    return Fail(error, "usage: message MSG WPARAM LPARAM");
  SendMessageA(s.Host()->Window(), static_cast<UINT>(msg), static_cast<WPARAM>(wParam),
               static_cast<LPARAM>(lParam));
  return true;
}

bool Wait(ScriptSession& s, const Args& args, std::string& error) {
  if (NeedControl(s, error) == nullptr) return false;
  long long ms = 0;
  if (args.size() != 1 || !Integer(args[0], 0, UINT32_MAX, ms))
    return Fail(error, "usage: wait MS (0 to 4294967295)");
  win::AdvanceClock(static_cast<uint32_t>(ms));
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
