// The control's three property pages as a page frame drives them: made through the control's
// page list, loaded from the first selected control, edited through real window messages, their
// checks' messages read off the screen, applied in their order.
#include "tests/ocx/PageFixture.h"

#include "platform/com/Registration.h"
#include "platform/com/Text.h"

namespace tintrail::ocxtest {
namespace {

const wchar_t* const kRange0To100 = L"0 ～ 100 の数値を設定してください";

std::string Msgbox(const wchar_t* text) { return "msgbox " + com::Narrow(text) + " (icon)"; }

DISPID DispidOf(IDispatch* object, const wchar_t* name) {
  DISPID id = DISPID_UNKNOWN;
  auto* text = const_cast<LPOLESTR>(name);
  object->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_USER_DEFAULT, &id);
  return id;
}

TEST_F(PageTest, EachPageIsAPropertyPage2WithItsTitleAndSize) {
  struct Case {
    int number;
    const CLSID* clsid;
    const wchar_t* title;
    int widthTwips;
    int heightTwips;
  };
  const Case cases[] = {
      {1, &CLSID_AppearancePage, L"外観", 6285, 2955},
      {2, &CLSID_CenterLinePage, L"中心線/つまみ", 5925, 3495},
      {3, &CLSID_TickPage, L"目盛り/移動量", 5925, 3495},
  };
  const std::vector<CLSID> listed = ListedPages(control.Get());
  ASSERT_EQ(listed.size(), 5u) << "three pages of the control, then the colour and picture pages";
  HDC screen = GetDC(nullptr);
  const int ppiX = GetDeviceCaps(screen, LOGPIXELSX);
  const int ppiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_TRUE(IsEqualCLSID(listed[static_cast<size_t>(c.number - 1)], *c.clsid));
    Open(c.number, {control.Get()});
    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_EQ(com::Narrow(info.pszTitle), com::Narrow(c.title));
    EXPECT_EQ(info.size.cx, MulDiv(c.widthTwips, ppiX, 1440));
    EXPECT_EQ(info.size.cy, MulDiv(c.heightTwips, ppiY, 1440));
    if (ppiX == 96) {
      EXPECT_EQ(info.size.cx, c.widthTwips / 15);
    }
    EXPECT_EQ(info.pszHelpFile, nullptr);
    CoTaskMemFree(info.pszTitle);
    CoTaskMemFree(info.pszDocString);
    EXPECT_EQ(page->Help(nullptr), E_NOTIMPL);
    page->SetPageSite(nullptr);
    page.Reset();
  }
}


std::string ComboText(HWND combo, int index) {
  wchar_t text[256] = {};
  SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return com::Narrow(text);
}

// Every field shows the first control's value; the second control is ignored. The lists hold
// their entries, the check boxes their captions, the range boxes their longest text.
TEST_F(PageTest, LoadsEveryFieldFromTheFirstControl) {
  struct Case {
    int number;
    std::vector<std::pair<const wchar_t*, VARIANT>> values;
    std::vector<std::pair<const char*, std::string>> shown;  // edit text, list index, check
  };
  const Case cases[] = {
      {1,
       {{L"FocusRect", Long(0)}, {L"Enabled", Long(-1)}, {L"ToolHint", Long(-1)},
        {L"TopMargin", Long(7)}, {L"RightMargin", Long(8)}, {L"LeftMargin", Long(9)},
        {L"BottomMargin", Long(10)}, {L"ToolHintMargin", Long(11)}, {L"Alignment", Long(2)},
        {L"Orientation", Long(1)}, {L"FrameStyle", Long(5)}, {L"BackgroundHatchMode", Long(3)}},
       {{"chkFocusRect", "unchecked"}, {"chkEnabled", "checked"}, {"chkToolHint", "checked"},
        {"txtTopMargin", "7"}, {"txtRightMargin", "8"}, {"txtLeftMargin", "9"},
        {"txtBottomMargin", "10"}, {"txtToolHintMargin", "11"}, {"cmbAlignment", "2"},
        {"cmbOrientation", "1"}, {"cmbFrameStyle", "5"}, {"cmbBackgroundHatchMode", "3"}}},
      {2,
       {{L"PickZoom", Real(2.5)}, {L"CenterLineWidth", Long(12)},
        {L"CenterLineFrameStyle", Long(4)}, {L"CenterLinePictureStyle", Long(2)},
        {L"PickMode", Long(1)}, {L"PickDefaultStyle", Long(1)}},
       {{"txtPickZoom", "2.5"}, {"txtCenterLineWidth", "12"}, {"cmbCenterLineFrameStyle", "4"},
        {"cmbCenterLinePictureStyle", "2"}, {"cmbPickMode", "1"}, {"cmbPickDefaultStyle", "1"}}},
      {3,
       {{L"Min", Long(-5)}, {L"Max", Long(500)}, {L"Value", Long(-3)},
        {L"TickFrequency", Long(25)}, {L"ChangeMouse", Long(2)}, {L"ChangeArrowKey", Long(3)},
        {L"ChangePageKey", Long(40)}, {L"TickStyle", Long(3)}},
       {{"txtValue", "-3"}, {"txtMin", "-5"}, {"txtMax", "500"}, {"txtTickFrequency", "25"},
        {"txtChangeMouse", "2"}, {"txtChangeArrowKey", "3"}, {"txtChangePageKey", "40"},
        {"cmbTickStyle", "3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ComPtr<IDispatch> second = CreateControl();
    second.As<IPersistPropertyBag>(IID_IPersistPropertyBag)->InitNew();
    for (const auto& [name, value] : c.values) ASSERT_EQ(Put(name, value), S_OK) << com::Narrow(name);
    Open(c.number, {control.Get(), second.Get()});
    Show();
    for (const auto& [field, expected] : c.shown) {
      SCOPED_TRACE(field);
      HWND w = FieldWindow(field);
      ASSERT_NE(w, nullptr);
      wchar_t cls[32] = {};
      GetClassNameW(w, cls, 32);
      const std::wstring kind = cls;
      if (kind == L"Edit") {
        EXPECT_EQ(FieldText(field), expected);
      } else if (kind == L"ComboBox") {
        EXPECT_EQ(std::to_string(SendMessageW(w, CB_GETCURSEL, 0, 0)), expected);
      } else {
        EXPECT_EQ(SendMessageW(w, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked",
                  expected);
      }
    }
    for (const pages::FieldLayout& field : layout->fields) {
      SCOPED_TRACE(field.name);
      HWND w = FieldWindow(field.name);
      if (field.kind == pages::FieldKind::DropDownList) {
        ASSERT_EQ(SendMessageW(w, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(field.entries.size()));
        for (size_t i = 0; i < field.entries.size(); ++i)
          EXPECT_EQ(ComboText(w, static_cast<int>(i)), field.entries[i]);
      } else if (field.kind == pages::FieldKind::CheckBox) {
        EXPECT_EQ(FieldText(field.name), field.caption);
      } else if (field.maxLength > 0) {
        EXPECT_EQ(SendMessageW(w, EM_GETLIMITTEXT, 0, 0), field.maxLength);
      }
    }
    EXPECT_EQ(page->IsPageDirty(), S_FALSE) << "a page just loaded is not changed";
    EXPECT_EQ(Lines("msgbox"), std::vector<std::string>{});
    EXPECT_EQ(Lines("status"), std::vector<std::string>{});
    TearDown();
    page.Reset();
    parent = nullptr;
    SetUp();
  }
}

// Each field and label lies where the layout puts it, twips to pixels at the window's
// resolution; the fields are in the layout's order, which is the tab order.
TEST_F(PageTest, LaysOutTheFieldsFromTheLayoutInPixels) {
  OpenShown(2);
  HDC dc = GetDC(pageWindow);
  const int ppiX = GetDeviceCaps(dc, LOGPIXELSX);
  const int ppiY = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(pageWindow, dc);
  for (const pages::FieldLayout& field : layout->fields) {
    SCOPED_TRACE(field.name);
    const pages::TwipRect twips = pages::OnPage(*layout, field.rect, field.frame);
    RECT rc{};
    GetWindowRect(FieldWindow(field.name), &rc);
    MapWindowPoints(nullptr, pageWindow, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(rc.left, MulDiv(twips.left, ppiX, 1440));
    EXPECT_EQ(rc.top, MulDiv(twips.top, ppiY, 1440));
    EXPECT_EQ(rc.right - rc.left, MulDiv(twips.width, ppiX, 1440));
    if (field.kind != pages::FieldKind::DropDownList) {
      EXPECT_EQ(rc.bottom - rc.top, MulDiv(twips.height, ppiY, 1440));
    }
  }
  // The tab order follows the layout from the first field: Tab steps on, Shift+Tab back, and
  // the ends leave the key to the frame.
  Focus(layout->fields.front().name);
  for (size_t i = 1; i < layout->fields.size(); ++i) {
    ASSERT_EQ(Tab(), S_OK);
    EXPECT_EQ(FocusedField(), layout->fields[i].name);
  }
  EXPECT_EQ(Tab(), S_FALSE) << "from the last field the frame's own buttons come next";
  ASSERT_EQ(Tab(true), S_OK);
  EXPECT_EQ(FocusedField(), layout->fields[layout->fields.size() - 2].name);
  Focus(layout->fields.front().name);
  EXPECT_EQ(Tab(true), S_FALSE);
}
}  // namespace
}  // namespace tintrail::ocxtest
