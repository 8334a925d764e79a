// The window half of the platform layer: handles, surfaces, placement, window longs, messages
// and scroll-bar state.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/raster/gdi_host.h"
#include "platform/win32api.h"
#include "platform/window/window_host.h"

namespace tintrail {
namespace {

// Destroys the window at the end of a test, so no test leaves a surface behind.
class OwnedWindow {
 public:
  // A null proc gives the window the default procedure. Objects in one scope are destroyed in
  // reverse order, so a child declared after its parent goes first.
  OwnedWindow(HWND parent, RECT rc, WNDPROC proc = nullptr)
      : m_hWnd(win::CreateHostWindow(parent, rc, proc)) {}
  ~OwnedWindow() { win::DestroyHostWindow(m_hWnd); }
  // A copy would hold the same handle and destroy the window while the other owner still uses it.
  OwnedWindow(const OwnedWindow&) = delete;
  OwnedWindow& operator=(const OwnedWindow&) = delete;
  HWND get() const { return m_hWnd; }

 private:
  HWND m_hWnd;
};

// The -1 fill makes a failed read show up as a rectangle that no test expects.
RECT RectOf(HWND h) {
  RECT rc{-1, -1, -1, -1};
  GetWindowRect(h, &rc);
  return rc;
}

// Rectangles are compared as text, so a table row can hold its expectation as a literal and the
// listener can append state words to it.
std::string Str(const RECT& rc) {
  std::ostringstream text;
  text << '(' << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ')';
  return text.str();
}

TEST(WindowHandles, AreValidUntilDestroyedAndNeverReused) {
  HWND first = win::CreateHostWindow(nullptr, RECT{0, 0, 10, 10}, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(IsWindow(first));
  EXPECT_TRUE(win::DestroyHostWindow(first));
  EXPECT_FALSE(IsWindow(first));
  // Created straight after the destruction, when an allocator that recycles handles would be most
  // likely to give the same value again.
  OwnedWindow second(nullptr, RECT{0, 0, 10, 10});
  EXPECT_NE(second.get(), first);
  EXPECT_FALSE(win::DestroyHostWindow(first)) << "a stale handle is refused, not reused";
}

TEST(WindowHandles, FitA32BitLong) {
  OwnedWindow w(nullptr, RECT{0, 0, 1, 1});
  const auto value = reinterpret_cast<uintptr_t>(w.get());
  // Staying within the positive half of a LONG means a handle survives being stored in 32 bits and
  // widened again, with or without sign extension.
  EXPECT_LE(value, 0x7FFFFFFFu);
  EXPECT_GT(value, 1u) << "clear of HWND_TOP and HWND_BOTTOM";
}

// Every operation on a stale, null or made-up handle fails quietly.
TEST(WindowHandles, StaleOrUnknownHandlesFailEveryOperation) {
  HWND stale = win::CreateHostWindow(nullptr, RECT{0, 0, 10, 10}, nullptr);
  win::DestroyHostWindow(stale);
  // Three ways to be invalid: once valid and now destroyed, null, and never issued.
  for (HWND h : {stale, static_cast<HWND>(nullptr), reinterpret_cast<HWND>(0x12345678)}) {
    SCOPED_TRACE(reinterpret_cast<uintptr_t>(h));
    // The sevens show that a failing call leaves the caller's rectangle untouched instead of
    // clearing it.
    RECT rc{7, 7, 7, 7};
    EXPECT_FALSE(GetWindowRect(h, &rc));
    EXPECT_FALSE(GetClientRect(h, &rc));
    EXPECT_EQ(Str(rc), "(7, 7, 7, 7)");
    EXPECT_FALSE(SetWindowPos(h, HWND_TOP, 0, 0, 5, 5, 0));
    EXPECT_FALSE(ShowWindow(h, SW_SHOW));
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_FALSE(InvalidateRect(h, nullptr, FALSE));
    EXPECT_FALSE(win::IsInvalid(h));
    EXPECT_EQ(win::InvalidateCount(h), 0u);
    EXPECT_EQ(GetWindowLongPtrA(h, GWLP_WNDPROC), 0);
    EXPECT_EQ(SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcA)),
              0);
    EXPECT_EQ(SendMessageA(h, WM_PAINT, 1, 2), 0);
    EXPECT_EQ(GetScrollPos(h, SB_HORZ), 0);
    EXPECT_EQ(GetParent(h), nullptr);
    // These two calls have no result to compare here; the test only requires that they return
    // normally.
    win::Validate(h);
    win::SetWindowListener(h, nullptr);
  }
  // Kept out of the loop because null is a valid argument for GetDC: it asks for the screen
  // surface.
  EXPECT_EQ(GetDC(stale), nullptr);
}

TEST(WindowHandles, AChildNeedsALiveParentAndDiesWithIt) {
  HWND stale = win::CreateHostWindow(nullptr, RECT{0, 0, 10, 10}, nullptr);
  win::DestroyHostWindow(stale);
  // A dead parent makes creation fail; the window is not quietly created at top level instead.
  EXPECT_EQ(win::CreateHostWindow(stale, RECT{0, 0, 1, 1}, nullptr), nullptr);

  // Counted before the three windows exist. Only the topmost is destroyed below, so the count
  // comes back to this value only if destruction reaches the grandchild and frees every surface on
  // the way.
  const gdi::ObjectCounts before = gdi::LiveObjects();
  HWND parent = win::CreateHostWindow(nullptr, RECT{0, 0, 10, 10}, nullptr);
  HWND child = win::CreateHostWindow(parent, RECT{1, 1, 5, 5}, nullptr);
  HWND grandchild = win::CreateHostWindow(child, RECT{2, 2, 3, 3}, nullptr);
  EXPECT_EQ(GetParent(child), parent);
  win::DestroyHostWindow(parent);
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(grandchild));
  EXPECT_EQ(gdi::LiveObjects(), before) << "the surfaces go with their windows";
}

TEST(WindowSurface, IsOneColourBitmapOfTheClientSizeKeptForTheWindowsLife) {
  OwnedWindow w(nullptr, RECT{100, 50, 130, 70});
  HDC dc = GetDC(w.get());
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetDC(w.get()), dc);
  EXPECT_EQ(ReleaseDC(w.get(), dc), 1);
  EXPECT_EQ(GetDC(w.get()), dc) << "releasing does not end the surface";

  gdi::BitmapPixels px;
  ASSERT_TRUE(gdi::ReadBitmapPixels(gdi::CurrentBitmap(dc), px));
  // The bitmap takes the size of the rectangle, not its position: 130 - 100 = 30 wide and 70 - 50
  // = 20 high.
  EXPECT_EQ(px.width, 30);
  EXPECT_EQ(px.height, 20);
  EXPECT_FALSE(px.monochrome);

  // Three different channel values, so a swap of red and blue on the way in or out would be
  // noticed.
  SetPixel(dc, 3, 4, RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(dc, 3, 4), RGB(1, 2, 3)) << "the surface keeps what is drawn";
}

// The DC stays the same for the window's life, and only the bitmap selected into it is replaced.
// Callers may therefore keep the DC across a resize, but not the bitmap.
TEST(WindowSurface, FollowsASizeChangeButNotAMove) {
  OwnedWindow w(nullptr, RECT{0, 0, 30, 20});
  HDC dc = GetDC(w.get());
  HBITMAP first = gdi::CurrentBitmap(dc);
  SetWindowPos(w.get(), HWND_TOP, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(gdi::CurrentBitmap(dc), first);

  // Taken after the first bitmap exists, so the resize has to create one and delete one to leave
  // the count unchanged.
  const gdi::ObjectCounts before = gdi::LiveObjects();
  SetWindowPos(w.get(), HWND_TOP, 0, 0, 44, 33, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(GetDC(w.get()), dc);
  gdi::BitmapPixels px;
  ASSERT_TRUE(gdi::ReadBitmapPixels(gdi::CurrentBitmap(dc), px));
  EXPECT_EQ(px.width, 44);
  EXPECT_EQ(px.height, 33);
  EXPECT_EQ(gdi::LiveObjects(), before) << "the old bitmap is deleted";
}

// Covers a window that starts with no area, grows to 8 x 8 and shrinks to nothing again. The inner
// block destroys it before the count is compared, so a bitmap lost at either change would show.
TEST(WindowSurface, OfAnEmptyWindowExistsAndDrawsNothingHarmful) {
  const gdi::ObjectCounts before = gdi::LiveObjects();
  {
    OwnedWindow w(nullptr, RECT{10, 10, 10, 10});
    ASSERT_NE(GetDC(w.get()), nullptr);
    SetWindowPos(w.get(), HWND_TOP, 0, 0, 8, 8, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(w.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
  }
  EXPECT_EQ(gdi::LiveObjects(), before);
}

TEST(WindowSurface, ScreenSurfaceIsTheDcOfNoWindow) {
  EXPECT_EQ(GetDC(nullptr), gdi::ScreenDC());
  EXPECT_EQ(ReleaseDC(nullptr, gdi::ScreenDC()), 1);
  OwnedWindow w(nullptr, RECT{0, 0, 4, 4});
  // ReleaseDC answers 1 only for the DC that belongs to the window named; the screen's DC pairs
  // with the null window alone.
  EXPECT_EQ(ReleaseDC(w.get(), gdi::ScreenDC()), 0) << "not this window's surface";
  EXPECT_EQ(ReleaseDC(w.get(), nullptr), 0);
}

// Turns each callback into one line of text, so a test can check what was heard, how often and in
// which order with one vector comparison. The window handle is not part of the line.
class RecordingListener : public win::WindowListener {
 public:
  void OnInvalidate(HWND, BOOL bErase) override {
    lines.push_back(bErase ? "invalidate erase" : "invalidate");
  }
  // A line is the rectangle, then shown or hidden, then the optional words: a visible child that
  // isn't topmost gives "(10, 5, 11, 6) shown child".
  void OnWindowChanged(HWND, const RECT& rc, bool visible, bool topmost, HWND parent) override {
    lines.push_back(Str(rc) + (visible ? " shown" : " hidden") + (topmost ? " topmost" : "") +
                    (parent != nullptr ? " child" : ""));
  }
  std::vector<std::string> lines;
};

TEST(WindowInvalidFlag, IsSetCountedAndHeardUntilValidated) {
  OwnedWindow w(nullptr, RECT{0, 0, 10, 10});
  RecordingListener listener;
  win::SetWindowListener(w.get(), &listener);
  EXPECT_FALSE(win::IsInvalid(w.get()));
  EXPECT_TRUE(InvalidateRect(w.get(), nullptr, FALSE));
  // A partial rectangle counts like a whole-window request. Of the two calls only this one asks
  // for erasing, hence 2 invalidations but 1 erase request.
  RECT part{1, 1, 2, 2};
  EXPECT_TRUE(InvalidateRect(w.get(), &part, TRUE));
  EXPECT_TRUE(win::IsInvalid(w.get()));
  EXPECT_EQ(win::InvalidateCount(w.get()), 2u);
  EXPECT_EQ(win::EraseRequestCount(w.get()), 1u);
  win::Validate(w.get());
  EXPECT_FALSE(win::IsInvalid(w.get()));
  EXPECT_EQ(win::InvalidateCount(w.get()), 2u) << "the count is a history, not a flag";
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"invalidate", "invalidate erase"}));
  win::SetWindowListener(w.get(), nullptr);
  InvalidateRect(w.get(), nullptr, FALSE);
  EXPECT_EQ(listener.lines.size(), 2u) << "a removed listener hears nothing";
}

// Each row starts from a fresh window at (10, 20, 40, 46), which is 30 x 26, and makes one
// SetWindowPos call. The rectangle is checked twice, as read back and as told to the listener.
TEST(WindowPlacement, FollowsTheFlagsOfSetWindowPos) {
  struct Case {
    const char* name;
    HWND insertAfter;
    int x, y, cx, cy;
    UINT flags;
    // Written exactly as Str prints it, because the same text also begins the expected listener
    // line.
    const char* rect;
    bool visible;
    bool topmost;
  };
  // With SWP_NOMOVE the corner stays and the new size is added: 10 + 7 = 17, 20 + 8 = 28. With
  // SWP_NOSIZE the old size goes along: 5 + 30 = 35, 6 + 26 = 32. In the last row 2147483632 + 100
  // would overflow, so the far edges stop at 2147483647.
  const Case cases[] = {
      {"move and size", HWND_TOP, 5, 6, 7, 8, 0, "(5, 6, 12, 14)", true, false},
      {"no move", HWND_TOP, 5, 6, 7, 8, SWP_NOMOVE, "(10, 20, 17, 28)", true, false},
      {"no size", HWND_TOP, 5, 6, 7, 8, SWP_NOSIZE, "(5, 6, 35, 32)", true, false},
      {"negative size is zero", HWND_TOP, 5, 6, -7, -8, 0, "(5, 6, 5, 6)", true, false},
      {"topmost and hidden", HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW,
       "(10, 20, 40, 46)", false, true},
      {"topmost ignored without z-order", HWND_TOPMOST, 0, 0, 0, 0,
       SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER, "(10, 20, 40, 46)", true, false},
      {"show wins over hide", HWND_TOP, 0, 0, 0, 0,
       SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_HIDEWINDOW, "(10, 20, 40, 46)", true,
       false},
      {"far off the coordinate range", HWND_TOP, 0x7FFFFFF0, 0x7FFFFFF0, 100, 100, 0,
       "(2147483632, 2147483632, 2147483647, 2147483647)", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OwnedWindow w(nullptr, RECT{10, 20, 40, 46});
    RecordingListener listener;
    win::SetWindowListener(w.get(), &listener);
    EXPECT_TRUE(SetWindowPos(w.get(), c.insertAfter, c.x, c.y, c.cx, c.cy, c.flags));
    EXPECT_EQ(Str(RectOf(w.get())), c.rect);
    EXPECT_EQ(IsWindowVisible(w.get()) != FALSE, c.visible);
    // One call gives exactly one notification, even in the row where the flags leave nothing to
    // change. The assertion also guards the index below.
    ASSERT_EQ(listener.lines.size(), 1u);
    EXPECT_EQ(listener.lines[0], std::string(c.rect) + (c.visible ? " shown" : " hidden") +
                                     (c.topmost ? " topmost" : ""));
  }
}

TEST(WindowPlacement, RefusesAnUnknownWindowToInsertAfter) {
  OwnedWindow w(nullptr, RECT{10, 20, 40, 46});
  // The handle is checked before anything is applied, so a refused call must not move the window
  // halfway. With SWP_NOZORDER the same handle is ignored and the call succeeds.
  EXPECT_FALSE(SetWindowPos(w.get(), reinterpret_cast<HWND>(0x7654320), 0, 0, 1, 1, 0));
  EXPECT_EQ(Str(RectOf(w.get())), "(10, 20, 40, 46)");
  EXPECT_TRUE(SetWindowPos(w.get(), reinterpret_cast<HWND>(0x7654320), 0, 0, 1, 1,
                           SWP_NOZORDER));
}

// Two coordinate systems meet here: creation takes screen coordinates even for a child, while
// SetWindowPos places a child relative to its parent's corner.
TEST(WindowPlacement, PlacesAChildFromItsParentsOriginAndMovesItWithTheParent) {
  OwnedWindow parent(nullptr, RECT{200, 300, 400, 340});
  OwnedWindow child(parent.get(), RECT{200, 300, 200, 300});
  OwnedWindow grandchild(child.get(), RECT{200, 300, 201, 301});
  // 200 + 10 = 210 and 300 + 5 = 305 give the corner; adding 20 x 8 gives (210, 305, 230, 313).
  // The grandchild shifts by the same (10, 5), to (210, 305, 211, 306).
  SetWindowPos(child.get(), HWND_TOP, 10, 5, 20, 8, SWP_NOZORDER);
  EXPECT_EQ(Str(RectOf(child.get())), "(210, 305, 230, 313)");
  RECT client{};
  GetClientRect(child.get(), &client);
  EXPECT_EQ(Str(client), "(0, 0, 20, 8)");

  RecordingListener listener;
  // Attached after the first move, so the single line expected below stems from the parent's move
  // alone.
  win::SetWindowListener(grandchild.get(), &listener);
  // The parent goes from (200, 300) to the origin, and both descendants shift by (-200, -300). The
  // grandchild's listener hears of it although no call named that window.
  SetWindowPos(parent.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Str(RectOf(child.get())), "(10, 5, 30, 13)");
  EXPECT_EQ(Str(RectOf(grandchild.get())), "(10, 5, 11, 6)");
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"(10, 5, 11, 6) shown child"}));
}

TEST(WindowVisibility, NeedsTheWindowAndEveryAncestorShown) {
  OwnedWindow parent(nullptr, RECT{0, 0, 10, 10});
  OwnedWindow child(parent.get(), RECT{0, 0, 5, 5});
  EXPECT_TRUE(IsWindowVisible(child.get())) << "a new window is visible";
  // ShowWindow returns whether the window was visible before the call, not whether the call
  // worked. The child's own shown state is left alone, so showing the parent is enough to bring it
  // back.
  EXPECT_TRUE(ShowWindow(parent.get(), SW_HIDE)) << "it was visible";
  EXPECT_FALSE(IsWindowVisible(child.get()));
  EXPECT_FALSE(ShowWindow(parent.get(), SW_HIDE)) << "it was hidden";
  ShowWindow(parent.get(), SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child.get()));
}

TEST(WindowVisibility, IsHeardOnlyWhenItChanges) {
  OwnedWindow w(nullptr, RECT{0, 0, 10, 10});
  RecordingListener listener;
  win::SetWindowListener(w.get(), &listener);
  // Already visible, so nothing is heard. Of the two hides after it only the first changes
  // anything, which leaves one line in all.
  ShowWindow(w.get(), SW_SHOW);
  ShowWindow(w.get(), SW_HIDE);
  ShowWindow(w.get(), SW_HIDE);
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"(0, 0, 10, 10) hidden"}));
}

TEST(WindowParent, ZeroDetachesTheWindowWhichKeepsItsPlaceOnTheScreen) {
  OwnedWindow parent(nullptr, RECT{200, 300, 400, 340});
  OwnedWindow child(parent.get(), RECT{210, 310, 220, 320});
  RecordingListener listener;
  win::SetWindowListener(child.get(), &listener);
  EXPECT_EQ(GetWindowLongPtrA(child.get(), GWLP_HWNDPARENT),
            reinterpret_cast<LONG_PTR>(parent.get()));
  // The return value is the previous parent. The stored screen rectangle stays put, though from
  // now on positions are no longer taken from the parent's corner.
  EXPECT_EQ(SetWindowLongPtrA(child.get(), GWLP_HWNDPARENT, 0),
            reinterpret_cast<LONG_PTR>(parent.get()));
  EXPECT_EQ(GetParent(child.get()), nullptr);
  EXPECT_EQ(Str(RectOf(child.get())), "(210, 310, 220, 320)");
  // There is no parent left to remove, so the listener must not be told a second time.
  SetWindowLongPtrA(child.get(), GWLP_HWNDPARENT, 0);
  EXPECT_EQ(listener.lines.size(), 1u) << "detaching a detached window changes nothing";

  SetWindowPos(child.get(), HWND_TOPMOST, 5, 6, 0, 0, SWP_NOSIZE);
  EXPECT_EQ(Str(RectOf(child.get())), "(5, 6, 15, 16)") << "now placed in screen coordinates";
  SetWindowPos(parent.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Str(RectOf(child.get())), "(5, 6, 15, 16)") << "and no longer follows the parent";
}

// Uses raw handles because the test itself decides when each parent dies. Changing the parent has
// to take the child off the old list as well as put it on the new one, or the old parent would
// still move it and destroy it.
TEST(WindowParent, AWindowGivenANewParentMovesAndDiesWithItAndNoLongerWithTheOld) {
  HWND oldParent = win::CreateHostWindow(nullptr, RECT{0, 0, 100, 100}, nullptr);
  HWND newParent = win::CreateHostWindow(nullptr, RECT{0, 0, 100, 100}, nullptr);
  HWND child = win::CreateHostWindow(oldParent, RECT{10, 10, 20, 20}, nullptr);
  SetWindowLongPtrA(child, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(newParent));
  SetWindowPos(oldParent, HWND_TOP, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Str(RectOf(child)), "(10, 10, 20, 20)") << "the old parent's move leaves it";
  // The new parent moves 5 to the right from 0, so the child goes from 10 to 15 and keeps its
  // size.
  SetWindowPos(newParent, HWND_TOP, 5, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(Str(RectOf(child)), "(15, 10, 25, 20)") << "the new parent's move takes it along";
  win::DestroyHostWindow(oldParent);
  EXPECT_TRUE(IsWindow(child));
  win::DestroyHostWindow(newParent);
  EXPECT_FALSE(IsWindow(child));
}

TEST(WindowParent, RefusesAnUnknownParentAndAParentCycle) {
  OwnedWindow a(nullptr, RECT{0, 0, 10, 10});
  OwnedWindow b(a.get(), RECT{0, 0, 5, 5});
  // b is already below a, so this would close a loop, and a walk up the parents or down the
  // children would never end. The next call is the shortest loop, a window as its own parent.
  EXPECT_EQ(SetWindowLongPtrA(a.get(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(b.get())), 0);
  EXPECT_EQ(SetWindowLongPtrA(a.get(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(a.get())), 0);
  EXPECT_EQ(SetWindowLongPtrA(a.get(), GWLP_HWNDPARENT, 0x7654320), 0);
  // A refused change returns 0, but so would a successful one here, since a had no parent before.
  // Only reading the parents back proves that nothing changed.
  EXPECT_EQ(GetParent(a.get()), nullptr);
  EXPECT_EQ(GetParent(b.get()), a.get());
}

// Any result other than the 0 that DefWindowProcA gives, so a test can tell which procedure
// answered.
LRESULT CALLBACK Answer42(HWND, UINT, WPARAM, LPARAM) { return 42; }

struct SeenMessage {
  HWND hWnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<SeenMessage> g_seen;
// Stores the arguments unchanged and returns a negative number, which shows that the result comes
// back with its sign.
LRESULT CALLBACK Recorder(HWND h, UINT m, WPARAM w, LPARAM l) {
  g_seen.push_back({h, m, w, l});
  return -7;
}

TEST(WindowProcedure, IsCalledBySendMessageWithItsArgumentsAndItsResult) {
  g_seen.clear();
  OwnedWindow w(nullptr, RECT{0, 0, 10, 10}, &Recorder);
  // The wParam has its top bit set and must not be sign-extended on a 64-bit build, while the
  // negative lParam must keep its sign.
  EXPECT_EQ(SendMessageA(w.get(), WM_MOUSEWHEEL, 0xFF880000, -3), -7);
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].hWnd, w.get());
  EXPECT_EQ(g_seen[0].msg, static_cast<UINT>(WM_MOUSEWHEEL));
  EXPECT_EQ(g_seen[0].wParam, 0xFF880000u);
  EXPECT_EQ(g_seen[0].lParam, -3);
}

TEST(WindowProcedure, DefaultsToDefWindowProcAndCanBeReplacedButNotByNull) {
  OwnedWindow w(nullptr, RECT{0, 0, 10, 10});
  EXPECT_EQ(GetWindowLongPtrA(w.get(), GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProcA));
  EXPECT_EQ(SendMessageA(w.get(), WM_PAINT, 0, 0), 0);
  EXPECT_EQ(SetWindowLongPtrA(w.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Answer42)),
            reinterpret_cast<LONG_PTR>(&DefWindowProcA));
  EXPECT_EQ(SendMessageA(w.get(), WM_PAINT, 0, 0), 42);
  // 0 means refusal here: a successful replacement would have returned the address of Answer42.
  EXPECT_EQ(SetWindowLongPtrA(w.get(), GWLP_WNDPROC, 0), 0);
  EXPECT_EQ(SendMessageA(w.get(), WM_PAINT, 0, 0), 42) << "a null procedure is refused";
  // CallWindowProcA calls the given function directly, so it needs no window; without a function
  // it answers 0.
  EXPECT_EQ(CallWindowProcA(&Answer42, nullptr, 0, 0, 0), 42);
  EXPECT_EQ(CallWindowProcA(nullptr, w.get(), 0, 0, 0), 0);
  EXPECT_EQ(GetWindowLongPtrA(w.get(), 12345), 0) << "an index we do not keep";
}

// 64-bit Windows refuses both pointer-sized indices through the 32-bit calls, whatever the
// value; on a 32-bit build the two forms are one.
TEST(WindowProcedure, ThirtyTwoBitCallsBehaveAsOnWindowsOfThisWidth) {
  OwnedWindow parent(nullptr, RECT{0, 0, 10, 10});
  OwnedWindow child(parent.get(), RECT{0, 0, 5, 5});
  // True on a 64-bit build, where a pointer doesn't fit a LONG. The checks below compare against
  // it, so one test states the expectation for both widths.
  const bool wide = sizeof(LONG_PTR) > sizeof(LONG);
  EXPECT_EQ(GetWindowLongA(child.get(), GWL_WNDPROC) == 0, wide);
  EXPECT_EQ(SetWindowLongA(child.get(), GWL_WNDPROC, 0x1234), 0);
  EXPECT_EQ(GetWindowLongPtrA(child.get(), GWLP_WNDPROC),
            reinterpret_cast<LONG_PTR>(&DefWindowProcA)) << "the procedure is untouched";
  // Tries to detach the child. On the wide build the call is refused and the parent stays; on the
  // narrow one it works like the pointer-sized call.
  SetWindowLongA(child.get(), GWL_HWNDPARENT, 0);
  EXPECT_EQ(GetParent(child.get()) == parent.get(), wide);
}

TEST(ScrollBars, KeepTheirRangeAndPositionPerWindowAndBar) {
  OwnedWindow a(nullptr, RECT{0, 0, 10, 10});
  OwnedWindow b(nullptr, RECT{0, 0, 10, 10});
  // Filled with 9 so that the default range of 0 to 0 is seen to be written and not just left
  // over.
  int min = 9;
  int max = 9;
  EXPECT_TRUE(GetScrollRange(a.get(), SB_HORZ, &min, &max));
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 0);
  EXPECT_TRUE(SetScrollRange(a.get(), SB_HORZ, -5, 5, FALSE));
  EXPECT_EQ(SetScrollPos(a.get(), SB_HORZ, 3, FALSE), 0) << "returns the previous position";
  EXPECT_EQ(GetScrollPos(a.get(), SB_HORZ), 3);
  EXPECT_EQ(GetScrollPos(a.get(), SB_VERT), 0);
  EXPECT_EQ(GetScrollPos(b.get(), SB_HORZ), 0);
  // The position is clamped, not refused: 50 in the range -5 to 5 becomes 5. Narrowing the range
  // to 0 to 2 then clamps the stored 5 to 2 without another SetScrollPos.
  SetScrollPos(a.get(), SB_HORZ, 50, FALSE);
  EXPECT_EQ(GetScrollPos(a.get(), SB_HORZ), 5) << "kept inside the range";
  SetScrollRange(a.get(), SB_HORZ, 0, 2, FALSE);
  EXPECT_EQ(GetScrollPos(a.get(), SB_HORZ), 2) << "a new range pulls the position in";
}

TEST(ScrollBars, RefuseBadBarsRangesAndPointers) {
  OwnedWindow w(nullptr, RECT{0, 0, 10, 10});
  int min = 0;
  EXPECT_FALSE(SetScrollRange(w.get(), SB_HORZ, 5, -5, FALSE));
  // The ends are in order, but their distance, 4294967295, doesn't fit an int, so the range is
  // refused.
  EXPECT_FALSE(SetScrollRange(w.get(), SB_HORZ, INT32_MIN, INT32_MAX, FALSE));
  EXPECT_FALSE(SetScrollRange(w.get(), 7, 0, 5, FALSE));
  EXPECT_FALSE(GetScrollRange(w.get(), SB_VERT, &min, nullptr));
  EXPECT_FALSE(GetScrollRange(w.get(), -1, &min, &min));
  EXPECT_EQ(SetScrollPos(w.get(), 3, 1, FALSE), 0);
  // The widest span accepted: -1 - INT32_MIN is 2147483647, exactly INT32_MAX. It also shows that
  // SB_CTL is a valid bar, unlike the 3, 7 and -1 tried above.
  EXPECT_TRUE(SetScrollRange(w.get(), SB_CTL, INT32_MIN, -1, FALSE));
}

}  // namespace
}  // namespace tintrail
