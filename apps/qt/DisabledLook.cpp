/*
 * Greys the ticks and the pick in an image the control has already painted. GreyPickAndTicks first
 * recolours the tick pixels, leaving out the pick and the centre line, then lays a greyed cut-out
 * of the pick over its old place. Both greys come from the widget's style through Greyed.
 */
#include "apps/qt/DisabledLook.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "apps/qt/QtToolHint.h"
#include "platform/raster/gdi_host.h"
#include "render/Drawing.h"
#include "render/GdiOwners.h"

namespace tintrail::qt {

namespace {

QRect ToQRect(const RECT& rc) {
  // A RECT excludes its right and bottom edges, while QRect::right() is the last column inside:
  // left 10 and right 14 give width 4 and right() 13. Hence the <= in the loops over content.
  return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

QImage Greyed(const QImage& image, const QWidget& widget) {
  QStyleOption option;
  option.initFrom(&widget);
  return widget.style()
      ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(image), &option)
      .toImage();
}

// The part shown of the pick as an icon: its pixels where the pick's image, stretched over the
// pick as the control stretches it, is not the mask colour; transparent elsewhere.
QImage PickIcon(const QImage& surface, const QRect& shown, const PaintedControl& painted) {
  QImage icon = surface.copy(shown).convertToFormat(QImage::Format_ARGB32);
  const RECT& pick = painted.state.m_rcPick;
  // The painted surface shows the background where the pick is transparent, so the mask cannot be
  // found there. The pick's image is drawn again alone, at the size of the shown part.
  const render::BitmapSurface stretched =
      render::BitmapSurface::Compatible(painted.reference, shown.width(), shown.height());
  // Relative to the shown part, so a clipped pick starts at a negative place: pick.left -3 with
  // shown.left 0 gives -3, and three columns fall outside.
  const RECT dest{pick.left - shown.left(), pick.top - shown.top(), pick.right - shown.left(),
                  pick.bottom - shown.top()};
  const render::Image image{painted.state.pickImage, painted.pickImageSize};
  render::DrawPicture(stretched.dc(), image, dest,
                      RECT{0, 0, painted.pickImageSize.cx, painted.pickImageSize.cy});
  gdi::BitmapPixels bits;
  // Without these pixels the cut-out stays opaque, background included.
  if (!gdi::ReadBitmapPixels(gdi::CurrentBitmap(stretched.dc()), bits)) return icon;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      if (bits.pixels[static_cast<size_t>(y) * static_cast<size_t>(bits.width) +
                      static_cast<size_t>(x)] == painted.state.pickMask)
        icon.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return icon;
}

}  // namespace

void GreyPickAndTicks(QImage& surface, const PaintedControl& painted, const QWidget& widget) {
  const TintrailState& state = painted.state;
  const QRgb tick = ToQColor(painted.tickColor).rgb();
  // One pixel put through the style gives the grey for all ticks.
  QImage one(1, 1, QImage::Format_RGB32);
  one.fill(tick);
  const QRgb greyTick = Greyed(one, widget).pixel(0, 0);
  const QRect pick = ToQRect(state.m_rcPick).intersected(surface.rect());
  const QRect line = ToQRect(state.m_rcCenterLine);
  const QRect content = ToQRect(state.contentRect).intersected(surface.rect());
  for (int y = content.top(); y <= content.bottom(); ++y) {
    for (int x = content.left(); x <= content.right(); ++x) {
      const QPoint p(x, y);
      if (!line.contains(p) && !pick.contains(p) && surface.pixel(p) == tick)
        surface.setPixel(p, greyTick);
    }
  }
  // Also the case of a pick wholly outside the surface.
  if (pick.isEmpty()) return;
  QPainter painter(&surface);
  painter.drawImage(pick.topLeft(), Greyed(PickIcon(surface, pick, painted), widget));
}

}  // namespace tintrail::qt
