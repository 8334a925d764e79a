// What a property browser reads from the control beside each property (IPerPropertyBrowsing):
// the page of a property, the names of an enumeration's members, the kind of a picture.
#include "tests/ocx/PageFixture.h"

#include <msstkppg.h>

#include "pages/PageLayout.h"
#include "platform/com/Text.h"

namespace tintrail::ocxtest {
namespace {

// Puts to the control the questions a property browser asks through IPerPropertyBrowsing. The
// fixture gets that interface once, and Dispid turns the readable property names of the tables
// into the ids its methods take. The tests cover the page that edits a property, the lists of
// enumeration members with their values, and the display text of pictures. Where a method returns
// strings or arrays, the tests free them as a browser would have to.
class BrowsingTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    browsing = control.As<IPerPropertyBrowsing>();
    ASSERT_TRUE(browsing);
  }
  // An unknown name comes back as DISPID_UNKNOWN, as the result of the lookup is not checked here.
  // The const_cast is needed because GetIDsOfNames takes non-const strings, though it only reads
  // them.
  DISPID Dispid(const wchar_t* name) {
    DISPID id = DISPID_UNKNOWN;
    auto* text = const_cast<LPOLESTR>(name);
    control->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id);
    return id;
  }
  ComPtr<IPerPropertyBrowsing> browsing;
};

// Every field of the three pages opens its page, and the page opens at that field.
TEST_F(BrowsingTest, APropertyOnAPageOpensThatPageAtItsField) {
  const std::vector<CLSID> listed = ListedPages(control.Get());
  ASSERT_GE(listed.size(), 3u);
  // The position ties each layout to a page: layouts[i] is expected to describe listed[i], so this
  // order has to follow the order in which the control lists its pages.
  const pages::PageLayout* layouts[] = {&pages::AppearanceLayout(), &pages::CenterLineLayout(),
                                        &pages::TickLayout()};
  for (size_t i = 0; i < 3; ++i) {
    for (const pages::FieldLayout& field : layouts[i]->fields) {
      // A field's name is its property's name behind a prefix of three characters, which is cut
      // off here.
      const std::wstring property = com::Widen(field.name.substr(3));
      SCOPED_TRACE(com::Narrow(property));
      CLSID page{};
      ASSERT_EQ(browsing->MapPropertyToPage(Dispid(property.c_str()), &page), S_OK);
      EXPECT_TRUE(IsEqualCLSID(page, listed[i]));
      ComPtr<IPropertyPage2> opened;
      ASSERT_EQ(CoCreateInstance(page, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage2,
                                 opened.ReceiveVoid()),
                S_OK);
      IUnknown* objects[] = {control.Get()};
      // The page is given its object before EditProperty, as it has to know whose properties it
      // shows when it is asked for one of them.
      ASSERT_EQ(opened->SetObjects(1, objects), S_OK);
      EXPECT_EQ(opened->EditProperty(Dispid(property.c_str())), S_OK);
    }
  }
}

TEST_F(BrowsingTest, ColoursAndPicturesOpenTheStockPagesAndTheRestNone) {
  struct Case {
    const wchar_t* property;
    HRESULT result;
    // A pointer, so that the table can refer to the system's CLSID constants; rows without a page
    // point to CLSID_NULL and also check that the output stays null.
    const CLSID* page;
  };
  const Case cases[] = {
      {L"BackgroundColor", S_OK, &CLSID_StockColorPage},
      {L"ToolHintTextColor", S_OK, &CLSID_StockColorPage},
      {L"PickPictureMaskColor", S_OK, &CLSID_StockColorPage},
      {L"BackgroundPicture", S_OK, &CLSID_StockPicturePage},
      {L"PickPicture", S_OK, &CLSID_StockPicturePage},
      {L"MousePointer", PERPROP_E_NOPAGEAVAILABLE, &CLSID_NULL},
      {L"hWnd", PERPROP_E_NOPAGEAVAILABLE, &CLSID_NULL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(com::Narrow(c.property));
    CLSID page{};
    EXPECT_EQ(browsing->MapPropertyToPage(Dispid(c.property), &page), c.result);
    EXPECT_TRUE(IsEqualCLSID(page, *c.page));
  }
  CLSID page{};
  // An id that belongs to no property is a bad argument, unlike a known property such as
  // MousePointer that merely has no page.
  EXPECT_EQ(browsing->MapPropertyToPage(12345, &page), E_INVALIDARG);
  EXPECT_EQ(browsing->MapPropertyToPage(Dispid(L"Value"), nullptr), E_POINTER);
}

// Joins the two parallel arrays into text such as "0=otHorizontal 1=otVertical" and frees them on
// the way: each string, then both arrays. The caller must not touch either array afterwards. The
// loop counts by the strings alone, so both arrays must have the same length.
std::string Joined(const CALPOLESTR& strings, const CADWORD& cookies) {
  std::string text;
  for (ULONG i = 0; i < strings.cElems; ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(cookies.pElems[i]);
    text += '=';
    text += com::Narrow(strings.pElems[i]);
    CoTaskMemFree(strings.pElems[i]);
  }
  CoTaskMemFree(strings.pElems);
  CoTaskMemFree(cookies.pElems);
  return text;
}

// Each enumeration offers its members by their names in the type library, each with its value;
// the value a browser gets for a member's cookie is the member's value.
TEST_F(BrowsingTest, TheNineEnumerationsOfferTheirMembersByName) {
  struct Case {
    const wchar_t* property;
    std::string members;
  };
  const Case cases[] = {
      {L"Alignment", "0=amLeftTop 1=amCenter 2=amRightBottom"},
      {L"BackgroundHatchMode",
       "0=hmHORIZONTAL 1=hmVERTICAL 2=hmFDIAGONAL 3=hmBDIAGONAL 4=hmCROSS 5=hmDIAGCROSS 6=hmNone"},
      {L"CenterLinePictureStyle", "0=cpNone 1=cpStretch 2=cpReal"},
      {L"FrameStyle", "0=esNone 1=esBump 2=esEtched 3=esRaised 4=esSunken 5=esBorder"},
      {L"CenterLineFrameStyle", "0=esNone 1=esBump 2=esEtched 3=esRaised 4=esSunken 5=esBorder"},
      {L"MousePointer",
       "0=mpDefault 1=mpArrow 2=mpCrosshair 3=mpIbeam 4=mpIconPointer 5=mpSizePointer "
       "6=mpSizeNESW 7=mpSizeNS 8=mpSizeNWSE 9=mpSizeWE 10=mpUpArrow 11=mpHourglass 12=mpNoDrop "
       "13=mpArrowHourglass 14=mpArrowQuestion 15=mpSizeAll"},
      {L"Orientation", "0=otHorizontal 1=otVertical"},
      {L"PickDefaultStyle", "0=pdLeftTop 1=pdRightBottom"},
      {L"PickMode", "0=pmDefault 1=pmPicture"},
      {L"TickStyle", "0=tsNone 1=tsLeTo 2=tsRiBo 3=tsBoth"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(com::Narrow(c.property));
    CALPOLESTR strings{};
    CADWORD cookies{};
    ASSERT_EQ(browsing->GetPredefinedStrings(Dispid(c.property), &strings, &cookies), S_OK);
    // Joined reads the cookies up to the number of strings, so unequal lengths have to stop the
    // test here.
    ASSERT_EQ(strings.cElems, cookies.cElems);
    // Read now because Joined frees the cookie array on the next line.
    const DWORD last = cookies.pElems[cookies.cElems - 1];
    EXPECT_EQ(Joined(strings, cookies), c.members);
    VARIANT value;
    // The last member stands for the rest: TickStyle, for example, ends with cookie 3 and must
    // give "3:3", a VT_I4 of 3.
    ASSERT_EQ(browsing->GetPredefinedValue(Dispid(c.property), last, &value), S_OK);
    EXPECT_EQ(VariantText(value), "3:" + std::to_string(last));
    // 99 lies beyond every list above, so it is an invalid cookie of a valid property.
    EXPECT_EQ(browsing->GetPredefinedValue(Dispid(c.property), 99, &value), E_INVALIDARG);
  }
  // A number, a colour, a real and a Boolean have no member list. The answer is E_NOTIMPL for both
  // methods, and the empty array leaves nothing to free.
  for (const wchar_t* other : {L"Value", L"BackgroundColor", L"PickZoom", L"FocusRect"}) {
    SCOPED_TRACE(com::Narrow(other));
    CALPOLESTR strings{};
    CADWORD cookies{};
    EXPECT_EQ(browsing->GetPredefinedStrings(Dispid(other), &strings, &cookies), E_NOTIMPL);
    EXPECT_EQ(strings.cElems, 0u);
    VARIANT value;
    EXPECT_EQ(browsing->GetPredefinedValue(Dispid(other), 0, &value), E_NOTIMPL);
  }
}

// Takes the descriptor by value so that the size can be filled in for the caller. TRUE hands the
// GDI handle to the new picture, so one descriptor may be used for one picture only.
ComPtr<IPictureDisp> MakePicture(PICTDESC desc) {
  desc.cbSizeofstruct = sizeof desc;
  ComPtr<IPictureDisp> picture;
  OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE, picture.ReceiveVoid());
  return picture;
}

// A picture shows its kind; every other property keeps the browser's own text.
TEST_F(BrowsingTest, APictureShowsItsKindAndOtherPropertiesTheBrowsersText) {
  // Puts the result code in place of the text when the control declines, so that both outcomes
  // compare as strings. Freeing a null BSTR is allowed.
  auto display = [&](const wchar_t* property) {
    BSTR text = nullptr;
    const HRESULT hr = browsing->GetDisplayString(Dispid(property), &text);
    std::string shown = hr == E_NOTIMPL ? std::string("E_NOTIMPL") : com::Narrow(text);
    SysFreeString(text);
    return shown;
  };
  // These are read before any picture is put, while the properties are still empty.
  EXPECT_EQ(display(L"BackgroundPicture"), "(なし)");
  EXPECT_EQ(display(L"CenterLinePicture"), "(なし)");
  PICTDESC bitmap{};
  bitmap.picType = PICTYPE_BITMAP;
  // The pixels are left undefined, as only the kind of the picture is shown.
  bitmap.bmp.hbitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  PICTDESC icon{};
  icon.picType = PICTYPE_ICON;
  // LoadIconW returns a shared icon that must not be destroyed, so the picture gets a copy that it
  // may own.
  icon.icon.hicon = CopyIcon(LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION)));
  // Without a file name the metafile is kept in memory. The handle to store exists only once
  // CloseEnhMetaFile has ended the recording.
  HDC meta = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  Rectangle(meta, 0, 0, 10, 10);
  PICTDESC metafile{};
  metafile.picType = PICTYPE_ENHMETAFILE;
  metafile.emf.hemf = CloseEnhMetaFile(meta);
  struct Case {
    const wchar_t* property;
    PICTDESC desc;
    std::string shown;
  };
  const Case cases[] = {{L"PickPicture", bitmap, "(ビットマップ)"},
                        {L"BackgroundPicture", icon, "(アイコン)"},
                        {L"CenterLinePicture", metafile, "(メタファイル)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(com::Narrow(c.property));
    ComPtr<IPictureDisp> picture = MakePicture(c.desc);
    ASSERT_TRUE(picture);
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    // The variant borrows the pointer without a reference of its own, so it must not be cleared;
    // the ComPtr releases the picture.
    v.pdispVal = picture.Get();
    ASSERT_EQ(Put(c.property, v), S_OK);
    EXPECT_EQ(display(c.property), c.shown);
  }
  for (const wchar_t* other : {L"Value", L"Alignment", L"BackgroundColor", L"PickZoom"})
    EXPECT_EQ(display(other), "E_NOTIMPL") << com::Narrow(other);
}

}  // namespace
}  // namespace tintrail::ocxtest
