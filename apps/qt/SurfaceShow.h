// Showing the control window's pixels in a widget's paint. The raster's pixels are COLORREF
// values, memory bytes R, G, B, 0; Qt paints that as RGBX8888 only through its slow general path
// (about 1.3 ns a pixel) and reads the 0 as transparent on an image with alpha. So the exposed
// region is converted in one vectorised pass straight into the image the painter draws on, and
// only where that is not a plain image through a kept opaque copy.
#pragma once

#include <cstddef>

#include <QImage>
#include <QRgb>

#include "platform/win32api.h"

class QPainter;
class QRegion;

namespace tintrail::qt {

// n COLORREF pixels as Qt's 0xffRRGGBB: opaque in each of Qt's 32-bit RGB formats.
void ToQRgb(const COLORREF* from, QRgb* to, size_t n);

class SurfaceShow {
 public:
  // Shows surface (the window's pixels as a Format_RGBX8888 image over its memory, at the ratio
  // of its control pixels) at the painter's origin, within exposed (in the painter's logical
  // coordinates); nothing outside exposed is touched.
  void Show(QPainter& painter, const QRegion& exposed, const QImage& surface);

 private:
  // Writes the pixels straight into the painter's image; false where that is no plain 32-bit
  // RGB image or the surface's pixels do not land one on one on its pixels.
  static bool ShowInPlace(QPainter& painter, const QRegion& exposed, const QImage& surface);
  void ShowThroughCopy(QPainter& painter, const QRegion& exposed, const QImage& surface);

  QImage m_copy;  // made on the first paint that needs it, Format_RGB32
};

}  // namespace tintrail::qt
