// The paint sequence, the background and the picture drawing shared by every layer.
#include "control/Tintrail.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"
#include "render/GdiOwners.h"
#include "render/mduComFunction.h"

namespace tintrail {

using namespace mduComRect;
using mduComFunction::FillRectColor;

namespace {

// Step 6: the focus rectangle runs just inside the frame, or along the outermost pixels
// without one; an inset that leaves nothing draws nothing.
void DrawFocusInside(HDC dc, const RECT& rcClient, LONG frameStyle) {
  RECT rc = rcClient;
  if (frameStyle != esNone) {
    const LONG inset = frameStyle == esBorder ? -1 : -2;
    RectInflate(rc, inset, inset, inset, inset);
  }
  if (!RectIsEmpty(rc)) DrawFocusRect(dc, &rc);
}

bool IsDrawableType(const PictureRef& picture) {
  return picture != nullptr &&
         (picture->Type() == PICTYPE_BITMAP || picture->Type() == PICTYPE_ICON);
}

}  // namespace

void Tintrail::Paint() {
  const HDC window = m_host.WindowDC();
  // 1.
  const RECT rcClient =
      RectMake(0, 0, RoundL(m_host.ClientWidth()), RoundL(m_host.ClientHeight()));
  // 2-3. The off-screen surface and its colour bitmap, both compatible with the window's.
  render::BitmapSurface buffer =
      render::BitmapSurface::Compatible(window, rcClient.right, rcClient.bottom);
  // 4. The lazy layout, in the order each step's inputs require.
  if (!m_bLayoutValid) {
    CalcPickRect();
    CalcLayout();
    CalcTicks();
    PlacePick(Value);
    m_bLayoutValid = VARIANT_TRUE;
  }
  // 5-10. An empty client gets a 1 x 1 monochrome bitmap, and one too large for memory none;
  // nothing could be shown in either, and drawing into them would recolour the built-in pick
  // in black and white and keep it so. So they are left undrawn, and the next paint of a real
  // size draws everything, the pick's reload included.
  if (!RectIsEmpty(rcClient) && buffer.bitmap() != nullptr) {
    const HDC dc = buffer.dc();
    DrawBackground(dc, rcClient);
    if (m_host.UserMode() && FocusRect && m_bHasFocus) DrawFocusInside(dc, rcClient, FrameStyle);
    mduComFunction::DrawFrameStyle(dc, rcClient, FrameStyle, FrameColor);
    DrawCenterLine(dc);
    DrawTicks(dc);
    const render::BkModeSetting transparent(dc, TRANSPARENT);
    DrawPick(dc);
  }
  // 11. One transfer to the window.
  BitBlt(window, 0, 0, rcClient.right, rcClient.bottom, buffer.dc(), 0, 0, SRCCOPY);
  // 12. The owners select the previous bitmap back, then delete the bitmap and the surface.
}

void Tintrail::DrawBackground(HDC dc, const RECT& rcClient) {
  // 1. A valid picture covers everything; colours and hatch have no effect then.
  if (IsPictureValid(BackgroundPicture)) {
    // The off-screen bitmap is never cleared; under a picture that cannot be drawn (neither
    // bitmap nor icon) it shows the background colour rather than undefined content.
    if (!IsDrawableType(BackgroundPicture)) FillRectColor(dc, rcClient, BackgroundColor);
    const SIZE size = GetPictureSize(BackgroundPicture);
    DrawPicture(dc, BackgroundPicture, rcClient, RectMake(0, 0, size.cx, size.cy));
    return;
  }
  // 2.
  if (BackgroundHatchMode == hmNone) {
    FillRectColor(dc, rcClient, BackgroundColor);
    return;
  }
  // 3. The gaps of the hatch take the background colour: the surface is still opaque here.
  const render::GdiObject<HBRUSH> brush(mduComFunction::MakeBrush(
      BackgroundHatchColor, BS_HATCHED, static_cast<ULONG_PTR>(BackgroundHatchMode)));
  const render::BkColorSetting gaps(dc, BackgroundColor);
  FillRect(dc, &rcClient, brush.get());
}

void Tintrail::DrawPicture(HDC dc, const PictureRef& picture, const RECT& rcDest,
                           const RECT& rcSrc) {
  // 2. Other types (none, metafiles) draw nothing; making and deleting the source surface
  // first would change nothing, so it is not made.
  if (!IsDrawableType(picture)) return;
  const bool icon = picture->Type() == PICTYPE_ICON;
  // The icon's canvas is declared first so that it is deleted after the source surface (7).
  render::GdiObject<HBITMAP> iconCanvas;
  // 1.
  const render::MemoryDC source(dc);
  HGDIOBJ pixels = picture->Handle();
  if (icon) {
    const SIZE size = GetPictureSize(picture);
    iconCanvas.reset(CreateCompatibleBitmap(dc, size.cx, size.cy));
    pixels = iconCanvas.get();
  }
  const render::Selection selected(source.get(), pixels);
  if (icon) DrawIcon(source.get(), 0, 0, static_cast<HICON>(picture->Handle()));
  // 3-5. Whole pixels repeated or dropped, never blended, so exact colours survive a zoom.
  const render::StretchModeSetting whole(dc, COLORONCOLOR);
  StretchBlt(dc, rcDest.left, rcDest.top, RectWidth(rcDest), RectHeight(rcDest), source.get(),
             rcSrc.left, rcSrc.top, RectWidth(rcSrc), RectHeight(rcSrc), SRCCOPY);
  // 6-7. The owners select back, delete the source surface, then the icon's canvas.
}

}  // namespace tintrail
