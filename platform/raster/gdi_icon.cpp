// Icons: made from an AND mask and an XOR image, drawn through both at the system icon size.
#include <algorithm>

#include "platform/raster/gdi_host.h"
#include "platform/raster/gdi_paint.h"

using namespace tintrail::gdi::detail;

namespace {

// The part of a bitmap from row top, height rows, as a new bitmap.
bool CopyRows(const Bitmap& from, int top, int height, Bitmap& out) {
  // Rows lie end to end, so the part is one run: with a width of 32 and a top of 32, it starts at
  // pixel 1024. Every pixel of the new bitmap is overwritten, hence Prepare(true).
  if (!AllocateBitmap(out, from.width, height, from.mono)) return false;
  out.Prepare(true);
  const size_t count = static_cast<size_t>(from.width) * height;
  const size_t start = static_cast<size_t>(from.width) * top;
  if (from.mono) {
    std::copy_n(from.bits.begin() + static_cast<ptrdiff_t>(start), count, out.bits.begin());
  } else {
    std::copy_n(from.colour.begin() + static_cast<ptrdiff_t>(start), count, out.colour.begin());
  }
  return true;
}

// A monochrome pixel widens to black or white, so DrawIcon can combine either kind of image in the
// same way.
uint32_t ColourAt(const Bitmap& bitmap, int x, int y) {
  if (bitmap.mono) return bitmap.Row8(y)[x] ? kRgbMask : 0u;
  return bitmap.Row32(y)[x];
}

}  // namespace

// The icon gets its own copies of the pixels. Without a colour bitmap the mask holds both images,
// one above the other: a 32 x 64 mask gives a 32 x 32 icon, with AND rows 0 to 31 and XOR rows 32
// to 63.
HICON WINAPI CreateIconIndirect(PICONINFO piconinfo) {
  if (piconinfo == nullptr) return nullptr;
  Bitmap* mask = FindBitmap(piconinfo->hbmMask);
  // DrawIcon reads the AND mask through Row8, so a colour mask is refused.
  if (mask == nullptr || !mask->mono) return nullptr;
  Bitmap* colour = FindBitmap(piconinfo->hbmColor);
  if (piconinfo->hbmColor != nullptr && colour == nullptr) return nullptr;
  mask->Prepare(false);
  if (colour != nullptr) colour->Prepare(false);
  Icon icon;
  icon.width = mask->width;
  icon.height = colour != nullptr ? mask->height : mask->height / 2;
  // A mask one row high, given without a colour bitmap, halves to zero rows.
  if (icon.height <= 0) return nullptr;
  if (!CopyRows(*mask, 0, icon.height, icon.andMask)) return nullptr;
  // A colour bitmap shorter than the mask gives only the rows it has; DrawIcon takes 0 for the
  // others.
  const bool copied = colour != nullptr ? CopyRows(*colour, 0, std::min(colour->height, icon.height),
                                                   icon.xorImage)
                                        : CopyRows(*mask, icon.height, icon.height, icon.xorImage);
  if (!copied) return nullptr;
  return AddIcon(std::move(icon));
}

BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon) {
  Surface* surface = FindSurface(hDC);
  const Icon* icon = FindIcon(hIcon);
  if (surface == nullptr || icon == nullptr) return FALSE;
  Bitmap* bitmap = TargetOf(*surface);
  if (bitmap == nullptr) return TRUE;
  bitmap->Prepare(false);
  const int cx = GetSystemMetrics(SM_CXICON);
  const int cy = GetSystemMetrics(SM_CYICON);
  for (int y = 0; y < cy; ++y) {
    const int ty = Y + y;
    // Clipping is per pixel, so an icon partly outside the bitmap keeps its scale.
    if (ty < 0 || ty >= bitmap->height) continue;
    const int sy = static_cast<int>(StretchSourceIndex(Axis::Vertical, y, icon->height, cy));
    for (int x = 0; x < cx; ++x) {
      const int tx = X + x;
      if (tx < 0 || tx >= bitmap->width) continue;
      const int sx = static_cast<int>(StretchSourceIndex(Axis::Horizontal, x, icon->width, cx));
      const uint32_t andBits = icon->andMask.Row8(sy)[sx] ? kRgbMask : 0u;
      const uint32_t xorBits =
          sy < icon->xorImage.height ? ColourAt(icon->xorImage, sx, sy) : 0u;
      if (bitmap->mono) {
        uint8_t& p = bitmap->Row8(ty)[tx];
        p = static_cast<uint8_t>((p & (andBits & 0xFF)) ^ MonoPixelOf(xorBits));
      } else {
        uint32_t& p = bitmap->Row32(ty)[tx];
        // AND 0 replaces the pixel with the XOR colour; AND white with XOR 0 keeps it, and with
        // XOR white inverts it.
        p = (p & andBits) ^ xorBits;
      }
    }
  }
  return TRUE;
}

BOOL WINAPI DestroyIcon(HICON hIcon) {
  // The handle must resolve to an icon before Remove is called on it.
  if (FindIcon(hIcon) == nullptr) return FALSE;
  Remove(hIcon);
  return TRUE;
}
