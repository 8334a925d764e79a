// The raster's objects and their registry. Internal to platform/gdi_*.cpp.
//
// Every handle the raster gives out is a number that names an entry of one registry; a handle is
// never a pointer. A call looks its handles up, so a null, deleted or wrong-kind handle is found
// out instead of being dereferenced. Numbers are never reused, so a stale handle stays stale.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/win32api.h"

namespace tintrail::gdi::detail {

// Pixels of a colour bitmap are COLORREF values (0x00BBGGRR) with the top byte clear; pixels of
// a monochrome bitmap are bytes, 0x00 for black (bit 0) and 0xFF for white (bit 1), so the
// raster operations work on both with the same bitwise expressions.
constexpr uint32_t kRgbMask = 0x00FFFFFFu;
constexpr uint8_t kMonoWhite = 0xFF;
constexpr uint8_t kMonoBlack = 0x00;

// The largest bitmap the raster makes, in pixels (256 MiB of colour pixels). Larger requests,
// such as 40000 x 40000, give a null handle instead of exhausting memory.
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

enum class Kind : uint8_t { Surface = 1, Bitmap = 2, Brush = 3, Pen = 4, Icon = 5 };

// Leaves new elements uninitialised, so that a new bitmap's memory is not cleared in vain when
// its first drawing overwrites it whole.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

template <class T>
using PixelVector = std::vector<T, UninitialisedAllocator<T>>;

struct Bitmap {
  int width = 0;
  int height = 0;
  bool mono = false;
  bool stock = false;
  // A new bitmap is black, but its memory is cleared only when a drawing first reads it or
  // overwrites part of it; a drawing that overwrites all of it opaquely skips the clearing.
  bool blank = false;
  PixelVector<uint32_t> colour;  // width * height pixels when !mono
  PixelVector<uint8_t> bits;     // width * height pixels when mono
  HDC selectedInto = nullptr;    // the surface holding it, if any (never set for a stock bitmap)
  bool deletePending = false;    // deleted while selected: goes when its surface lets it go

  // Every drawing calls this once before it touches the pixels.
  void Prepare(bool overwritesAll) {
    if (!blank) return;
    if (!overwritesAll) {
      std::fill(colour.begin(), colour.end(), 0u);
      std::fill(bits.begin(), bits.end(), kMonoBlack);
    }
    blank = false;
  }

  uint32_t* Row32(int y) {
    assert(!blank);
    return colour.data() + static_cast<size_t>(y) * width;
  }
  uint8_t* Row8(int y) {
    assert(!blank);
    return bits.data() + static_cast<size_t>(y) * width;
  }
  const uint32_t* Row32(int y) const {
    assert(!blank);
    return colour.data() + static_cast<size_t>(y) * width;
  }
  const uint8_t* Row8(int y) const {
    assert(!blank);
    return bits.data() + static_cast<size_t>(y) * width;
  }
};

struct Brush {
  UINT style = BS_SOLID;
  COLORREF colour = 0;
  ULONG_PTR hatch = 0;
  bool stock = false;
  int selections = 0;  // how many surfaces hold it
  bool deletePending = false;
};

struct Pen {
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
  bool stock = false;
  int selections = 0;
  bool deletePending = false;
};

// An icon keeps its own copies of the masks it was made from.
struct Icon {
  int width = 0;
  int height = 0;
  Bitmap andMask;  // monochrome, width x height
  Bitmap xorImage;  // colour or monochrome, width x height
};

struct Surface {
  bool screen = false;
  HBITMAP bitmap = nullptr;
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;
  COLORREF bkColour = RGB(255, 255, 255);
  COLORREF textColour = RGB(0, 0, 0);
  int bkMode = OPAQUE;
  int stretchMode = BLACKONWHITE;
  POINT brushOrigin{0, 0};
  POINT position{0, 0};
  uint64_t transfers = 0;
};

// Registry access. Find returns null for a handle that is not a live object of that kind.
Surface* FindSurface(HDC dc);
Bitmap* FindBitmap(HBITMAP bitmap);
Brush* FindBrush(HBRUSH brush);
Pen* FindPen(HPEN pen);
Icon* FindIcon(HICON icon);
Kind KindOf(HGDIOBJ handle);

HDC AddSurface(Surface surface);
HBITMAP AddBitmap(Bitmap bitmap);
HBRUSH AddBrush(Brush brush);
HPEN AddPen(Pen pen);
HICON AddIcon(Icon icon);
void Remove(HGDIOBJ handle);

// The stock objects a new surface starts with.
HBITMAP DefaultBitmap();
HBRUSH DefaultBrush();
HPEN DefaultPen();

// A bitmap of the given format with every pixel black (still blank, see Bitmap::Prepare), or
// false when the size is out of range or memory runs out.
bool AllocateBitmap(Bitmap& out, int width, int height, bool mono);

// The bitmap a surface draws into; null for the screen surface or a bad handle.
Bitmap* TargetOf(Surface& surface);

// A colour as a monochrome pixel, as SetPixel maps it: white when it is nearer to white than to
// black (the channel sum above 382).
uint8_t MonoPixelOf(COLORREF colour);
// A pen's colour as a monochrome pixel: black and white are themselves, the surface's
// background colour takes its own nearest pixel, and every other colour the opposite one.
uint8_t MonoPenPixelOf(COLORREF colour, COLORREF bkColour);

}  // namespace tintrail::gdi::detail
