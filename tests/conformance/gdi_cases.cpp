// Draws a list of cases into memory bitmaps and prints their pixels, using nothing but the
// Win32 subset of platform/win32api.h. Built natively it runs on our raster; built with mingw-w64
// it runs on real GDI (under wine), and compare_dumps checks that both print the same.
//
// Output: per case a line "case NAME W H", then "value NAME N" lines for results that are not
// pixels, then H lines of W pixels as hex COLORREF values.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32api.h"

namespace {

// Pixels no case draws, so that untouched and outside pixels show.
constexpr COLORREF kSentinel = RGB(0x11, 0x22, 0x33);
// In both colours the three channels differ, so a swap of red and blue shows in the dump. A
// COLORREF keeps blue in the high byte, so kInk prints as C04020, not 2040C0.
constexpr COLORREF kInk = RGB(0x20, 0x40, 0xC0);
constexpr COLORREF kPaper = RGB(0xF0, 0xE0, 0x10);

// Picks the bitmap that Canvas makes. It also decides the starting pixels: main paints kSentinel
// into a Colour canvas, while a Mono one starts as CreateBitmap left it.
enum class Format { Colour, Mono };

// One entry of the dump. The closures run from main after the Add functions have returned, so they
// capture loop values by copy; a reference to a loop variable would dangle by then.
struct Case {
  // Goes unquoted into the space-separated "case" line, so it must hold no spaces.
  std::string name;
  int width;
  int height;
  Format format;
  // Gets a memory surface with its bitmap already selected. Pens, colours and modes set on it need
  // no resetting for the next case, which gets a new surface, but objects made inside must be
  // deselected and deleted here.
  std::function<void(HDC)> draw;
};

// DrawEdge paints with the system colours, so its pixels can be compared only when both sides use
// the same table. SetSysColors changes them for the whole session, not just for this program.
void SetClassicColours() {
  static const COLORREF kClassic[] = {
      RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128),
      RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(0, 0, 0),       RGB(255, 255, 255), RGB(212, 208, 200), RGB(212, 208, 200),
      RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255), RGB(212, 208, 200),
      RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
      RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),
      RGB(255, 255, 225)};
  // The indices simply count up, so the position in kClassic is the COLOR_ index: entry 15, the
  // light grey (212, 208, 200), becomes COLOR_BTNFACE. Adding an entry means changing all three
  // 25s.
  INT indices[25];
  for (int i = 0; i < 25; ++i) indices[i] = i;
  SetSysColors(25, indices, kClassic);
}

// The caller owns the brush and must pass it to DeleteObject.
HBRUSH Solid(COLORREF colour) {
  LOGBRUSH lb{BS_SOLID, colour, 0};
  return CreateBrushIndirect(&lb);
}

// The brush carries the colour of the hatch lines alone. The gaps depend on the surface's
// background colour and mode at the time of the fill, so callers set those before FillRect, not
// before this call.
HBRUSH Hatch(int style, COLORREF colour) {
  LOGBRUSH lb{BS_HATCHED, colour, static_cast<ULONG_PTR>(style)};
  return CreateBrushIndirect(&lb);
}

// The right and bottom edges are exclusive, as FillRect takes them: {0, 0, 13, 1} paints one row
// of 13 pixels. The rectangle comes by value so that callers can write it in place.
void Fill(HDC dc, RECT rc, COLORREF colour) {
  HBRUSH brush = Solid(colour);
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
}

// A memory surface holding a new bitmap, released in reverse order.
class Canvas {
 public:
  // A new memory surface starts with a 1 x 1 monochrome bitmap selected, so it can't be drawn on
  // at the wanted size until the constructor has selected its own.
  Canvas(int width, int height, Format format) : m_dc(CreateCompatibleDC(nullptr)) {
    if (format == Format::Mono) {
      m_bitmap = CreateBitmap(width, height, 1, 1, nullptr);
    } else {
      // The screen has to be the model here. A bitmap made compatible with m_dc at this point
      // would be monochrome, because m_dc still holds its initial bitmap; the case
      // fresh_dc_compatible_is_mono relies on that same rule.
      HDC screen = GetDC(nullptr);
      m_bitmap = CreateCompatibleBitmap(screen, width, height);
      ReleaseDC(nullptr, screen);
    }
    // Keeps the initial bitmap, which the destructor needs to free m_bitmap from the surface.
    m_old = SelectObject(m_dc, m_bitmap);
  }
  ~Canvas() {
    // The order matters: a bitmap should not be deleted while a surface has it selected, so the
    // initial one goes back first.
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
  }
  // A copy would hold the same handles and release them a second time.
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  // The handle stays owned by the Canvas and is valid only as long as it lives.
  HDC dc() const { return m_dc; }

 private:
  HDC m_dc;
  HBITMAP m_bitmap = nullptr;
  HGDIOBJ m_old = nullptr;
};

// A colour bitmap whose every pixel has its own colour, so a copy shows which pixel went where.
void PaintIndexed(HDC dc, int width, int height) {
  // RGB keeps the low byte of each channel. As 7 and 5 are odd, the wrapping repeats no value
  // within 256 columns or rows, so red alone tells x and green alone tells y. Pixel (2, 1) gets
  // red 15, green 7 and blue (2 ^ 1) * 3 = 9, and prints as 09070F.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(dc, x, y, RGB(x * 7 + 1, y * 5 + 2, (x ^ y) * 3));
}

// Reads back through GetPixel, so colour and monochrome bitmaps print in the same form, a
// monochrome pixel as 000000 or FFFFFF. The size comes from the case and must match the bitmap,
// since a pixel outside would read as CLR_INVALID and print eight digits.
void DumpPixels(const Case& c, HDC dc) {
  for (int y = 0; y < c.height; ++y) {
    // The space goes before every pixel but the first, so a row has no trailing blank.
    for (int x = 0; x < c.width; ++x)
      std::printf(x ? " %06lX" : "%06lX", static_cast<unsigned long>(GetPixel(dc, x, y)));
    std::printf("\n");
  }
}

// Cases call this while they draw, and main dumps the pixels afterwards, which puts the value
// lines between the case line and the rows. The wide type keeps an unsigned COLORREF positive:
// CLR_INVALID prints as 4294967295, not -1.
void Value(const char* name, long long v) { std::printf("value %s %lld\n", name, v); }

// ---- Fills ----

void AddHatches(std::vector<Case>& cases) {
  // Indexed by the HS_ constants, which run from HS_HORIZONTAL = 0 to HS_DIAGCROSS = 5, so the
  // order of the names must follow them.
  const char* names[] = {"horizontal", "vertical", "fdiagonal", "bdiagonal", "cross", "diagcross"};
  for (int style = HS_HORIZONTAL; style <= HS_DIAGCROSS; ++style) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
      const std::string name = std::string("hatch_") + names[style] +
                               (mode == OPAQUE ? "_opaque" : "_transparent");
      // The rectangle starts off the pattern grid: the phase must follow the surface origin.
      cases.push_back({name, 19, 13, Format::Colour, [style, mode](HDC dc) {
                         HBRUSH brush = Hatch(style, kInk);
                         // Opaque mode paints the gaps between the lines with kPaper; transparent
                         // mode leaves the sentinel there. The two cases of a style therefore
                         // differ in the gaps alone.
                         SetBkColor(dc, kPaper);
                         SetBkMode(dc, mode);
                         // Leaves a border on all sides, with column 18 and row 12 untouched, so
                         // paint outside the rectangle would show as a lost sentinel.
                         RECT rc{3, 2, 18, 12};
                         FillRect(dc, &rc, brush);
                         DeleteObject(brush);
                       }});
    }
    // A monochrome canvas gets no sentinel, so this case draws its own ground: white, with row 0
    // black. The hatch starts at (1, 1), again off the pattern grid, and its gaps take the default
    // background, opaque white.
    cases.push_back({std::string("hatch_mono_") + names[style], 13, 10, Format::Mono,
                     [style](HDC dc) {
                       HBRUSH brush = Hatch(style, RGB(0, 0, 0));
                       Fill(dc, RECT{0, 0, 13, 10}, RGB(255, 255, 255));
                       Fill(dc, RECT{0, 0, 13, 1}, RGB(0, 0, 0));
                       RECT rc{1, 1, 12, 9};
                       FillRect(dc, &rc, brush);
                       DeleteObject(brush);
                     }});
  }
}

void AddRectangleFills(std::vector<Case>& cases) {
  // Named rectangles run through both FillRect and FrameRect, so each shape yields two cases.
  struct Shape {
    const char* name;
    RECT rc;
  };
  // The shapes cover the edge cases on a 9 x 7 canvas: no width, no height, swapped corners, one
  // pixel, too small to have an inside when framed, and partly or wholly off the bitmap. With
  // exclusive ends, "one" {4, 2, 5, 3} is the single pixel (4, 2).
  const Shape shapes[] = {
      {"normal", {2, 1, 7, 5}},      {"empty", {3, 3, 3, 6}},        {"flat", {1, 4, 8, 4}},
      {"inverted", {7, 5, 2, 1}},    {"inverted_x", {7, 1, 2, 5}},   {"one", {4, 2, 5, 3}},
      {"thin_x", {1, 1, 2, 6}},      {"thin_y", {1, 1, 8, 2}},       {"two", {2, 2, 4, 4}},
      {"outside", {-3, -2, 4, 3}},   {"beyond", {6, 4, 20, 20}},      {"far", {30, 30, 40, 40}},
  };
  for (const Shape& s : shapes) {
    const RECT rc = s.rc;
    cases.push_back({std::string("fillrect_") + s.name, 9, 7, Format::Colour, [rc](HDC dc) {
                       HBRUSH brush = Solid(kInk);
                       // The return value is printed too, so that what the call reports for an
                       // empty or inverted rectangle is compared along with its pixels.
                       Value("fillrect_result", FillRect(dc, &rc, brush));
                       DeleteObject(brush);
                     }});
    cases.push_back({std::string("framerect_") + s.name, 9, 7, Format::Colour, [rc](HDC dc) {
                       HBRUSH brush = Solid(kInk);
                       Value("framerect_result", FrameRect(dc, &rc, brush));
                       DeleteObject(brush);
                     }});
  }
  // The frame is painted with a pattern here instead of a plain colour, which shows the phase of
  // the hatch along a border one pixel wide. The gaps are white, from the default background
  // colour and mode.
  cases.push_back({"framerect_hatched", 12, 10, Format::Colour, [](HDC dc) {
                     HBRUSH brush = Hatch(HS_DIAGCROSS, kInk);
                     RECT rc{1, 1, 11, 9};
                     FrameRect(dc, &rc, brush);
                     DeleteObject(brush);
                   }});
}

void AddMonoColourMapping(std::vector<Case>& cases) {
  // Solid brushes of colours other than black and white are dithered on a monochrome bitmap;
  // the rectangles start off the 8 x 8 grid to show where the matrix is anchored.
  static const COLORREF dithered[] = {RGB(1, 1, 1),      RGB(2, 2, 2),     RGB(3, 3, 3),
                                      RGB(127, 127, 127), RGB(128, 128, 128), RGB(254, 254, 254),
                                      RGB(255, 0, 0),     RGB(0, 255, 0),   RGB(0, 0, 255),
                                      RGB(100, 50, 200),  RGB(212, 208, 200), RGB(7, 200, 90),
                                      RGB(5, 0, 0),       RGB(0, 3, 0),     RGB(0, 0, 19)};
  // The name holds the position in the list, so a colour put in the middle renames the cases after
  // it; add new ones at the end.
  int n = 0;
  for (COLORREF colour : dithered) {
    cases.push_back({"mono_dither_" + std::to_string(n++), 13, 11, Format::Mono, [colour](HDC dc) {
                       Fill(dc, RECT{3, 2, 13, 11}, colour);
                     }});
  }
  // Neither the hatch nor its background is black or white, so both must be mapped to a monochrome
  // value by the fill itself.
  cases.push_back({"hatch_mono_colours", 13, 10, Format::Mono, [](HDC dc) {
                     Fill(dc, RECT{0, 0, 13, 10}, RGB(255, 255, 255));
                     HBRUSH brush = Hatch(HS_CROSS, RGB(200, 200, 0));
                     SetBkColor(dc, RGB(0, 0, 200));
                     RECT rc{1, 1, 12, 9};
                     FillRect(dc, &rc, brush);
                     DeleteObject(brush);
                   }});
  // Which colours SetPixel and a pen turn into white on a monochrome bitmap.
  static const COLORREF colours[] = {
      RGB(0, 0, 0),       RGB(127, 127, 127), RGB(128, 128, 128), RGB(128, 128, 127),
      RGB(255, 0, 0),     RGB(0, 0, 255),     RGB(255, 255, 0),   RGB(0, 255, 255),
      RGB(192, 192, 192), RGB(255, 255, 255), RGB(200, 100, 100), RGB(128, 127, 127),
      RGB(64, 64, 64),    RGB(212, 208, 200), RGB(255, 0, 255),   RGB(254, 255, 255)};
  cases.push_back({"mono_colour_mapping", 16, 4, Format::Mono, [](HDC dc) {
                     // The left half of the ground becomes black and the right half white, so
                     // whichever value a colour maps to, it can stand out from one of the halves.
                     Fill(dc, RECT{0, 0, 16, 4}, RGB(255, 255, 255));
                     Fill(dc, RECT{0, 0, 8, 4}, RGB(0, 0, 0));
                     // Row 0 tests SetPixel; the rows below test the same 16 colours, one per
                     // column, with a pen.
                     for (int i = 0; i < 16; ++i) SetPixel(dc, i, 0, colours[i]);
                     for (int row = 1; row < 4; ++row) {
                       // Rows 1 and 2 have a white background and row 3 magenta. Magenta is also
                       // one of the pen colours, column 14, so a mapping that compared the pen
                       // with the background colour would make row 3 differ.
                       SetBkColor(dc, row == 3 ? RGB(255, 0, 255) : RGB(255, 255, 255));
                       for (int i = 0; i < 16; ++i) {
                         HPEN pen = CreatePen(PS_SOLID, 1, colours[i]);
                         HGDIOBJ old = SelectObject(dc, pen);
                         MoveToEx(dc, i, row, nullptr);
                         // LineTo leaves out its end point, so a line from i to i + 1 draws
                         // exactly the pixel at i.
                         LineTo(dc, i + 1, row);
                         SelectObject(dc, old);
                         DeleteObject(pen);
                       }
                     }
                   }});
}

// ---- Edges and focus rectangles ----

void AddEdges(std::vector<Case>& cases) {
  // Runs each edge style over sizes down to less than the two-pixel thickness of a full edge, then
  // single sides and pairs, and last a rectangle with its corners swapped.
  struct Edge {
    const char* name;
    UINT edge;
  };
  const Edge edges[] = {{"bump", EDGE_BUMP},
                        {"etched", EDGE_ETCHED},
                        {"raised", EDGE_RAISED},
                        {"sunken", EDGE_SUNKEN}};
  // In the small sizes the opposite sides overlap, so the order in which they are painted shows.
  // {0, 4} has no width at all.
  const SIZE sizes[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 4}, {4, 1},
                        {2, 5}, {5, 2}, {3, 6}, {8, 6}, {0, 4}};
  for (const Edge& e : edges) {
    for (const SIZE& s : sizes) {
      const UINT edge = e.edge;
      const SIZE size = s;
      const std::string name = std::string("edge_") + e.name + "_" + std::to_string(s.cx) + "x" +
                               std::to_string(s.cy);
      // The canvas is two pixels larger than the rectangle, which starts at (1, 1), so a ring of
      // sentinel surrounds it: 8 x 6 is drawn on 10 x 8.
      cases.push_back({name, s.cx + 2, s.cy + 2, Format::Colour, [edge, size](HDC dc) {
                         RECT rc{1, 1, 1 + size.cx, 1 + size.cy};
                         Value("drawedge_result", DrawEdge(dc, &rc, edge, BF_RECT));
                         // BF_RECT comes without BF_ADJUST, so DrawEdge should not shrink the
                         // rectangle; 1 means that left and right kept their values.
                         Value("drawedge_rect_kept", rc.left == 1 && rc.right == 1 + size.cx);
                       }});
    }
  }
  const UINT sides[] = {BF_LEFT, BF_TOP, BF_RIGHT, BF_BOTTOM, BF_LEFT | BF_TOP,
                        BF_RIGHT | BF_BOTTOM, BF_LEFT | BF_RIGHT, BF_TOP | BF_BOTTOM};
  for (UINT flags : sides) {
    // The flags are bits, and their sum goes into the name: BF_LEFT | BF_TOP is 1 | 2, so that
    // case ends in 3, and BF_RIGHT | BF_BOTTOM, 4 | 8, ends in 12.
    cases.push_back({"edge_raised_sides_" + std::to_string(flags), 8, 7, Format::Colour,
                     [flags](HDC dc) {
                       RECT rc{1, 1, 7, 6};
                       DrawEdge(dc, &rc, EDGE_RAISED, flags);
                     }});
  }
  cases.push_back({"edge_inverted", 8, 7, Format::Colour, [](HDC dc) {
                     RECT rc{6, 5, 1, 1};
                     DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT);
                   }});
}

void AddFocusRects(std::vector<Case>& cases) {
  struct Shape {
    const char* name;
    RECT rc;
  };
  // Odd and even corners show whether the dots follow the surface or the rectangle. The rest are
  // sizes with few or no dots, swapped corners, and a rectangle that starts outside the bitmap.
  const Shape shapes[] = {{"origin", {0, 0, 11, 8}}, {"odd", {1, 2, 10, 9}},
                          {"even", {2, 2, 9, 8}},    {"one", {3, 3, 4, 4}},
                          {"two", {3, 3, 5, 5}},     {"thin", {1, 1, 10, 2}},
                          {"flat", {2, 4, 9, 4}},    {"inverted", {9, 8, 2, 2}},
                          {"outside", {-3, -3, 6, 5}}};
  for (const Shape& s : shapes) {
    const RECT rc = s.rc;
    cases.push_back({std::string("focus_") + s.name, 12, 10, Format::Colour,
                     [rc](HDC dc) { DrawFocusRect(dc, &rc); }});
  }
  cases.push_back({"focus_on_white", 12, 10, Format::Colour, [](HDC dc) {
                     Fill(dc, RECT{0, 0, 12, 10}, RGB(255, 255, 255));
                     RECT rc{1, 1, 11, 9};
                     DrawFocusRect(dc, &rc);
                   }});
  cases.push_back({"focus_twice_restores", 12, 10, Format::Colour, [](HDC dc) {
                     // The focus rectangle is drawn with exclusive or, so the second call undoes
                     // the first and the dump should equal the plain pattern. With a different
                     // colour at each pixel, one dot left over would be seen.
                     PaintIndexed(dc, 12, 10);
                     RECT rc{1, 2, 10, 9};
                     DrawFocusRect(dc, &rc);
                     DrawFocusRect(dc, &rc);
                   }});
  cases.push_back({"focus_colours_ignored", 12, 10, Format::Colour, [](HDC dc) {
                     // These settings are far from the defaults, so a focus rectangle that took
                     // its dots from the surface's colours or mode would show red or green.
                     SetBkColor(dc, RGB(255, 0, 0));
                     SetTextColor(dc, RGB(0, 255, 0));
                     SetBkMode(dc, TRANSPARENT);
                     RECT rc{1, 1, 11, 9};
                     DrawFocusRect(dc, &rc);
                   }});
}

// ---- Lines ----

void AddLines(std::vector<Case>& cases) {
  // Ends around the start at (6, 6): straight lines, exact diagonals, and shallow and steep slopes
  // in several directions, where the rounding of the steps matters. (6, 6) itself is a line of no
  // length.
  const POINT ends[] = {{10, 6},  {2, 6},  {6, 10}, {6, 2},  {10, 10}, {2, 2},  {10, 2},
                        {2, 10},  {11, 8}, {11, 4}, {1, 8},  {1, 4},   {8, 11}, {4, 11},
                        {8, 1},   {4, 1},  {7, 6},  {6, 6},  {12, 7},  {0, 5},  {9, 11}};
  for (const POINT& end : ends) {
    const POINT to = end;
    cases.push_back({"line_to_" + std::to_string(to.x) + "_" + std::to_string(to.y), 13, 13,
                     Format::Colour, [to](HDC dc) {
                       HPEN pen = CreatePen(PS_SOLID, 1, kInk);
                       HGDIOBJ old = SelectObject(dc, pen);
                       MoveToEx(dc, 6, 6, nullptr);
                       // The end point stays undrawn: to (7, 6) paints (6, 6) alone, and to (6, 6)
                       // paints nothing.
                       LineTo(dc, to.x, to.y);
                       SelectObject(dc, old);
                       DeleteObject(pen);
                     }});
  }
  // No pen is selected, so the default black one draws. Each LineTo moves the current position to
  // its end, and the next line starts there and fills in the pixel that the previous one left out.
  cases.push_back({"line_default_pen_and_chain", 13, 13, Format::Colour, [](HDC dc) {
                     POINT previous{};
                     MoveToEx(dc, 1, 1, nullptr);
                     MoveToEx(dc, 2, 3, &previous);
                     // Packs both coordinates into one number: the position before the second move
                     // is (1, 1), so the expected value is 101.
                     Value("moveto_previous", previous.x * 100 + previous.y);
                     LineTo(dc, 10, 3);
                     LineTo(dc, 10, 11);
                     LineTo(dc, 2, 3);
                   }});
  cases.push_back({"line_clipped", 13, 13, Format::Colour, [](HDC dc) {
                     HPEN pen = CreatePen(PS_SOLID, 1, kInk);
                     HGDIOBJ old = SelectObject(dc, pen);
                     // Both lines start and end outside the 13 x 13 bitmap. The sloped one goes 25
                     // across and 6 down; its visible part has to step at the same columns as the
                     // whole line, so clipping can't just move the start to the border.
                     MoveToEx(dc, -5, 3, nullptr);
                     LineTo(dc, 20, 9);
                     MoveToEx(dc, 4, -4, nullptr);
                     LineTo(dc, 4, 30);
                     SelectObject(dc, old);
                     DeleteObject(pen);
                   }});
  cases.push_back({"line_mono", 13, 5, Format::Mono, [](HDC dc) {
                     // A light grey, not white, so the pen has to be mapped to a monochrome value.
                     // The line runs to x = 13, one past the last column, and so covers the full
                     // row.
                     HPEN white = CreatePen(PS_SOLID, 1, RGB(200, 200, 200));
                     HGDIOBJ old = SelectObject(dc, white);
                     MoveToEx(dc, 0, 2, nullptr);
                     LineTo(dc, 13, 2);
                     SelectObject(dc, old);
                     DeleteObject(white);
                   }});
}

// ---- Transfers ----

// A source surface with its own bitmap, painted by paint.
class Source {
 public:
  Source(int width, int height, Format format, const std::function<void(HDC)>& paint)
      : m_canvas(width, height, format) {
    // Colours that paint sets on this surface stay in force after the constructor, and a later
    // BitBlt from dc() uses them: a colour-to-monochrome copy takes the source's background colour
    // from here.
    paint(m_canvas.dc());
  }
  HDC dc() const { return m_canvas.dc(); }

 private:
  Canvas m_canvas;
};

// Cells are two pixels wide and one high, and b comes first: (0, 0) and (1, 0) get b, (2, 0) and
// (0, 1) get a.
void Checker(HDC dc, int width, int height, COLORREF a, COLORREF b) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(dc, x, y, ((x / 2 + y) & 1) ? a : b);
}

void AddFormatCopies(std::vector<Case>& cases) {
  cases.push_back({"colour_to_mono", 10, 6, Format::Mono, [](HDC dc) {
                     // Going from colour to monochrome, pixels equal to the source's background
                     // colour become white and the others black. Here that is the filled block and
                     // the pixel (8, 5). No other pixel can match, since red is x * 7 + 1 and
                     // never 9.
                     Source src(10, 6, Format::Colour, [](HDC s) {
                       PaintIndexed(s, 10, 6);
                       Fill(s, RECT{2, 1, 6, 4}, RGB(9, 8, 7));
                       SetPixel(s, 8, 5, RGB(9, 8, 7));
                       SetBkColor(s, RGB(9, 8, 7));
                     });
                     // The destination's own background colour should not count in this direction,
                     // so it is set to something that would give another result.
                     SetBkColor(dc, RGB(1, 1, 1));
                     BitBlt(dc, 0, 0, 10, 6, src.dc(), 0, 0, SRCCOPY);
                   }});
  cases.push_back({"mono_to_colour", 10, 6, Format::Colour, [](HDC dc) {
                     Source src(10, 6, Format::Mono, [](HDC s) {
                       Fill(s, RECT{0, 0, 10, 6}, RGB(255, 255, 255));
                       Fill(s, RECT{2, 1, 7, 5}, RGB(0, 0, 0));
                       // Going from monochrome to colour, the destination's colours count: white
                       // bits take its background and black bits its text colour. The source gets
                       // other values, which would show as nearly black if they were used.
                       SetBkColor(s, RGB(5, 5, 5));
                       SetTextColor(s, RGB(6, 6, 6));
                     });
                     SetBkColor(dc, RGB(200, 10, 10));
                     SetTextColor(dc, RGB(10, 10, 200));
                     BitBlt(dc, 0, 0, 10, 6, src.dc(), 0, 0, SRCCOPY);
                   }});
  cases.push_back({"mono_to_colour_transparent_mode", 10, 6, Format::Colour, [](HDC dc) {
                     Source src(10, 6, Format::Mono,
                                [](HDC s) { Fill(s, RECT{2, 1, 7, 5}, RGB(255, 255, 255)); });
                     // The background mode applies to text, hatches and styled lines, not to a
                     // transfer, so the white bits should still be painted with the background
                     // colour.
                     SetBkMode(dc, TRANSPARENT);
                     SetBkColor(dc, RGB(200, 10, 10));
                     BitBlt(dc, 0, 0, 10, 6, src.dc(), 0, 0, SRCCOPY);
                   }});
  cases.push_back({"mono_to_mono_not", 10, 6, Format::Mono, [](HDC dc) {
                     Source src(10, 6, Format::Mono,
                                [](HDC s) { Fill(s, RECT{2, 1, 7, 5}, RGB(255, 255, 255)); });
                     // The copy is inverted: the white block arrives black and the ground white.
                     BitBlt(dc, 0, 0, 10, 6, src.dc(), 0, 0, NOTSRCCOPY);
                   }});
}

void AddRops(std::vector<Case>& cases) {
  struct Op {
    const char* name;
    DWORD rop;
  };
  const Op ops[] = {{"srccopy", SRCCOPY},   {"notsrccopy", NOTSRCCOPY}, {"srcand", SRCAND},
                    {"srcpaint", SRCPAINT}, {"srcinvert", SRCINVERT}};
  for (const Op& op : ops) {
    const DWORD rop = op.rop;
    cases.push_back({std::string("rop_colour_") + op.name, 8, 6, Format::Colour, [rop](HDC dc) {
                       Source src(8, 6, Format::Colour, [](HDC s) { PaintIndexed(s, 8, 6); });
                       // The two colours mix set and clear bits in each channel, so the operations
                       // give different results. At (0, 0) the source is (1, 2, 0) and the target
                       // (0x3C, 0xC3, 0xAA): SRCAND gives (0, 2, 0), SRCPAINT (0x3D, 0xC3, 0xAA)
                       // and SRCINVERT (0x3D, 0xC1, 0xAA).
                       Checker(dc, 8, 6, RGB(0xF0, 0x0F, 0x55), RGB(0x3C, 0xC3, 0xAA));
                       BitBlt(dc, 0, 0, 8, 6, src.dc(), 0, 0, rop);
                     }});
    cases.push_back({std::string("rop_mono_to_colour_") + op.name, 8, 6, Format::Colour,
                     [rop](HDC dc) {
                       Source src(8, 6, Format::Mono, [](HDC s) {
                         Checker(s, 8, 6, RGB(255, 255, 255), RGB(0, 0, 0));
                       });
                       PaintIndexed(dc, 8, 6);
                       // The bits are turned into these two colours first, and the operation then
                       // combines the colours with the target. White and black would hide a wrong
                       // order of the two steps.
                       SetBkColor(dc, RGB(0x80, 0x40, 0x20));
                       SetTextColor(dc, RGB(0x01, 0x02, 0x04));
                       BitBlt(dc, 0, 0, 8, 6, src.dc(), 0, 0, rop);
                     }});
    cases.push_back({std::string("rop_colour_to_mono_") + op.name, 8, 6, Format::Mono,
                     [rop](HDC dc) {
                       Source src(8, 6, Format::Colour, [](HDC s) {
                         Checker(s, 8, 6, RGB(1, 2, 3), RGB(250, 250, 250));
                         // Cells of this colour count as white, the light ones as black, before
                         // the operation is applied.
                         SetBkColor(s, RGB(1, 2, 3));
                       });
                       // The left half of the target is made white, so both source values meet a
                       // white target there.
                       Fill(dc, RECT{0, 0, 4, 6}, RGB(255, 255, 255));
                       BitBlt(dc, 0, 0, 8, 6, src.dc(), 0, 0, rop);
                     }});
    cases.push_back({std::string("rop_mono_") + op.name, 8, 6, Format::Mono, [rop](HDC dc) {
                       Source src(8, 6, Format::Mono, [](HDC s) {
                         Checker(s, 8, 6, RGB(255, 255, 255), RGB(0, 0, 0));
                       });
                       // Whitens the upper three rows, so that both source values meet a white
                       // target there, while the lower rows keep the bitmap's initial state.
                       Fill(dc, RECT{0, 0, 8, 3}, RGB(255, 255, 255));
                       BitBlt(dc, 0, 0, 8, 6, src.dc(), 0, 0, rop);
                     }});
  }
}

void AddMaskedSequence(std::vector<Case>& cases) {
  // The pick's masked transfer: mask from a colour image, its inverse, then AND and OR.
  cases.push_back({"masked_transfer", 9, 7, Format::Colour, [](HDC dc) {
                     Checker(dc, 9, 7, RGB(10, 200, 10), RGB(200, 10, 200));
                     // Being constexpr, it can be read in the inner lambda without a capture. Its
                     // red is 0, which PaintIndexed does not produce in five columns, so just the
                     // three pixels set below are transparent.
                     constexpr COLORREF mask = RGB(0, 0, 255);
                     Source image(5, 4, Format::Colour, [](HDC s) {
                       PaintIndexed(s, 5, 4);
                       SetPixel(s, 0, 0, mask);
                       SetPixel(s, 4, 3, mask);
                       SetPixel(s, 2, 1, mask);
                     });
                     // Makes the next copy turn the transparent pixels white in m and all others
                     // black.
                     SetBkColor(image.dc(), mask);
                     Canvas m(5, 4, Format::Mono);
                     BitBlt(m.dc(), 0, 0, 5, 4, image.dc(), 0, 0, SRCCOPY);
                     Canvas n(5, 4, Format::Mono);
                     BitBlt(n.dc(), 0, 0, 5, 4, m.dc(), 0, 0, NOTSRCCOPY);
                     // From here n is expanded to colours on the image's surface, so its white
                     // bits must mean "keep everything". With the mask colour still set, the AND
                     // would keep nothing but the blue channel. The black bits clear the
                     // transparent pixels to zero.
                     SetBkColor(image.dc(), RGB(255, 255, 255));
                     BitBlt(image.dc(), 0, 0, 5, 4, n.dc(), 0, 0, SRCAND);
                     Canvas c(5, 4, Format::Colour);
                     // Turns the mask into a colour image, white where transparent and black
                     // elsewhere, by the default colours of the new surface.
                     BitBlt(c.dc(), 0, 0, 5, 4, m.dc(), 0, 0, SRCCOPY);
                     // First the AND blackens the target under the opaque pixels, then the OR puts
                     // the image into the holes; the image is zero where transparent, so the
                     // target stays there. The checker shows through at (2, 2), (4, 3) and (6, 5).
                     BitBlt(dc, 2, 2, 5, 4, c.dc(), 0, 0, SRCAND);
                     BitBlt(dc, 2, 2, 5, 4, image.dc(), 0, 0, SRCPAINT);
                   }});
}

void AddBlitClipping(std::vector<Case>& cases) {
  struct Blit {
    const char* name;
    int x, y, cx, cy, sx, sy;
  };
  // The source is 6 x 5 and the target 9 x 7. In "dest_left" the columns -2 and -1 are cut off, so
  // target column 0 must show source column 2. Others reach outside the source, run backwards with
  // a negative size, or have nothing to copy.
  const Blit blits[] = {{"inside", 1, 1, 5, 4, 1, 1},        {"dest_left", -2, 1, 6, 4, 0, 0},
                        {"dest_right", 6, 3, 6, 6, 0, 0},    {"src_left", 1, 1, 6, 4, -2, -1},
                        {"src_right", 1, 1, 6, 4, 4, 3},      {"negative_cx", 6, 1, -4, 3, 5, 1},
                        {"negative_cy", 1, 5, 4, -3, 1, 4},   {"zero", 1, 1, 0, 3, 0, 0},
                        {"far_source", 1, 1, 4, 4, 40, 40}};
  for (const Blit& b : blits) {
    cases.push_back({std::string("bitblt_") + b.name, 9, 7, Format::Colour, [b](HDC dc) {
                       Source src(6, 5, Format::Colour, [](HDC s) { PaintIndexed(s, 6, 5); });
                       Value("bitblt_result",
                             BitBlt(dc, b.x, b.y, b.cx, b.cy, src.dc(), b.sx, b.sy, SRCCOPY));
                     }});
  }
  cases.push_back({"bitblt_overlap_down_right", 9, 7, Format::Colour, [](HDC dc) {
                     PaintIndexed(dc, 9, 7);
                     // Source and target are the same surface and overlap. (2, 1) must get the old
                     // (0, 0), and a plain top-left to bottom-right loop would read pixels it has
                     // already overwritten.
                     BitBlt(dc, 2, 1, 6, 5, dc, 0, 0, SRCCOPY);
                   }});
  cases.push_back({"bitblt_overlap_up_left", 9, 7, Format::Colour, [](HDC dc) {
                     PaintIndexed(dc, 9, 7);
                     // The opposite shift, where a loop running from the bottom right would fail;
                     // together the two cases rule out a single fixed copy direction.
                     BitBlt(dc, 0, 0, 6, 5, dc, 2, 1, SRCCOPY);
                   }});
}

void AddStretches(std::vector<Case>& cases) {
  struct Stretch {
    int srcW, srcH, dstW, dstH;
  };
  // Sizes that don't divide evenly, in both directions, show how source positions are rounded.
  // Many are one row high so that the horizontal rule stands alone; the later ones scale both axes
  // or shrink to a single pixel.
  const Stretch stretches[] = {{11, 1, 16, 1}, {21, 1, 32, 1}, {11, 1, 6, 1},  {21, 1, 10, 1},
                               {1, 1, 320, 1}, {3, 1, 7, 1},   {7, 1, 3, 1},   {5, 1, 13, 1},
                               {13, 1, 5, 1},  {2, 1, 5, 1},   {5, 1, 2, 1},   {10, 1, 4, 1},
                               {4, 1, 10, 1},  {9, 1, 12, 1},  {12, 1, 9, 1},  {16, 1, 11, 1},
                               {32, 1, 21, 1}, {6, 1, 11, 1},  {17, 1, 23, 1}, {23, 1, 17, 1},
                               {11, 21, 22, 42}, {11, 21, 6, 10}, {21, 11, 16, 8},
                               {11, 21, 16, 32}, {1, 1, 5, 3},  {40, 1, 7, 1}, {7, 1, 40, 1},
                               {5, 3, 1, 1},   {2, 7, 3, 1},   {33, 2, 1, 2}};
  for (const Stretch& s : stretches) {
    const std::string name = "stretch_" + std::to_string(s.srcW) + "x" + std::to_string(s.srcH) +
                             "_to_" + std::to_string(s.dstW) + "x" + std::to_string(s.dstH);
    // Source pixels get distinct colours; one spare column and row show writes beyond.
    cases.push_back({name, s.dstW + 1, s.dstH + 1, Format::Colour, [s](HDC dc) {
                       Source src(s.srcW, s.srcH, Format::Colour,
                                  [s](HDC h) { PaintIndexed(h, s.srcW, s.srcH); });
                       // Skipped rows and columns are dropped in this mode. The default mode
                       // combines them, which would produce colours not in the source and hide
                       // which pixel was picked.
                       SetStretchBltMode(dc, COLORONCOLOR);
                       StretchBlt(dc, 0, 0, s.dstW, s.dstH, src.dc(), 0, 0, s.srcW, s.srcH,
                                  SRCCOPY);
                     }});
  }
  cases.push_back({"stretch_offset_part", 14, 9, Format::Colour, [](HDC dc) {
                     Source src(10, 8, Format::Colour, [](HDC h) { PaintIndexed(h, 10, 8); });
                     SetStretchBltMode(dc, COLORONCOLOR);
                     // Takes a 5 x 4 part from inside the source, starting at (3, 2), so the
                     // rounding has to start from that corner and not from the source's origin.
                     StretchBlt(dc, 2, 1, 11, 7, src.dc(), 3, 2, 5, 4, SRCCOPY);
                   }});
  cases.push_back({"stretch_clipped", 8, 6, Format::Colour, [](HDC dc) {
                     Source src(5, 4, Format::Colour, [](HDC h) { PaintIndexed(h, 5, 4); });
                     SetStretchBltMode(dc, COLORONCOLOR);
                     // The target covers -3 to 9 across and -2 to 7 down, so the 8 x 6 canvas cuts
                     // it on all four sides. The scale must still come from the full 12 and 9, not
                     // from the visible part.
                     StretchBlt(dc, -3, -2, 12, 9, src.dc(), 0, 0, 5, 4, SRCCOPY);
                   }});
  cases.push_back({"stretch_mono_to_colour", 12, 6, Format::Colour, [](HDC dc) {
                     Source src(5, 3, Format::Mono, [](HDC h) {
                       Checker(h, 5, 3, RGB(255, 255, 255), RGB(0, 0, 0));
                     });
                     // White bits become red and 0 bits blue, by the same rule as in an unscaled
                     // copy.
                     SetBkColor(dc, RGB(250, 0, 0));
                     SetTextColor(dc, RGB(0, 0, 250));
                     SetStretchBltMode(dc, COLORONCOLOR);
                     StretchBlt(dc, 0, 0, 12, 6, src.dc(), 0, 0, 5, 3, SRCCOPY);
                   }});
  cases.push_back({"stretch_srcand", 12, 6, Format::Colour, [](HDC dc) {
                     Source src(5, 3, Format::Colour, [](HDC h) { PaintIndexed(h, 5, 3); });
                     Checker(dc, 12, 6, RGB(0xF0, 0x0F, 0x55), RGB(0x3C, 0xC3, 0xAA));
                     SetStretchBltMode(dc, COLORONCOLOR);
                     // The scaled pixels are combined with the checker beneath them instead of
                     // replacing it.
                     StretchBlt(dc, 0, 0, 12, 6, src.dc(), 0, 0, 5, 3, SRCAND);
                   }});
  // The fields are grouped by axis, x first and then y, unlike the arguments of StretchBlt.
  struct Mirror {
    const char* name;
    int x, w, sx, sw, y, h, sy, sh;
  };
  // A negative size runs towards lower coordinates from its start, and mirrors when just one side
  // has it; in "mirror_both_x" the two signs cancel out. The axis not under test stays at 4 to 4,
  // so it adds no scaling of its own.
  const Mirror mirrors[] = {{"mirror_x_shrink", 10, -6, 0, 11, 0, 4, 0, 4},
                            {"mirror_x_enlarge", 10, -7, 0, 3, 0, 4, 0, 4},
                            {"mirror_src_x", 1, 6, 10, -11, 0, 4, 0, 4},
                            {"mirror_both_x", 10, -6, 10, -11, 0, 4, 0, 4},
                            {"mirror_y_shrink", 0, 4, 0, 4, 9, -6, 0, 11},
                            {"mirror_y_enlarge", 0, 4, 0, 4, 1, 9, 3, -4}};
  for (const Mirror& m : mirrors) {
    cases.push_back({std::string("stretch_") + m.name, 12, 11, Format::Colour, [m](HDC dc) {
                       Source src(12, 12, Format::Colour, [](HDC h) { PaintIndexed(h, 12, 12); });
                       SetStretchBltMode(dc, COLORONCOLOR);
                       StretchBlt(dc, m.x, m.y, m.w, m.h, src.dc(), m.sx, m.sy, m.sw, m.sh, SRCCOPY);
                     }});
  }
  // When shrinking, these modes merge the dropped pixels into those kept, BLACKONWHITE with AND
  // and WHITEONBLACK with OR, so the same source gives darker or lighter results.
  for (int mode : {BLACKONWHITE, WHITEONBLACK}) {
    const std::string name = mode == BLACKONWHITE ? "blackonwhite" : "whiteonblack";
    cases.push_back({"stretch_" + name + "_shrink", 8, 7, Format::Colour, [mode](HDC dc) {
                       Source src(19, 15, Format::Colour, [](HDC h) { PaintIndexed(h, 19, 15); });
                       SetStretchBltMode(dc, mode);
                       StretchBlt(dc, 0, 0, 7, 6, src.dc(), 0, 0, 19, 15, SRCCOPY);
                     }});
    cases.push_back({"stretch_" + name + "_shrink_mono", 8, 7, Format::Mono, [mode](HDC dc) {
                       Source src(19, 15, Format::Mono, [](HDC h) {
                         Checker(h, 19, 15, RGB(255, 255, 255), RGB(0, 0, 0));
                         SetPixel(h, 4, 4, RGB(0, 0, 0));
                       });
                       SetStretchBltMode(dc, mode);
                       StretchBlt(dc, 0, 0, 7, 6, src.dc(), 0, 0, 19, 15, SRCCOPY);
                     }});
    // Nothing is dropped when enlarging, so this case shows whether the mode matters at all then.
    cases.push_back({"stretch_" + name + "_enlarge", 12, 7, Format::Colour, [mode](HDC dc) {
                       Source src(5, 3, Format::Colour, [](HDC h) { PaintIndexed(h, 5, 3); });
                       SetStretchBltMode(dc, mode);
                       StretchBlt(dc, 0, 0, 11, 6, src.dc(), 0, 0, 5, 3, SRCCOPY);
                     }});
  }
  cases.push_back({"stretch_mode_default", 1, 1, Format::Colour,
                   [](HDC dc) { Value("stretch_mode_default", GetStretchBltMode(dc)); }});
}

// ---- Bitmaps and surfaces ----

void AddBitmapRules(std::vector<Case>& cases) {
  cases.push_back({"fresh_dc_compatible_is_mono", 4, 3, Format::Colour, [](HDC) {
                     // A new memory surface has a monochrome bitmap selected, so a bitmap
                     // compatible with it is monochrome too. The case draws green and red and
                     // prints two pixels; real colours coming back would mean that the rule was
                     // missed. The canvas itself keeps its sentinel.
                     HDC fresh = CreateCompatibleDC(nullptr);
                     HBITMAP bitmap = CreateCompatibleBitmap(fresh, 4, 3);
                     HDC other = CreateCompatibleDC(nullptr);
                     HGDIOBJ old = SelectObject(other, bitmap);
                     Fill(other, RECT{0, 0, 4, 3}, RGB(40, 200, 40));
                     Fill(other, RECT{1, 1, 3, 2}, RGB(200, 40, 40));
                     Value("fresh_compatible_pixel", GetPixel(other, 1, 1));
                     Value("fresh_compatible_pixel2", GetPixel(other, 0, 0));
                     SelectObject(other, old);
                     DeleteObject(bitmap);
                     DeleteDC(other);
                     DeleteDC(fresh);
                   }});
  cases.push_back({"zero_size_compatible", 3, 2, Format::Colour, [](HDC) {
                     HDC screen = GetDC(nullptr);
                     // For a size of zero CreateCompatibleBitmap gives a 1 x 1 monochrome bitmap,
                     // not null. The fill is larger than that on purpose: (0, 0) reads as a pixel,
                     // while (1, 0) is outside and reads as CLR_INVALID.
                     HBITMAP bitmap = CreateCompatibleBitmap(screen, 0, 0);
                     ReleaseDC(nullptr, screen);
                     Value("zero_size_not_null", bitmap != nullptr);
                     HDC dc = CreateCompatibleDC(nullptr);
                     HGDIOBJ old = SelectObject(dc, bitmap);
                     Fill(dc, RECT{0, 0, 3, 2}, RGB(255, 255, 255));
                     Value("zero_size_pixel", GetPixel(dc, 0, 0));
                     Value("zero_size_outside", GetPixel(dc, 1, 0));
                     SelectObject(dc, old);
                     Value("zero_size_delete", DeleteObject(bitmap));
                     DeleteDC(dc);
                   }});
  cases.push_back({"new_colour_bitmap_is_black", 4, 3, Format::Colour, [](HDC dc) {
                     HDC screen = GetDC(nullptr);
                     HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 3);
                     ReleaseDC(nullptr, screen);
                     HDC src = CreateCompatibleDC(nullptr);
                     HGDIOBJ old = SelectObject(src, bitmap);
                     // Nothing is drawn on the new bitmap first, so this copy replaces the
                     // canvas's sentinel with the initial contents.
                     BitBlt(dc, 0, 0, 4, 3, src, 0, 0, SRCCOPY);
                     SelectObject(src, old);
                     DeleteObject(bitmap);
                     DeleteDC(src);
                   }});
  cases.push_back({"create_bitmap_bits", 12, 3, Format::Colour, [](HDC dc) {
                     // CreateBitmap wants each row padded to 16 bits, so 12 pixels take two bytes
                     // and three rows take six. The last four bits of each row are padding and
                     // must not appear. The highest bit of a byte is the leftmost pixel.
                     const BYTE bits[] = {0xA5, 0xF0, 0x3C, 0x00, 0x81, 0xFF};
                     HBITMAP bitmap = CreateBitmap(12, 3, 1, 1, bits);
                     HDC src = CreateCompatibleDC(nullptr);
                     HGDIOBJ old = SelectObject(src, bitmap);
                     BitBlt(dc, 0, 0, 12, 3, src, 0, 0, SRCCOPY);
                     SelectObject(src, old);
                     DeleteObject(bitmap);
                     DeleteDC(src);
                   }});
  cases.push_back({"selection_rules", 1, 1, Format::Colour, [](HDC dc) {
                     HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
                     HDC a = CreateCompatibleDC(nullptr);
                     HDC b = CreateCompatibleDC(nullptr);
                     HGDIOBJ oldA = SelectObject(a, bitmap);
                     // A bitmap can be selected into one surface at a time, so b must refuse it
                     // while a has it. Selecting it into a again is allowed and returns the bitmap
                     // itself as the previous object.
                     Value("select_elsewhere_fails", SelectObject(b, bitmap) == nullptr);
                     Value("select_same_again", SelectObject(a, bitmap) == bitmap);
                     Value("delete_selected_bitmap", DeleteObject(bitmap));
                     // Frees the bitmap from a, so that the next deletion is tested on one no
                     // longer selected.
                     SelectObject(a, oldA);
                     Value("delete_deselected_bitmap", DeleteObject(bitmap));
                     Value("delete_again", DeleteObject(bitmap));
                     HDC screen = GetDC(nullptr);
                     HBITMAP other = CreateBitmap(2, 2, 1, 1, nullptr);
                     // Bitmaps can be selected into memory surfaces only, so the screen must
                     // refuse one that is free and otherwise valid.
                     Value("select_into_screen_fails", SelectObject(screen, other) == nullptr);
                     ReleaseDC(nullptr, screen);
                     DeleteObject(other);
                     DeleteDC(a);
                     DeleteDC(b);
                     // Neither 7 nor 9 is a defined mode, so these print what the setters return
                     // for bad input.
                     Value("set_bk_mode_bad", SetBkMode(dc, 7));
                     Value("set_stretch_mode_bad", SetStretchBltMode(dc, 9));
                     // Handle values differ from run to run, so only whether there is one can be
                     // printed and compared.
                     Value("create_bitmap_negative", CreateBitmap(-3, 4, 1, 1, nullptr) != nullptr);
                     HDC screen2 = GetDC(nullptr);
                     Value("compatible_negative",
                           CreateCompatibleBitmap(screen2, -3, 4) != nullptr);
                     ReleaseDC(nullptr, screen2);
                     Value("create_bitmap_zero", CreateBitmap(0, 4, 1, 1, nullptr) != nullptr);
                   }});
}

// ---- Icons ----

// Makes an icon of size x size from an AND pattern and an XOR image (colour or monochrome).
HICON MakeIcon(int size, bool colour) {
  HDC screen = GetDC(nullptr);
  // An icon without a colour image keeps both patterns in one monochrome bitmap of double height,
  // the AND mask above and the XOR mask below. A size of 32 gives 32 x 64.
  HBITMAP mask = CreateBitmap(size, colour ? size : 2 * size, 1, 1, nullptr);
  HBITMAP image = colour ? CreateCompatibleBitmap(screen, size, size) : nullptr;
  ReleaseDC(nullptr, screen);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, mask);
  // AND mask: 1 (keep the target) outside a centred square and along one stripe.
  Fill(dc, RECT{0, 0, size, size}, RGB(255, 255, 255));
  // Clears the mask in the middle, where the image replaces the target; for size 32 that is 8 to
  // 23 in both directions.
  Fill(dc, RECT{size / 4, size / 4, size - size / 4, size - size / 4}, RGB(0, 0, 0));
  Fill(dc, RECT{0, size / 2, size, size / 2 + 1}, RGB(0, 0, 0));
  if (colour) {
    // Takes the place of the mask on the surface. The result is not kept, since old already holds
    // the initial bitmap to restore.
    SelectObject(dc, image);
    PaintIndexed(dc, size, size);
    // Both corners lie where the mask keeps the target. Black there changes nothing, while green
    // in the other corner inverts the target's green channel, 200 becoming 55, so the two parts
    // show that the image is combined with exclusive or.
    Fill(dc, RECT{0, 0, 3, 3}, RGB(0, 0, 0));
    Fill(dc, RECT{size - 3, 0, size, 3}, RGB(0, 0xFF, 0));
  } else {
    // XOR half: white stripes, some inside the kept area (those invert the target).
    for (int y = size; y < 2 * size; y += 3) Fill(dc, RECT{0, y, size, y + 1}, RGB(255, 255, 255));
  }
  // Both bitmaps must be out of the surface before they are handed to CreateIconIndirect and
  // deleted.
  SelectObject(dc, old);
  DeleteDC(dc);
  ICONINFO info{TRUE, 0, 0, mask, image};
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies the bitmaps into the icon, so the originals are still ours to
  // delete. The caller owns the icon and must call DestroyIcon.
  DeleteObject(mask);
  if (image != nullptr) DeleteObject(image);
  return icon;
}

void AddIcons(std::vector<Case>& cases) {
  struct IconCase {
    const char* name;
    int size;
    bool colour;
    int x, y;
  };
  // DrawIcon draws at the system's icon size whatever the icon's own, so the 16 and 48 pixel icons
  // show the scaling. "clipped" starts left of the canvas and runs past its bottom.
  const IconCase icons[] = {{"colour32", 32, true, 1, 1},  {"mono32", 32, false, 1, 1},
                            {"colour16", 16, true, 1, 1},  {"colour48", 48, true, 1, 1},
                            {"clipped", 32, true, -5, 20}};
  for (const IconCase& ic : icons) {
    cases.push_back({std::string("drawicon_") + ic.name, 36, 36, Format::Colour, [ic](HDC dc) {
                       Checker(dc, 36, 36, RGB(10, 200, 10), RGB(200, 10, 200));
                       // Odd colours on the target, so an icon whose mask was expanded with them
                       // instead of with black and white would look wrong.
                       SetBkColor(dc, RGB(1, 2, 3));
                       SetTextColor(dc, RGB(4, 5, 6));
                       HICON icon = MakeIcon(ic.size, ic.colour);
                       Value("drawicon_result", DrawIcon(dc, ic.x, ic.y, icon));
                       DestroyIcon(icon);
                     }});
  }
  cases.push_back({"icon_metrics", 1, 1, Format::Colour, [](HDC) {
                     // The size DrawIcon scales to, printed so that a difference in the drawicon
                     // cases can be traced to it.
                     Value("sm_cxicon", GetSystemMetrics(SM_CXICON));
                     Value("sm_cyicon", GetSystemMetrics(SM_CYICON));
                   }});
}

std::vector<Case> AllCases() {
  // The order here is the order of the output. A new group has to be added to this list, or its
  // cases don't run.
  std::vector<Case> cases;
  AddHatches(cases);
  AddRectangleFills(cases);
  AddMonoColourMapping(cases);
  AddEdges(cases);
  AddFocusRects(cases);
  AddLines(cases);
  AddFormatCopies(cases);
  AddRops(cases);
  AddMaskedSequence(cases);
  AddBlitClipping(cases);
  AddStretches(cases);
  AddBitmapRules(cases);
  AddIcons(cases);
  return cases;
}

}  // namespace

int main() {
  // The loop keeps the temporary vector alive until it ends, so c and its closure stay valid.
  for (const Case& c : AllCases()) {
    // Set before every case, so that nothing wine does in the background while the program
    // runs can leave a case with other 3-D colours.
    SetClassicColours();
    // A new surface for each case, so no pen, colour, mode or pixel carries over to the next.
    Canvas canvas(c.width, c.height, c.format);
    // Done before draw, so a pixel still at kSentinel in the dump was not touched. A monochrome
    // bitmap couldn't hold the colour, so its cases paint their own ground where they need one.
    if (c.format == Format::Colour) Fill(canvas.dc(), RECT{0, 0, c.width, c.height}, kSentinel);
    std::printf("case %s %d %d\n", c.name.c_str(), c.width, c.height);
    c.draw(canvas.dc());
    DumpPixels(c, canvas.dc());
  }
  return 0;
}
