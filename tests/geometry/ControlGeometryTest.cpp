// The geometry procedures on a real control: the paint's layout order, the pick size from the
// images and PickZoom, the picture styles, and MovePick's re-entry through the Value put.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "control/Enums.h"
#include "control/Tintrail.h"
#include "control/TintrailAccess.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"
#include "tests/geometry/RectPrinting.h"

namespace tintrail {
namespace {

// Drives a real control on a 200 x 40 recording host and compares the geometry it stores with
// literal numbers. The fixture brings the control to a known state, the tests change properties
// through the public setters, and the accessor runs single geometry steps and reads the stored
// results. Most tests first run LayOut, because the later steps use what the earlier ones stored.
// Redraws and events are checked through the lines the host records. SolidPicture supplies
// pictures whose himetric size converts back to the wanted pixels at 96 per inch: 15 pixels become
// 397, which is 15.005 pixels again.
PictureRef SolidPicture(int width, int height) {
  const std::vector<COLORREF> pixels(static_cast<size_t>(width * height), RGB(9, 9, 9));
  return std::make_shared<PictureObject>(
      PICTYPE_BITMAP, gdi::CreateBitmapFromPixels(width, height, pixels.data()),
      static_cast<LONG>(std::lround(PixelsToHimetric(width, 96))),
      static_cast<LONG>(std::lround(PixelsToHimetric(height, 96))));
}

// The worked example: 200 x 40, no frame, margins 0, line 4, no ticks, centered.
class WorkedExample : public ::testing::Test {
 protected:
  // Initialize and InitProperties run before the setters, so the values set here replace the
  // defaults. Properties not set here, such as the range and the tick frequency, keep their
  // defaults, and the expected numbers depend on those too.
  WorkedExample() {
    control.Initialize();
    control.InitProperties();
    for (auto put : {&Tintrail::put_LeftMargin, &Tintrail::put_TopMargin,
                     &Tintrail::put_RightMargin, &Tintrail::put_BottomMargin}) {
      (control.*put)(0);
    }
    control.put_CenterLineWidth(4);
    control.put_TickStyle(tsNone);
  }
  // Terminate runs in the destructor body, while the accessor, the control and its host still
  // exist.
  ~WorkedExample() override { control.Terminate(); }
  // The layout step of the paint, in its order.
  void LayOut() {
    // The order matters. The layout needs the pick's size, CalcTicks takes the axis range from the
    // line and the pick, and PlacePick maps the value through that range. The first CalcPickRect
    // therefore settles the size; the final place comes last.
    a.CalcPickRect();
    a.CalcLayout();
    a.CalcTicks();
    a.PlacePick(control.get_Value());
  }

  // Members are built in this order and destroyed in reverse, so the host outlives the control
  // that refers to it, and the control outlives the accessor.
  RecordingHost host{200, 40};
  Tintrail control{host};
  TintrailAccess a{control};
};

TEST_F(WorkedExample, LayoutStepGivesLineCenterActiveAreaAxisAndTicks) {
  control.put_Value(50);
  LayOut();
  EXPECT_EQ(a.CalcContentRect(), (RECT{1, 1, 199, 39}));
  EXPECT_EQ(a.m_rcCenterLine(), (RECT{1, 18, 199, 22}));
  EXPECT_EQ(a.m_nCenterLineThickness(), 4);
  EXPECT_EQ(a.m_nCenter(), 20);
  // The active area is the line joined with the pick's band, 10 to 31, and grown by one pixel on
  // each side.
  EXPECT_EQ(a.m_rcActive(), (RECT{0, 9, 200, 32}));
  EXPECT_EQ(a.m_nPosMin(), 6);
  EXPECT_EQ(a.m_nPosMax(), 194);
  EXPECT_EQ(a.m_rcPick(), (RECT{95, 10, 106, 31}));
  // The tick positions are computed even though the fixture sets the tick style to tsNone.
  EXPECT_EQ(a.m_aTicks(), (std::vector<LONG>{6, 25, 44, 62, 81, 100, 119, 138, 156, 175, 194}));
  EXPECT_EQ(a.m_nTickCount(), 11);
  EXPECT_EQ(a.ValueToPos(1), 8);
  EXPECT_EQ(a.PosToValue(7), 1);
}

TEST_F(WorkedExample, VerticalControlIsTheTransposedLayout) {
  // The client size and the orientation have to change together; then each expected rectangle is
  // the horizontal one with x and y swapped, such as (1, 18, 199, 22) to (18, 1, 22, 199).
  host.SetClientSize(40, 200);
  control.put_Orientation(otVertical);
  control.put_Value(50);
  LayOut();
  EXPECT_EQ(a.m_rcCenterLine(), (RECT{18, 1, 22, 199}));
  EXPECT_EQ(a.m_nCenter(), 20);
  EXPECT_EQ(a.m_rcActive(), (RECT{9, 0, 32, 200}));
  EXPECT_EQ(a.m_rcPick(), (RECT{10, 95, 31, 106}));
  EXPECT_EQ(a.m_aTicks().back(), 194);
}

TEST_F(WorkedExample, TickFrequencySetterRecomputesTicksAtOnce) {
  // Gives the setters an axis range of 6..194 to work with. No layout follows them, so the new
  // ticks can come only from the setters themselves.
  LayOut();
  control.put_TickFrequency(30);
  EXPECT_EQ(a.m_aTicks(), (std::vector<LONG>{6, 62, 119, 175, 194}));
  control.put_Max(1000);
  control.put_TickFrequency(1);
  EXPECT_EQ(a.m_nTickCount(), 189);
}

TEST_F(WorkedExample, PickSizeFollowsTheImageAndZoomWithTiesToEven) {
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
    // Set after the setters and right before the calculation, so the rectangle starts at the
    // origin and its right and bottom are the size itself.
    a.m_nCenter() = -1;
    a.CalcPickRect();
    EXPECT_EQ(a.m_rcPick(), (RECT{0, 0, c.w, c.h}));
  }
}

TEST_F(WorkedExample, PicturePickNeedsPictureModeAndAValidPicture) {
  control.putref_PickPicture(SolidPicture(15, 9));
  a.CalcPickRect();
  EXPECT_EQ(a.m_bPickPicture(), VARIANT_FALSE);
  control.put_PickMode(pmPicture);
  a.CalcPickRect();
  EXPECT_EQ(a.m_bPickPicture(), VARIANT_TRUE);
  EXPECT_EQ(a.m_rcPick(), (RECT{0, 0, 15, 9}));
  // A picture without a handle doesn't count, even in picture mode: the flag goes back to false
  // and the size to the built-in 11 x 21, not to one derived from the 100 x 100 himetric.
  control.putref_PickPicture(std::make_shared<PictureObject>(PICTYPE_BITMAP, nullptr, 100, 100));
  a.CalcPickRect();
  EXPECT_EQ(a.m_bPickPicture(), VARIANT_FALSE);
  EXPECT_EQ(a.m_rcPick(), (RECT{0, 0, 11, 21}));
}

TEST_F(WorkedExample, LinePictureSetsTheThicknessOnlyWhenShownAtItsOwnSize) {
  struct Case {
    const char* name;
    PictureRef picture;
    LONG style;
    RECT line;
  };
  // At its own size the line is 100 + 11 = 111 pixels long, which lets the pick's middle travel
  // the picture's 100. Centered in 1..199 it starts at 1 + 43.5 = 44.5, which goes to 44, and ends
  // at 155.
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
    // The cases share one control, so each sets both picture and style; the null picture also
    // removes the one from the case before.
    control.putref_CenterLinePicture(c.picture);
    control.put_CenterLinePictureStyle(c.style);
    LayOut();
    EXPECT_EQ(a.m_rcCenterLine(), c.line);
  }
}

TEST_F(WorkedExample, PickBeforeTheFirstLayoutSitsAtTheOrigin) {
  control.put_Value(70);
  a.CalcPickRect();
  EXPECT_EQ(a.m_rcPick(), (RECT{0, 0, 11, 21}));
}

// The new value's setter moves the pick and asks for the redraw before it raises Change. A second
// redraw from MovePick after the setter returns would show as a fourth line.
TEST_F(WorkedExample, DragRequestsOneRedrawFromInsideTheValuePut) {
  LayOut();
  host.ClearRecords();
  a.MovePick(POINT{100, 20}, true);
  EXPECT_EQ(control.get_Value(), 50);
  EXPECT_EQ(a.m_rcPick(), (RECT{95, 10, 106, 31}));
  EXPECT_EQ(host.Lines(), (std::vector<std::string>{"redraw", "Change", "notify Value"}));
}

// With false as its second argument MovePick takes one step toward the point instead of jumping to
// it. From 50 the pick stands at pixel 100, so x 150 gives 55, x 20 gives 45 and x 100 gives no
// step. 90 + 30 and 3 - 5 stop at 100 and 0.
TEST_F(WorkedExample, StepModeMovesByChangeMouseTowardThePointAndClamps) {
  LayOut();
  struct Case {
    const char* name;
    LONG changeMouse;
    LONG start;
    LONG x;
    LONG expected;
  };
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
    a.MovePick(POINT{c.x, 20}, false);
    EXPECT_EQ(control.get_Value(), c.expected);
    EXPECT_EQ(a.m_rcPick().left, a.ValueToPos(c.expected) - 5);
  }
  // PosToValue doesn't clamp and gives about -269 here, so the limit to Min has to be applied on
  // the way to the stored value.
  a.MovePick(POINT{-500, 20}, true);
  EXPECT_EQ(control.get_Value(), 0);
  a.MovePick(POINT{5000, 20}, true);
  EXPECT_EQ(control.get_Value(), 100);
}

TEST_F(WorkedExample, AnUnchangedPickAsksForNoRedraw) {
  LayOut();
  host.ClearRecords();
  a.UpdatePickPosition();
  // Pixel 6 is the position of Min, where the pick already stands, so there is no step to take.
  a.MovePick(POINT{6, 20}, false);
  EXPECT_TRUE(host.Lines().empty());
}

TEST_F(WorkedExample, ClearTicksEmptiesTheArrayAndTheCount) {
  LayOut();
  a.ClearTicks();
  EXPECT_TRUE(a.m_aTicks().empty());
  // clear() alone would keep the capacity, so this also requires the array's memory to be given
  // back.
  EXPECT_EQ(a.m_aTicks().capacity(), 0u);
  EXPECT_EQ(a.m_nTickCount(), 0);
}

}  // namespace
}  // namespace tintrail
