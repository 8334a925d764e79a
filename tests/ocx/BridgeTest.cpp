// The COM plumbing's bridges: VARIANTs to the core's Variant and back, and pictures between
// OLE picture objects and the core's references, with their ownership.
#include <windows.h>
#include <oleauto.h>
#include <olectl.h>

#include <gtest/gtest.h>

#include "platform/com/ComPtr.h"
#include "platform/com/PictureBridge.h"
#include "platform/com/VariantBridge.h"

namespace tintrail::com {
namespace {

// Checks the two bridges between OLE types and the core's own. The variant tests feed hand-made
// VARIANTs to FromVariant and send core values out through ToVariant and back. The picture tests
// compare GDI handles and object identity across PictureFromOle and PictureToOle, to show who owns
// which handle and when the same object returns. They need no control and no window.
TEST(VariantBridge, ConvertsToTheCoreTypesAsAutomationDoes) {
  struct Case {
    const char* name;
    VARTYPE vt;
    // One row type serves every VARTYPE: integer holds the whole-number and Boolean inputs, real
    // the floating-point one, and the switch below picks the field that fits vt.
    LONGLONG integer;
    double real;
    Variant expected;
    HRESULT result;
  };
  // The rows sit at the edges of the core's types. A byte of 200 fits 16 signed bits, 0x8000000F
  // comes out as the negative 32-bit number with the same bits, and 0x100000000 is one more than
  // 32 bits can hold, so it overflows.
  const Case cases[] = {
      {"a 16-bit integer", VT_I2, -7, 0, Variant::I2(-7), S_OK},
      {"a 32-bit integer", VT_I4, 100000, 0, Variant::I4(100000), S_OK},
      {"a byte widens to 16 bits", VT_UI1, 200, 0, Variant::I2(200), S_OK},
      {"an unsigned 32-bit integer", VT_UI4, 5, 0, Variant::I4(5), S_OK},
      {"a system colour keeps its bit pattern", VT_UI4, 0x8000000Fll, 0,
       Variant::I4(static_cast<int32_t>(0x8000000Fu)), S_OK},
      {"a 64-bit integer too large", VT_I8, 0x100000000ll, 0, Variant(), DISP_E_OVERFLOW},
      {"a single becomes a double", VT_R4, 0, 1.5, Variant::R8(1.5), S_OK},
      {"a Boolean", VT_BOOL, -1, 0, Variant::Bool(true), S_OK},
      {"empty", VT_EMPTY, 0, 0, Variant(), S_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VARIANT v;
    VariantInit(&v);
    v.vt = c.vt;
    // A VARIANT is a union, so the value has to go into the member that belongs to vt; an empty
    // one needs none.
    switch (c.vt) {
      case VT_I2: v.iVal = static_cast<SHORT>(c.integer); break;
      case VT_I4: v.lVal = static_cast<LONG>(c.integer); break;
      case VT_UI1: v.bVal = static_cast<BYTE>(c.integer); break;
      case VT_UI4: v.ulVal = static_cast<ULONG>(c.integer); break;
      case VT_I8: v.llVal = c.integer; break;
      case VT_R4: v.fltVal = static_cast<float>(c.real); break;
      case VT_BOOL: v.boolVal = static_cast<VARIANT_BOOL>(c.integer); break;
      default: break;
    }
    Variant out;
    EXPECT_EQ(FromVariant(v, out), c.result);
    // After a failure the output is not looked at; only the result code counts.
    if (SUCCEEDED(c.result)) {
      EXPECT_TRUE(out == c.expected);
    }
  }
}

TEST(VariantBridge, ReadsThroughReferencesAndRoundTripsEveryCoreType) {
  LONG target = 42;
  VARIANT byRef;
  VariantInit(&byRef);
  // VT_BYREF means that the variant holds a pointer to the caller's LONG, so the bridge has to
  // fetch the 42 through it.
  byRef.vt = VT_I4 | VT_BYREF;
  byRef.plVal = &target;
  Variant out;
  ASSERT_EQ(FromVariant(byRef, out), S_OK);
  EXPECT_TRUE(out == Variant::I4(42));

  // -70000 does not fit 16 bits, 0.25 is exact in binary, and the string is not ASCII, so a
  // narrowed integer or a wrong text conversion would show in the comparison.
  const Variant values[] = {Variant::I2(-3), Variant::I4(-70000), Variant::Bool(false),
                            Variant::R8(0.25), Variant::Str("目盛り")};
  for (const Variant& value : values) {
    VARIANT v;
    // The VARIANT is passed in uninitialised, so ToVariant has to set it up whole and may not
    // clear it first.
    ASSERT_EQ(ToVariant(value, v), S_OK);
    Variant back;
    EXPECT_EQ(FromVariant(v, back), S_OK);
    EXPECT_TRUE(back == value);
    // For the string case this frees the BSTR that ToVariant allocated.
    VariantClear(&v);
  }
}

// Builds a 2 by 2 picture as a container would supply it. TRUE makes the picture object the owner
// of the bitmap, so nobody else may delete that handle.
ComPtr<IPicture> NewBitmapPicture() {
  const DWORD pixels[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF};
  PICTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.picType = PICTYPE_BITMAP;
  desc.bmp.hbitmap = CreateBitmap(2, 2, 1, 32, pixels);
  ComPtr<IPicture> picture;
  OleCreatePictureIndirect(&desc, IID_IPicture, TRUE, picture.ReceiveVoid());
  return picture;
}

// The core deletes the handles it holds: a picture from a container gives the core a copy, and
// the container's own handle outlives the core's reference.
TEST(PictureBridge, TheCoreHoldsACopyAndHandsBackTheSamePicture) {
  ComPtr<IPicture> picture = NewBitmapPicture();
  ASSERT_TRUE(picture);
  OLE_HANDLE handle = 0;
  picture->get_Handle(&handle);
  // OLE_HANDLE has 32 bits, so it is widened through UINT_PTR before it becomes a pointer-sized
  // GDI handle.
  const auto own = reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(handle));

  PictureRef core = PictureFromOle(picture.Get());
  ASSERT_TRUE(core);
  EXPECT_EQ(core->Type(), PICTYPE_BITMAP);
  EXPECT_NE(core->Handle(), nullptr);
  // Equal handles would mean a shared bitmap, which both the core and the picture object would
  // then delete.
  EXPECT_NE(core->Handle(), own);
  OLE_XSIZE_HIMETRIC width = 0;
  picture->get_Width(&width);
  EXPECT_EQ(core->Width(), width);

  ComPtr<IPictureDisp> back;
  ASSERT_EQ(PictureToOle(core, back.Receive()), S_OK);
  // Both sides are compared as IPicture, because two different interfaces of one object may have
  // different addresses.
  ComPtr<IPicture> same = back.As<IPicture>();
  EXPECT_EQ(same.Get(), picture.Get()) << "the container gets its own object back";

  // Drops this test's reference to the core picture, so that the check below can tell whether the
  // container's bitmap went with it. GetObjectW returns the size of the structure for a live
  // bitmap and 0 for a deleted one.
  core.reset();
  BITMAP info{};
  EXPECT_EQ(GetObjectW(own, sizeof info, &info), static_cast<int>(sizeof info))
      << "the picture's handle is still alive";
  EXPECT_EQ(info.bmWidth, 2);
}

// A picture the core made itself goes out as a new picture object owning a copy.
TEST(PictureBridge, ACorePictureGoesOutAsANewObjectOfItsOwn) {
  const DWORD pixels[1] = {0x00123456};
  auto core = std::make_shared<PictureObject>(PICTYPE_BITMAP, CreateBitmap(1, 1, 1, 32, pixels),
                                              26, 26);
  ComPtr<IPictureDisp> out;
  ASSERT_EQ(PictureToOle(core, out.Receive()), S_OK);
  ComPtr<IPicture> picture = out.As<IPicture>();
  ASSERT_TRUE(picture);
  OLE_HANDLE handle = 0;
  picture->get_Handle(&handle);
  // The new object must hold a bitmap of its own, since the core keeps its handle and deletes it
  // later.
  EXPECT_NE(reinterpret_cast<HGDIOBJ>(static_cast<UINT_PTR>(handle)), core->Handle());
  ComPtr<IPictureDisp> none;
  // No picture is a valid value and not an error: the call succeeds and hands out no object.
  EXPECT_EQ(PictureToOle(nullptr, none.Receive()), S_OK);
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace tintrail::com
