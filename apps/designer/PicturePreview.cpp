/*
 * Turns a picture into a QImage by reading back GDI pixels. A bitmap is read directly, while an
 * icon is first drawn onto an off-screen surface; other types and failed reads give a null image.
 */
#include "apps/designer/PicturePreview.h"

#include "platform/host.h"
#include "platform/raster/gdi_host.h"
#include "platform/rounding.h"
#include "render/GdiOwners.h"

namespace tintrail::qt {

namespace {

constexpr double kScreenPpi = 96.0;

QImage ToImage(const gdi::BitmapPixels& bits) {
  QImage image(bits.width, bits.height, QImage::Format_RGB32);
  for (int y = 0; y < bits.height; ++y)
    for (int x = 0; x < bits.width; ++x) {
      const COLORREF c = bits.pixels[static_cast<size_t>(y) * static_cast<size_t>(bits.width) +
                                     static_cast<size_t>(x)];
      // COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the channels are
      // repacked, not copied as one number.
      image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  return image;
}

}  // namespace

QImage PictureAsDrawn(const PictureRef& picture) {
  if (!picture) return QImage();
  gdi::BitmapPixels bits;
  if (picture->Type() == PICTYPE_BITMAP) {
    if (!gdi::ReadBitmapPixels(static_cast<HBITMAP>(picture->Handle()), bits)) return QImage();
    return ToImage(bits);
  }
  if (picture->Type() != PICTYPE_ICON) return QImage();
  // Picture sizes are in HIMETRIC, 2540 to the inch: 847 × 96 / 2540 gives 32 pixels.
  const int width = RoundL(HimetricToPixels(picture->Width(), kScreenPpi));
  const int height = RoundL(HimetricToPixels(picture->Height(), kScreenPpi));
  HDC screen = GetDC(nullptr);
  QImage image;
  {
    // The inner block destroys the surface before the screen DC it was made from is released.
    const auto canvas = render::BitmapSurface::Compatible(screen, width, height);
    DrawIcon(canvas.dc(), 0, 0, static_cast<HICON>(picture->Handle()));
    if (gdi::ReadBitmapPixels(canvas.bitmap(), bits)) image = ToImage(bits);
  }
  ReleaseDC(nullptr, screen);
  return image;
}

}  // namespace tintrail::qt
