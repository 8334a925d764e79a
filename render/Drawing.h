// The drawing of a resolved paint state: every rectangle, colour, tick position and image is
// given as a plain value, so these functions know nothing of the control that gathers them.
#pragma once

#include <span>
#include <string>

#include "geometry/Axis.h"
#include "platform/picture.h"
#include "platform/win32api.h"
#include "render/GdiOwners.h"

namespace tintrail::render {

// A picture with its size in pixels at the host's resolution; (0, 0) when it is not valid.
struct Image {
  PictureRef picture;
  SIZE size{};
};

// Draws rcSrc of a bitmap or icon image stretched to rcDest, whole pixels repeated or
// dropped; other types draw nothing.
void DrawPicture(HDC dc, const Image& image, const RECT& rcDest, const RECT& rcSrc);

struct Background {
  Image picture;  // covers everything when valid
  COLORREF color = 0;
  COLORREF hatchColor = 0;
  LONG hatchMode = 0;  // enmBackgroundHatchMode
};
void DrawBackground(HDC dc, const RECT& rcClient, const Background& background);

// The focus rectangle just inside a frame of the given style, or along the outermost pixels
// without one.
void DrawFocusInside(HDC dc, const RECT& rcClient, LONG frameStyle);

struct CenterLine {
  RECT line{};
  geometry::Axis axis = geometry::Axis::X;
  Image picture;
  LONG pictureStyle = 0;  // enmCenterLinePictureStyle
  COLORREF backColor = 0;
  LONG frameStyle = 0;  // enmFrameStyle
  COLORREF frameColor = 0;
};
void DrawCenterLine(HDC dc, const CenterLine& centerLine);

struct Ticks {
  LONG style = 0;  // enmTickStyle
  COLORREF color = 0;
  geometry::Axis axis = geometry::Axis::X;
  RECT centerLine{};
  LONG lineThickness = 0;
  LONG pickThickness = 0;  // the pick's extent across the axis
  std::span<const LONG> positions;
  LONG count = 0;  // the first count positions are drawn
};
void DrawTicks(HDC dc, const Ticks& ticks);

// The pick's drawing in two halves, so that the built-in image can be reloaded between them:
// the constructor fills the pick buffer with the pixels of dc the pick will cover; Draw
// stretches the image to the pick's size and transfers it to dc with every pixel of the mask
// colour left transparent. A pick without area makes no buffer and draws nothing.
// The buffer holds only the part of the pick inside rcVisible (dc's extent): a pick zoomed far
// beyond the client costs what the client shows, with the same pixels there.
class PickDrawing {
 public:
  PickDrawing(HDC dc, const RECT& rcPick, const RECT& rcVisible);
  PickDrawing(const PickDrawing&) = delete;
  PickDrawing& operator=(const PickDrawing&) = delete;

  bool HasArea() const { return m_w > 0 && m_h > 0; }
  void Draw(const Image& image, COLORREF mask) const;

 private:
  HDC m_dc;
  RECT m_rcPick;
  RECT m_rcShown;  // the part of the pick the buffer holds
  LONG m_w;
  LONG m_h;
  BitmapSurface m_buffer;
};

// Rewrites the pixels of oldColor in the bitmap image to newColor; dc is the reference of the
// work surfaces.
void ReplacePickColor(HDC dc, const Image& image, COLORREF newColor, COLORREF oldColor);

// Copies bitmap over the pixels of a bitmap picture of the given size.
void CopyPictureToBitmap(const Image& image, HBITMAP bitmap);

// The resource name of the built-in pick; empty for a tick style outside the enumeration.
std::string DefaultPickResourceName(LONG orientation, LONG tickStyle, LONG pickDefaultStyle);

}  // namespace tintrail::render
