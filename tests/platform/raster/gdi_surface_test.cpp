// Surfaces, bitmaps, brushes, pens and icons as objects: their defaults, the selection rules,
// deletion, accounting, and the failures that bad handles and sizes must give.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/platform/raster/gdi_fixture.h"

namespace tintrail::gdi::testing {
namespace {

// Also false for a handle that cannot be read, so a false result alone does not prove that a
// colour bitmap exists. Pair it with a check of the size.
bool IsMonochrome(HBITMAP bitmap) {
  BitmapPixels px;
  return ReadBitmapPixels(bitmap, px) && px.monochrome;
}

// Needs a live bitmap, because the result of the read is not looked at.
SIZE SizeOf(HBITMAP bitmap) {
  BitmapPixels px;
  ReadBitmapPixels(bitmap, px);
  return SIZE{px.width, px.height};
}

// Checks that the code under test leaves as many live objects as it found.
class GdiObjects : public ::testing::Test {
 protected:
  // Runs after the test body, when its local canvases have already released their objects. It runs
  // after a failed ASSERT too, so an early return can add a second failure for objects left
  // behind.
  void TearDown() override { EXPECT_EQ(LiveObjects(), m_before); }

 private:
  // Taken while the fixture is built, before the body creates anything. Counts are compared, so
  // each object a test makes must be gone by its end.
  ObjectCounts m_before = LiveObjects();
};

TEST_F(GdiObjects, NewMemorySurfaceStartsWhiteOnBlackOpaqueWithAOnePixelMonochromeBitmap) {
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
  EXPECT_TRUE(IsMonochrome(CurrentBitmap(dc)));
  EXPECT_EQ(SizeOf(CurrentBitmap(dc)).cx, 1);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  // The surface's first bitmap is a single pixel, so x = 1 is already outside it and reads as
  // invalid rather than as black.
  EXPECT_EQ(GetPixel(dc, 1, 0), CLR_INVALID);
  EXPECT_TRUE(DeleteDC(dc));
}

// The format comes from the bitmap selected at that moment, not from the kind of surface. A fresh
// memory surface holds a monochrome pixel, so a colour bitmap has to be requested from the screen
// or from a surface that already holds one.
TEST_F(GdiObjects, CompatibleBitmapFollowsTheFormatOfTheSurfacesBitmap) {
  struct Case {
    const char* name;
    bool selectColour;
    bool screen;
    bool expectMono;
  };
  const Case cases[] = {{"fresh memory surface", false, false, true},
                        {"surface holding a colour bitmap", true, false, false},
                        {"screen surface", false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HDC dc = c.screen ? ScreenDC() : CreateCompatibleDC(nullptr);
    HBITMAP colour = CreateCompatibleBitmap(ScreenDC(), 2, 2);
    HGDIOBJ old = c.selectColour ? SelectObject(dc, colour) : nullptr;
    HBITMAP made = CreateCompatibleBitmap(dc, 5, 4);
    EXPECT_EQ(IsMonochrome(made), c.expectMono);
    EXPECT_EQ(SizeOf(made).cx, 5);
    DeleteObject(made);
    // The colour bitmap has to leave the surface before it is deleted, since deleting a selected
    // bitmap is put off until it is deselected.
    if (old != nullptr) SelectObject(dc, old);
    DeleteObject(colour);
    // The screen surface was not created here, so it is not deleted here.
    if (!c.screen) DeleteDC(dc);
  }
}

TEST_F(GdiObjects, BitmapSizesZeroNegativeAndTooLargeGiveWhatGdiGives) {
  HDC screen = ScreenDC();
  HBITMAP zero = CreateCompatibleBitmap(screen, 0, 7);
  EXPECT_NE(zero, nullptr);
  EXPECT_TRUE(IsMonochrome(zero)) << "a zero size gives the 1 x 1 monochrome bitmap";
  EXPECT_EQ(SizeOf(zero).cx, 1);
  EXPECT_TRUE(DeleteObject(zero));
  HBITMAP negative = CreateCompatibleBitmap(screen, -3, 4);
  EXPECT_EQ(SizeOf(negative).cx, 3) << "a negative size counts as its magnitude";
  DeleteObject(negative);
  // 40000 x 40000 is 1.6 billion pixels, or 6.4 billion bytes at 4 bytes each, more than 32 bits
  // can count.
  EXPECT_EQ(CreateCompatibleBitmap(screen, 40000, 40000), nullptr);
  // The magnitude rule cannot help here: 2147483648 has no positive 32-bit value.
  EXPECT_EQ(CreateCompatibleBitmap(screen, INT32_MIN, 2), nullptr);
  EXPECT_EQ(CreateBitmap(0x7FFFFFFF, 0x7FFFFFFF, 1, 1, nullptr), nullptr);
  EXPECT_EQ(CreateBitmap(4, 4, 1, 8, nullptr), nullptr) << "only 1 and 32 bits per pixel";
  // A negative width gives null in this call, unlike the magnitude that CreateCompatibleBitmap
  // uses.
  EXPECT_EQ(CreateBitmapFromPixels(-1, 2, nullptr), nullptr);
}

TEST_F(GdiObjects, ANewBitmapIsBlackToEveryDrawingThatReadsOrPartlyOverwritesIt) {
  // The lambdas below capture nothing, which lets them convert to this plain function pointer.
  // What they need comes in through the two surfaces.
  struct Case {
    const char* name;
    void (*draw)(HDC dc, HDC source);
  };
  // Each drawing leaves pixel (3, 2) of a 4 x 3 bitmap to what the bitmap held before.
  const Case cases[] = {
      {"SetPixel", [](HDC dc, HDC) { SetPixel(dc, 0, 0, RGB(9, 9, 9)); }},
      {"FillRect of a part", [](HDC dc, HDC) {
         const LOGBRUSH lb{BS_SOLID, RGB(9, 9, 9), 0};
         HBRUSH brush = CreateBrushIndirect(&lb);
         const RECT rc{0, 0, 2, 2};
         FillRect(dc, &rc, brush);
         DeleteObject(brush);
       }},
      {"transparent hatch over all", [](HDC dc, HDC) {
         const LOGBRUSH lb{BS_HATCHED, RGB(9, 9, 9), HS_HORIZONTAL};
         HBRUSH brush = CreateBrushIndirect(&lb);
         // Transparent mode leaves the gaps between hatch lines unpainted, and row 2 is such a
         // gap. In opaque mode the gaps would be filled with the background colour, and the pixel
         // would no longer show the old content.
         SetBkMode(dc, TRANSPARENT);
         const RECT rc{0, 0, 4, 3};
         FillRect(dc, &rc, brush);
         DeleteObject(brush);
       }},
      {"SRCPAINT over all", [](HDC dc, HDC source) { BitBlt(dc, 0, 0, 4, 3, source, 0, 0, SRCPAINT); }},
      {"SRCCOPY of a part", [](HDC dc, HDC source) { BitBlt(dc, 0, 0, 2, 2, source, 0, 0, SRCCOPY); }},
      {"stretch of a part", [](HDC dc, HDC source) {
         // The target is 3 x 2 pixels, so columns 0 to 2 and rows 0 to 1 are written and (3, 2)
         // stays out.
         StretchBlt(dc, 0, 0, 3, 2, source, 0, 0, 1, 1, SRCCOPY);
       }},
      {"LineTo", [](HDC dc, HDC) {
         MoveToEx(dc, 0, 0, nullptr);
         LineTo(dc, 3, 0);
       }},
      {"DrawFocusRect", [](HDC dc, HDC) {
         // The right and bottom edges are exclusive, so the frame ends at column 2 and row 1.
         const RECT rc{0, 0, 3, 2};
         DrawFocusRect(dc, &rc);
       }},
  };
  Canvas source(4, 3);
  // Clears the sentinel colour first. SRCPAINT combines source and target with OR, so source pixel
  // (3, 2) must be black to leave the target as it was.
  source.Fill(RECT{0, 0, 4, 3}, RGB(0, 0, 0));
  source.Fill(RECT{0, 0, 3, 2}, RGB(7, 7, 7));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(ScreenDC(), 4, 3);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Checked before drawing as well, so a bitmap that reads black only after its first drawing
    // fails too.
    EXPECT_EQ(GetPixel(dc, 3, 2), RGB(0, 0, 0));
    c.draw(dc, source.dc());
    EXPECT_EQ(GetPixel(dc, 3, 2), RGB(0, 0, 0));
    BitmapPixels px;
    ReadBitmapPixels(bitmap, px);
    // The last of the 12 pixels is index 2 * 4 + 3 = 11, the same (3, 2), now taken through the
    // bulk read instead of GetPixel.
    EXPECT_EQ(px.pixels.back(), RGB(0, 0, 0));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
}

TEST_F(GdiObjects, CreateBitmapReadsWordAlignedMonochromeRowsAndColourPixels) {
  const BYTE mono[] = {0xA0, 0x00, 0x5F, 0xFF};  // 3 pixels a row, rows padded to 16 bits
  HBITMAP m = CreateBitmap(3, 2, 1, 1, mono);
  BitmapPixels px;
  ASSERT_TRUE(ReadBitmapPixels(m, px));
  const COLORREF W = RGB(255, 255, 255), B = RGB(0, 0, 0);
  // The highest bit of a byte is the leftmost pixel and a set bit reads as white. The padding of
  // the second row has bits set, so a reader that ran past the third pixel would give wrong
  // values.
  EXPECT_EQ(px.pixels, (std::vector<COLORREF>{W, B, W, B, W, B}));
  DeleteObject(m);
  const BYTE colour[] = {0x10, 0x20, 0x30, 0x00};  // blue, green, red, unused
  HBITMAP c = CreateBitmap(1, 1, 1, 32, colour);
  ASSERT_TRUE(ReadBitmapPixels(c, px));
  // The bytes come in the order blue, green, red, while RGB takes red first, so the values appear
  // reversed.
  EXPECT_EQ(px.pixels[0], RGB(0x30, 0x20, 0x10));
  DeleteObject(c);
}

// Pixels here are already COLORREF values, row by row from the top, so unlike the 32-bit data of
// CreateBitmap they come back with no change of channel order.
TEST_F(GdiObjects, PixelsRoundTripThroughCreateBitmapFromPixels) {
  const COLORREF pixels[] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12)};
  HBITMAP bitmap = CreateBitmapFromPixels(2, 2, pixels);
  BitmapPixels px;
  ASSERT_TRUE(ReadBitmapPixels(bitmap, px));
  EXPECT_FALSE(px.monochrome);
  EXPECT_EQ(px.pixels, std::vector<COLORREF>(pixels, pixels + 4));
  DeleteObject(bitmap);
}

// The view is the bitmap's own memory, as a host shows it: bytes R, G, B, 0 a pixel, and later
// drawings appear in it where it is.
TEST_F(GdiObjects, AColourBitmapsViewIsItsMemoryInRedGreenBlueZeroOrder) {
  HBITMAP blank = CreateCompatibleBitmap(ScreenDC(), 3, 2);
  // Taken before anything is drawn and kept, so that the checks after SetPixel read through the
  // old pointer.
  const PixelView view = ViewBitmapPixels(blank);
  ASSERT_NE(view.pixels, nullptr);
  EXPECT_EQ(view.width, 3);
  EXPECT_EQ(view.height, 2);
  // Six values in a row for 3 x 2 pixels: the rows follow each other without padding.
  EXPECT_EQ(std::vector<COLORREF>(view.pixels, view.pixels + 6), std::vector<COLORREF>(6, 0));

  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, blank);
  SetPixel(dc, 2, 1, RGB(0x10, 0x20, 0x30));
  // Drawing must not move the pixels, or a host that holds on to the view would show old memory.
  EXPECT_EQ(ViewBitmapPixels(blank).pixels, view.pixels);
  // Pixel (2, 1) is at index 1 * 3 + 2 = 5.
  const auto* bytes = reinterpret_cast<const uint8_t*>(view.pixels + 5);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), (std::vector<uint8_t>{0x10, 0x20, 0x30, 0}));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(blank);

  HBITMAP mono = CreateBitmap(3, 2, 1, 1, nullptr);
  // A monochrome bitmap has no view in this byte order, so callers must be ready for null on a
  // live handle.
  EXPECT_EQ(ViewBitmapPixels(mono).pixels, nullptr);
  DeleteObject(mono);
  EXPECT_EQ(ViewBitmapPixels(blank).pixels, nullptr);  // the handle went with the bitmap
}

TEST_F(GdiObjects, ABitmapSelectedElsewhereCannotBeSelectedAndDeletionWaitsForItsSurface) {
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  HGDIOBJ oldA = SelectObject(a, bitmap);
  EXPECT_NE(oldA, nullptr);
  // A bitmap belongs to one surface at a time. The refusal leaves it in the first surface, as the
  // next line confirms.
  EXPECT_EQ(SelectObject(b, bitmap), nullptr);
  EXPECT_EQ(SelectObject(a, bitmap), bitmap) << "selecting it again returns it";
  // A new bitmap that no surface holds, so the null below can come only from the screen's own
  // rule.
  HBITMAP other = CreateBitmap(1, 1, 1, 1, nullptr);
  EXPECT_EQ(SelectObject(ScreenDC(), other), nullptr) << "nothing is selected into the screen";
  DeleteObject(other);
  // Taken while the bitmap is selected, to show that the accepted deletion changes no count yet.
  const ObjectCounts held = LiveObjects();
  EXPECT_TRUE(DeleteObject(bitmap)) << "deleting a selected bitmap is accepted";
  EXPECT_EQ(LiveObjects(), held) << "but it lives while selected";
  // Putting the old bitmap back completes the waiting deletion. The call still returns the handle,
  // but by then it no longer names an object.
  EXPECT_EQ(SelectObject(a, oldA), bitmap);
  EXPECT_FALSE(DeleteObject(bitmap)) << "it went when its surface let it go";
  DeleteDC(a);
  DeleteDC(b);
}

// Both objects are still selected when the surface goes. DeleteDC has to release them, so that the
// deletions at the end take effect at once and the counts come out even.
TEST_F(GdiObjects, DeleteDCFreesTheSurfaceButNotItsObjects) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(ScreenDC(), 3, 3);
  LOGBRUSH lb{BS_SOLID, RGB(1, 1, 1), 0};
  HBRUSH brush = CreateBrushIndirect(&lb);
  SelectObject(dc, bitmap);
  SelectObject(dc, brush);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc)) << "a stale surface handle is detected";
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(GdiObjects, ABrushOrPenDeletedWhileSelectedStaysUsableUntilDeselected) {
  Canvas canvas(3, 1);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HGDIOBJ old = SelectObject(canvas.dc(), pen);
  EXPECT_TRUE(DeleteObject(pen));
  // The line leaves out its end point, so it covers x = 0 and 1. The pixel checked is the last one
  // it draws.
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 2, 0);
  EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(9, 9, 9));
  // Deselecting the pen finishes its deletion, which is why deleting it again fails.
  SelectObject(canvas.dc(), old);
  EXPECT_FALSE(DeleteObject(pen));
}

TEST_F(GdiObjects, EveryCallRefusesNullStaleAndWrongKindHandles) {
  // Gives a handle that is not null and once was valid, to tell the check for stale handles apart
  // from the check for null.
  HBRUSH stale = [] {
    LOGBRUSH lb{BS_SOLID, 0, 0};
    HBRUSH b = CreateBrushIndirect(&lb);
    DeleteObject(b);
    return b;
  }();
  HBITMAP bitmap = CreateBitmap(1, 1, 1, 1, nullptr);
  // A live bitmap handle cast to a surface: it passes tests for null and for age, so the refusal
  // must come from a check of the kind.
  HDC wrongDc = reinterpret_cast<HDC>(bitmap);
  Canvas canvas(2, 2);
  RECT rc{0, 0, 2, 2};
  for (HDC dc : {static_cast<HDC>(nullptr), wrongDc}) {
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
    EXPECT_FALSE(DeleteDC(dc));
    // The failure value depends on the call. Colours use CLR_INVALID because 0 is black, a valid
    // colour, while modes use 0.
    EXPECT_EQ(SetBkColor(dc, 0), CLR_INVALID);
    EXPECT_EQ(GetBkMode(dc), 0);
    EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), 0);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc, 0, 0, 0), CLR_INVALID);
    EXPECT_FALSE(MoveToEx(dc, 0, 0, nullptr));
    EXPECT_FALSE(LineTo(dc, 1, 1));
    EXPECT_FALSE(DrawEdge(dc, &rc, EDGE_RAISED, BF_RECT));
    EXPECT_FALSE(DrawFocusRect(dc, &rc));
    EXPECT_EQ(CreateCompatibleBitmap(dc, 2, 2), nullptr);
    EXPECT_EQ(CurrentBitmap(dc), nullptr);
  }
  // Null is left out here because it is a valid argument for this call and gives a memory surface.
  EXPECT_EQ(CreateCompatibleDC(wrongDc), nullptr);
  EXPECT_EQ(FillRect(canvas.dc(), &rc, stale), 0);
  EXPECT_EQ(FrameRect(canvas.dc(), &rc, stale), 0);
  EXPECT_EQ(FillRect(canvas.dc(), nullptr, stale), 0);
  EXPECT_EQ(SelectObject(canvas.dc(), stale), nullptr);
  EXPECT_FALSE(DeleteObject(stale));
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DrawIcon(canvas.dc(), 0, 0, reinterpret_cast<HICON>(bitmap)));
  EXPECT_FALSE(DestroyIcon(nullptr));
  EXPECT_EQ(CreateBrushIndirect(nullptr), nullptr);
  // The hatch styles run from 0 to 5, so 6 is the first invalid one.
  const LOGBRUSH badHatch{BS_HATCHED, 0, 6};
  EXPECT_EQ(CreateBrushIndirect(&badHatch), nullptr);
  EXPECT_EQ(CreatePen(PS_SOLID, 3, 0), nullptr) << "only 1-pixel pens";
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), kSentinel) << "nothing was drawn";
  DeleteObject(bitmap);
}

// A new object of the same kind follows each deletion, which gives it the chance to take the freed
// place. The old handle must neither equal the new one nor reach its object.
TEST_F(GdiObjects, AStaleHandleStaysStaleWhenItsSlotIsReused) {
  const LOGBRUSH lb{BS_SOLID, RGB(9, 9, 9), 0};
  HBRUSH first = CreateBrushIndirect(&lb);
  DeleteObject(first);
  HBRUSH second = CreateBrushIndirect(&lb);
  HDC dc = CreateCompatibleDC(nullptr);
  DeleteDC(dc);
  HDC surface = CreateCompatibleDC(nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(dc, surface);
  Canvas canvas(1, 1);
  const RECT rc{0, 0, 1, 1};
  EXPECT_EQ(FillRect(canvas.dc(), &rc, first), 0);
  EXPECT_EQ(FillRect(canvas.dc(), &rc, second), 1);
  // If the old handle reached the new surface, this call would delete it and the next one would
  // fail.
  EXPECT_FALSE(DeleteDC(dc));
  EXPECT_TRUE(DeleteDC(surface));
  DeleteObject(second);
}

// Bitmaps reuse the pixel storage of bitmaps that went: a new one still starts black, read
// untouched or after a drawing of part of it, and the old handle does not reach it.
TEST_F(GdiObjects, ABitmapMadeAfterAWhiteOneOfItsSizeWentIsBlackAndTheOldHandleStale) {
  struct Case {
    const char* name;
    bool mono;
    int width, height;
  };
  const Case cases[] = {{"colour", false, 7, 5}, {"mono", true, 7, 5}, {"wide", false, 300, 2}};
  const auto make = [](const Case& c) {
    return c.mono ? CreateBitmap(c.width, c.height, 1, 1, nullptr)
                  : CreateCompatibleBitmap(ScreenDC(), c.width, c.height);
  };
  // Compares the whole bitmap and expects white at one index only. SIZE_MAX matches no index and
  // so asks for all black. An unreadable bitmap counts as a failure.
  const auto allBlackBut = [](HBITMAP bitmap, size_t white) {
    BitmapPixels px;
    if (!ReadBitmapPixels(bitmap, px)) return false;
    for (size_t i = 0; i < px.pixels.size(); ++i)
      if (px.pixels[i] != (i == white ? RGB(255, 255, 255) : RGB(0, 0, 0))) return false;
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool drawn : {false, true}) {
      HBITMAP old;
      {
        // The inner scope matters: the canvas deletes its white bitmap at the closing brace, so
        // its storage is free before the next bitmap is made and the saved handle is stale.
        Canvas white(c.width, c.height, c.mono);
        white.Fill(RECT{0, 0, c.width, c.height}, RGB(255, 255, 255));
        old = white.bitmap();
      }
      HBITMAP bitmap = make(c);
      HDC dc = CreateCompatibleDC(c.mono ? nullptr : ScreenDC());
      HGDIOBJ previous = SelectObject(dc, bitmap);
      // Pixel (1, 0) is index 1 in the row-by-row order used by the check. Writing a single pixel
      // leaves the others to what the storage held.
      if (drawn) SetPixel(dc, 1, 0, RGB(255, 255, 255));
      EXPECT_TRUE(allBlackBut(bitmap, drawn ? 1 : SIZE_MAX)) << (drawn ? "drawn" : "untouched");
      BitmapPixels px;
      EXPECT_FALSE(ReadBitmapPixels(old, px)) << "the deleted bitmap's handle stays stale";
      EXPECT_EQ(SelectObject(dc, old), nullptr);
      // Reached with the new bitmap still selected, because the refused selection above changed
      // nothing. It goes back out before the surface and the bitmap are deleted.
      SelectObject(dc, previous);
      DeleteDC(dc);
      DeleteObject(bitmap);
    }
  }
}

TEST_F(GdiObjects, StateSettersReturnThePreviousValueAndRefuseUnknownModes) {
  Canvas canvas(1, 1);
  EXPECT_EQ(SetBkColor(canvas.dc(), RGB(1, 2, 3)), RGB(255, 255, 255));
  EXPECT_EQ(GetBkColor(canvas.dc()), RGB(1, 2, 3));
  EXPECT_EQ(SetTextColor(canvas.dc(), RGB(4, 5, 6)), RGB(0, 0, 0));
  EXPECT_EQ(SetBkMode(canvas.dc(), TRANSPARENT), OPAQUE);
  // The result 0 is not a mode, so it marks the refusal. The next line checks that the earlier
  // mode survived.
  EXPECT_EQ(SetBkMode(canvas.dc(), 7), 0);
  EXPECT_EQ(GetBkMode(canvas.dc()), TRANSPARENT);
  EXPECT_EQ(SetStretchBltMode(canvas.dc(), COLORONCOLOR), BLACKONWHITE);
  EXPECT_EQ(SetStretchBltMode(canvas.dc(), 9), 0);
  EXPECT_EQ(GetStretchBltMode(canvas.dc()), COLORONCOLOR);
}

TEST_F(GdiObjects, SystemColoursStartClassicAndSetSysColorsChangesOnlyValidIndices) {
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
  EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), RGB(64, 64, 64));
  EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
  // An unknown index gives 0, which is also black, so the result alone does not tell an error from
  // a colour.
  EXPECT_EQ(GetSysColor(99), 0u);
  const INT indices[] = {COLOR_BTNFACE, 99};
  const COLORREF colours[] = {RGB(1, 1, 1), RGB(2, 2, 2)};
  // The call succeeds although index 99 does not exist: that entry is passed over and the valid
  // one is set.
  EXPECT_TRUE(SetSysColors(2, indices, colours));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(1, 1, 1));
  const COLORREF classic[] = {RGB(212, 208, 200)};
  // System colours belong to no surface and outlive the test, and the fixture counts objects only.
  // The button face is therefore put back by hand, using just the first index.
  SetSysColors(1, indices, classic);
  EXPECT_FALSE(SetSysColors(1, nullptr, classic));
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

TEST_F(GdiObjects, SetPixelOnMonochromeTakesTheNearerOfBlackAndWhite) {
  Canvas canvas(1, 1, true);
  // The channels add up to 383, just over half of 765, and the pixel turns white. With 127 in all
  // three the sum is 381 and it turns black. The return value is the colour stored, not the one
  // asked for.
  EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, RGB(128, 128, 127)), RGB(255, 255, 255));
  EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, RGB(127, 127, 127)), RGB(0, 0, 0));
  // Pure red is 255 away from black but about 361 from white.
  EXPECT_EQ(SetPixel(canvas.dc(), 0, 0, RGB(255, 0, 0)), RGB(0, 0, 0));
}

// ---- Icons ----

// A 32 x 32 icon whose AND mask keeps the target outside a centred square, where the XOR
// image shows.
HICON MakeIcon(COLORREF inside, int size = 32) {
  // For size 32 the square runs from 8 up to 24, for size 16 from 4 up to 12. White in the mask
  // keeps the target and black clears it for the image.
  Canvas mask(size, size, true);
  mask.Fill(RECT{0, 0, size, size}, RGB(255, 255, 255));
  mask.Fill(RECT{size / 4, size / 4, size - size / 4, size - size / 4}, RGB(0, 0, 0));
  Canvas image(size, size);
  // Outside the square the image must be black, since XOR with any other colour would alter the
  // target that the mask keeps.
  image.Fill(RECT{0, 0, size, size}, RGB(0, 0, 0));
  image.Fill(RECT{size / 4, size / 4, size - size / 4, size - size / 4}, inside);
  ICONINFO info{TRUE, 0, 0, mask.bitmap(), image.bitmap()};
  // Both canvases delete their bitmaps on return, so the icon depends on the copies made by this
  // call. The caller must destroy the icon.
  return CreateIconIndirect(&info);
}

TEST_F(GdiObjects, DrawIconShowsTheImageThroughItsMasksAtTheSystemIconSize) {
  for (const int size : {16, 32}) {
    SCOPED_TRACE(size);
    HICON icon = MakeIcon(RGB(200, 0, 0), size);
    ASSERT_NE(icon, nullptr);
    // The icon covers 1 to 32 in both directions, which leaves a border of one pixel on each side
    // to show drawing outside it.
    Canvas canvas(34, 34);
    SetBkColor(canvas.dc(), RGB(1, 2, 3));  // the masks must not depend on the surface colours
    EXPECT_TRUE(DrawIcon(canvas.dc(), 1, 1, icon));
    EXPECT_EQ(GetPixel(canvas.dc(), 16, 16), RGB(200, 0, 0));
    EXPECT_EQ(GetPixel(canvas.dc(), 2, 2), kSentinel);
    // This is the square's first corner for both sizes: the 16-pixel icon has it at 4, which
    // doubles to 8, and the 32-pixel icon has it at 8 already.
    EXPECT_EQ(GetPixel(canvas.dc(), 1 + 8, 1 + 8), RGB(200, 0, 0)) << "scaled to 32 x 32";
    EXPECT_EQ(GetPixel(canvas.dc(), 0, 0), kSentinel);
    EXPECT_EQ(GetPixel(canvas.dc(), 33, 33), kSentinel);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
  }
}

}  // namespace
}  // namespace tintrail::gdi::testing
