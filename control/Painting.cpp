// The paint sequence and its drawing procedures. Each gathers the resolved state its layer
// needs and hands it to render/.
#include "control/Tintrail.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"
#include "render/Drawing.h"
#include "render/GdiOwners.h"
#include "render/mduComFunction.h"

namespace tintrail {

using namespace mduComRect;

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);  // transparent pixels of every built-in image
constexpr COLORREF kRed = RGB(255, 0, 0);   // the transparent colour when the face is blue
constexpr OLE_COLOR kSystemButtonFace = 0x8000000F;

}  // namespace

void Tintrail::Paint() {
  const HDC window = m_host.WindowDC();
  const RECT rcClient =
      RectMake(0, 0, RoundL(m_host.ClientWidth()), RoundL(m_host.ClientHeight()));
  // The off-screen surface and its colour bitmap, both compatible with the window's.
  render::BitmapSurface buffer =
      render::BitmapSurface::Compatible(window, rcClient.right, rcClient.bottom);
  // The lazy layout, in the order each step's inputs require.
  if (!m_bLayoutValid) {
    CalcPickRect();
    CalcLayout();
    CalcTicks();
    PlacePick(Value);
    m_bLayoutValid = VARIANT_TRUE;
  }
  // An empty client gets a 1 x 1 monochrome bitmap, and one too large for memory none; nothing
  // could be shown in either, and drawing into them would recolour the built-in pick in black
  // and white and keep it so. So they are left undrawn, and the next paint of a real size
  // draws everything, the pick's reload included.
  if (!RectIsEmpty(rcClient) && buffer.bitmap() != nullptr) {
    const HDC dc = buffer.dc();
    DrawBackground(dc, rcClient);
    if (m_host.UserMode() && FocusRect && m_bHasFocus) {
      render::DrawFocusInside(dc, rcClient, FrameStyle);
    }
    mduComFunction::DrawFrameStyle(dc, rcClient, FrameStyle, FrameColor);
    DrawCenterLine(dc);
    DrawTicks(dc);
    const render::BkModeSetting transparent(dc, TRANSPARENT);
    DrawPick(dc, rcClient);
  }
  // One transfer to the window.
  BitBlt(window, 0, 0, rcClient.right, rcClient.bottom, buffer.dc(), 0, 0, SRCCOPY);
  // The owners select the previous bitmap back, then delete the bitmap and the surface.
}

void Tintrail::DrawBackground(HDC dc, const RECT& rcClient) {
  render::Background background;
  background.picture = {BackgroundPicture, GetPictureSize(BackgroundPicture)};
  background.color = BackgroundColor;
  background.hatchColor = BackgroundHatchColor;
  background.hatchMode = BackgroundHatchMode;
  render::DrawBackground(dc, rcClient, background);
}

void Tintrail::DrawCenterLine(HDC dc) {
  render::CenterLine line;
  line.line = m_rcCenterLine;
  line.axis = geometry::AxisOf(Orientation);
  line.picture = {CenterLinePicture, GetPictureSize(CenterLinePicture)};
  line.pictureStyle = CenterLinePictureStyle;
  line.backColor = CenterLineBackColor;
  line.frameStyle = CenterLineFrameStyle;
  line.frameColor = CenterLineFrameColor;
  render::DrawCenterLine(dc, line);
}

void Tintrail::DrawTicks(HDC dc) {
  render::Ticks ticks;
  ticks.style = TickStyle;
  ticks.color = TickColor;
  ticks.axis = geometry::AxisOf(Orientation);
  ticks.centerLine = m_rcCenterLine;
  ticks.lineThickness = m_nCenterLineThickness;
  ticks.pickThickness = geometry::Extent(m_rcPick, geometry::Across(ticks.axis));
  ticks.positions = m_aTicks;
  ticks.count = m_nTickCount;
  render::DrawTicks(dc, ticks);
}

std::string Tintrail::GetDefaultPickResourceName() const {
  return render::DefaultPickResourceName(Orientation, TickStyle, PickDefaultStyle);
}

// The application's picture with its mask colour, or the built-in image, whose transparent
// pixels are red where its face is blue and blue otherwise.
Tintrail::ShownPick Tintrail::PickShown() const {
  if (m_bPickPicture) return {PickPicture, PickPictureMaskColor};
  return {m_picDefaultPick, PickDefaultColor == kBlue ? kRed : kBlue};
}

void Tintrail::DrawPick(HDC dc, const RECT& rcClient) {
  // The pick buffer starts as the pixels the pick will cover inside the client; a pick without
  // area has none.
  const render::PickDrawing pick(dc, m_rcPick, rcClient);
  // The image. The built-in one is reloaded whatever the pick's size: a pick of no area (after
  // a bag read that stopped before the image was loaded, say) gets its size from this image at
  // the next layout.
  if (!m_bPickPicture && (!m_host.UserMode() || m_bReloadPick)) {
    // The same load as at initialisation, with its image for a TickStyle outside 0..3.
    LoadDefaultPick();
    // Red keeps the transparent area apart from a blue face.
    if (PickShown().mask == kRed) ReplacePickColor(dc, kRed, kBlue);
    ReplacePickColor(dc, PickDefaultColor, TranslateColor(kSystemButtonFace));
    m_bReloadPick = VARIANT_FALSE;
  }
  // A pick without area transfers nothing.
  const ShownPick shown = PickShown();
  pick.Draw({shown.image, GetPictureSize(shown.image)}, shown.mask);
}

void Tintrail::ReplacePickColor(HDC dc, COLORREF newColor, COLORREF oldColor) {
  render::ReplacePickColor(dc, {m_picDefaultPick, GetPictureSize(m_picDefaultPick)}, newColor,
                           oldColor);
}

}  // namespace tintrail
