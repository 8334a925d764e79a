// The rectangle helpers and the picture test and measure that every measurement goes through.
#include <gtest/gtest.h>

#include <memory>

#include "RectPrinting.h"
#include "geometry/PictureSize.h"
#include "geometry/mduComRect.h"
#include "host/RecordingHost.h"

namespace tintrail::mduComRect {
namespace {

// Checks the rectangle helpers, then the picture validity test and size conversion, against
// literal values. The rectangle tests settle how empty and inverted rectangles are treated, which
// differs by helper: some turn them into all zeros, others leave the stored fields alone. The
// picture tests use pictures with and without a bitmap handle, because the handle decides whether
// a size is measured.
struct MakeCase {
  const char* name;
  RECT in;
  RECT out;
};

// An empty result loses its position too: (5, 5, 5, 10) becomes (0, 0, 0, 0), not an empty
// rectangle at 5, 5.
TEST(RectMake, GivesTheAllZeroRectangleForEveryEmptyOne) {
  const MakeCase cases[] = {
      {"zero width", {5, 5, 5, 10}, {0, 0, 0, 0}},
      {"inverted height", {5, 10, 6, 5}, {0, 0, 0, 0}},
      {"negative coordinates pass", {-3, -3, 4, 4}, {-3, -3, 4, 4}},
      {"one pixel", {2, 2, 3, 3}, {2, 2, 3, 3}},
  };
  for (const MakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RectMake(c.in.left, c.in.top, c.in.right, c.in.bottom), c.out);
  }
}

// Positive amounts move a side outward and negative ones inward, for all four sides.
struct InflateCase {
  const char* name;
  RECT in;
  LONG dl, dt, dr, db;
  RECT out;
};

// Emptiness is judged after the sides have moved. So (5, 5, 5, 5) can grow into (5, 5, 6, 6),
// while 0..10 shrunk by 5 on both sides meets at 5 and becomes all zeros.
TEST(RectInflate, MovesEachSideOutwardAndZeroesAnEmptyResult) {
  const InflateCase cases[] = {
      {"shrunk to nothing", {0, 0, 10, 10}, -5, -5, -5, -5, {0, 0, 0, 0}},
      {"left and right only", {0, 0, 10, 10}, -1, 0, -1, 0, {1, 0, 9, 10}},
      {"the zero rectangle grows", {0, 0, 0, 0}, 1, 1, 1, 1, {-1, -1, 1, 1}},
      {"an empty rectangle made whole stays", {5, 5, 5, 5}, 0, 0, 1, 1, {5, 5, 6, 6}},
      {"each side its own amount", {10, 10, 20, 20}, 1, 2, 3, 4, {9, 8, 23, 24}},
  };
  for (const InflateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // RectInflate changes its argument in place, so it works on a copy of the constant case.
    RECT rc = c.in;
    RectInflate(rc, c.dl, c.dt, c.dr, c.db);
    EXPECT_EQ(rc, c.out);
  }
}

// Unlike PtInRect in Win32, the right and bottom edges count as inside, so (10, 10) is a hit.
TEST(RectContains, CountsAllFourEdgesInsideAndNothingInAnEmptyRectangle) {
  const RECT rc{0, 0, 10, 10};
  EXPECT_TRUE(RectContains(rc, 10, 10));
  EXPECT_TRUE(RectContains(rc, 0, 0));
  EXPECT_FALSE(RectContains(rc, 11, 5));
  EXPECT_FALSE(RectContains(rc, -1, 5));
  EXPECT_FALSE(RectContains(rc, 5, 11));
  // The point (5, 0) lies on the edges, so comparing edges alone would accept it; emptiness has to
  // be tested as well.
  EXPECT_FALSE(RectContains(RECT{0, 0, 10, 0}, 5, 0));
}

TEST(RectMeasures, DoNotNormalizeAndCompareStoredFields) {
  EXPECT_EQ(RectHeight(RECT{0, 10, 5, 4}), -6);
  EXPECT_EQ(RectWidth(RECT{7, 0, 3, 1}), -4);
  // Both rectangles are empty, yet they are unequal because the stored fields differ.
  EXPECT_FALSE(RectEqual(RECT{0, 0, 0, 0}, RECT{3, 3, 3, 3}));
  EXPECT_TRUE(RectIsEmpty(RECT{3, 3, 3, 3}));
  EXPECT_TRUE(RectIsEmpty(RECT{0, 0, 1, 0}));
  EXPECT_FALSE(RectIsEmpty(RECT{0, 0, 1, 1}));
}

}  // namespace
}  // namespace tintrail::mduComRect

namespace tintrail {
namespace {

TEST(PictureMeasure, APictureWithoutAHandleIsNotValidAndMeasuresNothing) {
  EXPECT_FALSE(geometry::IsPictureValid(nullptr));
  // At 96 pixels per inch 2540 himetric would be 96 pixels; the missing handle makes the size 0 x
  // 0 instead.
  auto handleless = std::make_shared<PictureObject>(PICTYPE_BITMAP, nullptr, 2540, 2540);
  EXPECT_FALSE(geometry::IsPictureValid(handleless));
  const SIZE size = geometry::PictureSizeInPixels(handleless, 96, 96);
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 0);
}

struct SizeCase {
  const char* name;
  LONG himetricX, himetricY;
  double ppiX, ppiY;
  LONG cx, cy;
};

// Pixels are himetric * ppi / 2540, rounded half to even: 291 * 96 / 2540 = 10.998 gives 11, and
// 0.5 gives 0 while 1.5 gives 2.
TEST(PictureMeasure, SizesConvertFromHimetricAtTheHostsResolutionTiesToEven) {
  const SizeCase cases[] = {
      {"an inch each way at 96", 2540, 2540, 96, 96, 96, 96},
      {"the built-in image's size", 291, 556, 96, 96, 11, 21},
      {"each axis its own resolution", 2540, 2540, 120, 72, 120, 72},
      {"half a pixel goes to even", 2540, 7620, 0.5, 0.5, 0, 2},  // 0.5 and 1.5
      {"two and a half goes to two", 6350, 3810, 1, 1, 2, 2},     // 2.5 and 1.5
  };
  RecordingHost host{100, 30};
  // Held for the whole loop, because the pictures made there borrow its handle.
  const PictureRef handle = host.LoadResPicture("IDB_TOP");
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A picture of no type borrows a real handle to be valid, and does not delete it.
    auto valid = std::make_shared<PictureObject>(PICTYPE_NONE, handle->Handle(), c.himetricX,
                                                 c.himetricY);
    const SIZE size = geometry::PictureSizeInPixels(valid, c.ppiX, c.ppiY);
    EXPECT_EQ(size.cx, c.cx);
    EXPECT_EQ(size.cy, c.cy);
  }
}

}  // namespace
}  // namespace tintrail
