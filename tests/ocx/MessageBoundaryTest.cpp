// The core's window hook on a real window of the system: an exception raised while a message
// is relayed stops at the hook's own entry instead of passing back through the system's
// SendMessage and DispatchMessage, which on 32-bit Windows cannot unwind and would end the
// process.
#include <gtest/gtest.h>

#include <stdexcept>

#include "hook/mduAPI.h"
#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {
namespace {

// Throws from every event it is given, after counting it.
class ThrowingReceiver final : public clsEventsSink {
 public:
  void OnLButtonDown(HWND, LONG, LONG, LONG) override { Throw(); }
  void OnMouseWheel(HWND, LONG, LONG, LONG) override { Throw(); }
  void OnSetFocus(HWND, HWND) override { Throw(); }
  int events = 0;

 private:
  void Throw() {
    ++events;
    throw std::runtime_error("receiver");
  }
};

TEST(MessageBoundary, AnExceptionInTheHooksRelayStopsAtItsEntry) {
  HWND window = CreateWindowExW(0, L"STATIC", L"hooked", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  mduAPI::HookWindow(window);
  ThrowingReceiver receiver;
  mduAPI::SharedEvents()->Connect(&receiver);
  struct Case {
    const char* name;
    UINT msg;
    WPARAM wParam;
  };
  const Case cases[] = {
      {"left button", WM_LBUTTONDOWN, MK_LBUTTON},
      {"wheel", WM_MOUSEWHEEL, MAKEWPARAM(0, 120)},
      {"focus", WM_SETFOCUS, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = receiver.events;
    EXPECT_EQ(SendMessageW(window, c.msg, c.wParam, 0), DefWindowProcW(window, c.msg, c.wParam, 0))
        << "sent";
    ASSERT_TRUE(PostMessageW(window, c.msg, c.wParam, 0));
    PumpMessages();
    EXPECT_EQ(receiver.events, before + 2) << "sent and posted, each relayed";
  }
  mduAPI::SharedEvents()->Disconnect(&receiver);
  mduAPI::UnhookWindow(window);
  DestroyWindow(window);
}

}  // namespace
}  // namespace tintrail::ocxtest
