// The focus state and the tool hint's exact place and size in screen pixels.
#include <gtest/gtest.h>

#include "input/ToolHintBox.h"
#include "tests/input/InputFixture.h"

namespace tintrail {
namespace {

using testing_input::PlainSlider;

using FocusTest = PlainSlider;

TEST_F(FocusTest, FollowsTheSixNotificationsOfItsOwnWindow) {
  struct Case {
    const char* name;
    // Takes the control and both windows, so that direct calls and window messages fit one table;
    // each row uses what it needs.
    void (*notify)(Tintrail& t, HWND own, HWND other);
    bool focus;
  };
  const Case cases[] = {
      {"GotFocus", [](Tintrail& ctl, HWND, HWND) { ctl.GotFocus(); }, true},
      {"LostFocus", [](Tintrail& ctl, HWND, HWND) { ctl.LostFocus(); }, false},
      {"EnterFocus", [](Tintrail& ctl, HWND, HWND) { ctl.EnterFocus(); }, true},
      {"ExitFocus", [](Tintrail& ctl, HWND, HWND) { ctl.ExitFocus(); }, false},
      {"WM_SETFOCUS", [](Tintrail&, HWND own, HWND other) {
         // The message goes to the window and not to the control, so this row passes only if the
         // control hears its window's messages.
         SendMessageA(own, WM_SETFOCUS, reinterpret_cast<WPARAM>(other), 0);
       }, true},
      {"WM_KILLFOCUS", [](Tintrail&, HWND own, HWND other) {
         SendMessageA(own, WM_KILLFOCUS, reinterpret_cast<WPARAM>(other), 0);
       }, false},
  };
  HWND stranger = win::CreateHostWindow(nullptr, RECT{0, 0, 1, 1}, nullptr);
  // Every notification is tried from both states, so each is seen once as a change and once as a
  // repeat.
  for (bool start : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (start ? " from focused" : " from unfocused"));
      if (start) {
        t.GotFocus();
      } else {
        t.LostFocus();
      }
      // Setting the start state may itself have redrawn, which must not count for the
      // notification.
      host.ClearRecords();
      c.notify(t, host.Window(), stranger);
      EXPECT_EQ(t.State().m_bHasFocus, c.focus);
      // A redraw is due exactly when the state changes; GotFocus on a focused control writes
      // nothing.
      EXPECT_EQ(Lines(), start != c.focus ? std::vector<std::string>{"redraw"}
                                          : std::vector<std::string>{});
    }
  }
  win::DestroyHostWindow(stranger);
}

TEST_F(FocusTest, IgnoresFocusMessagesOfOtherWindows) {
  RecordingHost otherHost{200, 40};
  // The second control lives on the same thread and so shares the relay with the first. Each must
  // compare the window in the event with its own.
  Tintrail other{otherHost};
  testing_input::SetUpPlainSlider(other);
  // The focus moves from the first control to the second.
  t.GotFocus();
  host.ClearRecords();
  // wParam names the window on the other side of the change: the one gaining the focus here, the
  // one losing it in the next line. Taking it for the message's own window would swap the two
  // controls.
  SendMessageA(host.Window(), WM_KILLFOCUS, reinterpret_cast<WPARAM>(otherHost.Window()), 0);
  SendMessageA(otherHost.Window(), WM_SETFOCUS, reinterpret_cast<WPARAM>(host.Window()), 0);
  EXPECT_FALSE(t.State().m_bHasFocus);
  EXPECT_TRUE(other.State().m_bHasFocus);
  // One redraw for the lost focus. Taking the other window's WM_SETFOCUS for its own would add a
  // second.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"redraw"}));
  other.Terminate();
}

TEST_F(FocusTest, SetFocusStateRedrawsOnlyOnAChangeAndHidesTheHintWhenUnfocused) {
  t.GotFocus();
  // The control is focused already, so this adds no second redraw.
  t.EnterFocus();
  EXPECT_EQ(Lines(), (std::vector<std::string>{"redraw"}));
  t.LostFocus();
  Press(100, 20);
  t.ExitFocus();
  // The press shows the hint although the control is unfocused. ExitFocus then changes no state
  // and so does not redraw, yet it still hides the hint. The window is at (0, 0), so the top is 10
  // - 2 - 16 = -8.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"redraw", "hint show 92 -8 16 16 50", "hint hide"}));
}

TEST_F(FocusTest, LosingTheFocusDuringADragHidesTheHintButKeepsTheDrag) {
  t.GotFocus();
  Press(100, 20);
  host.ClearRecords();
  SendMessageA(host.Window(), WM_KILLFOCUS, 0, 0);
  // Mode 1 is the drag that the press on the pick began, and it outlasts the focus.
  EXPECT_EQ(Mode(), 1);
  Drag(156, 20);
  // 156 lies 150 pixels into the axis of 6 to 194, and 150 / 188 of 100 is 79.8, which rounds to
  // 80.
  EXPECT_EQ(t.get_Value(), 80);
  // The hint comes back with the next move that changes the value, even though the focus is still
  // away.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"redraw", "hint hide", "redraw", "Change",
                                               "notify Value", "hint show 148 -8 16 16 80"}));
}

TEST_F(FocusTest, ResizeAsksForANewLayoutAndOneRedraw) {
  t.Resize();
  // Resize only marks the layout as stale and asks for a redraw; it does not compute the new
  // layout itself.
  EXPECT_FALSE(t.State().m_bLayoutValid);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"redraw"}));
}

// A host whose tool-hint label measures what a test says, to check the box's geometry for
// any label size; everything else is the recording host's.
class LabelHint final : public ToolHintWindow, private win::WindowListener {
 public:
  explicit LabelHint(HWND control)
      : m_box(win::CreateHostWindow(control, RECT{0, 0, 0, 0}, nullptr)) {
    // The box starts hidden, as the tests of the first showing need.
    ShowWindow(m_box, SW_HIDE);
    win::SetWindowListener(m_box, this);
  }
  ~LabelHint() override { win::DestroyHostWindow(m_box); }
  // The topmost flag is not asked of the window but noted at each change, so it tells how the last
  // change left the box.
  void OnWindowChanged(HWND, const RECT&, bool, bool isTopmost, HWND) override {
    topmost = isTopmost;
  }
  HWND BoxWindow() override { return m_box; }
  bool BoxVisible() override { return IsWindowVisible(m_box) != FALSE; }
  void SetBoxVisible(bool v) override { ShowWindow(m_box, v ? SW_SHOW : SW_HIDE); }
  void SetBoxBackColor(COLORREF c) override { backColor = c; }
  void SetLabelCaption(const std::string& s) override { caption = s; }
  void SetLabelTextColor(COLORREF c) override { textColor = c; }
  void MoveLabel(double l, double t) override { labelAt = {l, t}; }
  double LabelWidth() override { return labelSize.first; }
  double LabelHeight() override { return labelSize.second; }

  HWND m_box;
  std::pair<double, double> labelSize{20, 12};
  // A place that no test expects, so a label that was never moved cannot pass for one placed
  // correctly.
  std::pair<double, double> labelAt{-1, -1};
  std::string caption;
  COLORREF backColor = 0;
  COLORREF textColor = 0;
  bool topmost = false;
};

class LabelHost final : public ControlHost {
 public:
  // The box is made as a child of the inner host's window, so that window has to exist first.
  LabelHost() : hint(inner.Window()) {}
  HWND Window() override { return inner.Window(); }
  HDC WindowDC() override { return inner.WindowDC(); }
  double ClientWidth() override { return inner.ClientWidth(); }
  double ClientHeight() override { return inner.ClientHeight(); }
  bool UserMode() override { return true; }
  void NotifyPropertyChanged(std::string_view n, DISPID d) override {
    inner.NotifyPropertyChanged(n, d);
  }
  void RaiseEvent(DISPID d, std::string_view n) override { inner.RaiseEvent(d, n); }
  bool Enabled() override { return true; }
  void SetEnabled(bool) override {}
  int16_t MousePointer() override { return 0; }
  void SetMousePointer(int16_t) override {}
  void ShowMessageBox(std::string_view s, UINT u) override { inner.ShowMessageBox(s, u); }
  PictureRef LoadResPicture(std::string_view n) override { return inner.LoadResPicture(n); }
  ToolHintWindow& ToolHint() override { return hint; }

  // Must stay above hint: members are built in declaration order, and hint needs this host's
  // window.
  RecordingHost inner{200, 40};
  LabelHint hint;
};

// The control window at screen (200, 300), a 20 x 12 label, the pick held by the mouse.
class ToolHintGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Initialize();
    t.InitProperties();
    host.inner.SetWindowScreenPos(200, 300);
  }
  void TearDown() override { t.Terminate(); }
  RECT Box() {
    RECT rc{};
    GetWindowRect(host.hint.m_box, &rc);
    return rc;
  }
  // Lays the control out, then presses the pick's middle, which shows the hint.
  void HoldPick() {
    // Painting first brings m_rcPick up to date after property puts; a stale pick would send the
    // press to the wrong place.
    t.Paint();
    const RECT pick = t.State().m_rcPick;
    t.MouseDown(1, 0, static_cast<float>(pick.left + pick.right) / 2,
                static_cast<float>(pick.top + pick.bottom) / 2);
  }
  // A move that leaves the value as it is shows the hint again.
  void MoveInPlace() {
    // The same point as in HoldPick, so the drag distance is zero.
    const RECT pick = t.State().m_rcPick;
    t.MouseMove(1, 0, static_cast<float>(pick.left + pick.right) / 2,
                static_cast<float>(pick.top + pick.bottom) / 2);
  }
  void Release() { t.MouseUp(1, 0, 0, 0); }

  // Declared before t, which refers to it and must be destroyed first.
  LabelHost host;
  Tintrail t{host};
};

TEST(ToolHintBox, PlacesTheBoxBesideThePickTwoPixelsClear) {
  struct Case {
    const char* name;
    geometry::Axis axis;
    RECT pick;
    LONG margin;
    RECT box;  // screen left, top, right, bottom
    double labelAt;
  };
  // With margin 0 the box is the label plus 4 each way, 24 x 16. In the first row its left is 300
  // - 12 = 288 and its top 300 + 10 - 2 - 16 = 292. The vertical box stands left of the pick, with
  // its right edge at 200 + 10 - 2 = 208. A margin counts on both sides, so 3 makes it 30 x 22 and
  // moves the label from 1 to 4.
  const Case cases[] = {
      {"horizontal: 300.5 goes to 300", geometry::Axis::X, {95, 10, 106, 31}, 0,
       {288, 292, 312, 308}, 1},
      {"vertical: 400.5 goes to 400", geometry::Axis::Y, {10, 95, 31, 106}, 0,
       {184, 392, 208, 408}, 1},
      {"margin 3", geometry::Axis::X, {95, 10, 106, 31}, 3, {285, 286, 315, 308}, 4},
      {"margin 3 vertical", geometry::Axis::Y, {10, 95, 31, 106}, 3, {178, 389, 208, 411}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input::ToolHintInput in;
    in.pick = c.pick;
    in.window = RECT{200, 300, 400, 340};
    in.axis = c.axis;
    in.labelWidth = 20;
    in.labelHeight = 12;
    in.margin = c.margin;
    const input::ToolHintPlacement box = input::ToolHintBox(in);
    EXPECT_EQ(box.left, c.box.left);
    EXPECT_EQ(box.top, c.box.top);
    EXPECT_EQ(box.left + box.width, c.box.right);
    EXPECT_EQ(box.top + box.height, c.box.bottom);
    EXPECT_EQ(box.labelLeft, c.labelAt);
    EXPECT_EQ(box.labelTop, c.labelAt);
  }
}

TEST_F(ToolHintGeometry, PutsTheControlsBoxWhereTheComputationSays) {
  t.put_ToolHintMargin(3);
  HoldPick();
  const RECT pick = t.State().m_rcPick;
  input::ToolHintInput in;
  in.pick = pick;
  // Has to match the fixture's window, 200 x 40 at (200, 300), as the expected box is computed
  // from it.
  in.window = RECT{200, 300, 400, 340};
  in.labelWidth = 20;
  in.labelHeight = 12;
  in.margin = 3;
  const input::ToolHintPlacement expected = input::ToolHintBox(in);
  const RECT box = Box();
  EXPECT_EQ(box.left, expected.left);
  EXPECT_EQ(box.top, expected.top);
  EXPECT_EQ(box.right - box.left, expected.width);
  EXPECT_EQ(box.bottom - box.top, expected.height);
  // One pixel plus the margin of 3, in both directions.
  EXPECT_EQ(host.hint.labelAt, std::make_pair(4.0, 4.0));
  Release();
}

TEST_F(ToolHintGeometry, ShowsTheValueAsPlainDecimalText) {
  for (auto [value, text] : {std::pair{-100000, "-100000"}, std::pair{0, "0"},
                             std::pair{100000, "100000"}}) {
    // The range is widened before the value is put, so that both ends lie within it.
    t.put_Min(-100000);
    t.put_Max(100000);
    t.put_Value(value);
    HoldPick();
    EXPECT_EQ(host.hint.caption, text);
    Release();
  }
}

TEST_F(ToolHintGeometry, DetachesTheBoxAndSetsItsBackColorOnlyWhenShownFromHidden) {
  t.put_ToolHintBackColor(RGB(1, 2, 3));
  t.put_ToolHintTextColor(RGB(4, 5, 6));
  ASSERT_EQ(GetParent(host.hint.m_box), host.Window());
  HoldPick();
  // A child window is clipped to its parent, and this box stands outside the control, so it
  // becomes a top-level window when shown.
  EXPECT_EQ(GetParent(host.hint.m_box), nullptr);
  EXPECT_TRUE(IsWindowVisible(host.hint.m_box));
  EXPECT_TRUE(host.hint.topmost);
  EXPECT_EQ(host.hint.backColor, RGB(1, 2, 3));
  // Put while the box is visible, to separate what is set at the first showing from what is set at
  // each one.
  t.put_ToolHintBackColor(RGB(7, 8, 9));
  t.put_ToolHintTextColor(RGB(10, 11, 12));
  MoveInPlace();
  EXPECT_EQ(host.hint.backColor, RGB(1, 2, 3)) << "a change shows at the next press";
  EXPECT_EQ(host.hint.textColor, RGB(10, 11, 12)) << "the text color is set every time";
  Release();
  EXPECT_EQ(GetParent(host.hint.m_box), nullptr) << "it stays detached";
  HoldPick();
  // The release hid the box, so this press shows it from hidden again and picks up the new color.
  EXPECT_EQ(host.hint.backColor, RGB(7, 8, 9));
  Release();
}

TEST_F(ToolHintGeometry, ShowsNoBoxWhenTheToolHintIsOff) {
  t.put_ToolHint(VARIANT_FALSE);
  HoldPick();
  EXPECT_FALSE(IsWindowVisible(host.hint.m_box));
  // Still a child: with the hint off, the press does not even detach the box.
  EXPECT_EQ(GetParent(host.hint.m_box), host.Window());
}

TEST(ToolHintOff, LeavesTheDragWorking) {
  RecordingHost host{200, 40};
  Tintrail t{host};
  testing_input::SetUpPlainSlider(t);
  t.put_ToolHint(VARIANT_FALSE);
  host.ClearRecords();
  t.MouseDown(1, 0, 100, 20);
  t.MouseMove(1, 0, 156, 20);
  t.MouseUp(1, 0, 156, 20);
  EXPECT_EQ(t.get_Value(), 80);
  // The same drag as with the hint on, without the hint lines; the release adds none either.
  EXPECT_EQ(host.Lines(), (std::vector<std::string>{"redraw", "Change", "notify Value"}));
  t.Terminate();
}

}  // namespace
}  // namespace tintrail
