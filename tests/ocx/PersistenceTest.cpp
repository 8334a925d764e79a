// The control's state through the container's property bag and through a stream: what is
// written, and that a round trip gives the same state back.
#include <windows.h>
#include <oleauto.h>
#include <psapi.h>

#include <cstring>

#include "tests/ocx/Fixture.h"

namespace tintrail::ocxtest {
namespace {

// Drives the control through IPersistPropertyBag and IPersistStreamInit and compares what comes
// out with expected lines, bytes or pixels. SaveToBag and SaveToStream turn a control's state into
// values that can be compared, and StreamOf turns bytes back into a stream standing at its start.
// In the round trips the fixture's control is saved and a second, fresh control loads, so the
// state can reach it only through the saved data. StreamBytes builds streams by hand for input
// that the control itself would not write. The tests of faulty input show two rules: a refused
// stream changes nothing, while a failing bag keeps what was stored before the fault.
class PersistenceTest : public ControlTest {
 protected:
  // A few properties away from their defaults; the rest stay out of the bag.
  void Style() {
    ASSERT_EQ(Put(L"Max", Long(200)), S_OK);
    ASSERT_EQ(Put(L"Value", Long(150)), S_OK);
    ASSERT_EQ(Put(L"Orientation", Long(1)), S_OK);
    ASSERT_EQ(Put(L"PickZoom", Real(1.5)), S_OK);
    // Put as a VT_I4, but saved as a VT_BOOL: the bag test expects it back as "11:0".
    ASSERT_EQ(Put(L"ToolHint", Long(0)), S_OK);
    // The high bit marks a system colour index, here 0x12, which is COLOR_BTNTEXT. The cast is
    // needed because the value lies above the positive range of LONG.
    ASSERT_EQ(Put(L"FrameColor", Long(static_cast<LONG>(0x80000012u))), S_OK);
  }
};

// Returns the saved properties as text lines in the order they were written, so two controls can
// be compared with one vector comparison. Save gets TRUE for clearing the dirty flag, so calling
// this also affects what IsDirty answers afterwards.
std::vector<std::string> SaveToBag(IDispatch* control) {
  ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
  ComPtr<IPersistPropertyBag> persist = ComPtr<IDispatch>(control).As<IPersistPropertyBag>();
  EXPECT_EQ(persist->Save(bag.Get(), TRUE, TRUE), S_OK);
  return bag->Lines();
}

TEST_F(PersistenceTest, ThePropertyBagHoldsWhatDiffersFromTheDefaultsAndLoadsBackTheSame) {
  Style();
  ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
  ComPtr<IPersistPropertyBag> persist = control.As<IPersistPropertyBag>();
  // Each expected line is key=type:value, the type being the VARTYPE number: 3 is VT_I4, 5 is
  // VT_R8, 11 is VT_BOOL. Colours are COLORREF values with red in the low byte: 13160660 is
  // 0xC8D0D4, so red 212, green 208, blue 200, and 14811135 is 0xE1FFFF. They come from the
  // system's colours, so the expected numbers depend on the colour scheme of the machine.
  ASSERT_EQ(persist->Save(bag.Get(), TRUE, TRUE), S_OK);
  // Colours are written resolved: the system colours of the defaults become their RGB values,
  // and FrameColor, the system's black button text, equals its default black and stays out.
  EXPECT_EQ(bag->Lines(),
            (std::vector<std::string>{"Value=3:150", "BackgroundColor=3:13160660",
                                      "CenterLineBackColor=3:13160660", "Max=3:200",
                                      "Orientation=3:1", "PickDefaultColor=3:13160660",
                                      "PickZoom=5:1.5", "ToolHint=11:0",
                                      "ToolHintBackColor=3:14811135", "ToolHintTextColor=3:0"}))
      << "keys in write order, defaults left out";

  ComPtr<IDispatch> copy = CreateControl();
  ComPtr<IPersistPropertyBag> loader = copy.As<IPersistPropertyBag>();
  ASSERT_EQ(loader->Load(bag.Get(), nullptr), S_OK);
  EXPECT_EQ(SaveToBag(copy.Get()), bag->Lines());
  // S_FALSE means that nothing changed since the last save or load; SaveToBag on the line above
  // has just saved this control and asked for the flag to be cleared.
  EXPECT_EQ(copy.As<IPersistStreamInit>()->IsDirty(), S_FALSE);
}

TEST_F(PersistenceTest, ABagOfStringsAndColoursLoadsWithTheBagsConversions) {
  ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
  bag->Put(L"Max", Text(L"30"));
  bag->Put(L"Value", Text(L"12"));
  // A container that keeps OLE_COLOR as it is typed writes an unsigned 32-bit value.
  VARIANT window;
  VariantInit(&window);
  window.vt = VT_UI4;
  // System colour index 5, COLOR_WINDOW.
  window.ulVal = 0x80000005u;
  bag->Put(L"FrameColor", window);
  ComPtr<IDispatch> copy = CreateControl();
  ComPtr<IPersistPropertyBag> loader = copy.As<IPersistPropertyBag>();
  ASSERT_EQ(loader->Load(bag.Get(), nullptr), S_OK);
  // Reused for three reads without VariantClear, since the integers it receives own nothing.
  VARIANT v;
  ASSERT_EQ(GetProperty(copy.Get(), L"Max", v), S_OK);
  // The string "30" went in, and the property gives back a VT_I4: the load converts to the
  // property's own type.
  EXPECT_EQ(VariantText(v), "3:30");
  ASSERT_EQ(GetProperty(copy.Get(), L"Value", v), S_OK);
  EXPECT_EQ(VariantText(v), "3:12");
  ASSERT_EQ(GetProperty(copy.Get(), L"FrameColor", v), S_OK);
  // The getter reports a colour as VT_UI4 (19), whereas the saved lines above carry colours as
  // VT_I4 (3). 16777215 is 0xFFFFFF, white.
  EXPECT_EQ(VariantText(v), "19:16777215") << "the system's window colour, resolved";
}

// Saves into a memory stream that starts empty and grows as it is written, so the size Stat
// reports is the number of bytes Save produced.
std::vector<uint8_t> SaveToStream(IDispatch* control) {
  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
  ComPtr<IPersistStreamInit> persist = ComPtr<IDispatch>(control).As<IPersistStreamInit>();
  EXPECT_EQ(persist->Save(stream.Get(), TRUE), S_OK);
  STATSTG stat{};
  stream->Stat(&stat, STATFLAG_NONAME);
  std::vector<uint8_t> bytes(static_cast<size_t>(stat.cbSize.QuadPart));
  // Save leaves the position behind its last byte; without going back to the start, Read would
  // find nothing and the vector would keep its zeros.
  LARGE_INTEGER zero{};
  stream->Seek(zero, STREAM_SEEK_SET, nullptr);
  stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
  return bytes;
}

// Returns a stream with its own copy of the bytes, rewound so that a Load begins at the first one.
// An empty vector gives an empty stream, which one of the refusal cases uses.
ComPtr<IStream> StreamOf(const std::vector<uint8_t>& bytes) {
  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
  stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
  LARGE_INTEGER zero{};
  stream->Seek(zero, STREAM_SEEK_SET, nullptr);
  return stream;
}

TEST_F(PersistenceTest, AStreamRoundTripGivesTheSameBytesAndProperties) {
  Style();
  const std::vector<uint8_t> bytes = SaveToStream(control.Get());
  // Eight bytes are the header alone: four of magic and a 32-bit entry count. The check must end
  // the test on failure, because the next line reads four bytes from the start.
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OTS1");

  ComPtr<IStream> stream = StreamOf(bytes);
  ComPtr<IDispatch> copy = CreateControl();
  ComPtr<IPersistStreamInit> loader = copy.As<IPersistStreamInit>();
  ASSERT_EQ(loader->Load(stream.Get()), S_OK);
  // Equal bytes need more than equal values: the entries must also be written in the same order
  // with the same types.
  EXPECT_EQ(SaveToStream(copy.Get()), bytes);
  EXPECT_EQ(SaveToBag(copy.Get()), SaveToBag(control.Get()));
}

// The colours of a picture's pixels, read as 32-bit values from the top row.
std::vector<uint32_t> PicturePixels(IDispatch* control, const wchar_t* property) {
  VARIANT v;
  // A failed read, a value that is no object and a null object all give an empty vector, which
  // differs from the pixels a test expects.
  if (FAILED(GetProperty(control, property, v)) || v.vt != VT_DISPATCH || !v.pdispVal) return {};
  // The picture gets a reference of its own before VariantClear releases the variant's. It must
  // stay alive until GetDIBits is done, because the bitmap belongs to it.
  ComPtr<IPicture> picture = ComPtr<IDispatch>(v.pdispVal).As<IPicture>();
  VariantClear(&v);
  OLE_HANDLE handle = 0;
  picture->get_Handle(&handle);
  // OLE_HANDLE is 32 bits wide, so it is widened to pointer size first. The handle is borrowed and
  // must not be deleted here.
  auto* bitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof header.bmiHeader;
  header.bmiHeader.biWidth = info.bmWidth;
  // A negative height asks GetDIBits for rows from the top down; a positive one would give the
  // bottom row first.
  header.bmiHeader.biHeight = -info.bmHeight;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  // At 32 bits a pixel fills one element and rows need no padding, so width times height elements
  // are exactly enough.
  std::vector<uint32_t> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header,
            DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  // The top byte is no part of the colour and may differ between two copies of a picture, so it is
  // cleared before comparing.
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

// A picture of a 32-bit bitmap, as a container makes from the screen, survives the stream.
TEST_F(PersistenceTest, APictureSurvivesTheStream) {
  // Two rows of three pixels, as 0x00RRGGBB with a zero top byte, so they compare directly with
  // what PicturePixels returns.
  const DWORD pixels[6] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00102030, 0x00FFFFFF, 0};
  VARIANT picture = BitmapPicture(3, 2, pixels);
  ASSERT_EQ(picture.vt, VT_DISPATCH);
  ASSERT_EQ(Put(L"PickPicture", picture), S_OK);
  // Released before the pixels are read, so the control has to hold the picture by itself.
  VariantClear(&picture);
  const std::vector<uint32_t> before = PicturePixels(control.Get(), L"PickPicture");
  // Checked before the stream comes in, so that a fault in setting the property is not taken for
  // one in saving or loading.
  ASSERT_EQ(before, (std::vector<uint32_t>(pixels, pixels + 6)));

  const std::vector<uint8_t> bytes = SaveToStream(control.Get());
  ComPtr<IStream> stream = StreamOf(bytes);
  ComPtr<IDispatch> copy = CreateControl();
  ASSERT_EQ(copy.As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
  EXPECT_EQ(PicturePixels(copy.Get(), L"PickPicture"), before);
}

// An icon is kept as OLE's picture object writes it, and the stream's reader takes that back.
TEST_F(PersistenceTest, AnIconSurvivesTheStream) {
  const std::vector<DWORD> white(16 * 16, 0x00FFFFFF);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = CreateBitmap(16, 16, 1, 32, white.data());
  // No bits are given for the mask: the test asks for the picture's type and not for its pixels.
  info.hbmMask = CreateBitmap(16, 16, 1, 1, nullptr);
  PICTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.picType = PICTYPE_ICON;
  desc.icon.hicon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so the originals remain the test's to delete.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  VARIANT picture;
  VariantInit(&picture);
  picture.vt = VT_DISPATCH;
  // TRUE hands the icon over to the picture, which destroys it, so there is no DestroyIcon here.
  // Asking for IID_IDispatch lets the pointer go straight into the variant.
  ASSERT_EQ(OleCreatePictureIndirect(&desc, IID_IDispatch, TRUE,
                                     reinterpret_cast<void**>(&picture.pdispVal)),
            S_OK);
  ASSERT_EQ(Put(L"PickPicture", picture), S_OK);
  VariantClear(&picture);

  ComPtr<IDispatch> copy = CreateControl();
  // The temporary stream lives until the end of the full expression, and so through the whole
  // Load.
  ASSERT_EQ(copy.As<IPersistStreamInit>()->Load(StreamOf(SaveToStream(control.Get())).Get()),
            S_OK);
  VARIANT v;
  ASSERT_EQ(GetProperty(copy.Get(), L"PickPicture", v), S_OK);
  ASSERT_EQ(v.vt, VT_DISPATCH);
  ASSERT_TRUE(v.pdispVal);
  // Starts as a type other than the expected one, so a get_Type that sets nothing fails the
  // comparison.
  SHORT type = PICTYPE_NONE;
  ComPtr<IDispatch>(v.pdispVal).As<IPicture>()->get_Type(&type);
  VariantClear(&v);
  EXPECT_EQ(type, PICTYPE_ICON);
}

TEST_F(PersistenceTest, ATruncatedStreamIsRefused) {
  Style();
  std::vector<uint8_t> bytes = SaveToStream(control.Get());
  // An entry's key length alone takes four bytes, so cutting three ends the stream inside the last
  // entry while the header still counts that entry.
  bytes.resize(bytes.size() - 3);
  ComPtr<IStream> stream = StreamOf(bytes);
  ComPtr<IDispatch> copy = CreateControl();
  ComPtr<IPersistStreamInit> loader = copy.As<IPersistStreamInit>();
  EXPECT_TRUE(FAILED(loader->Load(stream.Get())));
}

// A stream written by hand, entry by entry, in the format's own little-endian layout.
class StreamBytes {
 public:
  // Writes the eight-byte header. The count is taken as given and not checked against the entries
  // that follow, so a test can claim more than it writes.
  explicit StreamBytes(uint32_t count, const char* magic = "OTS1") {
    Raw(magic, 4);
    U32(count);
  }
  // Copies the value as it lies in memory, which is little-endian on Windows.
  StreamBytes& U32(uint32_t v) { return Raw(&v, sizeof v); }
  // A 32-bit length and then the characters without a terminator. Text uses the same form for its
  // value.
  StreamBytes& Key(const std::string& key) {
    U32(static_cast<uint32_t>(key.size()));
    return Raw(key.data(), key.size());
  }
  // Long("Max", 30) adds 12 bytes: 03 00 00 00, the three letters, type 02, then 1E 00 00 00.
  StreamBytes& Long(const std::string& key, int32_t v) {
    Key(key).Type(2);
    return Raw(&v, sizeof v);
  }
  StreamBytes& Text(const std::string& key, const std::string& v) {
    Key(key).Type(5).Key(v);
    return *this;
  }
  // A picture entry whose length is claimed, followed by the bytes given.
  StreamBytes& Picture(const std::string& key, uint32_t claimed, const std::vector<uint8_t>& file) {
    Key(key).Type(6).U32(claimed);
    return Raw(file.data(), file.size());
  }
  StreamBytes& Type(uint8_t type) { return Raw(&type, 1); }
  // The other writers end up here. Returning the object itself lets the entries be chained in one
  // expression.
  StreamBytes& Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + size);
    return *this;
  }
  // Public so that a chain can end in .bytes; the vector is copied out before the temporary object
  // goes away.
  std::vector<uint8_t> bytes;
};

// The headers of a 24-bit BMP file of the given size, without its pixels.
std::vector<uint8_t> BmpHeaders(int32_t width, int32_t height) {
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  file.bfType = 0x4D42;
  // The pixels would begin at 14 + 40 = 54, which is also where the returned bytes end.
  file.bfOffBits = sizeof file + sizeof info;
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::vector<uint8_t> bytes(sizeof file + sizeof info);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
  return bytes;
}


// The most memory the process has committed at once so far, in bytes.
size_t PeakCommit() {
  // The peak only rises during the life of a process, so a caller has to take it before and after
  // a step and compare the two.
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakPagefileUsage;
}

// A corrupt or hostile stream is refused with an error before any property changes, and what
// it costs is bounded by the bytes it holds, whatever its lengths claim.
TEST_F(PersistenceTest, AStreamThatIsNotWholeAndSoundIsRefusedAndChangesNothing) {
  const std::vector<uint8_t> tiny = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Its claimed length is its true length, so the format and not the size is what this case puts
  // to the test.
  const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0,
                                    0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
  std::vector<uint8_t> huge = BmpHeaders(5000, 4000);  // 2 x 10^7 pixels, over the limit
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The first case's 38 bytes are 8 of header, 4 + 11 for the key, 1 for the type, 4 for the
  // claimed length and 10 of data. Several cases begin with a sound Value of 7: as Style sets 150,
  // a load that stored entries while still reading would show up in the comparison.
  const Case cases[] = {
      {"a picture that claims 2 GiB in a 38-byte stream",
       StreamBytes(1).Picture("PickPicture", 0x80000000u, tiny).bytes},
      {"a picture that claims 2 GiB less one",
       StreamBytes(1).Picture("PickPicture", 0x7FFFFFFFu, tiny).bytes},
      {"a picture that claims 1 GiB", StreamBytes(1).Picture("PickPicture", 1u << 30, tiny).bytes},
      {"a key that claims 4 GiB",
       StreamBytes(1).U32(0xFFFFFFFFu).Raw(tiny.data(), tiny.size()).bytes},
      {"a picture over the pixel limit",
       StreamBytes(1).Picture("PickPicture", static_cast<uint32_t>(huge.size()), huge).bytes},
      {"a picture of a format the stream never holds",
       StreamBytes(1).Picture("PickPicture", static_cast<uint32_t>(gif.size()), gif).bytes},
      {"a value that does not convert after one that does",
       StreamBytes(2).Long("Value", 7).Text("Max", "abc").bytes},
      {"a key that is no property", StreamBytes(2).Long("Value", 7).Long("Bogus", 1).bytes},
      {"a key twice", StreamBytes(2).Long("Value", 7).Long("Value", 8).bytes},
      {"more entries than properties", StreamBytes(42).Long("Value", 7).bytes},
      {"an unknown type", StreamBytes(1).Key("Value").Type(9).U32(7).bytes},
      {"a wrong magic", StreamBytes(1, "OTS2").Long("Value", 7).bytes},
      {"an end inside an entry", StreamBytes(2).Long("Value", 7).Key("Max").bytes},
      {"no bytes at all", {}},
  };
  // With properties away from their defaults, a load that fails but resets the control is noticed
  // too.
  Style();
  const std::vector<std::string> before = SaveToBag(control.Get());
  ComPtr<IPersistStreamInit> loader = control.As<IPersistStreamInit>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, as an earlier one may have raised the peak.
    const size_t peak = PeakCommit();
    EXPECT_TRUE(FAILED(loader->Load(StreamOf(c.bytes).Get())));
    // The allowance is 64 MiB, a sixteenth of the smallest of the gigabyte claims, 1 GiB, and
    // leaves room for ordinary allocations.
    EXPECT_LE(PeakCommit(), peak + (size_t{64} << 20)) << "memory sized from a claimed length";
    EXPECT_EQ(SaveToBag(control.Get()), before);
  }
}

// The stream's data may be followed by a container's own: reading stops after the last entry.
TEST_F(PersistenceTest, AStreamIsReadNoFurtherThanItsLastEntry) {
  std::vector<uint8_t> bytes = StreamBytes(1).Long("Max", 30).bytes;
  // 20 bytes: 8 of header and 12 for the one entry.
  const size_t ours = bytes.size();
  bytes.insert(bytes.end(), {'n', 'e', 'x', 't'});
  ComPtr<IStream> stream = StreamOf(bytes);
  ASSERT_EQ(control.As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
  EXPECT_EQ(Get(L"Max"), "3:30");
  LARGE_INTEGER zero{};
  ULARGE_INTEGER at{};
  // Moving by zero from the current position only reports it. It must be 20, not the 24 that the
  // stream holds.
  stream->Seek(zero, STREAM_SEEK_CUR, &at);
  EXPECT_EQ(at.QuadPart, ours);
}

// A value the bag holds in a type that no property takes ends the load as a string that is no
// number does: the keys before it are stored, the later ones are not read.
TEST_F(PersistenceTest, ABagValueOfNoPropertysTypeEndsTheLoadWithAnError) {
  auto variant = [](VARTYPE vt) {
    VARIANT v;
    VariantInit(&v);
    v.vt = vt;
    return v;
  };
  VARIANT big = variant(VT_I8);
  big.llVal = int64_t{1} << 40;
  VARIANT array = variant(VT_ARRAY | VT_I4);
  array.parray = SafeArrayCreateVector(VT_I4, 0, 2);
  VARIANT error = variant(VT_ERROR);
  error.scode = DISP_E_PARAMNOTFOUND;
  ComPtr<MemoryBag> notAPicture = ComPtr<MemoryBag>::Adopt(new MemoryBag);
  VARIANT object = variant(VT_UNKNOWN);
  // The variant borrows the pointer without adding a reference; notAPicture keeps the object alive
  // through the loop, so this variant must not be cleared.
  object.punkVal = static_cast<IUnknown*>(notAPicture.Get());
  const VARIANT huge = Real(1e300);
  const VARIANT word = Text(L"abc");
  struct Case {
    const char* name;
    VARIANT value;
  };
  const Case cases[] = {
      {"a 64-bit integer beyond 32 bits", big}, {"an array", array},
      {"an error value", error},                {"an object that is no picture", object},
      {"a real beyond 32 bits", huge},          {"a string that is no number", word},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, so that a 50 read from the bag after the fault would be seen.
    ASSERT_EQ(Put(L"Max", Long(200)), S_OK);
    ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
    bag->Put(L"Value", Long(7));
    // The checks below rest on Alignment being read after Value and before Max.
    bag->Put(L"Alignment", c.value);
    bag->Put(L"Max", Long(50));
    EXPECT_TRUE(FAILED(control.As<IPersistPropertyBag>()->Load(
        bag.Get(), nullptr)));
    EXPECT_EQ(Get(L"Value"), "3:7") << "the key before it is stored";
    // The test never sets Alignment, so 1 is what the new control started with.
    EXPECT_EQ(Get(L"Alignment"), "3:1") << "the faulty key keeps what it held";
    EXPECT_EQ(Get(L"Max"), "3:200") << "the key after it is not read";
  }
  // The variants in cases are plain copies that share this array, so it is destroyed once, after
  // the last load.
  SafeArrayDestroy(array.parray);
}

}  // namespace
}  // namespace tintrail::ocxtest
