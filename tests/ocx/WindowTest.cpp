// The control in place in a container window: activation, real window messages for keys,
// mouse, wheel, focus and the hover repeat, the cursor, the tool hint's windows, and the
// ambient UserMode.
#include "tests/ocx/Fixture.h"

namespace tintrail::ocxtest {
namespace {

using WindowTest = ControlTest;

// Packs client coordinates the way the mouse button messages carry them, x in the low word and y
// in the high word.
LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// Stops at the first match, since returning FALSE ends the enumeration. The LPARAM carries the
// address of the caller's HWND, which stays null when no window has the class.
BOOL CALLBACK FindToolHintBox(HWND w, LPARAM found) {
  wchar_t cls[64] = {};
  GetClassNameW(w, cls, 64);
  if (std::wstring(cls) != L"Orvo_Tintrail.ToolHintBox") return TRUE;
  *reinterpret_cast<HWND*>(found) = w;
  return FALSE;
}

TEST_F(WindowTest, InPlaceActivationPutsTheWindowIntoTheContainer) {
  Activate();
  EXPECT_EQ(GetParent(hwnd), site->Window());
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  // GetWindowRect answers in screen coordinates. Passing the RECT as two points converts both
  // corners to the container's client area, so 10 and 20 are offsets inside it.
  MapWindowPoints(nullptr, site->Window(), reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc.left, 10);
  EXPECT_EQ(rc.top, 20);
  EXPECT_EQ(rc.right - rc.left, 200);
  EXPECT_EQ(rc.bottom - rc.top, 40);
  EXPECT_EQ(SendMessageW(hwnd, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
  const std::vector<std::string> lines = journal.Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "site OnInPlaceActivate"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "site OnUIActivate"), lines.end());

  ComPtr<IOleInPlaceObject> inPlace = control.As<IOleInPlaceObject>();
  ASSERT_EQ(inPlace->InPlaceDeactivate(), S_OK);
  EXPECT_FALSE(IsWindowVisible(hwnd));
  // The earlier Take emptied the journal, so this list holds the deactivation alone: the UI state
  // ends first, then the focus, then the in-place state.
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{"site OnUIDeactivate", "site OnFocus 0",
                                      "site OnInPlaceDeactivate"}));
}

TEST_F(WindowTest, KeysWheelAndPagingMoveTheValue) {
  Activate();
  journal.Take();
  struct Case {
    const char* name;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    std::string value;
  };
  // The cases share one control and build on each other, so their order matters: 0 steps to 5,
  // then 10, jumps to 100, back to 0, up to 1 and down to 0. The 3 before each value is its type,
  // a Long. The wheel delta travels in the high word, where -120 is stored as 65416.
  const Case cases[] = {
      {"right arrow steps by ChangeArrowKey", WM_KEYDOWN, VK_RIGHT, 0, "3:5"},
      {"page down steps by ChangePageKey", WM_KEYDOWN, VK_NEXT, 0, "3:10"},
      {"end goes to Max", WM_KEYDOWN, VK_END, 0, "3:100"},
      {"home goes to Min", WM_KEYDOWN, VK_HOME, 0, "3:0"},
      {"a wheel notch toward the user is one unit", WM_MOUSEWHEEL,
       MAKEWPARAM(0, static_cast<WORD>(-120)), 0, "3:1"},
      {"a wheel notch away from the user", WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0, "3:0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SendMessageW(hwnd, c.msg, c.wParam, c.lParam);
    EXPECT_EQ(Get(L"Value"), c.value);
  }
}

// A press on the center line right of the pick steps toward the pointer, and each hover
// notification while the button is held steps again.
TEST_F(WindowTest, APressBesideThePickPagesAndTheHoverRepeats) {
  Activate();
  // With a step of 10 the press moves Value from 0 to 10 and the one hover message moves it to 20,
  // which accounts for the two Change events. Height 20 is the middle of the 40 pixel control.
  ASSERT_EQ(Put(L"ChangeMouse", Long(10)), S_OK);
  journal.Take();
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(150, 20));
  EXPECT_EQ(Get(L"Value"), "3:10");
  SendMessageW(hwnd, WM_MOUSEHOVER, MK_LBUTTON, Point(150, 20));
  EXPECT_EQ(Get(L"Value"), "3:20");
  SendMessageW(hwnd, WM_LBUTTONUP, 0, Point(150, 20));
  const std::vector<std::string> lines = journal.Take();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Click");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Change"), 2);
}

TEST_F(WindowTest, FocusIsToldToTheSite) {
  Activate();
  // The focus starts on the container, so that the next SetFocus is a real change; Windows sends
  // no focus messages to a window that already has it. Take then drops what activation logged.
  SetFocus(site->Window());
  journal.Take();
  SetFocus(hwnd);
  SetFocus(site->Window());
  const std::vector<std::string> lines = journal.Take();
  EXPECT_EQ(lines, (std::vector<std::string>{"site OnFocus 1", "site OnFocus 0"}));
}

TEST_F(WindowTest, TheCursorFollowsMousePointer) {
  Activate();
  ASSERT_EQ(Put(L"MousePointer", Long(2)), S_OK);
  SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, 0));
  // System cursors are shared, so loading the same one again gives the same handle and comparing
  // handles is enough.
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));
}

// Holding the pick shows the box, detached from the control window, with the value as its
// label's caption; letting go hides it.
TEST_F(WindowTest, TheToolHintIsAWindowOfTheDesktopWhileThePickIsHeld) {
  Activate();
  RECT client{};
  GetClientRect(hwnd, &client);
  // The pick starts at the left end, Value 0.
  SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, Point(12, client.bottom / 2));
  HWND box = nullptr;
  // EnumThreadWindows lists top-level windows, hidden ones too, and no child windows, so finding
  // the box here already shows that it is detached.
  EnumThreadWindows(GetCurrentThreadId(), &FindToolHintBox, reinterpret_cast<LPARAM>(&box));
  ASSERT_NE(box, nullptr) << "the box is a top-level window once shown";
  EXPECT_TRUE(IsWindowVisible(box));
  // GA_PARENT gives the true parent. GetParent would answer with the owner for an owned top-level
  // window.
  EXPECT_EQ(GetAncestor(box, GA_PARENT), GetDesktopWindow());
  SendMessageW(hwnd, WM_LBUTTONUP, 0, Point(12, client.bottom / 2));
  EXPECT_FALSE(IsWindowVisible(box));
}

TEST_F(WindowTest, AmbientUserModeDecidesWhetherInputCounts) {
  Activate();
  site->SetUserMode(false);
  ComPtr<IOleControl> ole = control.As<IOleControl>();
  // Changing the site's answer is followed by this notification each time, as a container does.
  // The same End key then leaves Value at 0 in design mode and moves it to 100 in user mode.
  ASSERT_EQ(ole->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE), S_OK);
  SendMessageW(hwnd, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(Get(L"Value"), "3:0") << "keys do nothing in the designer";
  site->SetUserMode(true);
  ASSERT_EQ(ole->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE), S_OK);
  SendMessageW(hwnd, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(Get(L"Value"), "3:100");
}

TEST_F(WindowTest, AMessageBoxIsModalToTheContainer) {
  Activate();
  journal.Take();
  // The put itself succeeds; the complaint goes to the user through the box. The container's
  // modeless windows are disabled before the box takes the focus and enabled again after it
  // closes.
  ASSERT_EQ(Put(L"TickFrequency", Long(-1)), S_OK);
  // The box takes the focus while it is shown.
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{
                "modeless off", "site OnFocus 0",
                "msgbox 1\u3000\uFF5E\u3000""100000 の数字を設定してください (icon)",
                "modeless on"}));
}

// A container that activates quickly hands the site and its sinks over in one call.
TEST_F(WindowTest, QuickActivationConnectsTheSiteAndTheSinks) {
  ComPtr<IDispatch> quick = CreateControl();
  ComPtr<IQuickActivate> activate = quick.As<IQuickActivate>();
  ASSERT_TRUE(activate);
  site = ComPtr<Site>::Adopt(new Site(journal));
  ComPtr<EventSink> events = ComPtr<EventSink>::Adopt(new EventSink(journal));
  QACONTAINER container{};
  container.cbSize = sizeof container;
  container.pClientSite = site.Get();
  // The sink has two COM interfaces, each with its own IUnknown base, so the cast has to choose
  // one.
  container.pUnkEventSink = static_cast<IDispatch*>(events.Get());
  container.pPropertyNotifySink = events.Get();
  QACONTROL answer{};
  answer.cbSize = sizeof answer;
  ASSERT_EQ(activate->QuickActivate(&container, &answer), S_OK);
  EXPECT_NE(answer.dwEventCookie, 0u);
  EXPECT_NE(answer.dwPropNotifyCookie, 0u);
  EXPECT_NE(answer.dwMiscStatus & OLEMISC_ACTIVATEWHENVISIBLE, 0u);
  journal.Take();
  ASSERT_EQ(PutProperty(quick.Get(), L"Value", Long(3)), S_OK);
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{"Change", "OnChanged " + DispidText(0x68030028)}));
  ComPtr<IOleObject> ole = quick.As<IOleObject>();
  ComPtr<IOleClientSite> given;
  ASSERT_EQ(ole->GetClientSite(given.Receive()), S_OK);
  EXPECT_EQ(given.Get(), static_cast<IOleClientSite*>(site.Get()));
  // This control is local to the test, so the fixture cannot close it; the test ends its link to
  // the site itself.
  ole->Close(OLECLOSE_NOSAVE);
  ole->SetClientSite(nullptr);
}

}  // namespace
}  // namespace tintrail::ocxtest
