// The registry of raster objects: handles in, objects out, and the counts of the living.
#include <new>

#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_objects.h"

namespace tintrail::gdi::detail {
namespace {

// Turns registry numbers into typed handles and makes the bitmaps, icons and stock objects behind
// them. Storage for a bitmap is obtained first, recycled from the pixel store where a block fits,
// and the finished object is then moved into its pool. The stock set is built once, on first
// request, and shared from then on.
template <class H>
H HandleOf(uintptr_t number) {
  return reinterpret_cast<H>(number);
}

}  // namespace

const StockObjects& TheStock() {
  static const StockObjects stock = [] {
    Bitmap one;
    AllocateBitmap(one, 1, 1, true);
    one.stock = true;
    StockObjects made{};
    made.bitmap = AddBitmap(std::move(one));
    made.brush = AddMade<Brush>([](Brush& white) {
      white.colour = RGB(255, 255, 255);
      white.stock = true;
      return true;
    });
    made.pen = AddMade<Pen>([](Pen& black) {
      black.stock = true;
      return true;
    });
    // These pointers can be kept because a pool never moves its slots when it grows.
    made.bitmapObject = FindBitmap(made.bitmap);
    made.brushObject = FindBrush(made.brush);
    made.penObject = FindPen(made.pen);
    made.screen = AddMade<Surface>([&](Surface& screen) {
      screen.screen = true;
      screen.bitmap = nullptr;
      screen.brush = made.brush;
      screen.pen = made.pen;
      screen.penObject = made.penObject;
      return true;
    });
    return made;
  }();
  return stock;
}

HBITMAP AddBitmap(Bitmap&& bitmap) {
  return HandleOf<HBITMAP>(TheRegistry().Add(std::move(bitmap)));
}
HICON AddIcon(Icon&& icon) { return HandleOf<HICON>(TheRegistry().Add(std::move(icon))); }
void Remove(HGDIOBJ handle) { TheRegistry().Remove(Number(handle)); }

bool AllocateBitmap(Bitmap& out, int width, int height, bool mono) {
  if (width <= 0 || height <= 0) return false;
  // Widened before multiplying: 65536 x 65536 is 4294967296, which would overflow an int and slip
  // past the limit.
  const int64_t pixels = int64_t{width} * height;
  if (pixels > kMaxBitmapPixels) return false;
  const size_t count = static_cast<size_t>(pixels);
  PixelStore& store = TheRegistry().Store();
  try {
    if (mono && !store.Take(out.bits, count)) out.bits.resize(count);
    if (!mono && !store.Take(out.colour, count)) out.colour.resize(count);
    // Neither a recycled block nor a fresh one is cleared, so this flag is what makes the bitmap
    // count as black until Prepare runs.
    out.blank = true;
  } catch (const std::bad_alloc&) {
    return false;
  }
  out.width = width;
  out.height = height;
  out.mono = mono;
  return true;
}

}  // namespace tintrail::gdi::detail

namespace tintrail::gdi {

ObjectCounts LiveObjects() {
  // Count skips stock objects and the screen, so creating them here leaves the totals unchanged.
  detail::TheStock();
  return detail::TheRegistry().Count();
}

HDC ScreenDC() { return detail::TheStock().screen; }

}  // namespace tintrail::gdi
