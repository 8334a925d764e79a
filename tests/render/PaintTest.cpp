// The paint sequence: what it leaves alive, how it reaches the window, and the pixels of the
// traps (focus insets, transparent pick corners under zoom, the blue face, the built-in pick
// after an empty paint, stretched pictures, tick rows).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

#include "model/Enums.h"
#include "geometry/mduComRect.h"
#include "render/Drawing.h"
#include "render/GdiOwners.h"
#include "render/mduComFunction.h"
#include "tests/render/RenderFixture.h"

namespace tintrail::testing_render {
namespace {

// Sets up controls and bare bitmaps, paints them, and checks the pixels, the number of live GDI
// objects and the number of transfers into the target. Whole-control tests change properties
// first, then call the fixture's Paint, which paints and copies the window's pixels; At and State
// then describe that last paint, so a property set afterwards shows only after another one. The
// tests on a bare surface skip the control's layout and hand rectangles and sizes straight to the
// drawing routines, reading the bitmap directly. Green serves as the background in many tests
// because neither the default pick nor the red test pictures contain it.
constexpr COLORREF kFace = RGB(212, 208, 200);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
// Besides being a test colour, blue is the colour that marks transparent pixels in the built-in
// pick images, which is why the tests of a blue face and of the masked transfer depend on it.
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDark = RGB(64, 64, 64);
constexpr COLORREF kShadow = RGB(128, 128, 128);

// A picture type the drawing cannot show.
PictureRef MakeMetafilePicture() {
  // The handle 1 names no real GDI object, so a test using this picture also relies on the drawing
  // turning it down by its type. 2540 HIMETRIC is one inch, or 96 pixels at 96 per inch, so the
  // size itself is a plausible one.
  return std::make_shared<PictureObject>(PICTYPE_METAFILE, reinterpret_cast<HGDIOBJ>(1), 2540,
                                         2540);
}

// One row of the style table. The size goes to the host when the control is built, and setup runs
// after the properties have their initial values but before the first paint.
struct Style {
  const char* name;
  double width, height;
  std::function<void(PaintedControl&)> setup;
};

// Mixes ordinary looks with degenerate sizes on purpose: the same counts must hold whether a paint
// draws everything, has no client area at all, or cannot get a bitmap of the client's size.
const Style kStyles[] = {
    {"default", 200, 40, [](PaintedControl&) {}},
    {"design mode", 200, 40, [](PaintedControl& p) { p.host.SetUserMode(false); }},
    {"hatched, framed, focused", 200, 40,
     [](PaintedControl& p) {
       p.control.put_BackgroundHatchMode(hmDIAGCROSS);
       p.control.put_FrameStyle(esBorder);
       p.control.GotFocus();
     }},
    {"a bump frame on the line, ticks on both sides", 300, 60,
     [](PaintedControl& p) {
       p.control.put_CenterLineFrameStyle(esBump);
       p.control.put_TickStyle(tsBoth);
       p.control.put_PickDefaultStyle(pdRightBottom);
     }},
    {"background and line pictures", 200, 40,
     [](PaintedControl& p) {
       p.control.putref_BackgroundPicture(MakeSolidPicture(3, 2, kRed));
       p.control.putref_CenterLinePicture(MakeSolidPicture(40, 6, kGreen));
       p.control.put_CenterLinePictureStyle(cpReal);
     }},
    {"picture pick zoomed, vertical", 60, 200,
     [](PaintedControl& p) {
       p.control.put_Orientation(otVertical);
       p.control.putref_PickPicture(MakeSolidPicture(9, 9, kRed));
       p.control.put_PickMode(pmPicture);
       // A 9 pixel picture at zoom 2.5 comes to 22.5 pixels, so the pick's size has to be rounded
       // and the picture stretched to a size that is no whole multiple of its own.
       p.control.put_PickZoom(2.5);
     }},
    {"pictures that cannot be drawn", 200, 40,
     [](PaintedControl& p) {
       p.control.putref_BackgroundPicture(MakeMetafilePicture());
       p.control.putref_CenterLinePicture(MakeMetafilePicture());
       p.control.put_CenterLinePictureStyle(cpStretch);
       p.control.putref_PickPicture(MakeMetafilePicture());
       p.control.put_PickMode(pmPicture);
     }},
    {"blue face", 200, 40, [](PaintedControl& p) { p.control.put_PickDefaultColor(kBlue); }},
    {"0 x 0", 0, 0, [](PaintedControl&) {}},
    {"1 x 1", 1, 1, [](PaintedControl&) {}},
    {"too large for any bitmap", 300000, 300000, [](PaintedControl&) {}},
    {"too small for its margins", 15, 15, [](PaintedControl& p) {
       p.control.put_FrameStyle(esRaised);
     }},
};

// Object and transfer counts are compared around each single paint, so a leak shows in the style
// and the paint that caused it. One transfer is demanded even from an empty client and from one
// too large for a bitmap.
TEST(Paint, DeletesEverythingItCreatesAndTransfersOnceIntoTheWindow) {
  for (const Style& s : kStyles) {
    SCOPED_TRACE(s.name);
    PaintedControl p(s.width, s.height);
    s.setup(p);
    // The first paint has to load the built-in pick and work out the layout, while the second can
    // reuse them in user mode; both must leave the object count where it was.
    for (int paint = 0; paint < 2; ++paint) {
      const gdi::ObjectCounts before = gdi::LiveObjects();
      // The transfer count only has meaning as a difference, since it keeps running from one paint
      // to the next.
      const uint64_t transfers = gdi::TransfersInto(p.host.WindowDC());
      // Calls the control directly instead of the fixture's Paint, which would also read the
      // window's pixels back between the two counts.
      p.control.Paint();
      EXPECT_EQ(gdi::LiveObjects(), before);
      EXPECT_EQ(gdi::TransfersInto(p.host.WindowDC()), transfers + 1);
    }
    EXPECT_TRUE(p.control.State().m_bLayoutValid);
  }
}

// A 200 by 80 control on a green background, so that anything transparent shows up as green. Ticks
// are off to keep the pixels around the pick plain, and the focus rectangle is allowed so that a
// test needs only to give or take the focus.
class PaintPixels : public ::testing::Test {
 protected:
  PaintPixels() {
    p.control.put_BackgroundColor(kGreen);
    p.control.put_FocusRect(VARIANT_TRUE);
    p.control.put_TickStyle(tsNone);
  }
  PaintedControl p{200, 80};
};

// The pixels that differ between a paint with the focus and one without.
std::set<std::pair<int, int>> FocusPixels(PaintedControl& p) {
  // The focus is taken away first, so the result does not depend on what the caller did before;
  // the control is left with the focus on return.
  p.control.LostFocus();
  // Must be a copy, not a reference: the fixture returns its own pixel buffer, which the next
  // paint overwrites, and two references would compare that buffer with itself and find no
  // difference.
  const gdi::BitmapPixels without = p.Paint();
  p.control.GotFocus();
  const gdi::BitmapPixels with = p.Paint();
  std::set<std::pair<int, int>> differ;
  for (int y = 0; y < with.height; ++y) {
    for (int x = 0; x < with.width; ++x) {
      // Pixels are stored row by row, so (3, 2) in an image 200 wide is at 2 * 200 + 3 = 403. The
      // same index serves both images because the client size does not change between the paints.
      const size_t i = static_cast<size_t>(y * with.width + x);
      if (with.pixels[i] != without.pixels[i]) differ.insert({x, y});
    }
  }
  return differ;
}

TEST_F(PaintPixels, FocusRectangleRunsJustInsideEachFrameStyle) {
  struct Case {
    const char* name;
    LONG frame;
    int inset;
  };
  const Case cases[] = {{"no frame: outermost pixels", esNone, 0},
                        {"border: 1 inside", esBorder, 1},
                        {"bump: 2 inside", esBump, 2},
                        {"etched: 2 inside", esEtched, 2},
                        {"raised: 2 inside", esRaised, 2},
                        {"sunken: 2 inside", esSunken, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    p.control.put_FrameStyle(c.frame);
    const auto differ = FocusPixels(p);
    // Without this the loop below would pass on an empty set, that is, when no focus rectangle was
    // drawn at all.
    ASSERT_FALSE(differ.empty());
    // The last column and row of the client are 199 and 79. With an inset of 2 the ring runs from
    // column 2 to 197 and from row 2 to 77.
    const int lo = c.inset, right = 199 - c.inset, bottom = 79 - c.inset;
    bool topRow = false;
    for (auto [x, y] : differ) {
      // On the left or right column the row has to lie within the ring; elsewhere the pixel must
      // be on the top or bottom row between the two columns. Only stray pixels are refused: a ring
      // pixel that does not differ is no failure, so a dotted line passes.
      const bool onRing = (x == lo || x == right) ? (y >= lo && y <= bottom)
                                                  : (y == lo || y == bottom) && x >= lo && x <= right;
      EXPECT_TRUE(onRing) << "(" << x << ", " << y << ")";
      topRow = topRow || y == lo;
    }
    EXPECT_TRUE(topRow);
  }
}

// Takes away one condition at a time. The helper gives the focus itself, so an empty result means
// that the other condition alone was enough to suppress the rectangle.
TEST_F(PaintPixels, FocusRectangleNeedsUserModeFocusRectAndTheFocus) {
  p.control.put_FocusRect(VARIANT_FALSE);
  EXPECT_TRUE(FocusPixels(p).empty());
  // Turned on again before user mode goes off, otherwise the next check would pass because of the
  // property and prove nothing about the mode.
  p.control.put_FocusRect(VARIANT_TRUE);
  p.host.SetUserMode(false);
  EXPECT_TRUE(FocusPixels(p).empty());
  // A raised frame insets the rectangle by 2 on each side, and 4 - 2 * 2 leaves nothing to draw it
  // in.
  PaintedControl tiny(4, 4);
  tiny.control.put_FrameStyle(esRaised);
  tiny.control.put_FocusRect(VARIANT_TRUE);
  EXPECT_TRUE(FocusPixels(tiny).empty());
}

// The built-in image's pixels, as the pick rectangle shows them at zoom 1.
const char* const kTop[] = {
    "-----D-----", "----HsD----", "---H..sD---", "--H....sD--", "-H......sD-",
    "H........sD", "H........sD", "H........sD", "H........sD", "H........sD",
    "H........sD", "H........sD", "H........sD", "H........sD", "H........sD",
    "H........sD", "H........sD", "H........sD", "H........sD", "HsssssssssD",
    "DDDDDDDDDDD"};

// Turns a character of the pixel map into the colour expected on screen. The caller passes what
// should show through at a transparent pixel, normally the background, not the blue stored in the
// image.
COLORREF Legend(char c, COLORREF face, COLORREF transparent) {
  switch (c) {
    case '-':
      return transparent;
    case '.':
      return face;
    case 'H':
      return kWhite;
    case 's':
      return kShadow;
    // Stands for 'D', the dark edge, but a mistyped character in the map would also land here and
    // be expected as dark.
    default:
      return kDark;
  }
}

TEST_F(PaintPixels, BuiltInPickAtZoomTwoDoublesEveryPixelWithExactTransparentCorners) {
  p.control.put_PickZoom(2);
  p.Paint();
  const RECT pick = p.control.State().m_rcPick;
  // Right and bottom are exclusive, so the differences are the full size: 11 by 21 pixels doubled
  // to 22 by 42.
  ASSERT_EQ(pick.right - pick.left, 22);
  ASSERT_EQ(pick.bottom - pick.top, 42);
  for (int y = 0; y < 42; ++y) {
    for (int x = 0; x < 22; ++x) {
      // Integer division maps each 2 by 2 block to one source pixel: columns 20 and 21 both read
      // map column 10. The comparison is exact, so a corner pixel mixed from blue and its
      // neighbour would fail.
      ASSERT_EQ(p.At(pick.left + x, pick.top + y), Legend(kTop[y / 2][x / 2], kFace, kGreen))
          << "pick pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_F(PaintPixels, BuiltInPickAtZoomHalfDropsPixelsAndBlendsNone) {
  p.control.put_PickZoom(0.5);
  p.Paint();
  const RECT pick = p.control.State().m_rcPick;
  // Halving 11 by 21 gives 5.5 by 10.5, and ties go to the even number: 5.5 becomes 6 and 10.5
  // becomes 10.
  ASSERT_EQ(pick.right - pick.left, 6);
  ASSERT_EQ(pick.bottom - pick.top, 10);
  // Blue is left out deliberately, so a transparent pixel that was not masked fails just as a
  // blended colour does.
  const std::set<COLORREF> allowed{kGreen, kFace, kWhite, kShadow, kDark};
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_TRUE(allowed.count(p.At(pick.left + x, pick.top + y)))
          << "pick pixel (" << x << ", " << y << ")";
    }
  }
  EXPECT_EQ(p.At(pick.left, pick.top), kGreen);
  EXPECT_EQ(p.At(pick.right - 1, pick.top), kGreen);
}

// The face gets the very colour that marks the corners in the image. Green corners and a blue face
// together show that the two are told apart before the mask is made; a plain test for blue on the
// recoloured image would open the face as well.
TEST_F(PaintPixels, BlueFaceStaysOpaqueWhileTheCornersStayTransparent) {
  p.control.put_PickDefaultColor(kBlue);
  p.Paint();
  const RECT pick = p.control.State().m_rcPick;
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 11; ++x) {
      ASSERT_EQ(p.At(pick.left + x, pick.top + y), Legend(kTop[y][x], kBlue, kGreen))
          << "pick pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_F(PaintPixels, RedFaceKeepsBlueAsTheTransparentColour) {
  p.control.put_PickDefaultColor(kRed);
  p.Paint();
  const RECT pick = p.control.State().m_rcPick;
  EXPECT_EQ(p.At(pick.left, pick.top), kGreen);
  // Column 5 of row 10 is a '.' in the map, well inside the face.
  EXPECT_EQ(p.At(pick.left + 5, pick.top + 10), kRed);
}

// The colour is changed before a paint that has no area to draw in. If that paint used up the
// pending reload without producing the recoloured image, the next one would show the old face.
TEST(PaintAfterEmptyClient, ShowsTheRecolouredBuiltInPickAtTheNextRealSize) {
  PaintedControl p(0, 0);
  p.control.put_PickDefaultColor(kRed);
  p.control.put_BackgroundColor(kGreen);
  p.control.put_TickStyle(tsNone);
  p.Paint();
  // Changes the host's client size and then tells the control, so the following paint lays out
  // anew for 200 by 40.
  p.Resize(200, 40);
  p.Paint();
  const RECT pick = p.control.State().m_rcPick;
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 11; ++x) {
      ASSERT_EQ(p.At(pick.left + x, pick.top + y), Legend(kTop[y][x], kRed, kGreen))
          << "pick pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(PickReload, HappensOnEveryPaintInDesignModeAndOncePerChangeInUserMode) {
  PaintedControl p(200, 40);
  p.host.SetUserMode(false);
  p.Paint();
  // Holding this reference keeps the first picture alive, so a newly loaded one cannot get the
  // same address and look unchanged in the comparison.
  PictureRef first = p.control.State().m_picDefaultPick;
  p.Paint();
  EXPECT_NE(p.control.State().m_picDefaultPick, first);

  p.host.SetUserMode(true);
  // Settles any reload still pending from design mode before the reference for the user mode check
  // is taken.
  p.Paint();
  first = p.control.State().m_picDefaultPick;
  p.Paint();
  EXPECT_EQ(p.control.State().m_picDefaultPick, first);
  p.control.put_PickDefaultColor(kRed);
  p.Paint();
  EXPECT_NE(p.control.State().m_picDefaultPick, first);
  EXPECT_FALSE(p.control.State().m_bReloadPick);
}

TEST(PickReload, ATickStyleOutsideTheEnumerationStillDrawsAPick) {
  PaintedControl p(200, 40);
  p.control.put_BackgroundColor(kGreen);
  // The pick must still be waiting to be loaded, otherwise the paint below would show an image
  // chosen under the earlier, valid tick style.
  ASSERT_TRUE(p.control.State().m_bReloadPick);
  // Only a property bag can store such a style; the setter refuses it.
  PropertyBag bag;
  // Fills the bag with the current values first, so that reading it back changes the tick style
  // alone and keeps the green background.
  p.control.WriteProperties(bag);
  bag.Set("TickStyle", Variant::I4(7));
  p.control.ReadProperties(bag);
  EXPECT_EQ(render::DefaultPickResourceName(otHorizontal, 7, pdLeftTop), "");
  p.Paint();
  const RECT pick = p.control.State().m_rcPick;
  EXPECT_EQ(pick.right - pick.left, 11);
  EXPECT_EQ(p.At(pick.left + 5, pick.top + 10), kFace);
}

// Ticks on one side decide the image and the style is ignored: tsRiBo with style 0 still gives
// IDB_BOTTOM. Without ticks the style chooses the side, and with ticks on both sides it chooses
// between the images numbered 1 and 2. Orientation 0 goes with the VBOTH names and orientation 1
// with the HBOTH names.
TEST(DefaultPickResourceName, FollowsOrientationTickSideAndStyle) {
  struct Case {
    LONG orientation, tickStyle, style;
    const char* name;
  };
  const Case cases[] = {
      {0, tsNone, 0, "IDB_TOP"},     {0, tsNone, 1, "IDB_BOTTOM"},  {0, tsLeTo, 0, "IDB_TOP"},
      {0, tsLeTo, 1, "IDB_TOP"},     {0, tsRiBo, 0, "IDB_BOTTOM"},  {0, tsRiBo, 1, "IDB_BOTTOM"},
      {0, tsBoth, 0, "IDB_VBOTH1"},  {0, tsBoth, 1, "IDB_VBOTH2"},  {1, tsNone, 0, "IDB_LEFT"},
      {1, tsNone, 1, "IDB_RIGHT"},   {1, tsLeTo, 0, "IDB_LEFT"},    {1, tsLeTo, 1, "IDB_LEFT"},
      {1, tsRiBo, 0, "IDB_RIGHT"},   {1, tsRiBo, 1, "IDB_RIGHT"},   {1, tsBoth, 0, "IDB_HBOTH1"},
      {1, tsBoth, 1, "IDB_HBOTH2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(render::DefaultPickResourceName(c.orientation, c.tickStyle, c.style), c.name)
        << c.orientation << " " << c.tickStyle << " " << c.style;
  }
}

TEST(Background, AOneByOnePictureStretchesOverTheWholeClient) {
  PaintedControl p(50, 30);
  p.control.putref_BackgroundPicture(MakeSolidPicture(1, 1, kRed));
  // A line of width 0, a one-pixel pick and no ticks keep the rest of the control out of the way.
  // The loop checks the whole client, so the white pick may not leave a mark either.
  p.control.put_CenterLineWidth(0);
  p.control.putref_PickPicture(MakeSolidPicture(1, 1, kWhite));
  p.control.put_PickMode(pmPicture);
  p.control.put_TickStyle(tsNone);
  p.Paint();
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 50; ++x) ASSERT_EQ(p.At(x, y), kRed) << "(" << x << ", " << y << ")";
  }
}

TEST(Background, APictureThatCannotBeDrawnShowsTheBackgroundColour) {
  PaintedControl p(50, 30);
  p.control.put_BackgroundColor(kGreen);
  p.control.putref_BackgroundPicture(MakeMetafilePicture());
  p.Paint();
  EXPECT_EQ(p.At(0, 0), kGreen);
  EXPECT_EQ(p.At(49, 29), kGreen);
}

// Drawing routines on a bare surface, fed with plain values.
class BareSurface : public ::testing::Test {
 protected:
  // Runs after both members below are built, although they are declared later, so the surface
  // already exists here.
  BareSurface() { mduComFunction::FillRectColor(surface.dc(), {0, 0, 60, 40}, kGreen); }
  COLORREF At(int x, int y) { return GetPixel(surface.dc(), x, y); }
  PaintedControl p{60, 40};
  // Has to stay declared after the control: members are built in declaration order, and the
  // surface takes its format from the control's window.
  render::BitmapSurface surface = render::BitmapSurface::Compatible(p.host.WindowDC(), 60, 40);
};

// The picture is 11 wide in a line of 20, so 4.5 pixels remain on each side. From left edge 10
// that gives 14.5, which goes to 14; from 11 it gives 15.5, which goes to 16. Rounding halves
// always up or always down would fail one of the two cases.
TEST_F(BareSurface, RealSizeLinePictureIsCenteredWithTiesToEven) {
  render::CenterLine line;
  line.picture = {MakeSolidPicture(11, 8, kRed), SIZE{11, 8}};
  line.pictureStyle = cpReal;
  line.frameStyle = esNone;
  struct Case {
    const char* name;
    LONG left;
    int first;  // first column of the picture
  };
  const Case cases[] = {{"14.5 goes to 14", 10, 14}, {"15.5 goes to 16", 11, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes the previous case's picture, which overlaps the new one and would otherwise leave red
    // in columns that must be green.
    mduComFunction::FillRectColor(surface.dc(), {0, 0, 60, 40}, kGreen);
    line.line = RECT{c.left, 5, c.left + 20, 13};
    render::DrawCenterLine(surface.dc(), line);
    for (int x = c.left; x < c.left + 20; ++x) {
      const bool inPicture = x >= c.first && x < c.first + 11;
      EXPECT_EQ(At(x, 9), inPicture ? kRed : kGreen) << "column " << x;
    }
  }
}

TEST_F(BareSurface, TicksStandOffByTheOverhangPlusTwoWithLongEnds) {
  const std::vector<LONG> positions{5, 30, 54};
  render::Ticks ticks;
  ticks.style = tsBoth;
  ticks.color = kRed;
  ticks.centerLine = RECT{5, 18, 55, 23};
  ticks.lineThickness = 5;
  ticks.pickThickness = 21;  // overhang 8, gap 10
  ticks.positions = positions;
  ticks.count = 3;
  render::DrawTicks(surface.dc(), ticks);
  // Column: rows covered above and below the line.
  auto column = [this](int x) {
    std::vector<int> rows;
    for (int y = 0; y < 40; ++y) {
      if (At(x, y) == kRed) rows.push_back(y);
    }
    return rows;
  };
  EXPECT_EQ(column(5), (std::vector<int>{4, 5, 6, 7, 8, 33, 34, 35, 36, 37}));
  EXPECT_EQ(column(30), (std::vector<int>{6, 7, 8, 33, 34, 35}));
  EXPECT_EQ(column(54), (std::vector<int>{4, 5, 6, 7, 8, 33, 34, 35, 36, 37}));
  // The column beside a tick stays empty, which pins the ticks to a width of one pixel.
  EXPECT_TRUE(column(31).empty());
}

// The gap is the overhang plus 2 with any half dropped: thickness 16 gives 2.5, so 2 + 2 = 4 and
// row 27, and thickness 20 gives 0.5, so 0 + 2 and row 25. Once the line is as thick as the pick
// or thicker, the gap is 3, so row 26 follows row 25 again.
TEST_F(BareSurface, TickGapFollowsTheOverhangTable) {
  struct Case {
    LONG thickness;
    int firstRowBelow;  // bottom + gap
  };
  // Pick 21 thick; line bottom at 23.
  const Case cases[] = {{5, 33}, {16, 27}, {19, 26}, {20, 25}, {21, 26}, {30, 26}};
  const std::vector<LONG> positions{20};
  render::Ticks ticks;
  ticks.style = tsRiBo;
  ticks.color = kRed;
  ticks.pickThickness = 21;
  ticks.positions = positions;
  ticks.count = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thickness);
    mduComFunction::FillRectColor(surface.dc(), {0, 0, 60, 40}, kGreen);
    // The bottom stays at 23 while the top moves, so a change in the tick's row comes from the gap
    // alone. At thickness 30 the top is -7, which does not matter because these ticks lie below
    // the line.
    ticks.centerLine = RECT{5, 23 - c.thickness, 55, 23};
    ticks.lineThickness = c.thickness;
    render::DrawTicks(surface.dc(), ticks);
    // Checking the row before as well proves that the tick begins exactly here and not earlier.
    EXPECT_EQ(At(20, c.firstRowBelow - 1), kGreen);
    EXPECT_EQ(At(20, c.firstRowBelow), kRed);
  }
}

TEST(LargeControl, PaintsBeyond32767PixelsWithTheLayoutKeptWithin16Bits) {
  PaintedControl p(40000, 30);
  p.Paint();
  // A snapshot of the first layout; the last check compares the pick after the second paint with
  // the end position stored here.
  const TintrailState s = p.control.State();
  // The client is 40000 wide, yet the line ends 11 short of 32767, the largest signed 16-bit
  // value.
  EXPECT_EQ(s.m_rcCenterLine.right, 32756);
  EXPECT_LE(s.m_nPosMax, 32767);
  EXPECT_EQ(s.m_aTicks.back(), s.m_nPosMax);
  p.control.put_Value(100);
  p.Paint();
  // Column 5 is the middle of the 11 pixel wide pick, so at value 100 the pick is centred on the
  // last position.
  EXPECT_EQ(p.control.State().m_rcPick.left + 5, s.m_nPosMax);
}

}  // namespace
}  // namespace tintrail::testing_render

namespace tintrail::testing_render {
namespace {

TEST_F(BareSurface, MaskedPickTransferWritesTheTargetTwiceAndKeepsTheRestOfIt) {
  p.control.Paint();  // lays out and recolours the built-in pick once
  const PictureRef image = p.control.State().m_picDefaultPick;
  const uint64_t before = gdi::TransfersInto(surface.dc());
  const gdi::ObjectCounts objects = gdi::LiveObjects();
  {
    // The inner block ends this object's life before the live objects are counted again, so
    // whatever it holds for the drawing must be released by then.
    const render::PickDrawing pick(surface.dc(), RECT{20, 5, 31, 26}, RECT{0, 0, 60, 40});
    pick.Draw({image, p.control.GetPictureSize(image)}, kBlue);
  }
  // The colour mask (SRCAND) and the image (SRCPAINT); the pick buffer reads dc only.
  EXPECT_EQ(gdi::TransfersInto(surface.dc()), before + 2);
  EXPECT_EQ(gdi::LiveObjects(), objects);
  EXPECT_EQ(At(20, 5), kGreen);       // a transparent corner
  EXPECT_EQ(At(25, 5), kDark);        // the tip
  EXPECT_EQ(At(25, 15), kFace);       // the face
  EXPECT_EQ(At(19, 15), kGreen);      // left of the pick
  EXPECT_EQ(At(31, 15), kGreen);      // right of it
}

// Only the pick's part inside the surface is buffered; what shows there is the image stretched
// to the whole pick, wherever the pick lies and however large it is.
TEST_F(BareSurface, APickBeyondTheSurfaceShowsItsVisiblePartAtItsWholeSize) {
  p.control.Paint();
  const PictureRef picture = p.control.State().m_picDefaultPick;
  const render::Image image{picture, p.control.GetPictureSize(picture)};
  // Receives the expected picture: the image stretched to the whole pick rectangle and clipped by
  // the bitmap, with no masking. It is made once, before the objects are counted.
  render::BitmapSurface reference = render::BitmapSurface::Compatible(p.host.WindowDC(), 60, 40);
  struct Case {
    const char* name;
    RECT pick;
  };
  // The cases cut the pick at different edges, cover the surface completely, and miss it. The huge
  // one is 11000 by 21000, the image enlarged a thousand times, so a buffer for the whole pick is
  // out of the question.
  const Case cases[] = {
      {"inside", {20, 5, 31, 26}},
      {"past the left and top", {-7, -9, 15, 33}},
      {"past the right and bottom", {41, 22, 74, 85}},
      {"over the whole surface", {-30, -50, 80, 160}},
      {"beyond the raster's largest bitmap", {-5000, -9000, 6000, 12000}},
      {"outside", {70, 5, 81, 26}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mduComFunction::FillRectColor(surface.dc(), {0, 0, 60, 40}, kGreen);
    mduComFunction::FillRectColor(reference.dc(), {0, 0, 60, 40}, kGreen);
    render::DrawPicture(reference.dc(), image, c.pick, {0, 0, image.size.cx, image.size.cy});
    const gdi::ObjectCounts objects = gdi::LiveObjects();
    {
      const render::PickDrawing pick(surface.dc(), c.pick, RECT{0, 0, 60, 40});
      pick.Draw(image, kBlue);
    }
    EXPECT_EQ(gdi::LiveObjects(), objects);
    int differing = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 60; ++x) {
        const COLORREF stretched = GetPixel(reference.dc(), x, y);
        // The reference still shows blue where the pick is transparent, so blue there means that
        // the green background must show here. The face is not blue in this test, so no opaque
        // pixel is mistaken for a corner.
        differing += At(x, y) != (stretched == kBlue ? kGreen : stretched);
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

TEST(Background, AnIconPictureIsDrawnThroughItsOwnCanvasAndDeletesIt) {
  PaintedControl p(40, 30);
  const int size = GetSystemMetrics(SM_CXICON);
  const std::vector<COLORREF> red(static_cast<size_t>(size * size), kRed);
  // A mask bit of 0 makes the icon's pixel opaque. One bit per pixel gives size * size / 8 bytes,
  // 128 for a 32 pixel icon, which matches the word-aligned rows of CreateBitmap when the size is
  // a multiple of 16.
  const std::vector<BYTE> opaque(static_cast<size_t>(size * size / 8), 0);
  ICONINFO info{TRUE, 0, 0, CreateBitmap(size, size, 1, 1, opaque.data()),
                gdi::CreateBitmapFromPixels(size, size, red.data())};
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they still belong to the caller and have to be
  // deleted here.
  DeleteObject(info.hbmMask);
  DeleteObject(info.hbmColor);
  const LONG himetric = static_cast<LONG>(std::lround(PixelsToHimetric(size, 96)));
  p.control.putref_BackgroundPicture(
      std::make_shared<PictureObject>(PICTYPE_ICON, icon, himetric, himetric));
  p.control.put_CenterLineWidth(0);
  p.control.put_TickStyle(tsNone);
  // Shrinks the pick to a pixel or two, so it cannot reach the corners that are checked below.
  p.control.put_PickZoom(0.1);
  // Counted once the icon exists and belongs to the control's picture, so only objects left behind
  // by the paint can change the number.
  const gdi::ObjectCounts before = gdi::LiveObjects();
  p.Paint();
  EXPECT_EQ(gdi::LiveObjects(), before);
  EXPECT_EQ(p.At(0, 0), kRed);
  EXPECT_EQ(p.At(39, 29), kRed);
}

}  // namespace
}  // namespace tintrail::testing_render

namespace tintrail::testing_render {
namespace {

// Values that only a property bag can hold: each paints in bounded time, draws within the
// client, and leaves no object behind.
TEST(HostileBag, ValuesOutsideTheSetterBoundsPaintSoundly) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, Variant>> values;
  };
  const Case cases[] = {
      {"tick frequency 0", {{"TickFrequency", Variant::I4(0)}}},
      {"negative tick frequency", {{"TickFrequency", Variant::I4(-10)}}},
      {"Min above Max", {{"Min", Variant::I4(50)}, {"Max", Variant::I4(-50)}}},
      {"the whole 32-bit range by 1",
       {{"Min", Variant::I4(INT32_MIN)}, {"Max", Variant::I4(INT32_MAX)},
        {"TickFrequency", Variant::I4(1)}, {"Value", Variant::I4(INT32_MAX)}}},
      {"value far outside the range", {{"Value", Variant::I4(INT32_MIN)}}},
      {"huge margins", {{"LeftMargin", Variant::I4(INT32_MIN)}, {"TopMargin", Variant::I4(INT32_MAX)}}},
      {"huge line width", {{"CenterLineWidth", Variant::I4(INT32_MAX)}}},
      {"negative line width", {{"CenterLineWidth", Variant::I4(-40)}}},
      {"huge zoom", {{"PickZoom", Variant::R8(1e300)}}},
      {"negative zoom", {{"PickZoom", Variant::R8(-3)}}},
      {"not-a-number zoom", {{"PickZoom", Variant::R8(std::nan(""))}}},
      {"styles outside their enumerations",
       {{"Orientation", Variant::I4(7)}, {"Alignment", Variant::I4(-2)},
        {"TickStyle", Variant::I4(9)}, {"FrameStyle", Variant::I4(44)},
        {"BackgroundHatchMode", Variant::I4(17)}, {"CenterLineFrameStyle", Variant::I4(-1)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintedControl p(200, 40);
    PropertyBag bag;
    // Starts from a complete bag of valid values and replaces only those of the case, so a failure
    // can be traced to them.
    p.control.WriteProperties(bag);
    for (const auto& [key, value] : c.values) bag.Set(key, value);
    // Reading must accept such values; it is the layout and the drawing that have to cope with
    // them.
    ASSERT_EQ(p.control.ReadProperties(bag), S_OK);
    const gdi::ObjectCounts before = gdi::LiveObjects();
    p.Paint();
    p.Paint();
    EXPECT_EQ(gdi::LiveObjects(), before);
    const TintrailState state = p.control.State();
    // The count is a 16-bit field kept beside the list of positions, and the two must agree even
    // when the range and frequency ask for billions of ticks.
    EXPECT_EQ(state.m_nTickCount, static_cast<int16_t>(state.m_aTicks.size()));
    // 200 is the client's width in pixels, so there may be no more than one tick for each column.
    EXPECT_LE(state.m_aTicks.size(), 200u);
  }
}

}  // namespace
}  // namespace tintrail::testing_render
