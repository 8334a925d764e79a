// Brushes and the fills drawn with them: FillRect and FrameRect.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_paint.h"
#include "platform/raster/gdi_rops.h"

using namespace tintrail::gdi::detail;

namespace {

// The six hatches as 8 x 8 bit patterns, top row first, bit 7 the leftmost pixel; 1 is a line.
constexpr uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

int Mod8(LONG v) { return static_cast<int>(v & 7); }

// One row of a transparent pattern fill: value and keep-mask per phase, so the loop has no
// branch.
template <class T>
struct PatternRow {
  T value[8];
  T keep[8];
};

template <class T>
PatternRow<T> MakePatternRow(uint8_t bits, T line) {
  PatternRow<T> row{};
  for (int i = 0; i < 8; ++i) {
    const bool isLine = (bits >> (7 - i)) & 1;
    row.value[i] = isLine ? line : T{0};
    row.keep[i] = isLine ? T{0} : static_cast<T>(~T{0});
  }
  return row;
}

// A row with gaps kept (transparent), pixel by pixel through the keep-masks.
template <class T>
void ApplyPatternRow(T* out, LONG left, LONG right, LONG originX, const PatternRow<T>& row) {
  for (LONG x = left; x < right; ++x) {
    const int phase = Mod8(x - originX);
    out[x] = static_cast<T>((out[x] & row.keep[phase]) | row.value[phase]);
  }
}

// An opaque row repeats every eight pixels: a block of whole periods, taken from the row's
// first phase on, is stored over and over.
template <class T>
struct PeriodBlock {
  static constexpr size_t kPixels = 64 / sizeof(T);  // whole periods in one cache line
  T pixels[kPixels];
};

// The block of an opaque row whose first pixel is at left: the row's pattern bits turned so that
// the first period starts at that pixel's phase, then repeated.
template <class T>
PeriodBlock<T> MakePeriodBlock(uint8_t bits, LONG left, LONG originX, T line, T gap) {
  const int phase = Mod8(left - originX);
  const unsigned turned = (unsigned{bits} << phase | unsigned{bits} >> (8 - phase)) & 0xFFu;
  PeriodBlock<T> block;
  for (int i = 0; i < 8; ++i) block.pixels[i] = (turned >> (7 - i)) & 1u ? line : gap;
  for (size_t i = 8; i < PeriodBlock<T>::kPixels; i += 8)
    std::memcpy(block.pixels + i, block.pixels, 8 * sizeof(T));
  return block;
}

template <class T>
void StorePeriodRow(T* out, size_t count, const PeriodBlock<T>& block) {
  constexpr size_t kStep = PeriodBlock<T>::kPixels;
  // The block is held in registers for the loop: stored through out, it could otherwise be
  // read again for every step.
  typename Vector16<uint8_t>::Type v[4];
  std::memcpy(v, block.pixels, sizeof v);
  size_t x = 0;
  for (; x + kStep <= count; x += kStep) {
    for (int i = 0; i < 4; ++i) std::memcpy(out + x + i * (kStep / 4), &v[i], sizeof v[i]);
  }
  std::memcpy(out + x, block.pixels, (count - x) * sizeof(T));
}

// An opaque pattern is copied on in pieces of at least this many bytes where it can be: large
// enough for the C library's string move, which writes a line without reading it first, and
// small enough that what the eight rows of a period copy from stays in the second-level cache.
constexpr size_t kPieceBytes = 8 * 1024;

// The largest eight rows that are copied on as one block, small enough to stay in the
// second-level cache, and the most that is copied from the block's start at a time.
constexpr size_t kPeriodBlockBytes = 256 * 1024;
constexpr size_t kBlockCopyBytes = 32 * 1024;

#if defined(TINTRAIL_RASTER_AVX2)
// An opaque colour pattern of rows shorter than kShortRowPixels, and of at most this many rows,
// stores every row from the vector of its phase, as a short solid row is stored. Wider rows are
// copied on by the C library's string move, which writes a line without reading it first, and
// a taller pattern copies whole periods of rows, which costs less than every row's own stores.
constexpr size_t kStoredPatternRows = 256;

// Stores `rows` rows of `width` >= 8 colour pixels, each a stride below the last, row i from
// blocks[i % 8]: a period a vector, and a last vector ending at the row's end, taken from the
// block at that vector's own phase.
[[gnu::target("avx2")]] void StorePatternRowsAvx2(uint32_t* row, size_t stride, size_t width,
                                                  size_t rows,
                                                  const PeriodBlock<uint32_t> (&blocks)[8]) {
  const size_t tailPhase = width % 8;
  for (size_t i = 0; i < rows; ++i, row += stride) {
    const PeriodBlock<uint32_t>& block = blocks[i % 8];
    const __m256i head = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block.pixels));
    const __m256i tail =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block.pixels + tailPhase));
    uint32_t* p = row;
    uint32_t* const end = row + width;
    for (; end - p >= 16; p += 16) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), head);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 8), head);
    }
    if (end - p >= 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), head);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), tail);
  }
}
#endif

// Makes out[have, count) of a periodic run whose period starts at from, from at most `chunk`
// pixels at a time (a multiple of the period); where from is out, only pixels made are copied.
template <class T>
void ExtendPeriodic(T* out, const T* from, size_t have, size_t count, size_t chunk) {
  while (have < count) {
    size_t n = std::min(chunk, count - have);
    if (from == out) n = std::min(n, have);
    std::memcpy(out + have, from, n * sizeof(T));
    have += n;
  }
}

// An opaque pattern repeats every eight rows and every eight pixels. Short colour rows, up to
// kStoredPatternRows of them, are stored whole from their phase's vector (StorePatternRowsAvx2).
// Otherwise the first eight rows store the start of their row from a block of whole periods,
// and every row is then copied on from the start of the row of its phase, in pieces. Rows
// spanning the bitmap lie end to end: once the first eight are whole, the rest is copied in
// whole periods of eight rows from the start of the block, which stays in the second-level
// cache.
template <class T>
void FillOpaquePattern(Bitmap& bitmap, const RECT& rc, const uint8_t (&pattern)[8], POINT origin,
                       T line, T gap) {
  constexpr size_t kPiece = kPieceBytes / sizeof(T);
  const size_t width = static_cast<size_t>(rc.right - rc.left);
  const size_t rows = static_cast<size_t>(rc.bottom - rc.top);
  const size_t made = std::min<size_t>(8, rows);
  PeriodBlock<T> blocks[8];
  for (size_t i = 0; i < made; ++i) {
    const LONG y = rc.top + static_cast<LONG>(i);
    blocks[i] = MakePeriodBlock(pattern[Mod8(y - origin.y)], rc.left, origin.x, line, gap);
  }
  T* first = bitmap.RowOf<T>(static_cast<int>(rc.top)) + rc.left;
#if defined(TINTRAIL_RASTER_AVX2)
  if constexpr (sizeof(T) == 4) {
    if (width >= 8 && width < kShortRowPixels && rows <= kStoredPatternRows && HasAvx2()) {
      StorePatternRowsAvx2(first, static_cast<size_t>(bitmap.width), width, rows, blocks);
      return;
    }
  }
#endif
  const size_t start = std::min(width, kPiece);
  for (size_t i = 0; i < made; ++i) {
    T* row = first + i * static_cast<size_t>(bitmap.width);
    StorePeriodRow(row, start, blocks[i]);
  }
  const size_t period = made * width;
  if (width == static_cast<size_t>(bitmap.width) && period * sizeof(T) <= kPeriodBlockBytes) {
    for (size_t i = 0; i < made; ++i) {
      T* row = first + i * width;
      ExtendPeriodic(row, row, start, width, kPiece);
    }
    // Whole periods at a time, up to kBlockCopyBytes; the first copies double what is made.
    const size_t chunk = period * std::max<size_t>(1, kBlockCopyBytes / sizeof(T) / period);
    ExtendPeriodic(first, first, period, rows * width, chunk);
    return;
  }
  const auto rowAt = [&](size_t i) {
    return bitmap.RowOf<T>(static_cast<int>(rc.top + static_cast<LONG>(i))) + rc.left;
  };
  for (size_t i = 0; i < rows; ++i) {
    T* out = rowAt(i);
    ExtendPeriodic(out, i < 8 ? out : rowAt(i % 8), i < 8 ? start : 0, width, kPiece);
  }
}

// A pattern with its gaps kept (transparent) is applied row by row.
template <class T>
void FillPattern(Bitmap& bitmap, const RECT& rc, const uint8_t (&pattern)[8], POINT origin, T line,
                 T gap, bool opaque) {
  if (opaque) {
    FillOpaquePattern(bitmap, rc, pattern, origin, line, gap);
    return;
  }
  for (LONG y = rc.top; y < rc.bottom; ++y) {
    const auto row = MakePatternRow<T>(pattern[Mod8(y - origin.y)], line);
    ApplyPatternRow(bitmap.RowOf<T>(static_cast<int>(y)), rc.left, rc.right, origin.x, row);
  }
}

// A solid colour on a colour bitmap; rc is inside the bitmap.
void FillSolid(Bitmap& bitmap, const RECT& rc, COLORREF colour) {
  const size_t count = static_cast<size_t>(rc.right - rc.left);
  // Rows that span the whole bitmap are one block.
  if (count == static_cast<size_t>(bitmap.width)) {
    FillRow32(bitmap.Row32(static_cast<int>(rc.top)), count * static_cast<size_t>(rc.bottom - rc.top),
              colour & kRgbMask);
    return;
  }
  for (LONG y = rc.top; y < rc.bottom; ++y)
    FillRow32(bitmap.Row32(static_cast<int>(y)) + rc.left, count, colour & kRgbMask);
}

// A solid brush of any colour but black or white is dithered on a monochrome bitmap: a pixel is
// white where the colour's luminance reaches the threshold of its place in an 8 x 8 ordered
// matrix, anchored at the brush origin.
constexpr uint8_t kDitherThresholds[8][8] = {
    {254, 126, 222, 94, 246, 118, 214, 86},  {62, 190, 30, 158, 54, 182, 22, 150},
    {206, 78, 238, 110, 198, 70, 230, 102},  {14, 142, 46, 174, 6, 134, 38, 166},
    {242, 114, 210, 82, 250, 122, 218, 90},  {50, 178, 18, 146, 58, 186, 26, 154},
    {194, 66, 226, 98, 202, 74, 234, 106},   {2, 130, 34, 162, 10, 138, 42, 170}};

void DitherPattern(COLORREF colour, uint8_t (&pattern)[8]) {
  const int luminance =
      (30 * GetRValue(colour) + 59 * GetGValue(colour) + 11 * GetBValue(colour)) / 100;
  for (int y = 0; y < 8; ++y) {
    pattern[y] = 0;
    for (int x = 0; x < 8; ++x)
      if (luminance >= kDitherThresholds[y][x]) pattern[y] |= static_cast<uint8_t>(0x80 >> x);
  }
}

void FillDithered(const Surface& surface, Bitmap& bitmap, const RECT& rc, COLORREF colour) {
  uint8_t pattern[8];
  DitherPattern(colour, pattern);
  FillPattern<uint8_t>(bitmap, rc, pattern, surface.brushOrigin, kMonoWhite, kMonoBlack, true);
}

void FillHatch(const Surface& surface, Bitmap& bitmap, const RECT& rc, const Brush& brush) {
  const auto& pattern = kHatches[brush.hatch];
  const bool opaque = surface.bkMode == OPAQUE;
  if (bitmap.mono) {
    FillPattern<uint8_t>(bitmap, rc, pattern, surface.brushOrigin, MonoPixelOf(brush.colour),
                         MonoPixelOf(surface.bkColour), opaque);
  } else {
    FillPattern<uint32_t>(bitmap, rc, pattern, surface.brushOrigin, brush.colour & kRgbMask,
                          surface.bkColour & kRgbMask, opaque);
  }
}

bool IsOrdered(const RECT& rc) { return rc.left < rc.right && rc.top < rc.bottom; }

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__)
namespace {

// Up to three pixels, in two stores of two pixels that overlap for three.
void FillTinyRow32(uint32_t* row, size_t count, uint32_t value) {
  if (count == 1) {
    row[0] = value;
  } else if (count > 1) {
    const uint64_t pair = uint64_t{value} << 32 | value;
    std::memcpy(row, &pair, sizeof pair);
    std::memcpy(row + count - 2, &pair, sizeof pair);
  }
}

// Two vectors a step, then the last two ending at the row's end, over the pixels before them.
// The vector is made here, not passed in: a 32-byte vector argument would need the wider
// registers in the caller's calling convention.
template <class V>
[[gnu::always_inline]] inline void StoreVectors(uint32_t* row, size_t count, uint32_t value) {
  const V v = V{} + value;
  constexpr size_t lanes = sizeof(V) / sizeof(uint32_t);
  uint32_t* const end = row + count;
  if (count <= 2 * lanes) {
    std::memcpy(row, &v, sizeof v);
    std::memcpy(end - lanes, &v, sizeof v);
    return;
  }
  for (; end - row > static_cast<std::ptrdiff_t>(2 * lanes); row += 2 * lanes) {
    std::memcpy(row, &v, sizeof v);
    std::memcpy(row + lanes, &v, sizeof v);
  }
  std::memcpy(end - 2 * lanes, &v, sizeof v);
  std::memcpy(end - lanes, &v, sizeof v);
}

using Vector8 = uint32_t __attribute__((vector_size(32)));

[[gnu::target("avx2")]] void FillShortRow32Avx2(uint32_t* row, size_t count, uint32_t value) {
  StoreVectors<Vector8>(row, count, value);
}

}  // namespace
#endif

namespace tintrail::gdi::detail {

#if defined(__x86_64__) && defined(__GNUC__)
void FillShortRow32(uint32_t* row, size_t count, uint32_t value) {
  if (count < 4) {
    FillTinyRow32(row, count, value);
  } else if (count < 16 || !HasAvx2()) {
    StoreVectors<Vector16<uint32_t>::Type>(row, count, value);
  } else {
    FillShortRow32Avx2(row, count, value);
  }
}
#endif

RECT ClipToBitmap(const RECT& rc, const Bitmap& bitmap) {
  return RECT{std::max<LONG>(rc.left, 0), std::max<LONG>(rc.top, 0),
              std::min<LONG>(rc.right, bitmap.width), std::min<LONG>(rc.bottom, bitmap.height)};
}

void FillArea(const Surface& surface, Bitmap& bitmap, const RECT& area, const Brush& brush) {
  const RECT rc = ClipToBitmap(area, bitmap);
  if (!IsOrdered(rc) || brush.style == BS_NULL) return;
  const bool whole = rc.left == 0 && rc.top == 0 && rc.right == bitmap.width &&
                     rc.bottom == bitmap.height;
  const bool opaque = brush.style == BS_SOLID || surface.bkMode == OPAQUE;
  bitmap.Prepare(whole && opaque);
  if (brush.style == BS_SOLID && bitmap.mono) {
    FillDithered(surface, bitmap, rc, brush.colour);
  } else if (brush.style == BS_SOLID) {
    FillSolid(bitmap, rc, brush.colour);
  } else if (brush.style == BS_HATCHED) {
    FillHatch(surface, bitmap, rc, brush);
  }
}

}  // namespace tintrail::gdi::detail

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
  if (plbrush == nullptr) return nullptr;
  const LOGBRUSH& lb = *plbrush;
  if (lb.lbStyle != BS_SOLID && lb.lbStyle != BS_NULL && lb.lbStyle != BS_HATCHED) return nullptr;
  if (lb.lbStyle == BS_HATCHED && lb.lbHatch > HS_DIAGCROSS) return nullptr;
  return AddMade<Brush>([&](Brush& brush) {
    brush.style = lb.lbStyle;
    brush.colour = lb.lbColor;
    brush.hatch = lb.lbStyle == BS_HATCHED ? lb.lbHatch : 0;
    return true;
  });
}

namespace {

// An inverted side counts back from its first coordinate, as a negative extent does: a left of
// 7 and a right of 2 fill the columns 3 to 7.
LONG Start(LONG first, LONG second) { return first <= second ? first : second + 1; }
LONG End(LONG first, LONG second) { return first <= second ? second : first + 1; }

}  // namespace

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  Surface* surface = FindSurface(hDC);
  const Brush* brush = FindBrush(hbr);
  if (surface == nullptr || brush == nullptr || lprc == nullptr) return 0;
  const RECT rc{Start(lprc->left, lprc->right), Start(lprc->top, lprc->bottom),
                End(lprc->left, lprc->right), End(lprc->top, lprc->bottom)};
  if (Bitmap* bitmap = TargetOf(*surface)) FillArea(*surface, *bitmap, rc, *brush);
  return 1;
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  Surface* surface = FindSurface(hDC);
  const Brush* brush = FindBrush(hbr);
  if (surface == nullptr || brush == nullptr || lprc == nullptr) return 0;
  // An empty or inverted rectangle has no frame, and GDI reports it as a failure.
  const RECT rc = *lprc;
  if (!IsOrdered(rc)) return 0;
  Bitmap* bitmap = TargetOf(*surface);
  if (bitmap == nullptr) return 1;
  FillArea(*surface, *bitmap, RECT{rc.left, rc.top, rc.right, rc.top + 1}, *brush);
  FillArea(*surface, *bitmap, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, *brush);
  FillArea(*surface, *bitmap, RECT{rc.left, rc.top, rc.left + 1, rc.bottom}, *brush);
  FillArea(*surface, *bitmap, RECT{rc.right - 1, rc.top, rc.right, rc.bottom}, *brush);
  return 1;
}
