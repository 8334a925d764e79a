// Transfers and lines: the fast raster loops against a pixel-by-pixel reference, the format
// conversions, the pixels a COLORONCOLOR stretch keeps and the pixels of LineTo, the latter two
// as real GDI gives them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "tests/platform/raster/gdi_fixture.h"

namespace tintrail::gdi::testing {
namespace {

// ---- Raster operations against their truth tables ----

struct RopCase {
  const char* name;
  DWORD rop;
  // Takes the destination value first and the source second, both as 24-bit colours, after any
  // format conversion.
  uint32_t (*apply)(uint32_t d, uint32_t s);
};

// The order and the number of entries matter: the seeded test picks one by seed % 5, and the
// short-copy test relies on entry 0 being SRCCOPY. The inversion is masked to 24 bits because the
// top byte of a COLORREF read back is zero.
const RopCase kRops[] = {
    {"SRCCOPY", SRCCOPY, [](uint32_t, uint32_t s) { return s; }},
    {"NOTSRCCOPY", NOTSRCCOPY, [](uint32_t, uint32_t s) { return ~s & 0xFFFFFFu; }},
    {"SRCAND", SRCAND, [](uint32_t d, uint32_t s) { return d & s; }},
    {"SRCPAINT", SRCPAINT, [](uint32_t d, uint32_t s) { return d | s; }},
    {"SRCINVERT", SRCINVERT, [](uint32_t d, uint32_t s) { return d ^ s; }},
};

// Colours drawn from a small palette, so that background colours often match a pixel.
const COLORREF kPalette[] = {RGB(0, 0, 0),     RGB(255, 255, 255), RGB(0, 0, 255),
                             RGB(255, 0, 0),   RGB(12, 200, 77),   RGB(212, 208, 200),
                             RGB(128, 128, 128), RGB(1, 2, 3)};

struct Scene {
  int dstW, dstH, srcW, srcH;
  bool dstMono, srcMono;
  int x, y, cx, cy, sx, sy;
  // The source background decides which colour pixels turn white in a monochrome target. The
  // destination's background and text colours are what white and black monochrome pixels turn into
  // on a colour target.
  COLORREF srcBk, dstBk, dstText;
};

// Sizes and offsets biased to the edges: 1-pixel bitmaps, extents reaching past either end.
// Rows up to `widest` pixels: wide enough, past 16, for the loops' whole vectors of either
// format and the short pieces after them.
Scene RandomScene(std::mt19937& rng, int widest) {
  // The picks are drawn in a fixed order, so adding or moving one changes the scene that each seed
  // stands for. The standard leaves the distribution's algorithm open, so a seed need not give the
  // same scene with another library.
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto colour = [&] { return kPalette[pick(0, 7)]; };
  Scene s{};
  // One draw in four forces a width of 1, on top of the times the full range gives it.
  s.dstW = pick(0, 3) == 0 ? 1 : pick(1, widest);
  s.dstH = pick(0, 3) == 0 ? 1 : pick(1, 9);
  s.srcW = pick(1, widest);
  s.srcH = pick(1, 9);
  s.dstMono = pick(0, 1);
  s.srcMono = pick(0, 1);
  // Starts run from 4 pixels before the bitmap to one past its first outside pixel, so some
  // transfers are clipped in part and some miss the target altogether.
  s.x = pick(-4, s.dstW + 1);
  s.y = pick(-4, s.dstH + 1);
  // Includes zero and negative extents as well as ones larger than the bitmaps.
  s.cx = pick(-3, widest + 2);
  s.cy = pick(-3, 11);
  s.sx = pick(-4, s.srcW);
  s.sy = pick(-4, s.srcH);
  s.srcBk = colour();
  s.dstBk = colour();
  s.dstText = colour();
  return s;
}

// Draws through SetPixel, so a monochrome canvas receives the nearer of black and white for each
// palette colour.
void Scatter(const Canvas& canvas, int w, int h, std::mt19937& rng) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPixel(canvas.dc(), x, y, kPalette[rng() % 8]);
}

BitmapPixels Read(const Canvas& canvas) {
  BitmapPixels px;
  ReadBitmapPixels(canvas.bitmap(), px);
  return px;
}

// The result of the transfer, one pixel at a time, from the rules GDI documents: the source
// converted to the destination's format, then the operation on the bits.
BitmapPixels Reference(const Scene& s, const RopCase& rop, const BitmapPixels& src,
                       BitmapPixels dst) {
  int x = s.x, y = s.y, cx = s.cx, cy = s.cy, sx = s.sx, sy = s.sy;
  // A negative extent runs backward from its start pixel, inclusive: x = 5 with cx = -3 becomes x
  // = 3 with cx = 3, covering 3, 4 and 5. The source start moves by the same amount, so nothing is
  // mirrored. Both starts must move before the sign of the extent is flipped.
  if (cx < 0) x += cx + 1, sx += cx + 1, cx = -cx;
  if (cy < 0) y += cy + 1, sy += cy + 1, cy = -cy;
  for (int j = 0; j < cy; ++j) {
    for (int i = 0; i < cx; ++i) {
      const int dx = x + i, dy = y + j, px = sx + i, py = sy + j;
      // A pixel counts only if it lies inside the destination and its partner lies inside the
      // source; otherwise the destination keeps its value.
      if (dx < 0 || dy < 0 || dx >= s.dstW || dy >= s.dstH) continue;
      if (px < 0 || py < 0 || px >= s.srcW || py >= s.srcH) continue;
      uint32_t in = src.pixels[static_cast<size_t>(py * s.srcW + px)];
      // Colour to monochrome: a pixel equal to the source surface's background colour becomes
      // white and any other becomes black, however bright it is.
      if (s.dstMono && !s.srcMono) in = in == (s.srcBk & 0xFFFFFFu) ? 0xFFFFFFu : 0u;
      // Monochrome to colour: white takes the destination surface's background colour and black
      // its text colour.
      if (!s.dstMono && s.srcMono) in = in ? s.dstBk : s.dstText;
      COLORREF& out = dst.pixels[static_cast<size_t>(dy * s.dstW + dx)];
      // Between monochrome bitmaps the values are only 0 and 0xFFFFFF, and each of the five
      // operations maps those to one of the same two.
      out = rop.apply(out, in);
    }
  }
  return dst;
}

const char* Format(bool mono) { return mono ? "mono" : "colour"; }

TEST(GdiTransfer, EveryOperationAndFormatPairMatchesItsPixelByPixelReference) {
  // TINTRAIL_VERBOSE_SEED=n prints the inputs of that one seed.
  const char* verbose = std::getenv("TINTRAIL_VERBOSE_SEED");
  // Rows up to 13, 40 and 100 pixels: spans shorter than one vector, a few vectors, and many.
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    // A new generator for each seed makes a failing seed repeatable without running those before
    // it.
    std::mt19937 rng(seed);
    const Scene s = RandomScene(rng, seed <= 400 ? 13 : seed <= 800 ? 40 : 100);
    // Seeds 1 to 1000 give each of the five operations 200 scenes.
    const RopCase& rop = kRops[seed % 5];
    // Text that is not a number parses as 0, which matches no seed, so nothing is printed.
    if (verbose != nullptr && std::strtoul(verbose, nullptr, 10) == seed)
      std::printf("seed %u: %s %s->%s dst %dx%d src %dx%d at (%d,%d) %dx%d from (%d,%d)\n", seed,
                  rop.name, Format(s.srcMono), Format(s.dstMono), s.dstW, s.dstH, s.srcW, s.srcH,
                  s.x, s.y, s.cx, s.cy, s.sx, s.sy);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " " << rop.name);
    Canvas src(s.srcW, s.srcH, s.srcMono);
    Canvas dst(s.dstW, s.dstH, s.dstMono);
    Scatter(src, s.srcW, s.srcH, rng);
    Scatter(dst, s.dstW, s.dstH, rng);
    SetBkColor(src.dc(), s.srcBk);
    SetBkColor(dst.dc(), s.dstBk);
    SetTextColor(dst.dc(), s.dstText);
    // Worked out before the transfer, because the reference needs the destination's old pixels.
    const BitmapPixels expected = Reference(s, rop, Read(src), Read(dst));
    // Success is required even when clipping leaves nothing to draw.
    ASSERT_TRUE(BitBlt(dst.dc(), s.x, s.y, s.cx, s.cy, src.dc(), s.sx, s.sy, rop.rop));
    ASSERT_EQ(Read(dst).pixels, expected.pixels);
  }
}

TEST(GdiTransfer, CopiesOfPartRowsOfEveryShortWidthCopyEveryPixelAndNoMore) {
  // Up to 70 pixels a row: every size of the short copies of either format (1 to 64 bytes),
  // and the C library's past them; the rows never span the bitmap, so each is copied alone.
  std::mt19937 rng(7);
  for (const bool mono : {false, true}) {
    for (int w = 1; w <= 70; ++w) {
      SCOPED_TRACE(::testing::Message() << Format(mono) << " " << w << " pixels");
      Scene s{};
      s.dstW = s.srcW = 80;
      s.dstH = s.srcH = 3;
      s.dstMono = s.srcMono = mono;
      // The widest copy ends at column 72 of the target and column 71 of the source, both inside
      // the 80, so no width is clipped. Row 0 of the target and the columns on either side stay
      // outside the copy, and the comparison covers them too.
      s.x = 3, s.y = 1, s.cx = w, s.cy = 2, s.sx = 2, s.sy = 0;
      Canvas src(s.srcW, s.srcH, mono);
      Canvas dst(s.dstW, s.dstH, mono);
      Scatter(src, s.srcW, s.srcH, rng);
      Scatter(dst, s.dstW, s.dstH, rng);
      const BitmapPixels expected = Reference(s, kRops[0], Read(src), Read(dst));
      ASSERT_TRUE(BitBlt(dst.dc(), s.x, s.y, s.cx, s.cy, src.dc(), s.sx, s.sy, SRCCOPY));
      ASSERT_EQ(Read(dst).pixels, expected.pixels);
    }
  }
}

TEST(GdiTransfer, OverlappingCopyWithinOneSurfaceBehavesAsAMove) {
  // The source is columns 2 to 6 and the target 0 to 4 or 4 to 8. For the shift to the right, a
  // plain left-to-right copy would overwrite column 4 before reading it; the shift to the left is
  // the same trap for a copy running the other way.
  for (const int shift : {-2, 2}) {
    SCOPED_TRACE(shift);
    Canvas canvas(9, 1);
    for (int x = 0; x < 9; ++x) SetPixel(canvas.dc(), x, 0, RGB(x, 0, 0));
    BitBlt(canvas.dc(), 2 + shift, 0, 5, 1, canvas.dc(), 2, 0, SRCCOPY);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(GetPixel(canvas.dc(), 2 + shift + x, 0), RGB(2 + x, 0, 0));
  }
}

TEST(GdiTransfer, MaskedSequenceOfThePickKeepsTheTargetExactlyWhereTheImageHasTheMaskColour) {
  const COLORREF mask = RGB(0, 0, 255);
  Canvas target(4, 1);
  for (int x = 0; x < 4; ++x) SetPixel(target.dc(), x, 0, RGB(10 + x, 20, 30));
  Canvas image(4, 1);
  // The third pixel is one step of blue away from the mask colour, so it checks that the match is
  // exact.
  const COLORREF pixels[] = {mask, RGB(1, 1, 1), RGB(0, 0, 254), mask};
  for (int x = 0; x < 4; ++x) SetPixel(image.dc(), x, 0, pixels[x]);
  SetBkColor(image.dc(), mask);
  Canvas m(4, 1, true);
  // With the mask colour as the image's background, the conversion to monochrome gives white,
  // black, black, white: white where the image has the mask colour.
  BitBlt(m.dc(), 0, 0, 4, 1, image.dc(), 0, 0, SRCCOPY);
  Canvas n(4, 1, true);
  BitBlt(n.dc(), 0, 0, 4, 1, m.dc(), 0, 0, NOTSRCCOPY);
  // White pixels of the inverted mask now turn into this colour as they are ANDed in. It has to be
  // white to keep the image's pixels whole; with the blue mask colour still set, only their blue
  // channel would survive.
  SetBkColor(image.dc(), RGB(255, 255, 255));
  // Leaves the image black where it had the mask colour, so that the final OR adds nothing there.
  BitBlt(image.dc(), 0, 0, 4, 1, n.dc(), 0, 0, SRCAND);
  Canvas c(4, 1);
  // The new canvas has the default white background and black text, so the mask turns into plain
  // white and black colour pixels.
  BitBlt(c.dc(), 0, 0, 4, 1, m.dc(), 0, 0, SRCCOPY);
  // Keeps target pixels 0 and 3 and blackens 1 and 2, making room for the image's pixels in the OR
  // that follows.
  BitBlt(target.dc(), 0, 0, 4, 1, c.dc(), 0, 0, SRCAND);
  BitBlt(target.dc(), 0, 0, 4, 1, image.dc(), 0, 0, SRCPAINT);
  const COLORREF expected[] = {RGB(10, 20, 30), RGB(1, 1, 1), RGB(0, 0, 254), RGB(13, 20, 30)};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(target.dc(), x, 0), expected[x]) << x;
}

TEST(GdiTransfer, BadHandlesAndOperationsFailAndDrawNothing) {
  Canvas a(3, 3);
  Canvas b(3, 3);
  HDC stale = CreateCompatibleDC(nullptr);
  DeleteDC(stale);
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 3, 3, b.dc(), 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(a.dc(), 0, 0, 3, 3, stale, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(a.dc(), 0, 0, 3, 3, b.dc(), 0, 0, 0x00F00021 /* PATCOPY */));
  EXPECT_FALSE(BitBlt(reinterpret_cast<HDC>(a.bitmap()), 0, 0, 3, 3, b.dc(), 0, 0, SRCCOPY));
  EXPECT_FALSE(StretchBlt(a.dc(), 0, 0, 3, 3, nullptr, 0, 0, 1, 1, SRCCOPY));
  // Refused transfers are not counted, and neither is the fill with which the canvas itself
  // starts.
  EXPECT_EQ(TransfersInto(a.dc()), 0u);
  EXPECT_EQ(GetPixel(a.dc(), 1, 1), kSentinel);
}

TEST(GdiTransfer, TransfersIntoCountsEveryAcceptedTransferEvenAnEmptyOne) {
  Canvas a(3, 3);
  Canvas b(3, 3);
  BitBlt(a.dc(), 0, 0, 3, 3, b.dc(), 0, 0, SRCCOPY);
  // Zero extents draw nothing, yet the call is accepted and counts.
  BitBlt(a.dc(), 0, 0, 0, 0, b.dc(), 0, 0, SRCCOPY);
  StretchBlt(a.dc(), 0, 0, 3, 3, b.dc(), 0, 0, 1, 1, SRCCOPY);
  BitBlt(b.dc(), 0, 0, 3, 3, a.dc(), 0, 0, SRCCOPY);
  // Two BitBlt calls and one StretchBlt. The last transfer only reads from this surface and counts
  // for the other one.
  EXPECT_EQ(TransfersInto(a.dc()), 3u);
  EXPECT_EQ(TransfersInto(b.dc()), 1u);
}

// ---- COLORONCOLOR stretches ----

// Which source pixels a stretch of srcLen to dstLen shows, along one axis.
std::vector<int> Kept(int srcLen, int dstLen, bool vertical) {
  const int sw = vertical ? 1 : srcLen, sh = vertical ? srcLen : 1;
  const int dw = vertical ? 1 : dstLen, dh = vertical ? dstLen : 1;
  Canvas src(sw, sh);
  // Red carries the pixel's index, so a source may have at most 256 pixels here, and the fixed
  // green marks a pixel as coming from the source.
  for (int i = 0; i < srcLen; ++i) SetPixel(src.dc(), vertical ? 0 : i, vertical ? i : 0, RGB(i, 7, 7));
  Canvas dst(dw, dh);
  // The default mode, BLACKONWHITE, merges the pixels dropped in a reduction, which would destroy
  // the indices held in red.
  SetStretchBltMode(dst.dc(), COLORONCOLOR);
  StretchBlt(dst.dc(), 0, 0, dw, dh, src.dc(), 0, 0, sw, sh, SRCCOPY);
  std::vector<int> kept;
  for (int i = 0; i < dstLen; ++i) {
    const COLORREF c = GetPixel(dst.dc(), vertical ? 0 : i, vertical ? i : 0);
    // The sentinel's green is 0x22, not 7, so a pixel the stretch failed to write reads as -1.
    kept.push_back(GetGValue(c) == 7 ? GetRValue(c) : -1);
  }
  return kept;
}

TEST(GdiStretch, ColorOnColorRepeatsAndDropsTheSourcePixelsGdiPicks) {
  struct Case {
    const char* name;
    int srcLen;
    int dstLen;
    bool vertical;
    std::vector<int> kept;
  };
  // Enlarging 11 to 16 shows every source pixel and repeats five of them: 1, 3, 5, 7 and 9.
  // Reducing picks differently along the two axes, so rows need their own cases: 21 to 10 starts
  // 1, 3, 5 across columns but 0, 2, 4 down rows.
  const Case cases[] = {
      {"11 to 16", 11, 16, false, {0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 10}},
      {"21 to 32", 21, 32, false, {0,  0,  1,  2,  2,  3,  4,  4,  5,  6,  6,  7,  8,  8,  9,  10,
                                   10, 11, 12, 12, 13, 14, 14, 15, 16, 16, 17, 18, 18, 19, 20, 20}},
      {"11 to 6", 11, 6, false, {1, 3, 5, 6, 8, 10}},
      {"21 to 10", 21, 10, false, {1, 3, 5, 7, 10, 12, 14, 16, 18, 20}},
      {"16 to 11", 16, 11, false, {0, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15}},
      {"2 to 5", 2, 5, false, {0, 0, 0, 1, 1}},
      {"5 to 1", 5, 1, false, {3}},
      {"rows 21 to 10", 21, 10, true, {0, 2, 4, 6, 8, 11, 13, 15, 17, 19}},
      {"rows 11 to 8", 11, 8, true, {0, 1, 3, 4, 6, 7, 8, 10}},
      {"rows 21 to 32", 21, 32, true, {0,  0,  1,  2,  2,  3,  4,  4,  5,  6,  6,  7,  8,  8,  9,  10,
                                       10, 11, 12, 12, 13, 14, 14, 15, 16, 16, 17, 18, 18, 19, 20, 20}},
      {"rows 7 to 1", 7, 1, true, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Kept(c.srcLen, c.dstLen, c.vertical), c.kept);
  }
}

// Which source columns a one-row stretch shows, with either extent negative.
std::vector<int> KeptRow(int x, int w, int sx, int sw, int mode, int canvasWidth = 12) {
  Canvas src(12, 1);
  // Steps of 20 keep the largest index, 11, within a byte at 220, and dividing by 20 gives the
  // index back.
  for (int i = 0; i < 12; ++i) SetPixel(src.dc(), i, 0, RGB(i * 20, 7, 7));
  Canvas dst(canvasWidth, 1);
  SetStretchBltMode(dst.dc(), mode);
  StretchBlt(dst.dc(), x, 0, w, 1, src.dc(), sx, 0, sw, 1, SRCCOPY);
  std::vector<int> kept;
  for (int i = 0; i < canvasWidth; ++i) {
    const COLORREF c = GetPixel(dst.dc(), i, 0);
    kept.push_back(c == kSentinel ? -1 : GetRValue(c) / 20);
  }
  return kept;
}

TEST(GdiStretch, NegativeExtentsMirrorTheirSideAsGdiDoes) {
  struct Case {
    const char* name;
    int x, w, sx, sw;
    std::vector<int> kept;
  };
  // The extents are those of the 11 to 6 case above, which keeps 1, 3, 5, 6, 8, 10. A width of -6
  // from column 10 fills columns 10 down to 5 and reverses that list. A mirrored source counts its
  // picks from column 10 backward, so pick 1 becomes 9 and pick 10 becomes 0.
  const Case cases[] = {
      {"destination mirrored", 10, -6, 0, 11, {-1, -1, -1, -1, -1, 10, 8, 6, 5, 3, 1, -1}},
      {"source mirrored", 1, 6, 10, -11, {-1, 9, 7, 5, 4, 2, 0, -1, -1, -1, -1, -1}},
      {"both mirrored", 10, -6, 10, -11, {-1, -1, -1, -1, -1, 0, 2, 4, 5, 7, 9, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KeptRow(c.x, c.w, c.sx, c.sw, COLORONCOLOR), c.kept);
  }
}

TEST(GdiStretch, BlackOnWhiteAndWhiteOnBlackMergeTheDroppedPixelsWhenReducing) {
  // Eight source pixels to three: the pixels after the previous pick up to each pick merge.
  Canvas src(8, 1);
  const BYTE red[] = {1, 17, 33, 49, 65, 81, 97, 113};
  for (int i = 0; i < 8; ++i) SetPixel(src.dc(), i, 0, RGB(red[i], 0, 0));
  struct Case {
    const char* name;
    int mode;
    BYTE expected[3];
  };
  // The picks are source pixels 2, 4 and 7, so the groups are 0 to 2, 3 to 4 and 5 to 7. The last
  // group ANDs to 65 and ORs to 113, while COLORONCOLOR shows the picked pixel alone.
  const Case cases[] = {{"and", BLACKONWHITE, {1 & 17 & 33, 49 & 65, 81 & 97 & 113}},
                        {"or", WHITEONBLACK, {1 | 17 | 33, 49 | 65, 81 | 97 | 113}},
                        {"pick", COLORONCOLOR, {33, 65, 113}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas dst(3, 1);
    SetStretchBltMode(dst.dc(), c.mode);
    StretchBlt(dst.dc(), 0, 0, 3, 1, src.dc(), 0, 0, 8, 1, SRCCOPY);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetRValue(GetPixel(dst.dc(), i, 0)), c.expected[i]) << i;
  }
}

TEST(GdiStretch, OnePixelStretchedTo320KeepsItsExactColourEverywhere) {
  const std::vector<int> kept = Kept(1, 320, false);
  EXPECT_EQ(kept, std::vector<int>(320, 0));
}

TEST(GdiStretch, NeverBlendsSoEveryPixelIsASourceColour) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 40; ++trial) {
    // The ranges overlap, so the trials include enlargements as well as reductions.
    const int sw = 1 + static_cast<int>(rng() % 30), dw = 1 + static_cast<int>(rng() % 40);
    const std::vector<int> kept = Kept(sw, dw, trial % 2 == 1);
    for (size_t i = 0; i < kept.size(); ++i) {
      // A pixel left unwritten, or one with a changed green, comes back as -1 and fails here.
      ASSERT_GE(kept[i], 0);
      ASSERT_LT(kept[i], sw);
      if (i > 0) {
        ASSERT_GE(kept[i], kept[i - 1]) << "source order is kept";
      }
    }
  }
}

// ---- Lines ----

TEST(GdiLine, CoversTheStartStopsShortOfTheEndAndRoundsHalvesTowardSmallerCoordinates) {
  struct Case {
    const char* name;
    POINT to;
    std::set<std::pair<int, int>> pixels;
  };
  // All lines start at (6, 6). Toward (12, 7) the exact y at x = 9 is 6.5 and becomes 6; toward
  // (0, 5) it is 5.5 at x = 3 and becomes 5. So a tie goes to the smaller coordinate whichever way
  // the line runs. The steep case steps along y and rounds x: 6.6, 7.2, 7.8 and 8.4 give 7, 7, 8
  // and 8.
  const Case cases[] = {
      {"shallow leftward tie", {0, 5}, {{1, 5}, {2, 5}, {3, 5}, {4, 6}, {5, 6}, {6, 6}}},
      {"shallow rightward tie", {12, 7}, {{6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 7}, {11, 7}}},
      {"steep", {9, 11}, {{6, 6}, {7, 7}, {7, 8}, {8, 9}, {8, 10}}},
      {"shallow", {10, 8}, {{6, 6}, {7, 6}, {8, 7}, {9, 7}}},
      {"diagonal", {2, 2}, {{6, 6}, {5, 5}, {4, 4}, {3, 3}}},
      {"vertical upward", {6, 3}, {{6, 6}, {6, 5}, {6, 4}}},
      {"one pixel", {7, 6}, {{6, 6}}},
      {"no pixel", {6, 6}, {}},
  };
  const COLORREF ink = RGB(0, 0, 200);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(13, 13);
    HPEN pen = CreatePen(PS_SOLID, 1, ink);
    HGDIOBJ old = SelectObject(canvas.dc(), pen);
    MoveToEx(canvas.dc(), 6, 6, nullptr);
    // Also succeeds for the line to its own start, which draws no pixel.
    EXPECT_TRUE(LineTo(canvas.dc(), c.to.x, c.to.y));
    SelectObject(canvas.dc(), old);
    DeleteObject(pen);
    // The whole canvas is searched, so a stray pixel fails the test just as a missing one does.
    std::set<std::pair<int, int>> drawn;
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 13; ++x)
        if (GetPixel(canvas.dc(), x, y) == ink) drawn.insert({x, y});
    EXPECT_EQ(drawn, c.pixels);
  }
}

TEST(GdiLine, LineToMovesTheCurrentPositionAndMoveToExReportsThePreviousOne) {
  Canvas canvas(5, 5);
  MoveToEx(canvas.dc(), 1, 1, nullptr);
  LineTo(canvas.dc(), 3, 1);
  POINT previous{};
  // The position is the line's end point (3, 1), even though the line does not draw that pixel.
  MoveToEx(canvas.dc(), 0, 0, &previous);
  EXPECT_EQ(previous.x, 3);
  EXPECT_EQ(previous.y, 1);
}

TEST(GdiLine, PensOnMonochromeKeepBlackAndWhiteAndSplitOtherColoursByTheBackground) {
  struct Case {
    const char* name;
    COLORREF pen;
    COLORREF bk;
    COLORREF expected;
  };
  // Pens do not follow the nearest-colour rule of SetPixel: 254, 255, 255 is almost white and
  // still draws black, because it is neither pure white nor the background colour. A pen that
  // matches the background draws white.
  const Case cases[] = {
      {"white", RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)},
      {"near white", RGB(254, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0)},
      {"the background colour", RGB(255, 0, 255), RGB(255, 0, 255), RGB(255, 255, 255)},
      {"another colour", RGB(200, 200, 200), RGB(255, 0, 255), RGB(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(3, 1, true);
    SetBkColor(canvas.dc(), c.bk);
    HPEN pen = CreatePen(PS_SOLID, 1, c.pen);
    HGDIOBJ old = SelectObject(canvas.dc(), pen);
    MoveToEx(canvas.dc(), 0, 0, nullptr);
    // Ending at x = 3, just past the bitmap, lets the line cover all three pixels, since the end
    // point itself is left out.
    LineTo(canvas.dc(), 3, 0);
    SelectObject(canvas.dc(), old);
    DeleteObject(pen);
    EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), c.expected);
  }
}

}  // namespace
}  // namespace tintrail::gdi::testing
