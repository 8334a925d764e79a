// The pick: the choice of the built-in image, its recolouring, and the masked drawing.
#include "control/Tintrail.h"
#include "control/mduComProperty.h"
#include "geometry/mduComRect.h"
#include "render/GdiOwners.h"
#include "render/MaskedTransfer.h"
#include "render/mduComFunction.h"

namespace tintrail {

using namespace mduComRect;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);  // transparent pixels of every built-in image
constexpr COLORREF kRed = RGB(255, 0, 0);   // the transparent colour when the face is blue
constexpr OLE_COLOR kSystemButtonFace = 0x8000000F;

// [vertical][TickStyle][pdRightBottom]: the pick points toward the ticks.
constexpr const char* kPickNames[2][4][2] = {
    {{"IDB_TOP", "IDB_BOTTOM"},
     {"IDB_TOP", "IDB_TOP"},
     {"IDB_BOTTOM", "IDB_BOTTOM"},
     {"IDB_VBOTH1", "IDB_VBOTH2"}},
    {{"IDB_LEFT", "IDB_RIGHT"},
     {"IDB_LEFT", "IDB_LEFT"},
     {"IDB_RIGHT", "IDB_RIGHT"},
     {"IDB_HBOTH1", "IDB_HBOTH2"}},
};

}  // namespace

std::string Tintrail::GetDefaultPickResourceName() const {
  if (TickStyle < tsNone || TickStyle > tsBoth) return "";
  return kPickNames[Orientation != otHorizontal][TickStyle][PickDefaultStyle != pdLeftTop];
}

void Tintrail::DrawPick(HDC dc) {
  // 1. A pick without area draws nothing.
  const LONG w = RectWidth(m_rcPick);
  const LONG h = RectHeight(m_rcPick);
  if (w <= 0 || h <= 0) return;
  COLORREF mask = PickPictureMaskColor;
  // 2. The pick buffer starts as the pixels the pick will cover.
  const render::BitmapSurface buffer = render::BitmapSurface::Compatible(dc, w, h);
  BitBlt(buffer.dc(), 0, 0, w, h, dc, m_rcPick.left, m_rcPick.top, SRCCOPY);
  // 3.
  const RECT rcDest = RectMake(0, 0, w, h);
  // 4. The image.
  PictureRef image = PickPicture;
  if (!m_bPickPicture) {
    mask = PickDefaultColor == kBlue ? kRed : kBlue;
    if (!m_host.UserMode() || m_bReloadPick) {
      // The same load as at initialisation, with its image for a TickStyle outside 0..3.
      LoadDefaultPick();
      // Red keeps the transparent area apart from a blue face.
      if (mask == kRed) ReplacePickColor(dc, kRed, kBlue);
      ReplacePickColor(dc, PickDefaultColor, mduComProperty::TranslateColor(kSystemButtonFace));
      m_bReloadPick = VARIANT_FALSE;
    }
    image = m_picDefaultPick;
  }
  // 5-6. Stretched to the pick's size: this is where PickZoom takes effect.
  const SIZE size = GetPictureSize(image);
  DrawPicture(buffer.dc(), image, rcDest, RectMake(0, 0, size.cx, size.cy));
  // 7. Pixels of exactly the mask colour leave dc as it is.
  render::MaskedTransfer(dc, m_rcPick.left, m_rcPick.top, buffer.dc(), w, h, mask);
  // 8. The owners release the pick buffer; MaskedTransfer released M, N and C.
}

void Tintrail::ReplacePickColor(HDC dc, COLORREF newColor, COLORREF oldColor) {
  // 1.
  const SIZE size = GetPictureSize(m_picDefaultPick);
  const RECT rc = RectMake(0, 0, size.cx, size.cy);
  if (RectIsEmpty(rc)) return;
  // 2. A: the new colour everywhere.
  render::BitmapSurface a = render::BitmapSurface::Compatible(dc, size.cx, size.cy);
  mduComFunction::FillRectColor(a.dc(), rc, newColor);
  {
    // 3. B: the image, 1:1.
    const render::BitmapSurface b = render::BitmapSurface::Compatible(a.dc(), size.cx, size.cy);
    BitBlt(b.dc(), 0, 0, size.cx, size.cy, a.dc(), 0, 0, SRCCOPY);
    DrawPicture(b.dc(), m_picDefaultPick, rc, rc);
    // 4-11. A keeps the new colour where B has the old one and takes B elsewhere.
    render::MaskedTransfer(a.dc(), 0, 0, b.dc(), size.cx, size.cy, oldColor);
  }  // 12. B (and M, N, C within MaskedTransfer) released.
  // 13. A's bitmap is unselected first: a bitmap can be selected into one surface only.
  CopyPictureToBitmap(m_picDefaultPick, a.Unselect());
  // 14. The owner deletes A's bitmap and A.
}

void Tintrail::CopyPictureToBitmap(const PictureRef& picture, HBITMAP bitmap) {
  if (picture == nullptr || picture->Type() != PICTYPE_BITMAP || bitmap == nullptr) return;
  const SIZE size = GetPictureSize(picture);
  // 1. Two surfaces compatible with the screen.
  const render::MemoryDC target(nullptr);
  const render::Selection targetSelected(target.get(), picture->Handle());
  const render::MemoryDC source(nullptr);
  const render::Selection sourceSelected(source.get(), bitmap);
  // 2.
  BitBlt(target.get(), 0, 0, size.cx, size.cy, source.get(), 0, 0, SRCCOPY);
  // 3. The owners select back and delete both surfaces.
}

}  // namespace tintrail
