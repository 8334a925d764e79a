// The pick: the choice of the built-in image, its recolouring, and the masked drawing.
#include <algorithm>

#include "geometry/mduComRect.h"
#include "model/Enums.h"
#include "render/Drawing.h"
#include "render/GdiOwners.h"
#include "render/MaskedTransfer.h"
#include "render/mduComFunction.h"

namespace tintrail::render {

using namespace mduComRect;

namespace {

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

std::string DefaultPickResourceName(LONG orientation, LONG tickStyle, LONG pickDefaultStyle) {
  if (tickStyle < tsNone || tickStyle > tsBoth) return "";
  return kPickNames[orientation != otHorizontal][tickStyle][pickDefaultStyle != pdLeftTop];
}

namespace {

// The pick's part inside rcVisible; no area when they do not meet.
RECT Shown(const RECT& rcPick, const RECT& rcVisible) {
  return RectMake(std::max(rcPick.left, rcVisible.left), std::max(rcPick.top, rcVisible.top),
                  std::min(rcPick.right, rcVisible.right),
                  std::min(rcPick.bottom, rcVisible.bottom));
}

}  // namespace

// The pick buffer starts as the pixels the pick will cover.
PickDrawing::PickDrawing(HDC dc, const RECT& rcPick, const RECT& rcVisible)
    : m_dc(dc),
      m_rcPick(rcPick),
      m_rcShown(Shown(rcPick, rcVisible)),
      m_w(RectWidth(m_rcShown)),
      m_h(RectHeight(m_rcShown)),
      m_buffer(HasArea() ? BitmapSurface::Compatible(dc, m_w, m_h) : BitmapSurface::None()) {
  if (HasArea()) BitBlt(m_buffer.dc(), 0, 0, m_w, m_h, dc, m_rcShown.left, m_rcShown.top, SRCCOPY);
}

void PickDrawing::Draw(const Image& image, COLORREF mask) const {
  if (!HasArea()) return;
  // Stretched to the pick's whole size, placed so that the buffer shows its visible part: this
  // is where PickZoom takes effect.
  const RECT rcDest = RectMake(m_rcPick.left - m_rcShown.left, m_rcPick.top - m_rcShown.top,
                               m_rcPick.right - m_rcShown.left, m_rcPick.bottom - m_rcShown.top);
  DrawPicture(m_buffer.dc(), image, rcDest, RectMake(0, 0, image.size.cx, image.size.cy));
  // Pixels of exactly the mask colour leave dc as it is.
  MaskedTransfer(m_dc, m_rcShown.left, m_rcShown.top, m_buffer.dc(), m_w, m_h, mask);
  // The owner releases the pick buffer; MaskedTransfer released M, N and C.
}

void ReplacePickColor(HDC dc, const Image& image, COLORREF newColor, COLORREF oldColor) {
  const SIZE size = image.size;
  const RECT rc = RectMake(0, 0, size.cx, size.cy);
  if (RectIsEmpty(rc)) return;
  // A: the new colour everywhere.
  BitmapSurface a = BitmapSurface::Compatible(dc, size.cx, size.cy);
  mduComFunction::FillRectColor(a.dc(), rc, newColor);
  {
    // B: the image, 1:1.
    const BitmapSurface b = BitmapSurface::Compatible(a.dc(), size.cx, size.cy);
    BitBlt(b.dc(), 0, 0, size.cx, size.cy, a.dc(), 0, 0, SRCCOPY);
    DrawPicture(b.dc(), image, rc, rc);
    // A keeps the new colour where B has the old one and takes B elsewhere.
    MaskedTransfer(a.dc(), 0, 0, b.dc(), size.cx, size.cy, oldColor);
  }  // B (and M, N, C within MaskedTransfer) released.
  // A's bitmap is unselected first: a bitmap can be selected into one surface only.
  CopyPictureToBitmap(image, a.Unselect());
  // The owner deletes A's bitmap and A.
}

void CopyPictureToBitmap(const Image& image, HBITMAP bitmap) {
  const PictureRef& picture = image.picture;
  if (picture == nullptr || picture->Type() != PICTYPE_BITMAP || bitmap == nullptr) return;
  // Two surfaces compatible with the screen.
  const MemoryDC target(nullptr);
  const Selection targetSelected(target.get(), picture->Handle());
  const MemoryDC source(nullptr);
  const Selection sourceSelected(source.get(), bitmap);
  BitBlt(target.get(), 0, 0, image.size.cx, image.size.cy, source.get(), 0, 0, SRCCOPY);
  // The owners select back and delete both surfaces.
}

}  // namespace tintrail::render
