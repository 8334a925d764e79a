// Bitmaps: creation in both formats, single pixels, and pixels in and out for hosts and tests.
#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_objects.h"

using namespace tintrail::gdi::detail;

namespace {

// Rows of a monochrome bitmap's initial bits are padded to 16 bits, the most significant bit
// of each byte being the leftmost pixel.
void LoadMonoBits(Bitmap& bitmap, const BYTE* bits) {
  // Width is rounded up to whole 16-bit words and counted in bytes: 16 pixels take 2 bytes a row,
  // 17 take 4.
  const int stride = (bitmap.width + 15) / 16 * 2;
  for (int y = 0; y < bitmap.height; ++y) {
    const BYTE* row = bits + static_cast<size_t>(y) * stride;
    uint8_t* out = bitmap.Row8(y);
    for (int x = 0; x < bitmap.width; ++x)
      out[x] = (row[x >> 3] >> (7 - (x & 7))) & 1 ? kMonoWhite : kMonoBlack;
  }
}

// Initial bits of a 32-bit colour bitmap are blue, green, red and an unused byte per pixel.
void LoadColourBits(Bitmap& bitmap, const BYTE* bits) {
  // Rows of 32-bit pixels need no padding, so one index runs through the whole bitmap. The loop is
  // bounded by the colour buffer, which must therefore have its full size before this is called.
  for (size_t i = 0; i < bitmap.colour.size(); ++i) {
    const BYTE* p = bits + i * 4;
    bitmap.colour[i] = RGB(p[2], p[1], p[0]);
  }
}

// GDI takes a negative bitmap size as its magnitude. The most negative int has none and is
// refused.
int Magnitude(int v) { return v == INT32_MIN ? 0 : (v < 0 ? -v : v); }

HBITMAP MakeBitmap(int width, int height, bool mono) {
  return AddMade<Bitmap>([&](Bitmap& bitmap) { return AllocateBitmap(bitmap, width, height, mono); });
}

}  // namespace

namespace tintrail::gdi::detail {

// The sum of the channels runs from 0 to 765 and is split in the middle: (128, 128, 127) sums to
// 383 and turns white, (127, 127, 128) sums to 382 and turns black.
uint8_t MonoPixelOf(COLORREF colour) {
  const int sum = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
  return sum > 382 ? kMonoWhite : kMonoBlack;
}

// Pure black and white keep their colour. Any other pen takes the background's pixel if it equals
// the background colour, and the opposite one if not. On a yellow background (sum 510, white) a
// yellow pen draws white and a red one black. The inversion needs kMonoWhite and kMonoBlack to be
// bitwise complements.
uint8_t MonoPenPixelOf(COLORREF colour, COLORREF bkColour) {
  const COLORREF rgb = colour & kRgbMask;
  if (rgb == RGB(0, 0, 0)) return kMonoBlack;
  if (rgb == RGB(255, 255, 255)) return kMonoWhite;
  const uint8_t bk = MonoPixelOf(bkColour);
  return rgb == (bkColour & kRgbMask) ? bk : static_cast<uint8_t>(~bk);
}

}  // namespace tintrail::gdi::detail

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                            const void* lpBits) {
  if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) return nullptr;
  // A zero size gives the shared stock bitmap and not a new one, so callers may receive the same
  // handle more than once.
  if (nWidth == 0 || nHeight == 0) return TheStock().bitmap;
  const int width = Magnitude(nWidth), height = Magnitude(nHeight);
  return AddMade<Bitmap>([&](Bitmap& bitmap) {
    if (!AllocateBitmap(bitmap, width, height, nBitCount == 1)) return false;
    if (lpBits != nullptr) {
      // Prepare has to run before the loaders, which write straight into the pixel storage.
      bitmap.Prepare(true);
      const auto* bits = static_cast<const BYTE*>(lpBits);
      if (bitmap.mono) {
        LoadMonoBits(bitmap, bits);
      } else {
        LoadColourBits(bitmap, bits);
      }
    }
    return true;
  });
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  Surface* surface = FindSurface(hdc);
  if (surface == nullptr) return nullptr;
  if (cx == 0 || cy == 0) return TheStock().bitmap;
  const Bitmap* current = TargetOf(*surface);
  // A screen surface always gets a colour bitmap. Any other follows the bitmap it draws on, and is
  // monochrome when it has none.
  const bool mono = !surface->screen && (current == nullptr || current->mono);
  return MakeBitmap(Magnitude(cx), Magnitude(cy), mono);
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  Surface* surface = FindSurface(hdc);
  const Bitmap* bitmap = surface == nullptr ? nullptr : TargetOf(*surface);
  if (bitmap == nullptr || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height)
    return CLR_INVALID;
  // A blank bitmap reads as black without being prepared, so reading a pixel does not change it.
  if (bitmap->blank) return RGB(0, 0, 0);
  if (bitmap->mono) return bitmap->Row8(y)[x] ? RGB(255, 255, 255) : RGB(0, 0, 0);
  return bitmap->Row32(y)[x];
}

// Returns the colour actually stored, which can differ from the one asked for: (200, 200, 200) on
// a monochrome bitmap sums to 600 and returns pure white. On a colour bitmap only the top byte is
// dropped.
COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  Surface* surface = FindSurface(hdc);
  Bitmap* bitmap = surface == nullptr ? nullptr : TargetOf(*surface);
  if (bitmap == nullptr || x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height)
    return CLR_INVALID;
  bitmap->Prepare(false);
  if (bitmap->mono) {
    const uint8_t bit = MonoPixelOf(color);
    bitmap->Row8(y)[x] = bit;
    return bit ? RGB(255, 255, 255) : RGB(0, 0, 0);
  }
  bitmap->Row32(y)[x] = color & kRgbMask;
  return color & kRgbMask;
}

namespace tintrail::gdi {

// The view points into the bitmap's own storage and copies nothing, so it must not be used after
// the bitmap is gone. An unknown handle or a monochrome bitmap gives an empty view.
PixelView ViewBitmapPixels(HBITMAP handle) {
  Bitmap* bitmap = FindBitmap(handle);
  if (bitmap == nullptr || bitmap->mono) return {};
  bitmap->Prepare(false);
  return PixelView{bitmap->colour.data(), bitmap->width, bitmap->height};
}

// Copies the pixels out as colours, whatever the bitmap's format. A blank bitmap is answered with
// black and stays blank; an unknown handle returns false and leaves out untouched.
bool ReadBitmapPixels(HBITMAP handle, BitmapPixels& out) {
  const Bitmap* bitmap = FindBitmap(handle);
  if (bitmap == nullptr) return false;
  out.width = bitmap->width;
  out.height = bitmap->height;
  out.monochrome = bitmap->mono;
  if (bitmap->blank) {
    out.pixels.assign(static_cast<size_t>(bitmap->width) * bitmap->height, RGB(0, 0, 0));
  } else if (bitmap->mono) {
    out.pixels.resize(bitmap->bits.size());
    for (size_t i = 0; i < bitmap->bits.size(); ++i)
      out.pixels[i] = bitmap->bits[i] ? RGB(255, 255, 255) : RGB(0, 0, 0);
  } else {
    out.pixels.assign(bitmap->colour.begin(), bitmap->colour.end());
  }
  return true;
}

// The array must hold width * height colours, row after row without padding. The bitmap is filled
// as a local object and gets a handle only at the end, so a failed allocation has no handle to
// release.
HBITMAP CreateBitmapFromPixels(int width, int height, const COLORREF* pixels) {
  if (pixels == nullptr) return nullptr;
  Bitmap bitmap;
  if (!AllocateBitmap(bitmap, width, height, false)) return nullptr;
  bitmap.Prepare(true);
  for (size_t i = 0; i < bitmap.colour.size(); ++i) bitmap.colour[i] = pixels[i] & kRgbMask;
  return AddBitmap(std::move(bitmap));
}

}  // namespace tintrail::gdi
