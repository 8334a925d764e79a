// A 32-bit surface whose pixels a test or a benchmark reads back, and the pixels it reads.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace tintrail::ocxtest {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows from the top
};

// A 32-bit top-down DIB section selected into a memory DC; its pixels read as 0x00RRGGBB.
class Canvas {
 public:
  Canvas(int width, int height) : m_width(width), m_height(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    m_dc = CreateCompatibleDC(nullptr);
    m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    m_old = SelectObject(m_dc, m_bitmap);
    PatBlt(m_dc, 0, 0, width, height, BLACKNESS);
  }
  ~Canvas() {
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC dc() const { return m_dc; }
  Image Pixels() const {
    GdiFlush();
    Image image{m_width, m_height, {}};
    const auto* bits = static_cast<const uint32_t*>(m_bits);
    image.pixels.assign(bits, bits + static_cast<size_t>(m_width) * m_height);
    for (uint32_t& p : image.pixels) p &= 0xFFFFFF;
    return image;
  }

 private:
  int m_width;
  int m_height;
  HDC m_dc = nullptr;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_old = nullptr;
  void* m_bits = nullptr;
};

}  // namespace tintrail::ocxtest
