// The content rectangle and the center line layout, each case checked for a horizontal control
// and, with every coordinate transposed, for a vertical one.
#include <gtest/gtest.h>

#include <climits>

#include "model/Enums.h"
#include "geometry/LineLayout.h"
#include "tests/geometry/RectPrinting.h"

namespace tintrail::geometry {
namespace {

// Runs one table of literal layouts through CalcContentRect and CalcLayout, once as written and
// once transposed, so a mix-up of x and y in either function shows as a difference. CheckLayout
// builds the two inputs from a case, hands the measured content rectangle on to the layout step
// and compares each result. Rectangles and sizes swap their coordinates for the vertical run,
// while thickness and center are plain numbers and stay. The last test checks the frame inset
// alone.
RECT Transposed(const RECT& r) { return RECT{r.top, r.left, r.bottom, r.right}; }
SIZE Transposed(const SIZE& s) { return SIZE{s.cy, s.cx}; }

// A control as a horizontal one sees it; the vertical run swaps x and y throughout.
struct Case {
  const char* name;
  double width, height;
  LONG frameStyle;
  LONG margins[4];  // left, top, right, bottom
  LONG alignment, tickStyle, lineWidth;
  // True when the line picture is shown at its own size; the line then takes its thickness from
  // the picture and not from lineWidth.
  bool realPicture;
  SIZE picture;
  SIZE pick;
  // expected
  RECT content, line;
  LONG thickness;
  int16_t center;
  RECT active;
};

// 11 pixels along the axis and 21 across it. The odd 21 makes an even line width leave half a
// pixel over, which the tie cases need.
constexpr SIZE kPick{11, 21};

// Second row: the client less one pixel per side gives the content (1, 1, 199, 39). The 21 pixel
// pick is thicker than the line, so the line sits (21 - 4) / 2 = 8.5 into the pick's band, rounded
// to 8: top 1 + 8 = 9, bottom 13, center 11. The band starts at 11 - 10.5 = 0.5, rounded to 0, and
// ends at 21. Joined with the line and grown by one pixel, that gives the active area (0, -1, 200,
// 22).
const Case kCases[] = {
    {"the plain slider: 200 x 40, line 4, pick 11 x 21", 200, 40, esNone, {0, 0, 0, 0}, amCenter,
     tsNone, 4, false, {}, kPick, {1, 1, 199, 39}, {1, 18, 199, 22}, 4, 20, {0, 9, 200, 32}},
    {"tie 8.5 goes to 8 (line 4, top aligned)", 200, 40, esNone, {0, 0, 0, 0}, amLeftTop, tsNone,
     4, false, {}, kPick, {1, 1, 199, 39}, {1, 9, 199, 13}, 4, 11, {0, -1, 200, 22}},
    {"tie 7.5 goes to 8 (line 6, top aligned)", 200, 40, esNone, {0, 0, 0, 0}, amLeftTop, tsNone,
     6, false, {}, kPick, {1, 1, 199, 39}, {1, 9, 199, 15}, 6, 12, {0, 1, 200, 24}},
    {"tie 9.5 goes to 10 (line 2, top aligned)", 200, 40, esNone, {0, 0, 0, 0}, amLeftTop, tsNone,
     2, false, {}, kPick, {1, 1, 199, 39}, {1, 11, 199, 13}, 2, 12, {0, 1, 200, 24}},
    {"ticks on both sides, top aligned: line 4 lower", 200, 40, esNone, {0, 0, 0, 0}, amLeftTop,
     tsBoth, 4, false, {}, kPick, {1, 1, 199, 39}, {1, 13, 199, 17}, 4, 15, {0, 3, 200, 26}},
    {"ticks above, centered: line 2 lower", 200, 40, esNone, {0, 0, 0, 0}, amCenter, tsLeTo, 4,
     false, {}, kPick, {1, 1, 199, 39}, {1, 20, 199, 24}, 4, 22, {0, 11, 200, 34}},
    {"ticks below, centered: line 2 higher", 200, 40, esNone, {0, 0, 0, 0}, amCenter, tsRiBo, 4,
     false, {}, kPick, {1, 1, 199, 39}, {1, 16, 199, 20}, 4, 18, {0, 7, 200, 30}},
    {"ticks on both sides, centered: line as without ticks", 200, 40, esNone, {0, 0, 0, 0},
     amCenter, tsBoth, 4, false, {}, kPick, {1, 1, 199, 39}, {1, 18, 199, 22}, 4, 20,
     {0, 9, 200, 32}},
    {"bottom aligned: band ends at K's bottom", 200, 40, esNone, {0, 0, 0, 0}, amRightBottom,
     tsNone, 4, false, {}, kPick, {1, 1, 199, 39}, {1, 26, 199, 30}, 4, 28, {0, 17, 200, 40}},
    {"pick as thick as the line: active area is the line's", 200, 40, esNone, {0, 0, 0, 0},
     amCenter, tsNone, 21, false, {}, kPick, {1, 1, 199, 39}, {1, 10, 199, 31}, 21, 20,
     {0, 9, 200, 32}},
    {"line thicker than the pick: the band is the line", 200, 40, esNone, {0, 0, 0, 0}, amCenter,
     tsNone, 30, false, {}, kPick, {1, 1, 199, 39}, {1, 5, 199, 35}, 30, 20, {0, 4, 200, 36}},
    {"a border frame takes 2 pixels like the 3-D ones", 200, 40, esBorder, {0, 0, 0, 0},
     amCenter, tsNone, 4, false, {}, kPick, {3, 3, 197, 37}, {3, 18, 197, 22}, 4, 20,
     {2, 9, 198, 32}},
    {"a sunken frame and the four margins", 200, 40, esSunken, {10, 2, 20, 3}, amCenter, tsNone,
     4, false, {}, kPick, {13, 5, 177, 34}, {13, 17, 177, 21}, 4, 19, {12, 7, 178, 30}},
    {"picture at its own size: line is picture plus pick, centered", 200, 40, esNone,
     {0, 0, 0, 0}, amCenter, tsNone, 4, true, {100, 8}, kPick, {1, 1, 199, 39},
     {44, 16, 155, 24}, 8, 20, {43, 9, 156, 32}},
    {"picture longer than the content reaches beyond it", 100, 40, esNone, {0, 0, 0, 0},
     amCenter, tsNone, 4, true, {150, 8}, kPick, {1, 1, 99, 39}, {-30, 16, 131, 24}, 8, 20,
     {-31, 9, 132, 32}},
    {"line width 0: empty line, center on its top", 200, 40, esNone, {0, 0, 0, 0}, amCenter,
     tsNone, 0, false, {}, kPick, {1, 1, 199, 39}, {1, 20, 199, 20}, 0, 20, {0, 9, 200, 32}},
    {"too narrow for its margins: K is all zero", 20, 40, esNone, {10, 0, 10, 0}, amCenter, tsNone,
     4, false, {}, kPick, {0, 0, 0, 0}, {0, -2, 0, 2}, 4, 0, {-1, -11, 1, 12}},
    {"a 0 x 0 client still gives a defined line", 0, 0, esNone, {10, 10, 10, 10}, amCenter,
     tsNone, 4, false, {}, kPick, {0, 0, 0, 0}, {0, -2, 0, 2}, 4, 0, {-1, -11, 1, 12}},
    {"alignment outside the enumeration leaves the top at 0", 200, 40, esNone, {0, 0, 0, 0}, 7,
     tsNone, 4, false, {}, kPick, {1, 1, 199, 39}, {1, 0, 199, 4}, 4, 2, {0, -9, 200, 14}},
    {"client size rounds ties to even", 200.5, 40.5, esNone, {0, 0, 0, 0}, amLeftTop, tsNone, 4,
     false, {}, kPick, {1, 1, 199, 39}, {1, 9, 199, 13}, 4, 11, {0, -1, 200, 22}},
    {"32767 pixels is laid out as it is", 32767, 40, esNone, {0, 0, 0, 0}, amCenter, tsNone, 4,
     false, {}, kPick, {1, 1, 32766, 39}, {1, 18, 32766, 22}, 4, 20, {0, 9, 32767, 32}},
    {"a larger client is laid out as 32767 pixels", 40000, 40, esNone, {0, 0, 0, 0}, amCenter,
     tsNone, 4, false, {}, kPick, {1, 1, 32766, 39}, {1, 18, 32766, 22}, 4, 20,
     {0, 9, 32767, 32}},
    {"a tall client centers within 32767 pixels", 200, 1e9, esNone, {0, 0, 0, 0}, amRightBottom,
     tsNone, 4, false, {}, kPick, {1, 1, 199, 32766}, {1, 32753, 199, 32757}, 4, 32755,
     {0, 32743, 200, 32766}},
    {"hostile margins and width from a bag stay defined", 200, 40, esNone,
     {INT_MIN, INT_MIN, 0, 0}, amLeftTop, tsNone, INT_MAX, false, {}, kPick,
     {-32767, -32767, 199, 39}, {-32767, -32767, 199, 0}, 32767, -16384,
     {-32768, -32768, 200, 1}},
    {"margins that leave nothing give the all-zero content", 200, 40, esNone, {0, INT_MAX, 0, 0},
     amLeftTop, tsNone, 4, false, {}, kPick, {0, 0, 0, 0}, {0, 8, 0, 12}, 4, 10,
     {-1, -1, 1, 22}},
};

// The table holds horizontal numbers only. For the vertical run the inputs are transposed on the
// way in and the expected rectangles through tr, so a new case needs to be written once.
void CheckLayout(const Case& c, bool vertical) {
  SCOPED_TRACE(vertical ? "vertical" : "horizontal");
  auto tr = [vertical](const RECT& r) { return vertical ? Transposed(r) : r; };
  ContentInput ci;
  // Width and height change places, so the long side still runs along the axis.
  ci.clientWidth = vertical ? c.height : c.width;
  ci.clientHeight = vertical ? c.width : c.height;
  ci.frameStyle = c.frameStyle;
  // Transposing swaps left with top (0 and 1) and right with bottom (2 and 3), never a near side
  // with a far one.
  ci.leftMargin = c.margins[vertical ? 1 : 0];
  ci.topMargin = c.margins[vertical ? 0 : 1];
  ci.rightMargin = c.margins[vertical ? 3 : 2];
  ci.bottomMargin = c.margins[vertical ? 2 : 3];
  const RECT k = CalcContentRect(ci);
  EXPECT_EQ(k, tr(c.content));

  LayoutInput li;
  // The layout gets the computed rectangle, not the expected one, so a wrong content rectangle
  // usually makes the checks below fail as well. Look at the first failure first.
  li.content = k;
  li.axis = vertical ? Axis::Y : Axis::X;
  // Alignment and tick style pass unchanged: one value such as amLeftTop means the top for a
  // horizontal control and the left for a vertical one.
  li.alignment = c.alignment;
  li.tickStyle = c.tickStyle;
  li.centerLineWidth = c.lineWidth;
  li.realPicture = c.realPicture;
  li.pictureSize = vertical ? Transposed(c.picture) : c.picture;
  // Swapped as well, so the pick keeps its 11 pixels along the axis and 21 across it in both runs.
  li.pickSize = vertical ? Transposed(c.pick) : c.pick;
  const LineLayout out = CalcLayout(li);
  EXPECT_EQ(out.centerLine, tr(c.line));
  EXPECT_EQ(out.thickness, c.thickness);
  EXPECT_EQ(out.center, c.center);
  EXPECT_EQ(out.active, tr(c.active));
}

TEST(LineLayout, PlacesContentLineCenterAndActiveAreaInBothOrientations) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CheckLayout(c, false);
    CheckLayout(c, true);
  }
}

TEST(LineLayout, EveryFrameStyleButNoneInsetsTheContentByTwo) {
  // Goes one past esBorder to show that the inset depends on the style being esNone or not, rather
  // than on a list of known styles.
  for (LONG style = esNone; style <= esBorder + 1; ++style) {
    SCOPED_TRACE(style);
    // The margins are left as ContentInput sets them; the expected numbers hold only while those
    // defaults are zero.
    ContentInput ci;
    ci.clientWidth = 100;
    ci.clientHeight = 50;
    ci.frameStyle = style;
    // One pixel is kept free even without a frame, and a frame adds two: 100 x 50 becomes (3, 3,
    // 97, 47).
    const LONG inset = style == esNone ? 1 : 3;
    EXPECT_EQ(CalcContentRect(ci), (RECT{inset, inset, 100 - inset, 50 - inset}));
  }
}

}  // namespace
}  // namespace tintrail::geometry
