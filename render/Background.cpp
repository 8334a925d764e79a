// The background, the focus rectangle and the picture drawing that every layer of the paint
// shares.
#include "geometry/PictureSize.h"
#include "geometry/mduComRect.h"
#include "model/Enums.h"
#include "render/Drawing.h"
#include "render/GdiOwners.h"
#include "render/mduComFunction.h"

namespace tintrail::render {

using namespace mduComRect;
using mduComFunction::FillRectColor;

namespace {

bool IsDrawableType(const PictureRef& picture) {
  return picture != nullptr &&
         (picture->Type() == PICTYPE_BITMAP || picture->Type() == PICTYPE_ICON);
}

}  // namespace

// An inset that leaves nothing draws nothing.
void DrawFocusInside(HDC dc, const RECT& rcClient, LONG frameStyle) {
  RECT rc = rcClient;
  if (frameStyle != esNone) {
    const LONG inset = frameStyle == esBorder ? -1 : -2;
    RectInflate(rc, inset, inset, inset, inset);
  }
  if (!RectIsEmpty(rc)) DrawFocusRect(dc, &rc);
}

void DrawBackground(HDC dc, const RECT& rcClient, const Background& background) {
  // A valid picture covers everything; colours and hatch have no effect then.
  const PictureRef& picture = background.picture.picture;
  if (geometry::IsPictureValid(picture)) {
    // The off-screen bitmap is never cleared; under a picture that cannot be drawn (neither
    // bitmap nor icon) it shows the background colour rather than undefined content.
    if (!IsDrawableType(picture)) FillRectColor(dc, rcClient, background.color);
    const SIZE size = background.picture.size;
    DrawPicture(dc, background.picture, rcClient, RectMake(0, 0, size.cx, size.cy));
    return;
  }
  if (background.hatchMode == hmNone) {
    FillRectColor(dc, rcClient, background.color);
    return;
  }
  // The gaps of the hatch take the background colour: the surface is still opaque here.
  const GdiObject<HBRUSH> brush(mduComFunction::MakeBrush(
      background.hatchColor, BS_HATCHED, static_cast<ULONG_PTR>(background.hatchMode)));
  const BkColorSetting gaps(dc, background.color);
  FillRect(dc, &rcClient, brush.get());
}

void DrawPicture(HDC dc, const Image& image, const RECT& rcDest, const RECT& rcSrc) {
  // Other types (none, metafiles) draw nothing; making and deleting the source surface first
  // would change nothing, so it is not made.
  const PictureRef& picture = image.picture;
  if (!IsDrawableType(picture)) return;
  const bool icon = picture->Type() == PICTYPE_ICON;
  // The icon's canvas is declared first so that it is deleted after the source surface.
  GdiObject<HBITMAP> iconCanvas;
  const MemoryDC source(dc);
  HGDIOBJ pixels = picture->Handle();
  if (icon) {
    iconCanvas.reset(CreateCompatibleBitmap(dc, image.size.cx, image.size.cy));
    pixels = iconCanvas.get();
  }
  const Selection selected(source.get(), pixels);
  if (icon) DrawIcon(source.get(), 0, 0, static_cast<HICON>(picture->Handle()));
  // Whole pixels repeated or dropped, never blended, so exact colours survive a zoom.
  const StretchModeSetting whole(dc, COLORONCOLOR);
  StretchBlt(dc, rcDest.left, rcDest.top, RectWidth(rcDest), RectHeight(rcDest), source.get(),
             rcSrc.left, rcSrc.top, RectWidth(rcSrc), RectHeight(rcSrc), SRCCOPY);
  // The owners select back, delete the source surface, then the icon's canvas.
}

}  // namespace tintrail::render
