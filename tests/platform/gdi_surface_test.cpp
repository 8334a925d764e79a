// Surfaces, bitmaps and selection: the object rules every caller of the raster relies on.
#include <gtest/gtest.h>

#include "platform/gdi_host.h"

namespace {

using tintrail::gdi::LiveObjects;
using tintrail::gdi::ObjectCounts;

// Creates memory surfaces and bitmaps through the GDI calls and checks their starting state, the
// pixel format a bitmap takes from its surface, and that a paint sequence returns the object
// counts to where they began.
TEST(GdiSurface, NewMemorySurfaceStartsWhiteOnBlackOpaque) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_TRUE(DeleteDC(dc));
}

// A fresh memory surface holds a one-bit bitmap, and compatible bitmaps take that format until
// another is selected.
TEST(GdiSurface, CompatibleBitmapOfFreshSurfaceIsMonochromeAndOfScreenIsColour) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP mono = CreateCompatibleBitmap(dc, 4, 3);
  HBITMAP colour = CreateCompatibleBitmap(tintrail::gdi::ScreenDC(), 4, 3);
  tintrail::gdi::BitmapPixels px;
  ASSERT_TRUE(tintrail::gdi::ReadBitmapPixels(mono, px));
  EXPECT_TRUE(px.monochrome);
  ASSERT_TRUE(tintrail::gdi::ReadBitmapPixels(colour, px));
  EXPECT_FALSE(px.monochrome);
  EXPECT_EQ(px.width, 4);
  EXPECT_EQ(px.height, 3);
  DeleteObject(mono);
  DeleteObject(colour);
  DeleteDC(dc);
}

TEST(GdiSurface, PaintLikeSequenceLeavesNoObjectBehind) {
  const ObjectCounts before = LiveObjects();
  HDC dc = CreateCompatibleDC(tintrail::gdi::ScreenDC());
  HBITMAP bm = CreateCompatibleBitmap(tintrail::gdi::ScreenDC(), 8, 8);
  HGDIOBJ old = SelectObject(dc, bm);
  LOGBRUSH lb{BS_SOLID, RGB(1, 2, 3), 0};
  HBRUSH br = CreateBrushIndirect(&lb);
  RECT rc{0, 0, 8, 8};
  FillRect(dc, &rc, br);
  EXPECT_EQ(GetPixel(dc, 7, 7), RGB(1, 2, 3));
  DeleteObject(br);
  // The bitmap must leave the surface before it can be deleted. The brush was only passed to
  // FillRect, never selected, so it needs no such step.
  SelectObject(dc, old);
  DeleteObject(bm);
  DeleteDC(dc);
  EXPECT_EQ(LiveObjects(), before);
}

}  // namespace
