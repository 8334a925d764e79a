// Hover tracking on the virtual clock: one WM_MOUSEHOVER per request, after the pointer has
// rested over the window's client area for the requested time.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/win32api.h"
#include "platform/window/window_host.h"

namespace tintrail {
namespace {

// One recorded notification. The defaulted comparison covers all four fields, so a single
// EXPECT_EQ on a vector checks window, delivery time, key state, point, order and count together.
struct Hover {
  HWND hWnd;
  uint32_t at;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Hover&) const = default;
};
// GoogleTest finds this by argument-dependent lookup when a comparison fails. The lParam is in hex
// because its halves are y and x; the stream is set back to decimal for whatever is printed next.
void PrintTo(const Hover& h, std::ostream* os) {
  *os << "{hwnd " << reinterpret_cast<uintptr_t>(h.hWnd) << " at " << h.at << " w " << h.wParam
      << " l 0x" << std::hex << h.lParam << std::dec << "}";
}
// Global because a window procedure is a plain function with no context pointer. It outlives each
// test, so SetUp empties it.
std::vector<Hover> g_hovers;

// Reads the clock during the call, so the stored time is the moment of delivery and not the end of
// the advance that caused it.
LRESULT CALLBACK RecordHover(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_MOUSEHOVER) g_hovers.push_back({h, win::Now(), w, l});
  return 0;
}

BOOL Track(HWND h, DWORD flags, DWORD time) {
  TRACKMOUSEEVENT tme{};
  tme.cbSize = sizeof(tme);
  tme.dwFlags = flags;
  tme.hwndTrack = h;
  tme.dwHoverTime = time;
  return TrackMouseEvent(&tme);
}

// A window at screen (200, 300), 100 x 40, with the pointer resting inside it at client
// (10, 5). Times are measured from the fixture's start, as the clock is shared.
class HoverTracking : public ::testing::Test {
 protected:
  void SetUp() override {
    g_hovers.clear();
    m_hWnd = win::CreateHostWindow(nullptr, RECT{200, 300, 300, 340}, &RecordHover);
    win::SetPointerPos(210, 305);
    m_t0 = win::Now();
  }
  void TearDown() override { win::DestroyHostWindow(m_hWnd); }
  uint32_t Since() const { return win::Now() - m_t0; }
  // Builds the expected record for the fixture's own window, with t in milliseconds after SetUp. A
  // hover of another window has to be spelled out by hand.
  Hover At(uint32_t t, LPARAM lParam) const {
    return Hover{m_hWnd, m_t0 + t, 0, lParam};
  }

  HWND m_hWnd = nullptr;
  uint32_t m_t0 = 0;
};

TEST_F(HoverTracking, SendsOneHoverWithClientCoordinatesWhenTheRestTimeHasPassed) {
  ASSERT_TRUE(Track(m_hWnd, TME_HOVER, 300));
  win::AdvanceClock(299);
  EXPECT_TRUE(g_hovers.empty());
  win::AdvanceClock(1);
  // The point is packed as y in the high word and x in the low: client (10, 5) gives 0x0005000A.
  EXPECT_EQ(g_hovers, (std::vector<Hover>{At(300, 0x0005000A)}));
  win::AdvanceClock(10000);
  EXPECT_EQ(g_hovers.size(), 1u) << "a request is used up by its notification";
}

TEST_F(HoverTracking, DeliversAChainAtEachDueTimeWithinOneLongAdvance) {
  // The procedure asks again at each notification, as the paging repeat does.
  static HWND s_chain;
  // The lambda below must convert to a plain function pointer, so it can't capture; the handle
  // reaches it through this static.
  s_chain = m_hWnd;
  SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC,
                    reinterpret_cast<LONG_PTR>(+[](HWND h, UINT m, WPARAM w, LPARAM l) {
                      RecordHover(h, m, w, l);
                      // The record is stored first, so the size already counts this hover: at 1
                      // and 2 it asks again, at 3 the chain ends.
                      if (m == WM_MOUSEHOVER && g_hovers.size() < 3) Track(s_chain, TME_HOVER, 300);
                      return LRESULT{0};
                    }));
  Track(m_hWnd, TME_HOVER, 300);
  win::AdvanceClock(2000);
  // Each new request counts from the notification that made it. Counting from the end of the
  // advance would put the second hover past 2000.
  EXPECT_EQ(g_hovers, (std::vector<Hover>{At(300, 0x0005000A), At(600, 0x0005000A),
                                          At(900, 0x0005000A)}));
  EXPECT_EQ(Since(), 2000u);
}

TEST_F(HoverTracking, APointerMoveRestartsTheRestTime) {
  Track(m_hWnd, TME_HOVER, 300);
  win::AdvanceClock(200);
  win::SetPointerPos(250, 330);
  win::AdvanceClock(200);
  EXPECT_TRUE(g_hovers.empty());
  // The clock is at 400 here. Had this call restarted the rest, the hover would come at 700 and
  // not at 500, which is 300 after the real move at 200.
  win::SetPointerPos(250, 330);  // not a move
  win::AdvanceClock(100);
  EXPECT_EQ(g_hovers, (std::vector<Hover>{At(500, 0x001E0032)}));
}

TEST_F(HoverTracking, WaitsWhileThePointerIsOutsideTheClientAreaOrTheWindowIsHidden) {
  Track(m_hWnd, TME_HOVER, 300);
  win::SetPointerPos(300, 305);  // the right edge is outside
  win::AdvanceClock(1000);
  ShowWindow(m_hWnd, SW_HIDE);
  // The last point inside, client (99, 39) or 0x00270063, reached at 1000 while the window is
  // hidden. The rest time runs on regardless, so the hover is due as soon as the window is shown
  // at 2000.
  win::SetPointerPos(299, 339);
  win::AdvanceClock(1000);
  EXPECT_TRUE(g_hovers.empty());
  ShowWindow(m_hWnd, SW_SHOW);
  win::AdvanceClock(1000);
  EXPECT_EQ(g_hovers, (std::vector<Hover>{At(2000, 0x00270063)}))
      << "the pointer has rested since it arrived at 1000";
}

TEST_F(HoverTracking, AnswersRequestsByTheirFlagsAndTimes) {
  struct Case {
    const char* name;
    DWORD flags;
    DWORD time;
    bool accepted;
    int64_t firesAfter;  // -1: never
  };
  const Case cases[] = {
      {"default time is the system's 400 ms", TME_HOVER, HOVER_DEFAULT, true, 400},
      {"tiny times run at the timer floor", TME_HOVER, 0, true, 10},
      {"cancel removes the request", TME_HOVER | TME_CANCEL, 300, true, -1},
      {"no flags asks for nothing", 0, 300, true, -1},
      {"leave tracking is not offered", TME_HOVER | TME_LEAVE, 300, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_hovers.clear();
    // 50000 lies far beyond the 1000 ms advanced below, so this request can't produce a hover that
    // would be mistaken for the case's own.
    Track(m_hWnd, TME_HOVER, 50000);  // a request for the cancel to find
    EXPECT_EQ(Track(m_hWnd, c.flags, c.time) != FALSE, c.accepted);
    if (!c.accepted) Track(m_hWnd, TME_HOVER | TME_CANCEL, 0);
    // The clock runs on from case to case, so the delay is measured from here and not from m_t0.
    const uint32_t start = win::Now();
    win::AdvanceClock(1000);
    if (c.firesAfter < 0) {
      EXPECT_TRUE(g_hovers.empty());
    } else {
      ASSERT_EQ(g_hovers.size(), 1u);
      EXPECT_EQ(g_hovers[0].at - start, c.firesAfter);
    }
    Track(m_hWnd, TME_HOVER | TME_CANCEL, 0);
  }
}

TEST_F(HoverTracking, RefusesBadRecordsAndUnknownWindows) {
  TRACKMOUSEEVENT tme{16, TME_HOVER, m_hWnd, 300};
  EXPECT_EQ(TrackMouseEvent(&tme) != FALSE, sizeof(TRACKMOUSEEVENT) == 16)
      << "the record's size must be the platform's";
  EXPECT_FALSE(TrackMouseEvent(nullptr));
  HWND stale = win::CreateHostWindow(nullptr, RECT{0, 0, 1, 1}, nullptr);
  win::DestroyHostWindow(stale);
  EXPECT_FALSE(Track(stale, TME_HOVER, 300));
  win::AdvanceClock(1000);
  EXPECT_TRUE(g_hovers.empty());
}

TEST_F(HoverTracking, KeepsOneRequestPerWindowAndDropsItWithTheWindow) {
  // Same rectangle as the fixture's window, so the pointer rests inside both and each can have its
  // own request running.
  HWND other = win::CreateHostWindow(nullptr, RECT{200, 300, 300, 340}, &RecordHover);
  Track(m_hWnd, TME_HOVER, 300);
  Track(other, TME_HOVER, 100);
  Track(m_hWnd, TME_HOVER, 200);  // replaces the first request
  win::AdvanceClock(1000);
  // Delivery follows the due times, not the order of the requests: 100 comes before 200. A
  // surviving first request would add a third record at 300.
  EXPECT_EQ(g_hovers, (std::vector<Hover>{Hover{other, m_t0 + 100, 0, 0x0005000A},
                                          At(200, 0x0005000A)}));
  g_hovers.clear();
  Track(other, TME_HOVER, 100);
  win::DestroyHostWindow(other);
  win::AdvanceClock(1000);
  EXPECT_TRUE(g_hovers.empty());
}

}  // namespace
}  // namespace tintrail
