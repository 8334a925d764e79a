// A small colour canvas for exact pixel tests of the raster: every pixel starts as a sentinel
// colour, and the whole canvas, border included, reads back as a picture of one character per
// pixel, so a failure prints what was drawn and any write outside the target shows.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/raster/gdi_host.h"

namespace tintrail::gdi::testing {

constexpr COLORREF kSentinel = RGB(0x11, 0x22, 0x33);

class Canvas {
 public:
  Canvas(int width, int height, bool mono = false)
      : m_width(width),
        m_height(height),
        m_dc(CreateCompatibleDC(nullptr)),
        m_bitmap(mono ? CreateBitmap(width, height, 1, 1, nullptr)
                      : CreateCompatibleBitmap(ScreenDC(), width, height)),
        m_old(SelectObject(m_dc, m_bitmap)) {
    if (!mono) Fill(RECT{0, 0, width, height}, kSentinel);
  }
  ~Canvas() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return m_dc; }
  HBITMAP bitmap() const { return m_bitmap; }

  void Fill(const RECT& rc, COLORREF colour) const {
    const LOGBRUSH lb{BS_SOLID, colour, 0};
    HBRUSH brush = CreateBrushIndirect(&lb);
    FillRect(m_dc, &rc, brush);
    DeleteObject(brush);
  }

  // Rows joined by '\n'; a colour missing from the legend reads as '?'.
  std::string Picture(const std::map<COLORREF, char>& legend) const {
    std::string out;
    for (int y = 0; y < m_height; ++y) {
      if (y) out += '\n';
      for (int x = 0; x < m_width; ++x) {
        const auto it = legend.find(GetPixel(m_dc, x, y));
        out += it == legend.end() ? '?' : it->second;
      }
    }
    return out;
  }

 private:
  int m_width;
  int m_height;
  HDC m_dc;
  HBITMAP m_bitmap;
  HGDIOBJ m_old;
};

// Joins picture rows written one string per line in a test table.
inline std::string Rows(const std::vector<const char*>& rows) {
  std::string out;
  for (const char* row : rows) {
    if (!out.empty()) out += '\n';
    out += row;
  }
  return out;
}

}  // namespace tintrail::gdi::testing
