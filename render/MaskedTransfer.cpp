#include "render/MaskedTransfer.h"

#include "render/GdiOwners.h"

namespace tintrail::render {

void MaskedTransfer(HDC target, int x, int y, HDC source, int w, int h, COLORREF key) {
  const BitmapSurface m = BitmapSurface::Monochrome(source, w, h);
  const BitmapSurface n = BitmapSurface::Monochrome(source, w, h);
  {
    // A colour-to-monochrome copy gives 1 exactly for the source's background colour.
    const BkColorSetting keyed(source, key);
    BitBlt(m.dc(), 0, 0, w, h, source, 0, 0, SRCCOPY);
    BitBlt(n.dc(), 0, 0, w, h, m.dc(), 0, 0, NOTSRCCOPY);
  }
  // With the background colour white again, N's 1 keeps the source and its 0 blackens it.
  BitBlt(source, 0, 0, w, h, n.dc(), 0, 0, SRCAND);
  const BitmapSurface c = BitmapSurface::Compatible(source, w, h);
  BitBlt(c.dc(), 0, 0, w, h, m.dc(), 0, 0, SRCCOPY);
  BitBlt(target, x, y, w, h, c.dc(), 0, 0, SRCAND);
  BitBlt(target, x, y, w, h, source, 0, 0, SRCPAINT);
}

}  // namespace tintrail::render
