// The control's state through the container's property bag and through a stream: what is
// written, and that a round trip gives the same state back.
#include <windows.h>
#include <oleauto.h>

#include "tests/ocx/Fixture.h"

namespace tintrail::ocxtest {
namespace {

class PersistenceTest : public ControlTest {
 protected:
  // A few properties away from their defaults; the rest stay out of the bag.
  void Style() {
    ASSERT_EQ(Put(L"Max", Long(200)), S_OK);
    ASSERT_EQ(Put(L"Value", Long(150)), S_OK);
    ASSERT_EQ(Put(L"Orientation", Long(1)), S_OK);
    ASSERT_EQ(Put(L"PickZoom", Real(1.5)), S_OK);
    ASSERT_EQ(Put(L"ToolHint", Long(0)), S_OK);
    ASSERT_EQ(Put(L"FrameColor", Long(static_cast<LONG>(0x80000012u))), S_OK);
  }
};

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
  window.ulVal = 0x80000005u;
  bag->Put(L"FrameColor", window);
  ComPtr<IDispatch> copy = CreateControl();
  ComPtr<IPersistPropertyBag> loader = copy.As<IPersistPropertyBag>();
  ASSERT_EQ(loader->Load(bag.Get(), nullptr), S_OK);
  VARIANT v;
  ASSERT_EQ(GetProperty(copy.Get(), L"Max", v), S_OK);
  EXPECT_EQ(VariantText(v), "3:30");
  ASSERT_EQ(GetProperty(copy.Get(), L"Value", v), S_OK);
  EXPECT_EQ(VariantText(v), "3:12");
  ASSERT_EQ(GetProperty(copy.Get(), L"FrameColor", v), S_OK);
  EXPECT_EQ(VariantText(v), "19:16777215") << "the system's window colour, resolved";
}

std::vector<uint8_t> SaveToStream(IDispatch* control) {
  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
  ComPtr<IPersistStreamInit> persist = ComPtr<IDispatch>(control).As<IPersistStreamInit>();
  EXPECT_EQ(persist->Save(stream.Get(), TRUE), S_OK);
  STATSTG stat{};
  stream->Stat(&stat, STATFLAG_NONAME);
  std::vector<uint8_t> bytes(static_cast<size_t>(stat.cbSize.QuadPart));
  LARGE_INTEGER zero{};
  stream->Seek(zero, STREAM_SEEK_SET, nullptr);
  stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
  return bytes;
}

TEST_F(PersistenceTest, AStreamRoundTripGivesTheSameBytesAndProperties) {
  Style();
  const std::vector<uint8_t> bytes = SaveToStream(control.Get());
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OTS1");

  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
  stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
  LARGE_INTEGER zero{};
  stream->Seek(zero, STREAM_SEEK_SET, nullptr);
  ComPtr<IDispatch> copy = CreateControl();
  ComPtr<IPersistStreamInit> loader = copy.As<IPersistStreamInit>();
  ASSERT_EQ(loader->Load(stream.Get()), S_OK);
  EXPECT_EQ(SaveToStream(copy.Get()), bytes);
  EXPECT_EQ(SaveToBag(copy.Get()), SaveToBag(control.Get()));
}

// The colours of a picture's pixels, read as 32-bit values from the top row.
std::vector<uint32_t> PicturePixels(IDispatch* control, const wchar_t* property) {
  VARIANT v;
  if (FAILED(GetProperty(control, property, v)) || v.vt != VT_DISPATCH || !v.pdispVal) return {};
  ComPtr<IPicture> picture = ComPtr<IDispatch>(v.pdispVal).As<IPicture>();
  VariantClear(&v);
  OLE_HANDLE handle = 0;
  picture->get_Handle(&handle);
  auto* bitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof header.bmiHeader;
  header.bmiHeader.biWidth = info.bmWidth;
  header.bmiHeader.biHeight = -info.bmHeight;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  std::vector<uint32_t> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header,
            DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

// A picture of a 32-bit bitmap, as a container makes from the screen, survives the stream.
TEST_F(PersistenceTest, APictureSurvivesTheStream) {
  const DWORD pixels[6] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00102030, 0x00FFFFFF, 0};
  VARIANT picture = BitmapPicture(3, 2, pixels);
  ASSERT_EQ(picture.vt, VT_DISPATCH);
  ASSERT_EQ(Put(L"PickPicture", picture), S_OK);
  VariantClear(&picture);
  const std::vector<uint32_t> before = PicturePixels(control.Get(), L"PickPicture");
  ASSERT_EQ(before, (std::vector<uint32_t>(pixels, pixels + 6)));

  const std::vector<uint8_t> bytes = SaveToStream(control.Get());
  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
  stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
  LARGE_INTEGER zero{};
  stream->Seek(zero, STREAM_SEEK_SET, nullptr);
  ComPtr<IDispatch> copy = CreateControl();
  ASSERT_EQ(copy.As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
  EXPECT_EQ(PicturePixels(copy.Get(), L"PickPicture"), before);
}

TEST_F(PersistenceTest, ATruncatedStreamIsRefused) {
  Style();
  std::vector<uint8_t> bytes = SaveToStream(control.Get());
  bytes.resize(bytes.size() - 3);
  ComPtr<IStream> stream;
  CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive());
  stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
  LARGE_INTEGER zero{};
  stream->Seek(zero, STREAM_SEEK_SET, nullptr);
  ComPtr<IDispatch> copy = CreateControl();
  ComPtr<IPersistStreamInit> loader = copy.As<IPersistStreamInit>();
  EXPECT_TRUE(FAILED(loader->Load(stream.Get())));
}

}  // namespace
}  // namespace tintrail::ocxtest
