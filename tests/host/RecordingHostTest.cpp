// The recording host that the tests and `tintrail run` stand on: its lines, its tool hint
// and its settings.
#include "tests/control/ControlFixture.h"
#include "platform/window/window_host.h"

namespace tintrail::test {
namespace {

class Host : public ::testing::Test {
 protected:
  // Each test gets a fresh host with a client area of 200 x 40 and no lines yet.
  RecordingHost host{200, 40};
};

TEST_F(Host, TheHintIsWrittenWhenPlacedShownAndWhenItTurnsHidden) {
  ToolHintWindow& hint = host.ToolHint();
  hint.SetLabelCaption("42");
  // Neither the caption nor this call writes a line. The show line comes with the placing below,
  // which supplies the position and size, and the caption is added to it.
  hint.SetBoxVisible(true);
  EXPECT_TRUE(hint.BoxVisible());
  SetWindowPos(hint.BoxWindow(), HWND_TOPMOST, 288, 292, 24, 16, SWP_SHOWWINDOW);
  hint.SetBoxVisible(false);
  // The box is already hidden, so this second call adds no line; only the change from shown to
  // hidden does.
  hint.SetBoxVisible(false);
  EXPECT_EQ(host.TakeLines(), (Lines{"hint show 288 292 24 16 42", "hint hide"}));
}

TEST_F(Host, TheLabelMeasuresSixPixelsACodePointAndTwelveHigh) {
  ToolHintWindow& hint = host.ToolHint();
  hint.SetLabelCaption("-100000");
  // Seven characters of 6 pixels make 42.
  EXPECT_EQ(hint.LabelWidth(), 42.0);
  hint.SetLabelCaption("目盛");
  // Two code points give 2 x 6 = 12, although they take six bytes in UTF-8; counting bytes would
  // give 36.
  EXPECT_EQ(hint.LabelWidth(), 12.0);
  EXPECT_EQ(hint.LabelHeight(), 12.0);
}

TEST_F(Host, TheBoxIsAHiddenChildOfTheControlWindowAtFirst) {
  EXPECT_FALSE(host.ToolHint().BoxVisible());
  EXPECT_EQ(GetParent(host.ToolHint().BoxWindow()), host.Window());
}

TEST_F(Host, EveryInvalidationIsARedrawLine) {
  InvalidateRect(host.Window(), nullptr, FALSE);
  InvalidateRect(host.Window(), nullptr, TRUE);
  // Two calls give two lines: they are not merged into one pending repaint, and the erase flag
  // makes no difference.
  EXPECT_EQ(host.TakeLines(), (Lines{"redraw", "redraw"}));
}

TEST_F(Host, TheWindowFollowsTheSettings) {
  host.SetWindowScreenPos(200, 300);
  host.SetClientSize(64, 32);
  RECT rc{};
  GetWindowRect(host.Window(), &rc);
  EXPECT_EQ(rc.left, 200);
  EXPECT_EQ(rc.top, 300);
  // The window's size equals the client size, so the host's window has no frame to allow for.
  EXPECT_EQ(rc.right - rc.left, 64);
  EXPECT_EQ(rc.bottom - rc.top, 32);
  EXPECT_EQ(host.ClientWidth(), 64.0);
  EXPECT_NE(host.WindowDC(), nullptr);
  EXPECT_TRUE(host.UserMode());
}

TEST_F(Host, ALineSinkHearsEachLineAsItHappens) {
  Lines heard;
  host.SetLineSink([&](const std::string& line) { heard.push_back(line); });
  host.RaiseEvent(1, "Change");
  host.ShowMessageBox("x", MB_ICONERROR);
  // The lines hold the event's name and the box's text, but not the event's number or the icon
  // flag.
  EXPECT_EQ(heard, (Lines{"Change", "msgbox x"}));
  // A sink set without a second argument comes on top of the record, so the host still keeps its
  // lines.
  EXPECT_EQ(host.Lines(), heard);
}

TEST_F(Host, ASinkOnlyHostPrintsEveryLineAndKeepsNone) {
  Lines heard;
  host.SetLineSink([&](const std::string& line) { heard.push_back(line); },
                   RecordingHost::Keeping::SinkOnly);
  host.RaiseEvent(1, "Change");
  host.NotifyPropertyChanged("Value", 0);
  host.ShowMessageBox("x", MB_ICONERROR);
  EXPECT_EQ(heard, (Lines{"Change", "notify Value", "msgbox x"}));
  // The sink gets everything, but all three records stay empty, so a test that reads them must not
  // choose SinkOnly.
  EXPECT_TRUE(host.Lines().empty());
  EXPECT_TRUE(host.Notifications().empty());
  EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(Host, AWindowAtTheEndOfTheCoordinatesKeepsItsEdgesInRange) {
  struct Case {
    const char* name;
    LONG x, y;
    double width, height;
    RECT expected;
  };
  // A far edge that would pass INT32_MAX stops there: INT32_MAX - 100 plus 300 leaves a window 100
  // wide. At the near end INT32_MIN + 300 fits, so nothing is cut.
  const Case cases[] = {
      {"ordinary", 10, 20, 300, 50, {10, 20, 310, 70}},
      {"at the far end", INT32_MAX, INT32_MAX, 300, 50,
       {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}},
      {"near the far end", INT32_MAX - 100, 0, 300, 50, {INT32_MAX - 100, 0, INT32_MAX, 50}},
      {"at the near end", INT32_MIN, INT32_MIN, 300, 50,
       {INT32_MIN, INT32_MIN, INT32_MIN + 300, INT32_MIN + 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One host serves all rows, so the position moves while the size of the row before is still
    // set, and either call may be the one that meets the limit.
    host.SetWindowScreenPos(c.x, c.y);
    host.SetClientSize(c.width, c.height);
    RECT rc{};
    GetWindowRect(host.Window(), &rc);
    EXPECT_EQ(rc.left, c.expected.left);
    EXPECT_EQ(rc.top, c.expected.top);
    EXPECT_EQ(rc.right, c.expected.right);
    EXPECT_EQ(rc.bottom, c.expected.bottom);
  }
}

// The tool hint of the plain slider: pick (95, 10, 106, 31) in a window at (200, 300).
TEST(HostWithControl, APressOnThePickShowsTheValueAboveIt) {
  RecordingHost host(200, 40);
  host.SetWindowScreenPos(200, 300);
  Tintrail control(host);
  control.Initialize();
  control.InitProperties();
  for (const char* margin : {"LeftMargin", "TopMargin", "RightMargin", "BottomMargin"})
    control.PutProperty(margin, Variant::I4(0));
  control.put_CenterLineWidth(4);
  control.put_TickStyle(tsNone);
  control.put_Value(50);
  // Painting lays the control out, and only then does m_rcPick hold the place read below.
  control.Paint();
  const RECT pick = control.State().m_rcPick;
  ASSERT_EQ(pick.left, 95);
  ASSERT_EQ(pick.top, 10);
  // Drops the lines that the property puts and the painting wrote, so the press is judged alone.
  host.ClearRecords();
  control.MouseDown(1, 0, 100.0f, 20.0f);
  // "50" is 12 x 12; the box is 4 more each way, centred above the pick, 2 pixels clear.
  EXPECT_EQ(host.TakeLines(), Lines{"hint show 292 292 16 16 50"});
  control.MouseUp(1, 0, 100.0f, 20.0f);
  EXPECT_EQ(host.TakeLines(), Lines{"hint hide"});
  control.Terminate();
}

}  // namespace
}  // namespace tintrail::test
