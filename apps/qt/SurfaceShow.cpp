#include "apps/qt/SurfaceShow.h"

#include <cmath>
#include <cstdint>

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace tintrail::qt {

namespace {

void ToQRgbPortable(const COLORREF* from, QRgb* to, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    const uint32_t c = from[i];
    to[i] = 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels a step: one byte shuffle swaps red and blue, one OR sets the alpha byte.
[[gnu::target("avx2")]] void ToQRgbAvx2(const COLORREF* from, QRgb* to, size_t n) {
  const __m256i order = _mm256_setr_epi8(2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1,
                                         2, 1, 0, -1, 6, 5, 4, -1, 10, 9, 8, -1, 14, 13, 12, -1);
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i),
                        _mm256_or_si256(_mm256_shuffle_epi8(v, order), opaque));
  }
  ToQRgbPortable(from + i, to + i, n - i);
}

const bool theAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// The exposed rectangles in device pixels, each within bounds.
template <class Each>
void ForEachDeviceRect(const QRegion& exposed, const QTransform& toDevice, const QRect& bounds,
                       Each&& each) {
  for (const QRect& logical : exposed) {
    const QRect r = toDevice.mapRect(QRectF(logical)).toAlignedRect() & bounds;
    if (!r.isEmpty()) each(r);
  }
}

}  // namespace

void ToQRgb(const COLORREF* from, QRgb* to, size_t n) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (theAvx2) return ToQRgbAvx2(from, to, n);
#endif
  ToQRgbPortable(from, to, n);
}

void SurfaceShow::Show(QPainter& painter, const QRegion& exposed, const QImage& surface) {
  if (!ShowInPlace(painter, exposed, surface)) ShowThroughCopy(painter, exposed, surface);
}

// The painter draws into a plain image when the widget paints into its window's backing store
// or QWidget::render into a QImage; then a surface pixel is a device pixel when the device
// transform is the surface's own ratio and a whole-pixel move. The system clip, which Qt sets
// to the exposed region less what covers it, bounds the writing as it bounds the painter's.
bool SurfaceShow::ShowInPlace(QPainter& painter, const QRegion& exposed, const QImage& surface) {
  QPaintEngine* engine = painter.paintEngine();
  if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.opacity() != 1 ||
      painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.hasClipping())
    return false;
  QPaintDevice* device = engine->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  const QTransform toDevice = painter.deviceTransform();
  const qreal ratio = surface.devicePixelRatio();
  if (toDevice.type() > QTransform::TxScale || toDevice.m11() != ratio ||
      toDevice.m22() != ratio || toDevice.dx() != std::floor(toDevice.dx()) ||
      toDevice.dy() != std::floor(toDevice.dy()))
    return false;
  const int dx = static_cast<int>(toDevice.dx());
  const int dy = static_cast<int>(toDevice.dy());
  const QRect bounds = QRect(dx, dy, surface.width(), surface.height()) & image->rect();
  const QRegion clip = engine->systemClip();
  // The painter began on the image, which detached it: its memory is the painter's own.
  uchar* const target = const_cast<uchar*>(image->constBits());
  const auto* const source = reinterpret_cast<const COLORREF*>(surface.constBits());
  const bool sameRows = image->bytesPerLine() == static_cast<qsizetype>(surface.width()) * 4;
  const auto copy = [&](const QRect& r) {
    if (sameRows && r.width() == surface.width()) {
      // Whole rows lying end to end on both sides are one run, however narrow the widget.
      ToQRgb(source + static_cast<size_t>(r.top() - dy) * static_cast<size_t>(surface.width()),
             reinterpret_cast<QRgb*>(target + static_cast<qsizetype>(r.top()) *
                                                  image->bytesPerLine()) + r.left(),
             static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()));
      return;
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
      ToQRgb(source + static_cast<size_t>(y - dy) * static_cast<size_t>(surface.width()) +
                 static_cast<size_t>(r.left() - dx),
             reinterpret_cast<QRgb*>(target + static_cast<qsizetype>(y) * image->bytesPerLine()) +
                 r.left(),
             static_cast<size_t>(r.width()));
    }
  };
  if (clip.isEmpty()) {
    ForEachDeviceRect(exposed, toDevice, bounds, copy);
  } else {
    for (const QRect& r : clip) {
      const QRect within = r & bounds;
      if (!within.isEmpty()) copy(within);
    }
  }
  return true;
}

// Any other device (a pixmap, a printer, a scaled painter) takes an opaque image of the exposed
// part, drawn as Qt draws any image.
void SurfaceShow::ShowThroughCopy(QPainter& painter, const QRegion& exposed,
                                  const QImage& surface) {
  if (m_copy.size() != surface.size()) m_copy = QImage(surface.size(), QImage::Format_RGB32);
  m_copy.setDevicePixelRatio(surface.devicePixelRatio());
  const QTransform toSurface = QTransform::fromScale(surface.devicePixelRatio(),
                                                     surface.devicePixelRatio());
  const auto* const source = reinterpret_cast<const COLORREF*>(surface.constBits());
  ForEachDeviceRect(exposed, toSurface, m_copy.rect(), [&](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      ToQRgb(source + static_cast<size_t>(y) * static_cast<size_t>(surface.width()) +
                 static_cast<size_t>(r.left()),
             reinterpret_cast<QRgb*>(m_copy.scanLine(y)) + r.left(),
             static_cast<size_t>(r.width()));
    }
  });
  painter.save();
  painter.setClipRegion(exposed, Qt::IntersectClip);
  painter.drawImage(QPointF(0, 0), m_copy);
  painter.restore();
}

}  // namespace tintrail::qt
