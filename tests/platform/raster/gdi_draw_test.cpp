// Exact pixels of the fills, frames, edges and focus rectangles. Every expected picture was
// checked against real GDI by the conformance run; the sentinel border ('.') around each
// target shows any write outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "tests/platform/raster/gdi_fixture.h"

namespace tintrail::gdi::testing {
namespace {

// Draws on small canvases filled with a sentinel colour and compares every pixel with an expected
// result, so a write outside the target fails as surely as a wrong pixel inside it. Small cases
// are spelled out as character pictures through a shared legend. Larger and random ones are
// compared with slow references: a formula for hatch lines, an edge drawn line by line, and a
// pixel walk for the focus rectangle. The references and the pictures describe the same rules, so
// a change to one of these rules has to be made in both.
constexpr COLORREF kInk = RGB(0x20, 0x40, 0xC0);
constexpr COLORREF kPaper = RGB(0xF0, 0xE0, 0x10);

// Picture turns colours into these characters, so the colours must differ from one another: a map
// keeps one entry per key. 'x' is the sentinel with all its colour bits flipped, which is what one
// inversion leaves on an untouched canvas.
const std::map<COLORREF, char> kLegend = {
    {kSentinel, '.'},           {kInk, '#'},
    {kPaper, 'o'},              {RGB(212, 208, 200), 'L'},
    {RGB(64, 64, 64), 'D'},     {RGB(255, 255, 255), 'W'},
    {RGB(128, 128, 128), 'S'},  {kSentinel ^ 0xFFFFFFu, 'x'}};

// The caller owns the brush and must delete it. The hatch argument has no effect for a solid
// brush.
HBRUSH MakeBrush(UINT style, COLORREF colour, ULONG_PTR hatch) {
  const LOGBRUSH lb{style, colour, hatch};
  return CreateBrushIndirect(&lb);
}

// Moving the rectangle must not move the pattern. Vertical lines fall where x mod 8 is 4, so a
// fill starting at column 3 has its first line at column 4 and the next at column 12.
TEST(GdiHatch, PatternsAreAnchoredAtTheSurfaceOriginWithGapsPerBackgroundMode) {
  struct Case {
    const char* name;
    int hatch;
    int bkMode;
    std::vector<const char*> expected;
  };
  // The rectangle (3, 2, 18, 12) starts off the 8 x 8 grid: the phase follows the surface.
  const Case cases[] = {
      {"horizontal opaque", HS_HORIZONTAL, OPAQUE,
       {"...................",
        "...................",
        "...ooooooooooooooo.",
        "...###############.",
        "...ooooooooooooooo.",
        "...ooooooooooooooo.",
        "...ooooooooooooooo.",
        "...ooooooooooooooo.",
        "...ooooooooooooooo.",
        "...ooooooooooooooo.",
        "...ooooooooooooooo.",
        "...###############.",
        "..................."}},
      {"vertical opaque", HS_VERTICAL, OPAQUE,
       {"...................",
        "...................",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "..................."}},
      {"fdiagonal opaque", HS_FDIAGONAL, OPAQUE,
       {"...................",
        "...................",
        "...ooooooo#ooooooo.",
        "...#ooooooo#oooooo.",
        "...o#ooooooo#ooooo.",
        "...oo#ooooooo#oooo.",
        "...ooo#ooooooo#ooo.",
        "...oooo#ooooooo#oo.",
        "...ooooo#ooooooo#o.",
        "...oooooo#ooooooo#.",
        "...ooooooo#ooooooo.",
        "...#ooooooo#oooooo.",
        "..................."}},
      {"bdiagonal opaque", HS_BDIAGONAL, OPAQUE,
       {"...................",
        "...................",
        "...oo#ooooooo#oooo.",
        "...o#ooooooo#ooooo.",
        "...#ooooooo#oooooo.",
        "...ooooooo#ooooooo.",
        "...oooooo#ooooooo#.",
        "...ooooo#ooooooo#o.",
        "...oooo#ooooooo#oo.",
        "...ooo#ooooooo#ooo.",
        "...oo#ooooooo#oooo.",
        "...o#ooooooo#ooooo.",
        "..................."}},
      {"cross opaque", HS_CROSS, OPAQUE,
       {"...................",
        "...................",
        "...o#ooooooo#ooooo.",
        "...###############.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...o#ooooooo#ooooo.",
        "...###############.",
        "..................."}},
      {"diagcross opaque", HS_DIAGCROSS, OPAQUE,
       {"...................",
        "...................",
        "...oo#oooo#oo#oooo.",
        "...##oooooo##ooooo.",
        "...##oooooo##ooooo.",
        "...oo#oooo#oo#oooo.",
        "...ooo#oo#oooo#oo#.",
        "...oooo##oooooo##o.",
        "...oooo##oooooo##o.",
        "...ooo#oo#oooo#oo#.",
        "...oo#oooo#oo#oooo.",
        "...##oooooo##ooooo.",
        "..................."}},
      {"diagcross transparent", HS_DIAGCROSS, TRANSPARENT,
       {"...................",
        "...................",
        ".....#....#..#.....",
        "...##......##......",
        "...##......##......",
        ".....#....#..#.....",
        "......#..#....#..#.",
        ".......##......##..",
        ".......##......##..",
        "......#..#....#..#.",
        ".....#....#..#.....",
        "...##......##......",
        "..................."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(19, 13);
    HBRUSH brush = MakeBrush(BS_HATCHED, kInk, static_cast<ULONG_PTR>(c.hatch));
    // The background colour is set in both modes, but it shows only between the lines of an opaque
    // fill. In the transparent case the gaps must keep the sentinel.
    SetBkColor(canvas.dc(), kPaper);
    SetBkMode(canvas.dc(), c.bkMode);
    // Right and bottom are exclusive: columns 3 to 17 and rows 2 to 11 are filled, which leaves
    // column 18 and row 12 of the canvas as border.
    const RECT rc{3, 2, 18, 12};
    FillRect(canvas.dc(), &rc, brush);
    DeleteObject(brush);
    EXPECT_EQ(canvas.Picture(kLegend), Rows(c.expected));
  }
}

TEST(GdiHatch, RowsPastTheFirstEightRepeatThePatternExactly) {
  Canvas canvas(11, 40);
  HBRUSH brush = MakeBrush(BS_HATCHED, kInk, HS_DIAGCROSS);
  SetBkColor(canvas.dc(), kPaper);
  // 38 rows, so the pattern is repeated more than four times and the last repeat is cut short.
  const RECT rc{1, 1, 10, 39};
  FillRect(canvas.dc(), &rc, brush);
  DeleteObject(brush);
  // Row 9 is the first with a filled row eight above it, row 1. Comparing each row with the one
  // eight before ties all of them, step by step, to the first eight; what these contain is checked
  // by the other hatch tests.
  for (int y = 9; y < 39; ++y)
    for (int x = 1; x < 10; ++x) ASSERT_EQ(GetPixel(canvas.dc(), x, y), GetPixel(canvas.dc(), x, y - 8));
}

// Where each hatch has its lines, in surface coordinates, as the conformance run pinned them.
bool IsHatchLine(int hatch, int x, int y) {
  // The low three bits give the position within the 8 x 8 pattern, so x = 12 and x = 4 are the
  // same column.
  const int u = x & 7, v = y & 7;
  const bool horizontal = v == 3, vertical = u == 4;
  // The falling line has equal coordinates and the rising one has coordinates adding up to 7: (10,
  // 2) gives u = v = 2, and (13, 2) gives 5 + 2 = 7.
  const bool falling = u == v, rising = ((u + v) & 7) == 7;
  switch (hatch) {
    case HS_HORIZONTAL: return horizontal;
    case HS_VERTICAL: return vertical;
    case HS_FDIAGONAL: return falling;
    case HS_BDIAGONAL: return rising;
    case HS_CROSS: return horizontal || vertical;
    // Reached by HS_DIAGCROSS, the one remaining hatch style, which is the union of both
    // diagonals.
    default: return falling || rising;
  }
}

TEST(GdiHatch, EveryWidthAndPlacementMatchesThePatternPixelByPixel) {
  // The loop relies on the six hatch styles having consecutive values from HS_HORIZONTAL to
  // HS_DIAGCROSS.
  for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
    for (const int mode : {OPAQUE, TRANSPARENT}) {
      // Gives the widths 1, 6, 11, 16, 21 and 26, which alternate between odd and even and so
      // between the two placements chosen below.
      for (int width = 1; width <= 26; width += 5) {
        SCOPED_TRACE(::testing::Message() << "hatch " << hatch << " mode " << mode << " width "
                                          << width);
        const bool whole = width % 2 == 1;  // rows spanning the whole bitmap, or a part of it
        // A partial row starts at column 3 of a canvas five pixels wider, which leaves three
        // untouched columns on its left and two on its right. A spanning row has no side border.
        const int canvasWidth = whole ? width : width + 5;
        constexpr int kCanvasHeight = 37;  // rows past the first eight in 8s and 3
        Canvas canvas(canvasWidth, kCanvasHeight);
        HBRUSH brush = MakeBrush(BS_HATCHED, kInk, static_cast<ULONG_PTR>(hatch));
        SetBkColor(canvas.dc(), kPaper);
        SetBkMode(canvas.dc(), mode);
        // Rows 1 to 35 are filled, so row 0 and row 36 show a write above or below in either
        // placement.
        const RECT rc{whole ? 0 : 3, 1, whole ? width : width + 3, 36};
        FillRect(canvas.dc(), &rc, brush);
        DeleteObject(brush);
        // Nothing around the rectangle is written either.
        const COLORREF gap = mode == OPAQUE ? kPaper : kSentinel;
        for (int y = 0; y < kCanvasHeight; ++y)
          for (int x = 0; x < canvasWidth; ++x) {
            const bool inside = x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
            // The order matters: the formula describes an endless pattern, so pixels outside the
            // rectangle have to be sorted out before it is asked.
            const COLORREF want = !inside ? kSentinel : IsHatchLine(hatch, x, y) ? kInk : gap;
            ASSERT_EQ(GetPixel(canvas.dc(), x, y), want) << x << ", " << y;
          }
      }
    }
  }
}

// Opaque rows far wider than the few hundred pixels a fill makes at a time, spanning the
// bitmap or a part of it: the pattern holds to each row's last pixel, and nothing around the
// rectangle is written.
TEST(GdiHatch, WideOpaqueRowsKeepThePatternToTheirLastPixel) {
  struct Case {
    const char* name;
    int width;
    RECT rc;
  };
  // The rows vary as well as the widths: 11 rows are one full pattern and three more, while the
  // last case has only five and never completes a pattern. The odd starting columns 5 and 7 put
  // the left edge in the middle of a pattern.
  const Case cases[] = {
      {"spanning, a little more than one piece", 700, {0, 0, 700, 19}},
      {"spanning, several pieces and a part", 1700, {0, 2, 1700, 13}},
      {"spanning, eight rows too wide to copy as one block", 9000, {0, 1, 9000, 20}},
      {"a part, from an odd column and row", 1300, {5, 3, 1291, 21}},
      {"fewer rows than the pattern", 1100, {7, 1, 1099, 6}},
  };
  // The lowest bottom edge is 21, so at least three untouched rows remain below each rectangle.
  constexpr int kHeight = 24;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(c.width, kHeight);
    HBRUSH brush = MakeBrush(BS_HATCHED, kInk, HS_DIAGCROSS);
    // The background mode is not set, so the fill depends on a canvas surface being opaque from
    // the start.
    SetBkColor(canvas.dc(), kPaper);
    FillRect(canvas.dc(), &c.rc, brush);
    DeleteObject(brush);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < c.width; ++x) {
        const bool inside = x >= c.rc.left && x < c.rc.right && y >= c.rc.top && y < c.rc.bottom;
        const COLORREF want = !inside                           ? kSentinel
                              : IsHatchLine(HS_DIAGCROSS, x, y) ? kInk
                                                                : kPaper;
        ASSERT_EQ(GetPixel(canvas.dc(), x, y), want) << x << ", " << y;
      }
  }
}

TEST(GdiDither, SolidBrushesOnMonochromeAreDitheredAndBlackAndWhiteStayPure) {
  struct Case {
    const char* name;
    COLORREF colour;
    std::vector<const char*> expected;
  };
  // The share of white pixels follows the brightness: 128 is about half of 255 and lights four of
  // the eight pixels, 64 is about a quarter and lights two.
  const Case cases[] = {
      {"black", RGB(0, 0, 0), {"....", "...."}},
      {"white", RGB(255, 255, 255), {"####", "####"}},
      {"middle grey", RGB(128, 128, 128), {".#.#", "#.#."}},
      {"dark grey", RGB(64, 64, 64), {"....", "#.#."}},
  };
  // A separate legend is needed because '.' stands for black here, not for the sentinel. A
  // monochrome bitmap has no third colour that could mark untouched pixels.
  const std::map<COLORREF, char> legend = {{RGB(0, 0, 0), '.'}, {RGB(255, 255, 255), '#'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(4, 2, true);
    canvas.Fill(RECT{0, 0, 4, 2}, c.colour);
    EXPECT_EQ(canvas.Picture(legend), Rows(c.expected));
  }
}

// The two calls treat odd rectangles differently: FillRect reports 1 for all of them and paints an
// inverted one, while FrameRect returns 0 and paints nothing when the rectangle is empty or
// inverted.
TEST(GdiRect, FillRectAndFrameRectHandleEmptyInvertedAndClippedRectangles) {
  struct Case {
    const char* name;
    RECT rc;
    int fillResult;
    int frameResult;
    std::vector<const char*> filled;
    std::vector<const char*> framed;
  };
  // An inverted fill is not the same as one with its corners swapped. From left 7 with width 2 - 7
  // = -5 it covers columns 7 down to 3, and from top 5 with height -4 rows 5 down to 2. Swapped
  // corners would give columns 2 to 6 and rows 1 to 4, one pixel up and to the left.
  const Case cases[] = {
      {"normal", {2, 1, 7, 5}, 1, 1,
       {".........",
        "..#####..",
        "..#####..",
        "..#####..",
        "..#####..",
        ".........",
        "........."},
       {".........",
        "..#####..",
        "..#...#..",
        "..#...#..",
        "..#####..",
        ".........",
        "........."}},
      {"empty", {3, 3, 3, 6}, 1, 0,
       {".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "........."},
       {".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "........."}},
      {"inverted", {7, 5, 2, 1}, 1, 0,
       {".........",
        ".........",
        "...#####.",
        "...#####.",
        "...#####.",
        "...#####.",
        "........."},
       {".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        "........."}},
      {"one", {4, 2, 5, 3}, 1, 1,
       {".........",
        ".........",
        "....#....",
        ".........",
        ".........",
        ".........",
        "........."},
       {".........",
        ".........",
        "....#....",
        ".........",
        ".........",
        ".........",
        "........."}},
      {"two", {2, 2, 4, 4}, 1, 1,
       {".........",
        ".........",
        "..##.....",
        "..##.....",
        ".........",
        ".........",
        "........."},
       {".........",
        ".........",
        "..##.....",
        "..##.....",
        ".........",
        ".........",
        "........."}},
      {"outside", {-3, -2, 4, 3}, 1, 1,
       {"####.....",
        "####.....",
        "####.....",
        ".........",
        ".........",
        ".........",
        "........."},
       {"...#.....",
        "...#.....",
        "####.....",
        ".........",
        ".........",
        ".........",
        "........."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each call gets a canvas of its own, since the filled area would otherwise hide what the
    // frame leaves open.
    Canvas fill(9, 7);
    Canvas frame(9, 7);
    HBRUSH brush = MakeBrush(BS_SOLID, kInk, 0);
    EXPECT_EQ(FillRect(fill.dc(), &c.rc, brush), c.fillResult);
    EXPECT_EQ(FrameRect(frame.dc(), &c.rc, brush), c.frameResult);
    DeleteObject(brush);
    EXPECT_EQ(fill.Picture(kLegend), Rows(c.filled));
    EXPECT_EQ(frame.Picture(kLegend), Rows(c.framed));
  }
}

// Solid rows of every length around the widths of the vector stores and around the length from
// which the string store takes over, from each column of a 16-byte line: every row fills
// exactly its pixels, and so does a narrow bitmap filled whole (its rows one block).
TEST(GdiRect, SolidRowsOfEveryLengthFillExactlyTheirPixels) {
  // Together 57 lengths: 1 to 40, and 248 to 264 on both sides of 256.
  std::vector<int> lengths;
  for (int n = 1; n <= 40; ++n) lengths.push_back(n);
  for (int n = 248; n <= 264; ++n) lengths.push_back(n);
  HBRUSH brush = MakeBrush(BS_SOLID, kInk, 0);
  // Gives all pixels row after row from the top, so the pixel (x, y) is at y * width + x. One read
  // of the whole bitmap replaces a GetPixel call for each pixel.
  const auto pixels = [](const Canvas& canvas) {
    BitmapPixels px;
    ReadBitmapPixels(canvas.bitmap(), px);
    return px.pixels;
  };
  for (const int n : lengths) {
    // With four bytes per pixel, the columns 0 to 3 start at bytes 0, 4, 8 and 12 of a 16-byte
    // line.
    for (int left = 0; left < 4; ++left) {
      SCOPED_TRACE(::testing::Message() << n << " pixels from column " << left);
      // Even from column 3 four untouched pixels remain to the right of the row, so a store that
      // runs past the end is seen there and not in the next row.
      const int width = n + 7;
      Canvas canvas(width, 3);
      const RECT rc{left, 1, left + n, 2};
      FillRect(canvas.dc(), &rc, brush);
      std::vector<COLORREF> want(static_cast<size_t>(width) * 3, kSentinel);
      // Adding the width skips row 0, so only row 1 is expected in ink, with an untouched row
      // above and below it.
      std::fill_n(want.begin() + width + left, n, kInk);
      ASSERT_EQ(pixels(canvas), want);
    }
    SCOPED_TRACE(::testing::Message() << "a bitmap of " << n << " x 2 filled whole");
    Canvas whole(n, 2);
    const RECT all{0, 0, n, 2};
    FillRect(whole.dc(), &all, brush);
    ASSERT_EQ(pixels(whole), std::vector<COLORREF>(static_cast<size_t>(n) * 2, kInk));
  }
  DeleteObject(brush);
}

// The inner ring is drawn even where the rectangle has no room for it. For 1 x 1 the rectangle (1,
// 1, 2, 2) shrinks to the inverted (2, 2, 1, 1), whose lines put single pixels at (2, 2), (0, 2)
// and (2, 0), outside the rectangle asked for. For 2 x 2 it shrinks to (2, 2, 2, 2), whose lines
// have no length, so only the outer ring appears.
TEST(GdiEdge, DrawsTwoRingsWithGdiCornerPixelsDownToOnePixelRectangles) {
  struct Case {
    const char* name;
    UINT edge;
    int width;
    int height;
    std::vector<const char*> expected;
  };
  // L light, D dark shadow, W highlight, S shadow: the classic 3-D colours.
  const Case cases[] = {
      {"bump 1x1", EDGE_BUMP, 1, 1,
       {"..L",
        ".D.",
        "L.D"}},
      {"bump 2x2", EDGE_BUMP, 2, 2,
       {"....",
        ".LD.",
        ".DD.",
        "...."}},
      {"bump 4x4", EDGE_BUMP, 4, 4,
       {"......",
        ".LLLD.",
        ".LDLD.",
        ".LLLD.",
        ".DDDD.",
        "......"}},
      {"bump 3x6", EDGE_BUMP, 3, 6,
       {".....",
        ".LLD.",
        ".LLD.",
        ".LLD.",
        ".LLD.",
        ".LLD.",
        ".DDD.",
        "....."}},
      {"bump 1x4", EDGE_BUMP, 1, 4,
       {"...",
        ".D.",
        "LDD",
        "LDL",
        ".D.",
        "..."}},
      {"etched 1x1", EDGE_ETCHED, 1, 1,
       {"..S",
        ".W.",
        "S.W"}},
      {"etched 2x2", EDGE_ETCHED, 2, 2,
       {"....",
        ".SW.",
        ".WW.",
        "...."}},
      {"etched 4x4", EDGE_ETCHED, 4, 4,
       {"......",
        ".SSSW.",
        ".SWSW.",
        ".SSSW.",
        ".WWWW.",
        "......"}},
      {"etched 3x6", EDGE_ETCHED, 3, 6,
       {".....",
        ".SSW.",
        ".SSW.",
        ".SSW.",
        ".SSW.",
        ".SSW.",
        ".WWW.",
        "....."}},
      {"etched 1x4", EDGE_ETCHED, 1, 4,
       {"...",
        ".W.",
        "SWW",
        "SWS",
        ".W.",
        "..."}},
      {"raised 1x1", EDGE_RAISED, 1, 1,
       {"..S",
        ".D.",
        "S.W"}},
      {"raised 2x2", EDGE_RAISED, 2, 2,
       {"....",
        ".LD.",
        ".DD.",
        "...."}},
      {"raised 4x4", EDGE_RAISED, 4, 4,
       {"......",
        ".LLLD.",
        ".LWSD.",
        ".LSSD.",
        ".DDDD.",
        "......"}},
      {"raised 3x6", EDGE_RAISED, 3, 6,
       {".....",
        ".LLD.",
        ".LSD.",
        ".LSD.",
        ".LSD.",
        ".LSD.",
        ".DDD.",
        "....."}},
      {"raised 1x4", EDGE_RAISED, 1, 4,
       {"...",
        ".D.",
        "SDW",
        "SDS",
        ".D.",
        "..."}},
      {"sunken 1x1", EDGE_SUNKEN, 1, 1,
       {"..L",
        ".W.",
        "L.D"}},
      {"sunken 2x2", EDGE_SUNKEN, 2, 2,
       {"....",
        ".SW.",
        ".WW.",
        "...."}},
      {"sunken 4x4", EDGE_SUNKEN, 4, 4,
       {"......",
        ".SSSW.",
        ".SDLW.",
        ".SLLW.",
        ".WWWW.",
        "......"}},
      {"sunken 3x6", EDGE_SUNKEN, 3, 6,
       {".....",
        ".SSW.",
        ".SLW.",
        ".SLW.",
        ".SLW.",
        ".SLW.",
        ".WWW.",
        "....."}},
      {"sunken 1x4", EDGE_SUNKEN, 1, 4,
       {"...",
        ".W.",
        "LWD",
        "LWL",
        ".W.",
        "..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The margin of one pixel on each side is not only a guard: it also receives the pixels that
    // the inner ring of a one-pixel-wide or one-pixel-high rectangle puts outside.
    Canvas canvas(c.width + 2, c.height + 2);
    RECT rc{1, 1, 1 + c.width, 1 + c.height};
    EXPECT_TRUE(DrawEdge(canvas.dc(), &rc, c.edge, BF_RECT));
    EXPECT_EQ(rc.right, 1 + c.width) << "DrawEdge without BF_ADJUST keeps the rectangle";
    EXPECT_EQ(canvas.Picture(kLegend), Rows(c.expected));
  }
}

// An edge as its lines one after the other, each drawn by LineTo with a pen of its colour:
// the outer ring, then the inner one a pixel inside on the sides drawn; in each ring the left
// and top lines in its top-left colour, then the right and bottom ones in its bottom-right.
void EdgeByLines(HDC dc, RECT rc, UINT edge, UINT sides) {
  // The flags that choose this ring's look, and its colours for each: index 0 for the left and top
  // lines, index 1 for the right and bottom ones.
  struct Ring {
    UINT raised, sunken;
    int raisedColours[2], sunkenColours[2];
  };
  const Ring rings[] = {
      {BDR_RAISEDOUTER, BDR_SUNKENOUTER, {COLOR_3DLIGHT, COLOR_3DDKSHADOW},
       {COLOR_3DSHADOW, COLOR_3DHIGHLIGHT}},
      {BDR_RAISEDINNER, BDR_SUNKENINNER, {COLOR_3DHIGHLIGHT, COLOR_3DSHADOW},
       {COLOR_3DDKSHADOW, COLOR_3DLIGHT}}};
  // LineTo leaves out its end point. A line whose ends coincide therefore draws nothing, and one
  // that runs backwards still draws its starting pixel, which produces the stray pixels of very
  // small edges.
  const auto line = [&](int colour, POINT from, POINT to) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colour));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    // The pen has to be out of the surface before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
  };
  for (const Ring& ring : rings) {
    // The raised flag is tested first. An edge with neither flag for this ring gets no colours and
    // no lines.
    const int* colours = (edge & ring.raised) ? ring.raisedColours
                         : (edge & ring.sunken) ? ring.sunkenColours
                                                : nullptr;
    if (colours != nullptr) {
      // The order decides the corners: right and bottom come last, so the top-right and
      // bottom-left pixels take the bottom-right colour, as in the first row "LLLD" of the 4 x 4
      // bump.
      if (sides & BF_LEFT) line(colours[0], {rc.left, rc.top}, {rc.left, rc.bottom});
      if (sides & BF_TOP) line(colours[0], {rc.left, rc.top}, {rc.right, rc.top});
      if (sides & BF_RIGHT) line(colours[1], {rc.right - 1, rc.top}, {rc.right - 1, rc.bottom});
      if (sides & BF_BOTTOM) line(colours[1], {rc.left, rc.bottom - 1}, {rc.right, rc.bottom - 1});
    }
    // Shrinks even if this ring was not drawn, so BDR_SUNKENINNER alone still lies one pixel
    // inside. A side that is not asked for does not move, and the inner lines reach the
    // rectangle's edge there. The rectangle is a copy, so the caller's stays as it was.
    rc = RECT{rc.left + ((sides & BF_LEFT) ? 1 : 0), rc.top + ((sides & BF_TOP) ? 1 : 0),
              rc.right - ((sides & BF_RIGHT) ? 1 : 0), rc.bottom - ((sides & BF_BOTTOM) ? 1 : 0)};
  }
}

TEST(GdiEdge, DrawsWhatItsLinesDrawOneAfterTheOtherForAnyRectangleAndSides) {
  // Four two-ring edges and two with a single ring, one outer and one inner, so that either ring
  // is also checked without the other.
  const UINT edges[] = {EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP, BDR_RAISEDOUTER,
                        BDR_SUNKENINNER};
  // Up to 12 rows, and from seed 301 on rectangles nearly as tall as bitmaps of 60 to 150 rows:
  // short sides are drawn line after line, long ones in one pass down the rows.
  for (unsigned seed = 1; seed <= 400; ++seed) {
    // Each seed starts its own generator, so a case depends on its seed alone and a failing one
    // can be repeated without those before it. Adding or moving a pick changes the cases that
    // follow from it.
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const bool tall = seed > 300;
    const int w = pick(1, 14), h = tall ? pick(60, 150) : pick(1, 12);
    // Both ends of each axis are chosen independently and may lie up to three pixels outside the
    // bitmap, so empty, inverted and clipped rectangles all come up.
    RECT rc{pick(-3, w + 2), pick(-3, h + 2), pick(-3, w + 2), pick(-3, h + 2)};
    if (tall) {
      rc.top = pick(-3, 5);
      rc.bottom = pick(h - 5, h + 3);
      // About one tall rectangle in four is turned upside down, so that long sides are also drawn
      // from bottom to top.
      if (pick(0, 3) == 0) std::swap(rc.top, rc.bottom);
    }
    // The four side flags are the bits 1, 2, 4 and 8, so 0 to 15 gives every combination,
    // including none. None of these values contains BF_ADJUST, so DrawEdge leaves the rectangle
    // unchanged for the reference below.
    const UINT edge = edges[seed % 6], sides = static_cast<UINT>(pick(0, 15));
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " " << w << "x" << h << " rect "
                                      << rc.left << "," << rc.top << "," << rc.right << ","
                                      << rc.bottom << " edge " << edge << " sides " << sides);
    Canvas drawn(w, h), expected(w, h);
    ASSERT_TRUE(DrawEdge(drawn.dc(), &rc, edge, sides));
    EdgeByLines(expected.dc(), rc, edge, sides);
    BitmapPixels a, b;
    ReadBitmapPixels(drawn.bitmap(), a);
    ReadBitmapPixels(expected.bitmap(), b);
    ASSERT_EQ(a.pixels, b.pixels);
  }
}

TEST(GdiEdge, FollowsTheSystemColoursOfTheMoment) {
  const INT index[] = {COLOR_3DLIGHT};
  const COLORREF red[] = {RGB(255, 0, 0)};
  // Read before the change, as it is the value put back afterwards.
  const COLORREF classic[] = {GetSysColor(COLOR_3DLIGHT)};
  SetSysColors(1, index, red);
  Canvas canvas(6, 6);
  RECT rc{1, 1, 5, 5};
  DrawEdge(canvas.dc(), &rc, EDGE_RAISED, BF_RECT);
  // System colours are shared by everything that draws, so the old one returns right after the
  // drawing and before the check. The pixel already drawn keeps its red.
  SetSysColors(1, index, classic);
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), RGB(255, 0, 0));
}

// The walk is clockwise and its count runs on around the corners. For (0, 0, 11, 8) the right side
// inverts rows 0, 2, 4 and 6 of column 10; the corner (10, 7) is step 7 and is skipped, so the
// bottom row starts at column 9.
TEST(GdiFocusRect, InvertsEveryOtherPixelAlongTheOutlineFromTheTopRightCorner) {
  struct Case {
    const char* name;
    RECT rc;
    std::vector<const char*> expected;
  };
  // In "thin" the bottom and top sides run over the same row: columns 7, 5 and 3 are inverted
  // twice and so unchanged, and only 9 and 1 remain. In "one" all corners coincide and the walk
  // has no steps. An inverted rectangle is put in order first, unlike with FillRect.
  const Case cases[] = {
      {"origin", {0, 0, 11, 8},
       {"x.x.x.x.x.x.",
        "............",
        "x.........x.",
        "............",
        "x.........x.",
        "............",
        "x.........x.",
        ".x.x.x.x.x..",
        "............",
        "............"}},
      {"odd", {1, 2, 10, 9},
       {"............",
        "............",
        ".x.x.x.x.x..",
        "............",
        ".x.......x..",
        "............",
        ".x.......x..",
        "............",
        ".x.x.x.x.x..",
        "............"}},
      {"one", {3, 3, 4, 4},
       {"............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............"}},
      {"two", {3, 3, 5, 5},
       {"............",
        "............",
        "............",
        "....x.......",
        "...x........",
        "............",
        "............",
        "............",
        "............",
        "............"}},
      {"thin", {1, 1, 10, 2},
       {"............",
        ".x.......x..",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............"}},
      {"flat", {2, 4, 9, 4},
       {"............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............",
        "............"}},
      {"inverted", {9, 8, 2, 2},
       {"............",
        "............",
        "..x.x.x.x...",
        "............",
        "..x.....x...",
        "............",
        "..x.....x...",
        "...x.x.x....",
        "............",
        "............"}},
      {"outside", {-3, -3, 6, 5},
       {"............",
        ".....x......",
        "............",
        ".....x......",
        "x.x.x.......",
        "............",
        "............",
        "............",
        "............",
        "............"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(12, 10);
    // Success is expected for every case, including those where no pixel changes.
    EXPECT_TRUE(DrawFocusRect(canvas.dc(), &c.rc));
    EXPECT_EQ(canvas.Picture(kLegend), Rows(c.expected));
  }
}

TEST(GdiFocusRect, DrawingTwiceRestoresEveryPixelWhateverTheSurfaceColours) {
  Canvas canvas(12, 10);
  // Gives each pixel its own colour, so a pixel restored from the wrong place would be noticed.
  // The factors keep the largest values, 220 and 225, within a byte.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) SetPixel(canvas.dc(), x, y, RGB(x * 20, y * 25, 7));
  BitmapPixels before;
  ReadBitmapPixels(canvas.bitmap(), before);
  // Set after the pixels are recorded and before drawing: if the inversion depended on either
  // colour, the second pass would not bring the pixels back.
  SetBkColor(canvas.dc(), RGB(255, 0, 0));
  SetTextColor(canvas.dc(), RGB(0, 255, 0));
  const RECT rc{1, 2, 10, 9};
  DrawFocusRect(canvas.dc(), &rc);
  DrawFocusRect(canvas.dc(), &rc);
  BitmapPixels after;
  ReadBitmapPixels(canvas.bitmap(), after);
  EXPECT_EQ(after.pixels, before.pixels);
}

// The focus rectangle one pixel at a time, as the outline walk defines it: clockwise from the
// top-right pixel, each side up to, not including, the next corner, every other pixel of the
// walk inverted, starting with the first; pixels outside the bitmap skipped.
BitmapPixels FocusReference(BitmapPixels px, RECT rc) {
  // Puts the corners in order first, so that right - 1 and bottom - 1 are the last column and row
  // inside.
  rc = RECT{std::min(rc.left, rc.right), std::min(rc.top, rc.bottom),
            std::max(rc.left, rc.right), std::max(rc.top, rc.bottom)};
  // Without this an empty rectangle would put the last column to the left of the first and the
  // walk would still invert pixels.
  if (rc.left == rc.right || rc.top == rc.bottom) return px;
  // The first corner is repeated at the end, so that the fourth side closes the outline without a
  // special case.
  const POINT corners[] = {{rc.right - 1, rc.top},
                           {rc.right - 1, rc.bottom - 1},
                           {rc.left, rc.bottom - 1},
                           {rc.left, rc.top},
                           {rc.right - 1, rc.top}};
  // Counts over all four sides and is not reset at a corner, which is why the phase of each side
  // depends on the lengths of those before it.
  long step = 0;
  for (int side = 0; side < 4; ++side) {
    POINT p = corners[side];
    const POINT to = corners[side + 1];
    // Each is -1, 0 or 1. Neighbouring corners share a row or a column, so at most one of them is
    // not 0 and the walk meets the next corner exactly.
    const int dx = (to.x > p.x) - (to.x < p.x), dy = (to.y > p.y) - (to.y < p.y);
    for (; p.x != to.x || p.y != to.y; p.x += dx, p.y += dy) {
      // The step is counted before the bounds are tested, so pixels outside the bitmap still use
      // up their turn and clipping does not shift the pattern inside.
      if (step++ % 2 != 0) continue;
      if (p.x < 0 || p.y < 0 || p.x >= px.width || p.y >= px.height) continue;
      px.pixels[static_cast<size_t>(p.y * px.width + p.x)] ^= 0xFFFFFFu;  // white and black too
    }
  }
  return px;
}

TEST(GdiFocusRect, SpansMatchTheOutlineWalkPixelByPixel) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int w = pick(1, 23), h = pick(1, 17);
    // Every third seed draws on a monochrome bitmap, 100 of the 300 cases.
    const bool mono = seed % 3 == 0;
    const RECT rc{pick(-4, w + 3), pick(-4, h + 3), pick(-4, w + 3), pick(-4, h + 3)};
    SCOPED_TRACE(::testing::Message() << "seed " << seed << (mono ? " mono " : " colour ") << w
                                      << "x" << h << " rect " << rc.left << "," << rc.top << ","
                                      << rc.right << "," << rc.bottom);
    Canvas canvas(w, h, mono);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) SetPixel(canvas.dc(), x, y, RGB(rng() % 256, rng() % 256, 9));
    // The starting pixels are read back instead of taken from the random colours, because a
    // monochrome bitmap keeps only black or white of each.
    BitmapPixels before;
    ReadBitmapPixels(canvas.bitmap(), before);
    ASSERT_TRUE(DrawFocusRect(canvas.dc(), &rc));
    BitmapPixels after;
    ReadBitmapPixels(canvas.bitmap(), after);
    // Compares the whole bitmap, so a pixel changed off the outline fails as well as one missed on
    // it.
    ASSERT_EQ(after.pixels, FocusReference(before, rc).pixels);
  }
}

}  // namespace
}  // namespace tintrail::gdi::testing
