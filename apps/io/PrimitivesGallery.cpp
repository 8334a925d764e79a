// The primitives sheet: one 48 x 48 cell per drawing, in a grid, drawn with the raster itself.
#include "apps/io/PrimitivesGallery.h"

#include <filesystem>
#include <functional>
#include <vector>

#include "apps/io/Png.h"
#include "platform/raster/gdi_host.h"
#include "render/GdiOwners.h"
#include "render/mduComFunction.h"

namespace tintrail::io {
namespace {

// The pitch of the grid, not the drawing area: each drawing gets a 46 x 46 rectangle, one pixel in
// from every side.
constexpr int kCell = 48;
constexpr int kColumns = 8;
constexpr int kZoom = 4;
constexpr COLORREF kCellPaper = RGB(236, 233, 216);
constexpr COLORREF kInk = RGB(32, 64, 192);

// A sheet to draw on: a memory surface holding a colour bitmap of its own.
render::BitmapSurface Sheet(int width, int height) {
  return render::BitmapSurface::Compatible(gdi::ScreenDC(), width, height);
}

// One bit per pixel: a colour blit into it gives white where the source has its background colour
// and black elsewhere, which the masked transfer below uses.
render::BitmapSurface MonoSheet(int width, int height) {
  return render::BitmapSurface::Monochrome(gdi::ScreenDC(), width, height);
}

using mduComFunction::FillRectColor;
using Brush = render::GdiObject<HBRUSH>;

RECT Inset(const RECT& cell, int by) {
  return RECT{cell.left + by, cell.top + by, cell.right - by, cell.bottom - by};
}

using Drawing = std::function<void(HDC, const RECT&)>;

// Gives 12 drawings: two background modes by six hatch styles, which the inner loop walks as
// consecutive constants. The lambdas capture by value because they run after these loops have
// ended.
void AddHatches(std::vector<Drawing>& out) {
  for (int mode : {OPAQUE, TRANSPARENT}) {
    for (int hatch = HS_HORIZONTAL; hatch <= HS_DIAGCROSS; ++hatch) {
      out.push_back([mode, hatch](HDC dc, const RECT& cell) {
        // The strip lies under the left half only, so a transparent hatch shows two different
        // grounds through its gaps, while an opaque one covers both with the white background
        // colour.
        FillRectColor(dc, RECT{cell.left, cell.top, cell.left + kCell / 2, cell.bottom},
                      RGB(250, 200, 80));
        const Brush brush(
            mduComFunction::MakeBrush(kInk, BS_HATCHED, static_cast<ULONG_PTR>(hatch)));
        const int oldMode = SetBkMode(dc, mode);
        const COLORREF oldBk = SetBkColor(dc, RGB(255, 255, 255));
        const RECT rc = Inset(cell, 4);
        FillRect(dc, &rc, brush.get());
        // All drawings share the sheet's device context, so colour and mode go back to what they
        // were; otherwise a cell would depend on the ones before it.
        SetBkColor(dc, oldBk);
        SetBkMode(dc, oldMode);
      });
    }
  }
}

void AddEdgesAndFocus(std::vector<Drawing>& out) {
  for (UINT edge : {EDGE_BUMP, EDGE_ETCHED, EDGE_RAISED, EDGE_SUNKEN}) {
    out.push_back([edge](HDC dc, const RECT& cell) {
      // The large edge takes 38 x 24 pixels and ends 8 pixels above the row of small ones.
      RECT big = Inset(cell, 4);
      big.bottom -= 14;
      DrawEdge(dc, &big, edge, BF_RECT);
      // Squares of 1 to 4 pixels, 10 apart. These edges are two pixels thick on each side, so only
      // the size 4 holds them without overlap; the smaller ones show which side wins.
      for (int size = 1; size <= 4; ++size) {
        RECT small{cell.left + 4 + (size - 1) * 10, cell.bottom - 10,
                   cell.left + 4 + (size - 1) * 10 + size, cell.bottom - 10 + size};
        DrawEdge(dc, &small, edge, BF_RECT);
      }
    });
  }
  out.push_back([](HDC dc, const RECT& cell) {
    RECT outer = Inset(cell, 2);
    DrawFocusRect(dc, &outer);
    RECT inner = Inset(cell, 9);
    // This puts the inner corner at an odd x + y, where the outer corner's sum is even.
    inner.left += 1;
    DrawFocusRect(dc, &inner);
    // DrawFocusRect inverts by XOR, so the second call undoes the first and the middle of the cell
    // must end up as plain paper.
    RECT twice = Inset(cell, 17);
    DrawFocusRect(dc, &twice);
    DrawFocusRect(dc, &twice);
  });
  out.push_back([](HDC dc, const RECT& cell) {
    const Brush frame(mduComFunction::MakeBrush(kInk, BS_SOLID, 0));
    RECT rc = Inset(cell, 4);
    FrameRect(dc, &rc, frame.get());
    FillRectColor(dc, Inset(cell, 10), RGB(200, 40, 40));
    const Brush hatched(mduComFunction::MakeBrush(RGB(0, 128, 0), BS_HATCHED, HS_DIAGCROSS));
    RECT inner = Inset(cell, 16);
    FrameRect(dc, &inner, hatched.get());
  });
}

void AddLines(std::vector<Drawing>& out) {
  out.push_back([](HDC dc, const RECT& cell) {
    HPEN pen = CreatePen(PS_SOLID, 1, kInk);
    HGDIOBJ old = SelectObject(dc, pen);
    const POINT centre{cell.left + kCell / 2, cell.top + kCell / 2};
    // Sixteen directions, clockwise from the right, covering the axes, the diagonals and slopes
    // between them. LineTo leaves out its end point, so a line to 20 reaches pixel 19.
    const POINT ends[] = {{20, 0}, {20, 9}, {20, 20}, {9, 20}, {0, 20}, {-9, 20}, {-20, 20},
                          {-20, 9}, {-20, 0}, {-20, -9}, {-20, -20}, {-9, -20}, {0, -20},
                          {9, -20}, {20, -20}, {20, -9}};
    for (const POINT& e : ends) {
      MoveToEx(dc, centre.x, centre.y, nullptr);
      LineTo(dc, centre.x + e.x, centre.y + e.y);
    }
    // The pen must leave the device context before it is deleted, since a selected pen is still in
    // use.
    SelectObject(dc, old);
    DeleteObject(pen);
  });
  out.push_back([](HDC dc, const RECT& cell) {
    // Tick marks as the control draws them: 5 pixels at the ends, 3 between.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    FillRectColor(dc, RECT{cell.left + 4, cell.top + 22, cell.right - 4, cell.top + 26},
                  RGB(128, 128, 128));
    for (int i = 0; i <= 8; ++i) {
      const int x = cell.left + 4 + i * 5;
      const int len = (i == 0 || i == 8) ? 5 : 3;
      // Ticks grow upwards from 19 below the cell's top. As LineTo omits the end point, len is
      // exactly the number of pixels drawn.
      MoveToEx(dc, x, cell.top + 19, nullptr);
      LineTo(dc, x, cell.top + 19 - len);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
  });
}

// An 11 x 21 image of distinct colours with a blue (transparent) corner triangle.
void PaintImage(HDC dc) {
  // Red stays within 240 and green within 230, so no channel overflows, and blue is 120 outside
  // the triangle, so no other pixel matches the transparent colour. The triangle has 15 pixels.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 11; ++x)
      SetPixel(dc, x, y, x + y < 5 ? RGB(0, 0, 255) : RGB(40 + x * 20, 30 + y * 10, 120));
}

void AddStretches(std::vector<Drawing>& out) {
  // The loop holds twice the zoom to stay in integers; halves are cut off, so 11 x 21 becomes 5 x
  // 10, 11 x 21, 16 x 31 and 22 x 42, which still fits the cell.
  for (int zoom2 : {1, 2, 3, 4}) {  // zoom 0.5, 1, 1.5, 2
    out.push_back([zoom2](HDC dc, const RECT& cell) {
      const auto image = Sheet(11, 21);
      PaintImage(image.dc());
      const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
      StretchBlt(dc, cell.left + 2, cell.top + 2, 11 * zoom2 / 2, 21 * zoom2 / 2, image.dc(), 0, 0,
                 11, 21, SRCCOPY);
      SetStretchBltMode(dc, oldMode);
    });
  }
  out.push_back([](HDC dc, const RECT& cell) {
    // The masked transfer of the pick: blue pixels of the image leave the target unchanged.
    const Brush hatch(mduComFunction::MakeBrush(RGB(200, 0, 0), BS_HATCHED, HS_CROSS));
    FillRect(dc, &cell, hatch.get());
    const auto image = Sheet(11, 21);
    PaintImage(image.dc());
    // With blue as the source's background colour, the next blit makes m white in the triangle and
    // black elsewhere.
    const COLORREF oldBk = SetBkColor(image.dc(), RGB(0, 0, 255));
    const auto m = MonoSheet(11, 21);
    BitBlt(m.dc(), 0, 0, 11, 21, image.dc(), 0, 0, SRCCOPY);
    // This must come before n is blitted back: a monochrome source takes the target's text and
    // background colours, so with blue still set the AND would strip red and green from the image.
    SetBkColor(image.dc(), oldBk);
    const auto n = MonoSheet(11, 21);
    BitBlt(n.dc(), 0, 0, 11, 21, m.dc(), 0, 0, NOTSRCCOPY);
    // n is the inverse of m, so this turns the triangle black and keeps the other pixels.
    BitBlt(image.dc(), 0, 0, 11, 21, n.dc(), 0, 0, SRCAND);
    const auto c = Sheet(11, 21);
    BitBlt(c.dc(), 0, 0, 11, 21, m.dc(), 0, 0, SRCCOPY);
    // Where c is white the target survives and the OR adds black, leaving it as it was; where c is
    // black the target is cleared and the OR puts in the image's colour.
    BitBlt(dc, cell.left + 18, cell.top + 13, 11, 21, c.dc(), 0, 0, SRCAND);
    BitBlt(dc, cell.left + 18, cell.top + 13, 11, 21, image.dc(), 0, 0, SRCPAINT);
  });
  out.push_back([](HDC dc, const RECT& cell) {
    // An icon through its masks: a ring of the XOR image inside a kept border.
    FillRectColor(dc, cell, RGB(180, 220, 180));
    auto mask = MonoSheet(32, 32);
    // White mask bits keep the target and black ones let the XOR image in, here a 20 x 20 square.
    // Its 10 x 10 middle has another colour, which leaves a ring 5 pixels wide.
    FillRectColor(mask.dc(), RECT{0, 0, 32, 32}, RGB(255, 255, 255));
    FillRectColor(mask.dc(), RECT{6, 6, 26, 26}, RGB(0, 0, 0));
    const HBITMAP andMask = mask.Unselect();
    const auto xorImage = Sheet(32, 32);
    FillRectColor(xorImage.dc(), RECT{6, 6, 26, 26}, RGB(250, 200, 0));
    FillRectColor(xorImage.dc(), RECT{11, 11, 21, 21}, RGB(30, 30, 160));
    ICONINFO info{TRUE, 0, 0, andMask, xorImage.bitmap()};
    HICON icon = CreateIconIndirect(&info);
    DrawIcon(dc, cell.left + 8, cell.top + 8, icon);
    DestroyIcon(icon);
  });
}

// The order here fixes each drawing's cell: 12 hatches, 6 edges and frames, 2 line drawings, then
// 6 stretches and masks, 26 in all.
std::vector<Drawing> AllDrawings() {
  std::vector<Drawing> drawings;
  AddHatches(drawings);
  AddEdgesAndFocus(drawings);
  AddLines(drawings);
  AddStretches(drawings);
  return drawings;
}

}  // namespace

bool WritePrimitivesGallery(const std::string& dir, std::string& error) {
  std::error_code ec;
  // With an error code this does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = dir + ": cannot create the folder (" + ec.message() + ")";
    return false;
  }
  const std::vector<Drawing> drawings = AllDrawings();
  // Rounds up so that a part-filled row counts: 26 drawings give (26 + 7) / 8 = 4 rows, the last
  // with two cells.
  const int rows = static_cast<int>((drawings.size() + kColumns - 1) / kColumns);
  const auto sheet = Sheet(kColumns * kCell, rows * kCell);
  FillRectColor(sheet.dc(), RECT{0, 0, kColumns * kCell, rows * kCell}, RGB(255, 255, 255));
  for (size_t i = 0; i < drawings.size(); ++i) {
    const int col = static_cast<int>(i % kColumns);
    const int row = static_cast<int>(i / kColumns);
    const RECT cell{col * kCell + 1, row * kCell + 1, (col + 1) * kCell - 1, (row + 1) * kCell - 1};
    FillRectColor(sheet.dc(), cell, kCellPaper);
    drawings[i](sheet.dc(), cell);
  }
  const auto zoomed = Sheet(kColumns * kCell * kZoom, rows * kCell * kZoom);
  SetStretchBltMode(zoomed.dc(), COLORONCOLOR);
  StretchBlt(zoomed.dc(), 0, 0, kColumns * kCell * kZoom, rows * kCell * kZoom, sheet.dc(), 0, 0,
             kColumns * kCell, rows * kCell, SRCCOPY);
  const std::filesystem::path base(dir);
  // The second file is tried only if the first was written; if the second fails, the first stays.
  return WritePng(sheet.bitmap(), (base / "primitives.png").string(), error) &&
         WritePng(zoomed.bitmap(), (base / "primitives_x4.png").string(), error);
}

}  // namespace tintrail::io
