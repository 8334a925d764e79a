// The user-interface drawings: DrawEdge and DrawFocusRect.
//
// Both are drawn as GDI draws them, with 1-pixel lines that stop short of their end points.
// That is what gives their corner pixels, and what they draw for rectangles of one to four
// pixels or inverted ones, which the conformance run pinned.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_paint.h"
#include "platform/raster/gdi_rops.h"

using namespace tintrail::gdi::detail;

namespace {

// A pass along a column touches a new cache line on every row; asking for the line some rows
// ahead of the pixel, to be written, keeps the pass from waiting on each row's line in turn. The
// address is only computed, never formed as a pointer, and a prefetch never faults, so rows past
// either end of the bitmap are harmless.
constexpr ptrdiff_t kRowsAhead = 16;

template <class T>
inline void PrefetchRow(const T* pixel, ptrdiff_t rows, size_t stride) {
#if defined(__GNUC__)
  const uintptr_t ahead = reinterpret_cast<uintptr_t>(pixel) +
                          static_cast<uintptr_t>(rows * static_cast<ptrdiff_t>(stride * sizeof(T)));
  __builtin_prefetch(reinterpret_cast<const void*>(ahead), 1);
#else
  (void)pixel;
  (void)rows;
  (void)stride;
#endif
}

template <class T>
inline void PrefetchRowsBelow(const T* pixel, size_t stride) {
  PrefetchRow(pixel, kRowsAhead, stride);
}

template <class T>
inline void PrefetchRowsAbove(const T* pixel, size_t stride) {
  PrefetchRow(pixel, -kRowsAhead, stride);
}

// One ring of an edge: the system colours of its top-left and bottom-right halves.
struct Ring {
  int topLeft;
  int bottomRight;
};

Ring OuterRing(UINT edge) {
  if (edge & BDR_RAISEDOUTER) return Ring{COLOR_3DLIGHT, COLOR_3DDKSHADOW};
  if (edge & BDR_SUNKENOUTER) return Ring{COLOR_3DSHADOW, COLOR_3DHIGHLIGHT};
  return Ring{-1, -1};
}

Ring InnerRing(UINT edge) {
  if (edge & BDR_RAISEDINNER) return Ring{COLOR_3DHIGHLIGHT, COLOR_3DSHADOW};
  if (edge & BDR_SUNKENINNER) return Ring{COLOR_3DDKSHADOW, COLOR_3DLIGHT};
  return Ring{-1, -1};
}

// The lines of one edge, kept and then drawn. Long vertical ones are drawn in one pass along the
// bitmap instead of one pass per line, then the horizontal ones row by row; short ones are drawn
// in turn with the others. Either way every pixel ends with the value of the last line through
// it, which is what drawing the lines one after the other gives.
class EdgeLines {
 public:
  explicit EdgeLines(Bitmap& bitmap) : m_bitmap(bitmap) {}

  // A line along row y, or along column x, from `from` up to, not including, `to`, as LineTo
  // draws it, clipped to the bitmap; a line of no length draws nothing.
  void AddHorizontal(int64_t y, int64_t from, int64_t to, uint32_t value) {
    AddRun(false, y, from, to, value);
  }
  void AddVertical(int64_t x, int64_t from, int64_t to, uint32_t value) {
    AddRun(true, x, from, to, value);
  }

  void Draw() {
    if (m_bitmap.mono) {
      DrawAs<uint8_t>();
    } else {
      DrawAs<uint32_t>();
    }
  }

 private:
  static constexpr int kMaxRuns = 8;  // two rings of four sides
  struct Run {
    bool vertical;
    int64_t across;  // the row of a horizontal run, the column of a vertical one
    int64_t lo, hi;  // the pixels along it, inside the bitmap
    uint32_t value;
  };

  void AddRun(bool vertical, int64_t at, int64_t from, int64_t to, uint32_t value) {
    if (from == to) return;
    Run run{vertical, at, from < to ? from : to + 1, from < to ? to - 1 : from, value};
    const int64_t along = vertical ? m_bitmap.height : m_bitmap.width;
    const int64_t across = vertical ? m_bitmap.width : m_bitmap.height;
    run.lo = std::max<int64_t>(run.lo, 0);
    run.hi = std::min<int64_t>(run.hi, along - 1);
    if (run.across < 0 || run.across >= across || run.lo > run.hi) return;
    m_runs[m_count++] = run;
  }

  // Vertical runs of up to this many rows are drawn one after the other, like the horizontal
  // ones: their rows stay in the first-level cache from one run to the next, and the bands'
  // bookkeeping would cost more than the passes it saves.
  static constexpr int64_t kShortRunRows = 64;

  template <class T>
  void DrawAs() {
    if (LongestVertical() <= kShortRunRows) {
      for (int i = 0; i < m_count; ++i) {
        if (m_runs[i].vertical) {
          StoreColumn<T>(m_runs[i]);
        } else {
          StoreRow<T>(m_runs[i]);
        }
      }
      return;
    }
    DrawInBands<T>();
  }

  int64_t LongestVertical() const {
    int64_t rows = 0;
    for (int i = 0; i < m_count; ++i)
      if (m_runs[i].vertical) rows = std::max(rows, m_runs[i].hi - m_runs[i].lo + 1);
    return rows;
  }

  template <class T>
  void StoreRow(const Run& h) {
    T* row = m_bitmap.RowOf<T>(static_cast<int>(h.across));
    if constexpr (sizeof(T) == 4) {
      FillRow32(row + h.lo, static_cast<size_t>(h.hi - h.lo + 1), h.value);
    } else {
      std::fill(row + h.lo, row + h.hi + 1, static_cast<T>(h.value));
    }
  }

  // Four rows a step: the loop's own instructions cost more than its one store a row.
  template <class T>
  void StoreColumn(const Run& v) {
    const size_t stride = static_cast<size_t>(m_bitmap.width);
    const T value = static_cast<T>(v.value);
    T* p = m_bitmap.RowOf<T>(static_cast<int>(v.lo)) + v.across;
    int64_t rows = v.hi - v.lo + 1;
    for (; rows >= 4; rows -= 4, p += 4 * stride) {
      p[0] = value;
      p[stride] = value;
      p[2 * stride] = value;
      p[3 * stride] = value;
    }
    for (; rows > 0; --rows, p += stride) *p = value;
  }

  // The vertical runs in one pass up the bitmap; then each horizontal run over them, followed
  // by the pixels on its row of the vertical runs that come after it.
  template <class T>
  void DrawInBands() {
    DrawVerticals<T>();
    for (int i = 0; i < m_count; ++i) {
      const Run& h = m_runs[i];
      if (h.vertical) continue;
      StoreRow<T>(h);
      T* row = m_bitmap.RowOf<T>(static_cast<int>(h.across));
      for (int j = i + 1; j < m_count; ++j) {
        const Run& v = m_runs[j];
        if (v.vertical && v.lo <= h.across && h.across <= v.hi && h.lo <= v.across &&
            v.across <= h.hi)
          row[v.across] = static_cast<T>(v.value);
      }
    }
  }

  // The rows split into bands at every vertical run's first row and after its last: within a
  // band the same vertical runs cross every row. The pass goes up the bitmap: what was drawn
  // just before, a fill or a focus rectangle, went down it, so its last rows are the ones still
  // in the first-level cache.
  template <class T>
  void DrawVerticals() {
    int64_t bounds[2 * kMaxRuns];
    int n = 0;
    for (int i = 0; i < m_count; ++i) {
      if (!m_runs[i].vertical) continue;
      n = InsertBound(bounds, n, m_runs[i].lo);
      n = InsertBound(bounds, n, m_runs[i].hi + 1);
    }
    for (int k = n - 1; k > 0; --k) DrawBand<T>(bounds[k - 1], bounds[k]);
  }

  // Puts v into the ascending list of n distinct bounds; returns the new count.
  static int InsertBound(int64_t* bounds, int n, int64_t v) {
    int at = n;
    while (at > 0 && bounds[at - 1] > v) --at;
    if (at > 0 && bounds[at - 1] == v) return n;
    for (int k = n; k > at; --k) bounds[k] = bounds[k - 1];
    bounds[at] = v;
    return n + 1;
  }

  template <class T>
  void DrawBand(int64_t top, int64_t bottom) {
    const Run* active[kMaxRuns];
    int count = 0;
    for (int i = 0; i < m_count; ++i) {
      const Run& r = m_runs[i];
      if (r.vertical && r.lo <= top && r.hi >= bottom - 1) active[count++] = &r;
    }
    switch (count) {
      case 1: StoreColumns<T, 1>(top, bottom, active); break;
      case 2: StoreColumns<T, 2>(top, bottom, active); break;
      case 3: StoreColumns<T, 3>(top, bottom, active); break;
      case 4: StoreColumns<T, 4>(top, bottom, active); break;
      default: break;
    }
  }

  // N vertical runs up the rows from bottom - 1 to top, their columns and values held for the
  // loop.
  template <class T, int N>
  void StoreColumns(int64_t top, int64_t bottom, const Run* const* runs) {
    int64_t columns[N];
    T values[N];
    for (int i = 0; i < N; ++i) {
      columns[i] = runs[i]->across;
      values[i] = static_cast<T>(runs[i]->value);
    }
    T* row = m_bitmap.RowOf<T>(static_cast<int>(bottom - 1));
    const size_t stride = static_cast<size_t>(m_bitmap.width);
    for (int64_t y = bottom; y > top; --y, row -= stride) {
      PrefetchRowsAbove(row + columns[0], stride);
      PrefetchRowsAbove(row + columns[N - 1], stride);
      for (int i = 0; i < N; ++i) row[columns[i]] = values[i];
    }
  }

  Bitmap& m_bitmap;
  Run m_runs[kMaxRuns];
  int m_count = 0;
};

// Adds one ring along the inside of rc on the sides in flags: the left and top lines in the
// top-left colour, then the right and bottom lines in the bottom-right colour over them.
void AddRing(const Surface& surface, const Bitmap& bitmap, const RECT& rc, Ring ring, UINT flags,
             EdgeLines& lines) {
  if (ring.topLeft < 0) return;
  const uint32_t tl = PenPixelOf(bitmap, GetSysColor(ring.topLeft), surface.bkColour);
  const uint32_t br = PenPixelOf(bitmap, GetSysColor(ring.bottomRight), surface.bkColour);
  if (flags & BF_LEFT) lines.AddVertical(rc.left, rc.top, rc.bottom, tl);
  if (flags & BF_TOP) lines.AddHorizontal(rc.top, rc.left, rc.right, tl);
  if (flags & BF_RIGHT) lines.AddVertical(int64_t{rc.right} - 1, rc.top, rc.bottom, br);
  if (flags & BF_BOTTOM) lines.AddHorizontal(int64_t{rc.bottom} - 1, rc.left, rc.right, br);
}

// The inner ring runs one pixel inside the outer one, on the sides that are drawn.
RECT InsideRing(const RECT& rc, UINT flags) {
  return RECT{rc.left + ((flags & BF_LEFT) ? 1 : 0), rc.top + ((flags & BF_TOP) ? 1 : 0),
              rc.right - ((flags & BF_RIGHT) ? 1 : 0), rc.bottom - ((flags & BF_BOTTOM) ? 1 : 0)};
}

#if defined(TINTRAIL_RASTER_AVX2)
// The first pixel of every pair of a colour row inverted, eight pixels a step; returns how
// many pixels are done (whole steps only).
[[gnu::target("avx2")]] size_t InvertPairsAvx2(uint32_t* p, size_t n) {
  using Vector8 = uint32_t __attribute__((vector_size(32)));
  const Vector8 mask = {kRgbMask, 0, kRgbMask, 0, kRgbMask, 0, kRgbMask, 0};
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    Vector8 pixels;
    std::memcpy(&pixels, p + i, sizeof pixels);
    pixels ^= mask;
    std::memcpy(p + i, &pixels, sizeof pixels);
  }
  return i;
}
#endif

// Inverts every other pixel along the row y from lo to hi, clipped to the bitmap: the pixels
// whose column has the parity of phase.
template <class T>
void InvertEveryOtherInRow(Bitmap& bitmap, int64_t y, int64_t lo, int64_t hi, int64_t phase) {
  if (y < 0 || y >= bitmap.height) return;
  lo = std::max<int64_t>(lo, 0);
  hi = std::min<int64_t>(hi, bitmap.width - 1);
  if (((lo ^ phase) & 1) != 0) ++lo;
  if (lo > hi) return;
  T* p = bitmap.RowOf<T>(static_cast<int>(y)) + lo;
  // Eight bytes at a time, through a word that inverts the first pixel of every pair.
  constexpr size_t kPerWord = 8 / sizeof(T);
  T dots[kPerWord];
  for (size_t i = 0; i < kPerWord; ++i) dots[i] = i % 2 == 0 ? FullOf<T>() : T{0};
  uint64_t mask;
  std::memcpy(&mask, dots, sizeof mask);
  const size_t n = static_cast<size_t>(hi - lo + 1);
  size_t i = 0;
#if defined(TINTRAIL_RASTER_AVX2)
  if constexpr (sizeof(T) == 4) {
    if (n >= 8 && HasAvx2()) i = InvertPairsAvx2(p, n);
  }
#endif
  for (; i + kPerWord <= n; i += kPerWord) {
    uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    word ^= mask;
    std::memcpy(p + i, &word, sizeof word);
  }
  for (; i < n; i += 2) p[i] ^= FullOf<T>();
}

// One vertical side of an outline: the column x from row lo to hi, inverted where the row has
// the parity of phase.
struct DottedColumn {
  int64_t x, lo, hi, phase;
};

// Both vertical sides in one pass down the rows, each inverting every other row of its own.
template <class T>
void InvertColumns(Bitmap& bitmap, DottedColumn a, DottedColumn b) {
  struct Dots {
    T* at = nullptr;  // the first pixel to invert
    int64_t count = 0;
  };
  const size_t stride = static_cast<size_t>(bitmap.width);
  const auto dots = [&](const DottedColumn& side) {
    const int64_t from = std::max<int64_t>(side.lo, 0);
    const int64_t lo = from + ((from ^ side.phase) & 1);
    const int64_t hi = std::min<int64_t>(side.hi, bitmap.height - 1);
    if (side.x < 0 || side.x >= bitmap.width || lo > hi) return Dots{};
    return Dots{bitmap.RowOf<T>(static_cast<int>(lo)) + side.x, (hi - lo) / 2 + 1};
  };
  Dots first = dots(a), second = dots(b);
  const int64_t both = std::min(first.count, second.count);
  for (int64_t k = 0; k < both; ++k, first.at += 2 * stride, second.at += 2 * stride) {
    PrefetchRowsBelow(first.at, stride);
    PrefetchRowsBelow(second.at, stride);
    *first.at ^= FullOf<T>();
    *second.at ^= FullOf<T>();
  }
  for (Dots* rest : {&first, &second}) {
    for (int64_t k = both; k < rest->count; ++k, rest->at += 2 * stride) *rest->at ^= FullOf<T>();
  }
}

// The focus rectangle's outline, walked clockwise from its top-right pixel; every other pixel
// along the walk is inverted, starting with the first. Each side is a straight run of the walk
// from its corner up to, not including, the next corner; a pixel of a run is inverted when its
// distance from the run's corner has the parity of the walk's step there. Inversions commute,
// so the sides are drawn as spans, and where they cross (a rectangle one pixel wide) twice.
template <class T>
void InvertDottedOutline(Bitmap& bitmap, const RECT& rc) {
  const int64_t l = rc.left, t = rc.top, r = int64_t{rc.right} - 1, b = int64_t{rc.bottom} - 1;
  const int64_t w = r - l, h = b - t;  // the steps of the horizontal and of the vertical runs
  // Down the right side from (r, t), then left along the bottom from (r, b), up the left side
  // from (l, b) and right along the top from (l, t); the walk has made 0, h, h + w and 2h + w
  // steps at the four corners.
  InvertColumns<T>(bitmap, DottedColumn{r, t, b - 1, t}, DottedColumn{l, t + 1, b, b + h + w});
  InvertEveryOtherInRow<T>(bitmap, b, l + 1, r, r + h);
  InvertEveryOtherInRow<T>(bitmap, t, l, r - 1, l + 2 * h + w);
}

}  // namespace

BOOL WINAPI DrawEdge(HDC hdc, LPRECT qrc, UINT edge, UINT grfFlags) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr || qrc == nullptr) return FALSE;
  Bitmap* bitmap = TargetOf(*surface);
  if (bitmap == nullptr) return TRUE;
  bitmap->Prepare(false);
  const UINT sides = grfFlags & BF_RECT;
  EdgeLines lines(*bitmap);
  AddRing(*surface, *bitmap, *qrc, OuterRing(edge), sides, lines);
  AddRing(*surface, *bitmap, InsideRing(*qrc, sides), InnerRing(edge), sides, lines);
  lines.Draw();
  return TRUE;
}

BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
  Surface* surface = FindSurface(hDC);
  if (surface == nullptr || lprc == nullptr) return FALSE;
  Bitmap* bitmap = TargetOf(*surface);
  const RECT rc{std::min(lprc->left, lprc->right), std::min(lprc->top, lprc->bottom),
                std::max(lprc->left, lprc->right), std::max(lprc->top, lprc->bottom)};
  if (bitmap == nullptr || rc.right == rc.left || rc.bottom == rc.top) return TRUE;
  bitmap->Prepare(false);
  if (bitmap->mono) {
    InvertDottedOutline<uint8_t>(*bitmap, rc);
  } else {
    InvertDottedOutline<uint32_t>(*bitmap, rc);
  }
  return TRUE;
}
