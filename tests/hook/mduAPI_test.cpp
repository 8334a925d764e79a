// The window hook: the relay of the nine messages, the scroll rule, and every message reaching
// the previous procedure of its own window with its arguments and result unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "hook/mduAPI.h"
#include "platform/window/window_host.h"
#include "tests/hook/LoggingSink.h"

namespace tintrail {
namespace {

using testing_hook::H;
using testing_hook::LoggingSink;

// What reached the windows' own procedures, in order.
std::vector<std::string> g_reached;

// Expected and actual lines both go through this function, so only equality counts, not the
// format. w prints as an unsigned number and l as a signed one, so an lParam of -8 reads as -8.
std::string Line(const char* proc, HWND h, UINT m, WPARAM w, LPARAM l) {
  return std::string(proc) + " " + H(h) + " " + std::to_string(m) + " " + std::to_string(w) +
         " " + std::to_string(l);
}
// Two procedures that differ, each answering with a result of its own.
LRESULT CALLBACK ProcA(HWND h, UINT m, WPARAM w, LPARAM l) {
  // The window and the letter are both recorded, so a message passed to the wrong window's
  // procedure gives a different line.
  g_reached.push_back(Line("A", h, m, w, l));
  // The result depends on the message, so a test can tell that it came back through the hook and
  // was not replaced: WM_MOUSEHOVER, 673, gives 1673.
  return 1000 + static_cast<LRESULT>(m);
}
LRESULT CALLBACK ProcB(HWND h, UINT m, WPARAM w, LPARAM l) {
  g_reached.push_back(Line("B", h, m, w, l));
  // This result depends on wParam instead, so it cannot be taken for an answer of ProcA: a wParam
  // of 9 gives -9.
  return -static_cast<LRESULT>(w);
}

// The wParam of SB_THUMBPOSITION: the position in the high word.
constexpr WPARAM ThumbAt(int pos) {
  // The cast to 16 bits comes before the widening. Without it a negative position would fill the
  // upper half of a 64-bit WPARAM with ones. ThumbAt(7) is 0x00070004 and ThumbAt(-1) is
  // 0xFFFF0004.
  return (static_cast<WPARAM>(static_cast<uint16_t>(pos)) << 16) | SB_THUMBPOSITION;
}

// Two hooked windows of different procedures and a receiver on the shared relay.
class Hooked : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is a global that outlives each test, so what an earlier test left must go first.
    g_reached.clear();
    a = win::CreateHostWindow(nullptr, RECT{0, 0, 100, 20}, &ProcA);
    b = win::CreateHostWindow(nullptr, RECT{0, 0, 100, 20}, &ProcB);
    mduAPI::HookWindow(a);
    mduAPI::HookWindow(b);
    // Connecting has to follow the hooks, because the thread has no relay before its first hook
    // and SharedEvents() would be null.
    mduAPI::SharedEvents()->Connect(&sink);
  }
  void TearDown() override {
    // The sink leaves while a window is still hooked, since the last unhook drops the relay and
    // SharedEvents() is null from then on. A test that unhooks both windows must therefore hook
    // one again before it ends.
    mduAPI::SharedEvents()->Disconnect(&sink);
    // Some tests leave a already unhooked or destroyed, so this call and the destroy below also
    // run on such a handle.
    mduAPI::UnhookWindow(a);
    mduAPI::UnhookWindow(b);
    win::DestroyHostWindow(a);
    win::DestroyHostWindow(b);
  }
  // Declared before sink, which writes into it: members are built in this order and destroyed in
  // reverse.
  std::vector<std::string> events;
  LoggingSink sink{"sink", events};
  HWND a = nullptr;
  HWND b = nullptr;
};

TEST(HookModule, MakesTheSharedRelayOnTheFirstHookAndDropsItWithTheLast) {
  HWND w = win::CreateHostWindow(nullptr, RECT{0, 0, 1, 1}, nullptr);
  HWND v = win::CreateHostWindow(nullptr, RECT{0, 0, 1, 1}, nullptr);
  mduAPI::HookWindow(w);
  // Holding a reference keeps the first relay alive, so its address cannot be reused and the
  // equality checks below mean the same object.
  const std::shared_ptr<clsEvents> relay = mduAPI::SharedEvents();
  ASSERT_NE(relay, nullptr);
  mduAPI::HookWindow(v);
  EXPECT_EQ(mduAPI::SharedEvents(), relay) << "one relay for all windows of the thread";
  mduAPI::UnhookWindow(w);
  // Unhooking w, whose hook made the relay, does not end it; what counts is that v is still
  // hooked.
  EXPECT_EQ(mduAPI::SharedEvents(), relay) << "kept while a window is hooked";
  mduAPI::UnhookWindow(v);
  // The thread's state is freed with its last hook, so nothing of it is left for thread exit.
  EXPECT_EQ(mduAPI::SharedEvents(), nullptr);
  win::DestroyHostWindow(w);
  win::DestroyHostWindow(v);
}

TEST(HookModule, GivesEachThreadItsOwnRelay) {
  HWND w = win::CreateHostWindow(nullptr, RECT{0, 0, 1, 1}, nullptr);
  mduAPI::HookWindow(w);
  std::shared_ptr<clsEvents> other;
  std::thread([&] {
    // The window hooked by the outer thread is no help here, as the state belongs to the thread
    // that hooks.
    EXPECT_EQ(mduAPI::SharedEvents(), nullptr) << "none before this thread's first hook";
    HWND mine = win::CreateHostWindow(nullptr, RECT{0, 0, 1, 1}, nullptr);
    mduAPI::HookWindow(mine);
    // The copy outlives this thread's last unhook, so the comparison after the join is between two
    // relays that both still exist.
    other = mduAPI::SharedEvents();
    mduAPI::UnhookWindow(mine);
    win::DestroyHostWindow(mine);
  }).join();
  EXPECT_NE(other, nullptr);
  EXPECT_NE(other, mduAPI::SharedEvents());
  mduAPI::UnhookWindow(w);
  win::DestroyHostWindow(w);
}

TEST(HookWords, AreSignedSixteenBitHalves) {
  struct Case {
    const char* name;
    LONG n;
    int16_t lo;
    int16_t hi;
  };
  const Case cases[] = {
      {"zero", 0, 0, 0},
      {"wheel away from the user", 0x00780000, 0, 120},
      {"wheel toward the user, key bits in the low word", static_cast<LONG>(0xFF880008u), 8,
       -120},
      {"negative x", 0x0007FFFB, -5, 7},
      {"both ends", static_cast<LONG>(0x80007FFFu), 32767, -32768},
      {"all ones", -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A word with its top bit set is negative: 0xFF880008 splits into 8 and 0xFF88, which is 136 -
    // 256 = -120. An unsigned split would turn a wheel step toward the user into 65416 and a
    // negative x into a large positive one.
    EXPECT_EQ(mduAPI::LoWord(c.n), c.lo);
    EXPECT_EQ(mduAPI::HiWord(c.n), c.hi);
  }
}

TEST_F(Hooked, RelaysTheNineMessagesByTheirConditions) {
  struct Case {
    const char* name;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    // A function and not a stored list, because the expected text holds the window's handle, which
    // differs from run to run.
    std::vector<std::string> (*expected)(HWND a);
  };
  // WM_ACTIVATE carries the activation state in its low word and a minimized flag in its high
  // word. So 0x00010000 is a deactivation although the whole wParam is not zero.
  const Case cases[] = {
      {"deactivation", WM_ACTIVATE, WA_INACTIVE, 0,
       [](HWND w) { return std::vector<std::string>{"sink: OnInactive " + H(w)}; }},
      {"activation relays nothing", WM_ACTIVATE, WA_ACTIVE, 0,
       [](HWND) { return std::vector<std::string>{}; }},
      {"click activation relays nothing", WM_ACTIVATE, WA_CLICKACTIVE, 0,
       [](HWND) { return std::vector<std::string>{}; }},
      {"deactivation judged by the low word", WM_ACTIVATE, 0x00010000, 0,
       [](HWND w) { return std::vector<std::string>{"sink: OnInactive " + H(w)}; }},
      {"set focus", WM_SETFOCUS, 0x4444, 0,
       [](HWND w) { return std::vector<std::string>{"sink: OnSetFocus " + H(w) + " 17476"}; }},
      {"kill focus", WM_KILLFOCUS, 0x5555, 0,
       [](HWND w) { return std::vector<std::string>{"sink: OnKillFocus " + H(w) + " 21845"}; }},
      {"left button", WM_LBUTTONDOWN, 1, 0x0014FFFB,
       [](HWND w) {
         // 0x0014FFFB holds x in the low word, 0xFFFB = -5, and y in the high word, 0x0014 = 20.
         // The 1 before them is the wParam.
         return std::vector<std::string>{"sink: OnLButtonDown " + H(w) + " 1 -5 20"};
       }},
      {"wheel 0x0078", WM_MOUSEWHEEL, 0x00780000, 0x01F40064,
       [](HWND w) {
         // The wheel step is the high word of wParam, 0x0078 = 120; the place is 0x0064 = 100 and
         // 0x01F4 = 500.
         return std::vector<std::string>{"sink: OnMouseWheel " + H(w) + " 120 100 500"};
       }},
      {"wheel 0xFF88 with key bits", WM_MOUSEWHEEL, 0xFF88000C, 0xFFF6FFFB,
       [](HWND w) {
         // The key bits 0x000C in the low word are left out of the event, and all three numbers
         // keep their sign.
         return std::vector<std::string>{"sink: OnMouseWheel " + H(w) + " -120 -5 -10"};
       }},
      {"hover", WM_MOUSEHOVER, 0, 0x00050005,
       [](HWND w) { return std::vector<std::string>{"sink: OnMouseHover " + H(w)}; }},
      {"leave", WM_MOUSELEAVE, 0, 0,
       [](HWND w) { return std::vector<std::string>{"sink: OnMouseLeave " + H(w)}; }},
      {"paint relays nothing", WM_PAINT, 0, 0, [](HWND) { return std::vector<std::string>{}; }},
      {"mouse move relays nothing", WM_MOUSEMOVE, 1, 0x00050005,
       [](HWND) { return std::vector<std::string>{}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    g_reached.clear();
    const LRESULT result = SendMessageA(a, c.msg, c.wParam, c.lParam);
    EXPECT_EQ(events, c.expected(a));
    // This holds for each row, relayed or not: the hook adds events but takes no message away, and
    // passes it on exactly once.
    EXPECT_EQ(g_reached, (std::vector<std::string>{Line("A", a, c.msg, c.wParam, c.lParam)}));
    EXPECT_EQ(result, 1000 + static_cast<LRESULT>(c.msg));
  }
}

TEST_F(Hooked, RelaysAScrollOnlyToANewPositionWithinTheRange) {
  struct Case {
    const char* name;
    int min, max, cur;
    WPARAM wParam;
    // Text and not a number, so that null can stand for no event while every int stays usable as a
    // position.
    const char* relayed;  // the new position, or null for nothing
  };
  // Each code gives a candidate position, and it is relayed only if it lies within the range and
  // differs from the current one. A candidate of -1 relays nothing even in -5..5, while -2 there
  // does. Pages step by one like lines, and top and bottom stand for the minimum and maximum. In
  // the two 32-bit rows the step has no int to land on, and nothing is relayed.
  const Case cases[] = {
      {"line up", 0, 10, 3, SB_LINEUP, "2"},
      {"line down", 0, 10, 3, SB_LINEDOWN, "4"},
      {"page up moves by one", 0, 10, 3, SB_PAGEUP, "2"},
      {"page down at 3 in 0..10 relays 4", 0, 10, 3, SB_PAGEDOWN, "4"},
      {"thumb position", 0, 10, 3, ThumbAt(7), "7"},
      {"thumb position to the current one", 0, 10, 3, ThumbAt(3), nullptr},
      {"thumb position to -1 in -5..5", -5, 5, 0, ThumbAt(-1), nullptr},
      {"thumb position to -2 in -5..5", -5, 5, 0, ThumbAt(-2), "-2"},
      {"thumb position beyond the range", 0, 10, 3, ThumbAt(11), nullptr},
      {"thumb track", 0, 10, 3, (ThumbAt(5) & ~WPARAM{0xFFFF}) | SB_THUMBTRACK, nullptr},
      {"end scroll", 0, 10, 3, SB_ENDSCROLL, nullptr},
      {"top", 0, 10, 3, SB_TOP, "0"},
      {"bottom", 0, 10, 3, SB_BOTTOM, "10"},
      {"top when at the top", 0, 10, 0, SB_TOP, nullptr},
      {"line up at the minimum", 0, 10, 0, SB_LINEUP, nullptr},
      {"line down at the maximum", 0, 10, 10, SB_LINEDOWN, nullptr},
      {"line up to -1", -5, 5, 0, SB_LINEUP, nullptr},
      {"line up at the 32-bit minimum", INT32_MIN, -1, INT32_MIN, SB_LINEUP, nullptr},
      {"line down at the 32-bit maximum", 0, INT32_MAX, INT32_MAX, SB_LINEDOWN, nullptr},
      {"an unknown code", 0, 10, 3, 99, nullptr},
  };
  for (const Case& c : cases) {
    for (int bar : {SB_HORZ, SB_VERT}) {
      SCOPED_TRACE(std::string(c.name) + (bar == SB_HORZ ? " horizontal" : " vertical"));
      const UINT msg = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
      // The range comes before the position, because a position outside the range in force would
      // be clamped, and the previous row may have left a narrower range.
      ASSERT_TRUE(SetScrollRange(a, bar, c.min, c.max, FALSE));
      SetScrollPos(a, bar, c.cur, FALSE);
      // SB_HORZ is 0 and SB_VERT is 1, so 1 - bar is the other bar. With its range at 0..0, a hook
      // that read it would find 4 out of range for a line down from 3 and relay nothing.
      SetScrollRange(a, 1 - bar, 0, 0, FALSE);  // the other bar must not be read
      events.clear();
      g_reached.clear();
      SendMessageA(a, msg, c.wParam, 0x7777);
      std::vector<std::string> expected;
      if (c.relayed != nullptr)
        expected.push_back(std::string("sink: ") + (bar == SB_HORZ ? "OnHScroll " : "OnVScroll ") +
                           H(a) + " " + c.relayed);
      EXPECT_EQ(events, expected);
      EXPECT_EQ(g_reached, (std::vector<std::string>{Line("A", a, msg, c.wParam, 0x7777)}));
      // The relay only reports where the scroll would go; moving the bar is left to the receiver.
      EXPECT_EQ(GetScrollPos(a, bar), c.cur) << "the bar itself is not moved";
    }
  }
}

TEST_F(Hooked, SendsEachMessageToThePreviousProcedureOfItsOwnWindow) {
  SendMessageA(a, WM_MOUSEWHEEL, 0xFF880000, 5);
  SendMessageA(b, WM_MOUSEWHEEL, 0x00780000, 6);
  SendMessageA(a, WM_PAINT, 7, -8);
  // ProcB's own -9 comes back, so neither the hook nor ProcA answered for b.
  EXPECT_EQ(SendMessageA(b, WM_KEYDOWN, 9, 10), -9);
  EXPECT_EQ(g_reached, (std::vector<std::string>{
                           Line("A", a, WM_MOUSEWHEEL, 0xFF880000, 5),
                           Line("B", b, WM_MOUSEWHEEL, 0x00780000, 6),
                           Line("A", a, WM_PAINT, 7, -8), Line("B", b, WM_KEYDOWN, 9, 10)}));
  // Both windows report to the one relay of the thread, and only the handle in the event tells
  // them apart. An lParam of 5 is x = 5 and y = 0.
  EXPECT_EQ(events, (std::vector<std::string>{"sink: OnMouseWheel " + H(a) + " -120 5 0",
                                              "sink: OnMouseWheel " + H(b) + " 120 6 0"}))
      << "one event per message, told to every receiver";
}

TEST_F(Hooked, GivesEachWindowItsOwnProcedureBackInAnyOrder) {
  mduAPI::UnhookWindow(a);
  EXPECT_EQ(GetWindowLongPtrA(a, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ProcA));
  // b was hooked after a, yet taking a out first leaves b's hook in place, so the order of
  // unhooking is free.
  EXPECT_EQ(GetWindowLongPtrA(b, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&mduAPI::WindowProc));
  SendMessageA(a, WM_MOUSEHOVER, 0, 0);
  SendMessageA(b, WM_MOUSEHOVER, 0, 0);
  // a was sent the message first, but an unhooked window relays nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"sink: OnMouseHover " + H(b)}));
  mduAPI::UnhookWindow(b);
  EXPECT_EQ(GetWindowLongPtrA(b, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ProcB));
  mduAPI::HookWindow(a);  // hooked again after its unhook
  mduAPI::SharedEvents()->Connect(&sink);  // the last unhook dropped the old relay
  SendMessageA(a, WM_MOUSEHOVER, 0, 0);
  // Only the last entry is compared, since the event of b from before is still in the list.
  EXPECT_EQ(events.back(), "sink: OnMouseHover " + H(a));
  EXPECT_EQ(g_reached.back(), Line("A", a, WM_MOUSEHOVER, 0, 0));
}

TEST_F(Hooked, HookingAWindowTwiceKeepsItsFirstPreviousProcedure) {
  // If this second call stored the procedure it finds now, the hook would become its own
  // predecessor and each message would call it without end.
  mduAPI::HookWindow(a);
  SendMessageA(a, WM_MOUSELEAVE, 1, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"sink: OnMouseLeave " + H(a)}));
  EXPECT_EQ(g_reached, (std::vector<std::string>{Line("A", a, WM_MOUSELEAVE, 1, 2)}));
  // Hooks are not counted: one unhook undoes both calls.
  mduAPI::UnhookWindow(a);
  EXPECT_EQ(GetWindowLongPtrA(a, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ProcA));
  mduAPI::UnhookWindow(a);  // a second unhook finds nothing to do
  EXPECT_EQ(GetWindowLongPtrA(a, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ProcA));
}

TEST_F(Hooked, LeavesUnknownAndDestroyedWindowsAlone) {
  HWND plain = win::CreateHostWindow(nullptr, RECT{0, 0, 1, 1}, &ProcB);
  mduAPI::UnhookWindow(plain);
  EXPECT_EQ(GetWindowLongPtrA(plain, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ProcB));
  win::DestroyHostWindow(plain);
  // The handle is dead by now. Neither this call nor the unhook after it may disturb the hooks of
  // a and b, which the checks below rely on.
  mduAPI::HookWindow(plain);
  mduAPI::UnhookWindow(plain);
  // WindowProc called for a window it does not know relays nothing and answers as default.
  EXPECT_EQ(mduAPI::WindowProc(plain, WM_MOUSEHOVER, 0, 0), 0);
  EXPECT_TRUE(events.empty());
  // A hooked window destroyed without its unhook leaves the others working.
  win::DestroyHostWindow(a);
  HWND fresh = win::CreateHostWindow(nullptr, RECT{0, 0, 1, 1}, nullptr);
  // A new hook is taken while a's window is gone without an unhook, and b must still relay exactly
  // one event afterwards.
  mduAPI::HookWindow(fresh);
  SendMessageA(b, WM_MOUSEHOVER, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"sink: OnMouseHover " + H(b)}));
  mduAPI::UnhookWindow(fresh);
  win::DestroyHostWindow(fresh);
}

// A procedure installed over the hook after it keeps its place in the chain: the unhook only
// stops the relay, and messages still reach the window's own procedure.
LRESULT CALLBACK Outer(HWND h, UINT m, WPARAM w, LPARAM l) {
  g_reached.push_back(Line("outer", h, m, w, l));
  // As a subclass does with the procedure it found, this one keeps calling WindowProc, even after
  // a has been unhooked. WindowProc must therefore still know where to pass a's messages.
  return CallWindowProcA(&mduAPI::WindowProc, h, m, w, l);
}

TEST_F(Hooked, AnUnhookUnderAnotherSubclassKeepsTheChainWhole) {
  SetWindowLongPtrA(a, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Outer));
  mduAPI::UnhookWindow(a);
  // Writing ProcA back here would cut Outer out of the chain, so the unhook leaves the window's
  // procedure alone when it is not the hook.
  EXPECT_EQ(GetWindowLongPtrA(a, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&Outer));
  EXPECT_EQ(SendMessageA(a, WM_MOUSEHOVER, 3, 4), 1000 + WM_MOUSEHOVER);
  EXPECT_EQ(g_reached, (std::vector<std::string>{Line("outer", a, WM_MOUSEHOVER, 3, 4),
                                                 Line("A", a, WM_MOUSEHOVER, 3, 4)}));
  // The relay and its sink are still there because b is hooked, so the empty list shows that a
  // itself has stopped relaying.
  EXPECT_TRUE(events.empty());
}

// A receiver that unhooks and destroys the window while its message is relayed.
TEST_F(Hooked, AHandlerMayUnhookTheWindowWhileItsMessageIsUnderWay) {
  struct Ender : clsEventsSink {
    HWND target = nullptr;
    void OnMouseWheel(HWND h, LONG, LONG, LONG) override {
      // This runs inside WindowProc, between the arrival of the message and its passing on. The
      // previous procedure must survive the removal of a's hook, or the message would not reach
      // ProcA.
      if (h == target) mduAPI::UnhookWindow(h);
    }
  } ender;
  ender.target = a;
  mduAPI::SharedEvents()->Connect(&ender);
  EXPECT_EQ(SendMessageA(a, WM_MOUSEWHEEL, 0x00780000, 0), 1000 + WM_MOUSEWHEEL);
  // The relay still exists because b stays hooked. ender is a local, so it has to leave the relay
  // before the test returns.
  mduAPI::SharedEvents()->Disconnect(&ender);
  EXPECT_EQ(g_reached, (std::vector<std::string>{Line("A", a, WM_MOUSEWHEEL, 0x00780000, 0)}));
  EXPECT_EQ(GetWindowLongPtrA(a, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&ProcA));
}

// A receiver that throws: the exception stops at the hook's entry, where the system's code
// that called the procedure would have to pass it on; the message is answered by the default
// procedure, and the hook goes on relaying the next one.
TEST_F(Hooked, AnExceptionFromAReceiverStopsAtTheHook) {
  struct Case {
    const char* name;
    std::function<void()> thrower;
  };
  const Case cases[] = {
      {"out of memory", [] { throw std::bad_alloc(); }},
      {"a runtime error", [] { throw std::runtime_error("receiver"); }},
      {"not an exception class", [] { throw 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    g_reached.clear();
    sink.onEvent = c.thrower;
    LRESULT result = -1;
    EXPECT_NO_THROW(result = SendMessageA(a, WM_LBUTTONDOWN, 1, 0));
    EXPECT_EQ(result, DefWindowProcA(a, WM_LBUTTONDOWN, 1, 0));
    EXPECT_TRUE(g_reached.empty()) << "the message went on after a failed relay";
    sink.onEvent = nullptr;
    EXPECT_EQ(SendMessageA(a, WM_MOUSEHOVER, 0, 0), 1000 + WM_MOUSEHOVER);
    EXPECT_EQ(events, (std::vector<std::string>{"sink: OnLButtonDown " + H(a) + " 1 0 0",
                                                "sink: OnMouseHover " + H(a)}));
  }
}

}  // namespace
}  // namespace tintrail
