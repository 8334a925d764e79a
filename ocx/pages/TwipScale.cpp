#include "ocx/pages/TwipScale.h"

#include "platform/rounding.h"

namespace tintrail::ocx {

namespace {

int ToPixels(int twips, int ppi) {
  return RoundL(static_cast<double>(twips) * ppi / pages::kTwipsPerInch);
}

}  // namespace

TwipScale TwipScale::Of(HWND window) {
  HDC dc = GetDC(window);
  const TwipScale scale(GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY));
  ReleaseDC(window, dc);
  return scale;
}

int TwipScale::X(int twips) const { return ToPixels(twips, m_ppiX); }
int TwipScale::Y(int twips) const { return ToPixels(twips, m_ppiY); }

RECT TwipScale::Rect(const pages::TwipRect& rect) const {
  const int left = X(rect.left);
  const int top = Y(rect.top);
  return {left, top, left + X(rect.width), top + Y(rect.height)};
}

SIZE TwipScale::Size(const pages::PageLayout& page) const {
  return {X(page.width), Y(page.height)};
}

}  // namespace tintrail::ocx
