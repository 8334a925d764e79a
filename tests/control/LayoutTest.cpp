// The layout procedures on a real control, seen through its public face: the paint's layout
// order, the pick size from the images and PickZoom, the picture styles, and MovePick's
// re-entry through the Value put when the mouse moves the pick.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "control/Tintrail.h"
#include "geometry/AxisMap.h"
#include "host/RecordingHost.h"
#include "model/Enums.h"
#include "platform/raster/gdi_host.h"
#include "tests/geometry/RectPrinting.h"

namespace tintrail {
namespace {

// The picture's stored size is in HIMETRIC units, worked out at 96 pixels per inch, so a control
// measuring it at 96 gets width x height back: 96 pixels give 2540 units, one inch. A host with
// another resolution sees another pixel size.
PictureRef SolidPicture(int width, int height) {
  const std::vector<COLORREF> pixels(static_cast<size_t>(width * height), RGB(9, 9, 9));
  return std::make_shared<PictureObject>(
      PICTYPE_BITMAP, gdi::CreateBitmapFromPixels(width, height, pixels.data()),
      static_cast<LONG>(std::lround(PixelsToHimetric(width, 96))),
      static_cast<LONG>(std::lround(PixelsToHimetric(height, 96))));
}

LONG Width(const RECT& rc) { return rc.right - rc.left; }
LONG Height(const RECT& rc) { return rc.bottom - rc.top; }

// A horizontal control of 200 x 40 pixels without frame or margins, a center line 4 pixels
// wide, no ticks, Min 0, Max 100: its axis runs from 6 to 194 and its pick is 11 x 21.
class PlainLine : public ::testing::Test {
 protected:
  // The order matters: InitProperties fills in the defaults, and the setters after it replace some
  // of them. The expected numbers in these tests come from this setup, so a change here moves
  // nearly all of them.
  PlainLine() {
    control.Initialize();
    control.InitProperties();
    // The four margin setters share one signature, so the loop can call them through member
    // pointers.
    for (auto put : {&Tintrail::put_LeftMargin, &Tintrail::put_TopMargin,
                     &Tintrail::put_RightMargin, &Tintrail::put_BottomMargin}) {
      (control.*put)(0);
    }
    control.put_CenterLineWidth(4);
    // tsNone hides the ticks but does not stop their computation: the first test still finds 11
    // positions in m_aTicks.
    control.put_TickStyle(tsNone);
    control.put_ToolHint(VARIANT_FALSE);
  }
  ~PlainLine() override { control.Terminate(); }
  // The paint lays the control out when anything changed the layout.
  TintrailState LayOut() {
    control.Paint();
    return control.State();
  }
  LONG PosOf(LONG value) {
    // The axis ends come from the last layout, so the control must have been painted since the
    // last change that affects them. With 6 to 194 and 0 to 100, value 55 gives 6 + 188 * 0.55 =
    // 109.4, so 109.
    const TintrailState s = control.State();
    return geometry::ValueToPos({s.m_nPosMin, s.m_nPosMax}, {control.get_Min(),
                                control.get_Max()}, value);
  }
  // A press at (x, 20) and its release; outside the pick it takes one ChangeMouse step.
  void Click(LONG x) {
    control.MouseDown(1, 0, static_cast<float>(x), 20);
    control.MouseUp(1, 0, static_cast<float>(x), 20);
  }
  // Holds the pick by its middle and drags it to (x, 20).
  void DragPickTo(LONG x) {
    const RECT pick = control.State().m_rcPick;
    // The sum is turned into a float before halving, which keeps the half pixel: a pick from 95 to
    // 106 is held at 100.5.
    const float middle = static_cast<float>(pick.left + pick.right) / 2;
    control.MouseDown(1, 0, middle, 20);
    control.MouseMove(1, 0, static_cast<float>(x), 20);
    control.MouseUp(1, 0, static_cast<float>(x), 20);
  }

  // The host is declared before the control because the control is built on it and must be
  // destroyed first.
  RecordingHost host{200, 40};
  Tintrail control{host};
};

// Value 50 lies at 6 + 188 / 2 = 100. The 11 pixel pick starts at 100 - 5 = 95 and the 21 pixel
// height at 20 - 10 = 10. The active area is one pixel larger than the pick above and below and
// spans the full client width. Ticks are 18.8 pixels apart and rounded singly, so the gaps
// alternate between 19 and 18 without the error adding up.
TEST_F(PlainLine, LayoutStepGivesLineCenterActiveAreaAxisAndTicks) {
  control.put_Value(50);
  const TintrailState s = LayOut();
  EXPECT_EQ(s.contentRect, (RECT{1, 1, 199, 39}));
  EXPECT_EQ(s.m_rcCenterLine, (RECT{1, 18, 199, 22}));
  EXPECT_EQ(s.m_nCenterLineThickness, 4);
  EXPECT_EQ(s.m_nCenter, 20);
  EXPECT_EQ(s.m_rcActive, (RECT{0, 9, 200, 32}));
  EXPECT_EQ(s.m_nPosMin, 6);
  EXPECT_EQ(s.m_nPosMax, 194);
  EXPECT_EQ(s.m_rcPick, (RECT{95, 10, 106, 31}));
  EXPECT_EQ(s.m_aTicks, (std::vector<LONG>{6, 25, 44, 62, 81, 100, 119, 138, 156, 175, 194}));
  EXPECT_EQ(s.m_nTickCount, 11);
  EXPECT_TRUE(s.m_bLayoutValid);
}

// The client area is turned along with the orientation, so each expected rectangle is the
// horizontal one with x and y exchanged. The pick becomes 21 x 11.
TEST_F(PlainLine, VerticalControlIsTheTransposedLayout) {
  host.SetClientSize(40, 200);
  control.put_Orientation(otVertical);
  control.put_Value(50);
  const TintrailState s = LayOut();
  EXPECT_EQ(s.m_rcCenterLine, (RECT{18, 1, 22, 199}));
  EXPECT_EQ(s.m_nCenter, 20);
  EXPECT_EQ(s.m_rcActive, (RECT{9, 0, 32, 200}));
  EXPECT_EQ(s.m_rcPick, (RECT{10, 95, 31, 106}));
  EXPECT_EQ(s.m_aTicks.back(), 194);
}

// State is read without another paint, so the setter itself must rebuild the ticks on the axis of
// the last layout. Step 30 gives 0, 30, 60 and 90, and Max gets its own tick at 194 though 100 is
// no multiple of 30. With 1001 values on the axis, the count stops at one tick per pixel: 194 - 6
// + 1 = 189.
TEST_F(PlainLine, TickFrequencySetterRecomputesTicksAtOnce) {
  LayOut();
  control.put_TickFrequency(30);
  EXPECT_EQ(control.State().m_aTicks, (std::vector<LONG>{6, 62, 119, 175, 194}));
  control.put_Max(1000);
  control.put_TickFrequency(1);
  EXPECT_EQ(control.State().m_nTickCount, 189);
}

TEST_F(PlainLine, PickSizeFollowsTheImageAndZoomWithTiesToEven) {
  struct Case {
    const char* name;
    double zoom;
    LONG orientation;
    LONG w, h;
  };
  const Case cases[] = {{"zoom 1", 1, otHorizontal, 11, 21},
                        {"zoom 1.5: 16.5 to 16, 31.5 to 32", 1.5, otHorizontal, 16, 32},
                        {"zoom 2", 2, otHorizontal, 22, 42},
                        {"zoom 0.5: 5.5 to 6, 10.5 to 10", 0.5, otHorizontal, 6, 10},
                        {"vertical zoom 2", 2, otVertical, 42, 22}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control.put_Orientation(c.orientation);
    control.put_PickZoom(c.zoom);
    const RECT pick = LayOut().m_rcPick;
    EXPECT_EQ(Width(pick), c.w);
    EXPECT_EQ(Height(pick), c.h);
  }
}

// Setting the picture alone changes nothing until PickMode asks for it. The 15 x 9 picture is then
// centered on (100, 20): left is 100 - 7 and top is 20 - 4. The last picture has a size but a null
// handle, so the built-in 11 x 21 pick returns.
TEST_F(PlainLine, PicturePickNeedsPictureModeAndAValidPicture) {
  control.putref_PickPicture(SolidPicture(15, 9));
  control.put_Value(50);
  TintrailState s = LayOut();
  EXPECT_FALSE(s.m_bPickPicture);
  control.put_PickMode(pmPicture);
  s = LayOut();
  EXPECT_TRUE(s.m_bPickPicture);
  EXPECT_EQ(s.m_rcPick, (RECT{93, 16, 108, 25}));
  control.putref_PickPicture(std::make_shared<PictureObject>(PICTYPE_BITMAP, nullptr, 100, 100));
  s = LayOut();
  EXPECT_FALSE(s.m_bPickPicture);
  EXPECT_EQ(s.m_rcPick, (RECT{95, 10, 106, 31}));
}

// At real size the line is as long as the picture plus one pick width, 100 + 11 = 111. Centered in
// the 198 pixels of content it starts at 1 + 43 = 44 and ends at 155, and its 8 pixels of height
// run from 16 to 24. The other cases fall back to the line width of 4, even when a picture with a
// null handle claims a size of its own.
TEST_F(PlainLine, LinePictureSetsTheThicknessOnlyWhenShownAtItsOwnSize) {
  struct Case {
    const char* name;
    PictureRef picture;
    LONG style;
    RECT line;
  };
  const Case cases[] = {
      {"real size: picture plus pick, centered", SolidPicture(100, 8), cpReal, {44, 16, 155, 24}},
      {"stretched: the line width, along K", SolidPicture(100, 8), cpStretch, {1, 18, 199, 22}},
      {"real size without a picture", nullptr, cpReal, {1, 18, 199, 22}},
      {"real size with a null handle",
       std::make_shared<PictureObject>(PICTYPE_BITMAP, nullptr, 2540, 2540), cpReal,
       {1, 18, 199, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control.putref_CenterLinePicture(c.picture);
    control.put_CenterLinePictureStyle(c.style);
    EXPECT_EQ(LayOut().m_rcCenterLine, c.line);
  }
}

// The picture is one inch square, so the two unequal resolutions become its pixel size directly
// and would show an exchange of the axes.
TEST_F(PlainLine, PicturesAreMeasuredAtTheHostsResolution) {
  const PictureRef inch = SolidPicture(96, 96);
  host.SetPixelsPerInch(120, 72);
  const SIZE size = control.GetPictureSize(inch);
  EXPECT_EQ(size.cx, 120);
  EXPECT_EQ(size.cy, 72);
}

TEST_F(PlainLine, DragRequestsOneRedrawFromInsideTheValuePut) {
  LayOut();
  const RECT pick = control.State().m_rcPick;
  control.MouseDown(1, 0, static_cast<float>(pick.left + pick.right) / 2, 20);
  // Forgetting the lines of the press leaves just those of the move. The pick rectangle is checked
  // without a paint in between, so it must already be current when the move returns.
  host.ClearRecords();
  control.MouseMove(1, 0, 100, 20);
  EXPECT_EQ(control.get_Value(), 50);
  EXPECT_EQ(control.State().m_rcPick, (RECT{95, 10, 106, 31}));
  EXPECT_EQ(host.Lines(), (std::vector<std::string>{"redraw", "Change", "notify Value"}));
  control.MouseUp(1, 0, 100, 20);
}

TEST_F(PlainLine, StepModeMovesByChangeMouseTowardThePointAndClamps) {
  LayOut();
  struct Case {
    const char* name;
    LONG changeMouse;
    LONG start;
    LONG x;
    LONG expected;
  };
  // The pick for 50 covers 95 to 106, so 150 and 20 lie on either side of it and 100 lies on it.
  // At 90 a step of 30 would reach 120 and stops at 100; at 3 a step of 5 would reach -2 and stops
  // at 0.
  const Case cases[] = {{"toward higher", 5, 50, 150, 55},
                        {"toward lower", 5, 50, 20, 45},
                        {"at the pick: nothing", 5, 50, 100, 50},
                        {"ChangeMouse 0: nothing", 0, 50, 150, 50},
                        {"clamped at Max", 30, 90, 190, 100},
                        {"clamped at Min", 5, 3, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    control.put_ChangeMouse(c.changeMouse);
    control.put_Value(c.start);
    host.ClearRecords();
    Click(c.x);
    EXPECT_EQ(control.get_Value(), c.expected);
    // No paint follows the click: the pick must have moved along with the value. 5 is half of the
    // 11 pixel pick, rounded down.
    EXPECT_EQ(control.State().m_rcPick.left, PosOf(c.expected) - 5);
  }
  // Points far outside the client area still count while the pick is held, and the value stops at
  // the ends of the range.
  DragPickTo(-500);
  EXPECT_EQ(control.get_Value(), 0);
  DragPickTo(5000);
  EXPECT_EQ(control.get_Value(), 100);
}

TEST_F(PlainLine, AnUnchangedPickAsksForNoRedraw) {
  LayOut();
  // The press and the move share one point on the low end of the axis, so the move has nothing to
  // change and must cause no redraw, event or notification.
  control.MouseDown(1, 0, 6, 20);
  host.ClearRecords();
  control.MouseMove(1, 0, 6, 20);
  EXPECT_TRUE(host.Lines().empty());
  control.MouseUp(1, 0, 6, 20);
}

TEST_F(PlainLine, TerminateEmptiesTheTicksAndTheCount) {
  ASSERT_FALSE(LayOut().m_aTicks.empty());
  control.Terminate();
  EXPECT_TRUE(control.State().m_aTicks.empty());
  EXPECT_EQ(control.State().m_nTickCount, 0);
  // The fixture's destructor calls Terminate again, so the control is initialized once more to
  // keep the calls paired.
  control.Initialize();
}

}  // namespace
}  // namespace tintrail
