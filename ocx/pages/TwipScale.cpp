#include "ocx/pages/TwipScale.h"

namespace tintrail::ocx {

TwipScale TwipScale::Of(HWND window) {
  HDC dc = GetDC(window);
  const TwipScale scale(GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
  ReleaseDC(window, dc);
  return scale;
}

int TwipScale::X(int twips) const { return pages::TwipsToPixels(twips, m_ppiX); }
int TwipScale::Y(int twips) const { return pages::TwipsToPixels(twips, m_ppiY); }

RECT TwipScale::Rect(const pages::TwipRect& rect) const {
  const int left = X(rect.left);
  const int top = Y(rect.top);
  return {left, top, left + X(rect.width), top + Y(rect.height)};
}

SIZE TwipScale::Size(const pages::PageLayout& page) const {
  return {X(page.width), Y(page.height)};
}

}  // namespace tintrail::ocx
