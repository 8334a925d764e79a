// Twips to pixels at a device's resolution: pixels = twips × pixels per inch / 1440, so 15
// twips a pixel at 96 pixels per inch.
#pragma once

#include <windows.h>

#include "pages/PageLayout.h"

namespace tintrail::ocx {

class TwipScale {
 public:
  // The resolution of the window's device, or of the screen for no window.
  static TwipScale Of(HWND window);

  int X(int twips) const;
  int Y(int twips) const;
  RECT Rect(const pages::TwipRect& rect) const;  // in pixels from the same origin
  SIZE Size(const pages::PageLayout& page) const;

 private:
  TwipScale(int ppiX, int ppiY) : m_ppiX(ppiX), m_ppiY(ppiY) {}
  int m_ppiX;
  int m_ppiY;
};

}  // namespace tintrail::ocx
