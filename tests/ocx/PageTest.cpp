// The control's three property pages as a page frame drives them: made through the control's
// page list, loaded from the first selected control, edited through real window messages, their
// checks' messages read off the screen, applied in their order.
#include "tests/ocx/PageFixture.h"

#include <string>

#include "platform/com/Registration.h"
#include "platform/com/Text.h"

namespace tintrail::ocxtest {
namespace {

const wchar_t* const kRange0To100 = L"0 ～ 100 の数値を設定してください";

std::string Msgbox(const wchar_t* text) { return "msgbox " + com::Narrow(text) + " (icon)"; }

// The journal's message lines for one message with the error icon, or for none.
std::vector<std::string> Messages(const wchar_t* text) {
  return text ? std::vector<std::string>{Msgbox(text)} : std::vector<std::string>{};
}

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
       {{L"FocusRect", Long(0)},
        {L"Enabled", Long(-1)},
        {L"ToolHint", Long(-1)},
        {L"TopMargin", Long(7)},
        {L"RightMargin", Long(8)},
        {L"LeftMargin", Long(9)},
        {L"BottomMargin", Long(10)},
        {L"ToolHintMargin", Long(11)},
        {L"Alignment", Long(2)},
        {L"Orientation", Long(1)},
        {L"FrameStyle", Long(5)},
        {L"BackgroundHatchMode", Long(3)}},
       {{"chkFocusRect", "unchecked"},
        {"chkEnabled", "checked"},
        {"chkToolHint", "checked"},
        {"txtTopMargin", "7"},
        {"txtRightMargin", "8"},
        {"txtLeftMargin", "9"},
        {"txtBottomMargin", "10"},
        {"txtToolHintMargin", "11"},
        {"cmbAlignment", "2"},
        {"cmbOrientation", "1"},
        {"cmbFrameStyle", "5"},
        {"cmbBackgroundHatchMode", "3"}}},
      {2,
       {{L"PickZoom", Real(2.5)},
        {L"CenterLineWidth", Long(12)},
        {L"CenterLineFrameStyle", Long(4)},
        {L"CenterLinePictureStyle", Long(2)},
        {L"PickMode", Long(1)},
        {L"PickDefaultStyle", Long(1)}},
       {{"txtPickZoom", "2.5"},
        {"txtCenterLineWidth", "12"},
        {"cmbCenterLineFrameStyle", "4"},
        {"cmbCenterLinePictureStyle", "2"},
        {"cmbPickMode", "1"},
        {"cmbPickDefaultStyle", "1"}}},
      {3,
       {{L"Min", Long(-5)},
        {L"Max", Long(500)},
        {L"Value", Long(-3)},
        {L"TickFrequency", Long(25)},
        {L"ChangeMouse", Long(2)},
        {L"ChangeArrowKey", Long(3)},
        {L"ChangePageKey", Long(40)},
        {L"TickStyle", Long(3)}},
       {{"txtValue", "-3"},
        {"txtMin", "-5"},
        {"txtMax", "500"},
        {"txtTickFrequency", "25"},
        {"txtChangeMouse", "2"},
        {"txtChangeArrowKey", "3"},
        {"txtChangePageKey", "40"},
        {"cmbTickStyle", "3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    ComPtr<IDispatch> second = CreateControl();
    second.As<IPersistPropertyBag>()->InitNew();
    for (const auto& [name, value] : c.values)
      ASSERT_EQ(Put(name, value), S_OK) << com::Narrow(name);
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
    StartAgain();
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

// A box checked on every change answers a bad entry at once: one message, byte for byte with
// the error icon, and the control's current value back in the box.
TEST_F(PageTest, ABadEntryInABoxCheckedOnChangeIsAnsweredAtOnce) {
  struct Case {
    int number;
    const char* field;
    const wchar_t* property;
    const wchar_t* typed;
    const wchar_t* message;  // null: the entry passes
    std::string shown;       // the box's text afterwards
  };
  const Case cases[] = {
      {1, "txtTopMargin", L"TopMargin", L"150", kRange0To100, "3"},
      {1, "txtLeftMargin", L"LeftMargin", L"", L"数値を入力して下さい", "3"},
      {1, "txtToolHintMargin", L"ToolHintMargin", L"51", L"0 ～ 50 の数値を設定してください", "3"},
      {1, "txtBottomMargin", L"BottomMargin", L"12.5", nullptr, "12.5"},
      {2, "txtCenterLineWidth", L"CenterLineWidth", L"x", L"数値を入力して下さい", "3"},
      {2, "txtCenterLineWidth", L"CenterLineWidth", L"101", kRange0To100, "3"},
      {3, "txtTickFrequency", L"TickFrequency", L"0", L"1 ～ 100000 の数値を設定してください", "3"},
      {3, "txtChangeMouse", L"ChangeMouse", L"100001", L"0 ～ 100000 の数値を設定してください",
       "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field + std::string(" ") + com::Narrow(c.typed));
    ASSERT_EQ(Put(c.property, Long(3)), S_OK);
    OpenShown(c.number);
    journal.Take();
    Type(c.field, c.typed);
    EXPECT_EQ(FieldText(c.field), c.shown);
    EXPECT_EQ(Lines("msgbox"), Messages(c.message));
    EXPECT_EQ(page->IsPageDirty(), S_OK) << "a passing text, or the restored one, marks the page";
    EXPECT_EQ(Get(c.property), "3:3") << "nothing is written before Apply";
    StartAgain();
  }
}

// A box checked when the focus leaves it for another field keeps the focus after a failed
// check; a good entry lets it go, and so does a move out of the page.
TEST_F(PageTest, ABadEntryKeepsTheFocusInABoxCheckedOnLeaving) {
  struct Case {
    int number;
    const char* field;
    const char* next;
    const wchar_t* typed;
    const wchar_t* message;
    std::string restored;
  };
  const Case cases[] = {
      {2, "txtPickZoom", "cmbPickMode", L"7", L"0.1 ～ 5 の数値を設定してください", "1"},
      {2, "txtPickZoom", "txtCenterLineWidth", L"0.05", L"0.1 ～ 5 の数値を設定してください", "1"},
      {3, "txtMin", "txtMax", L"100000", L"-100000 ～ 99999 の数値を設定してください", "0"},
      {3, "txtMax", "cmbTickStyle", L"-100000", L"-99999 ～ 100000 の数値を設定してください",
       "100"},
      {3, "txtValue", "txtMin", L"abc", L"数値を入力して下さい", "0"},
      {3, "txtValue", "txtMin", L"100001", L"-100000 ～ 100000 の数値を設定してください", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field + std::string(" ") + com::Narrow(c.typed));
    OpenShown(c.number);
    Type(c.field, c.typed);
    EXPECT_EQ(Lines("msgbox"), std::vector<std::string>{}) << "no check while typing";
    EXPECT_EQ(FieldText(c.field), com::Narrow(c.typed));
    Focus(c.next);
    EXPECT_EQ(Lines("msgbox"), std::vector<std::string>{Msgbox(c.message)});
    EXPECT_EQ(FocusedField(), c.field);
    EXPECT_EQ(FieldText(c.field), c.restored);
    Focus(c.next);
    EXPECT_EQ(FocusedField(), c.next) << "the restored value passes";
    EXPECT_EQ(Lines("msgbox"), std::vector<std::string>{});
    StartAgain();
  }
}

TEST_F(PageTest, TabOutOfACheckedBoxRunsItsCheckAndLeavingThePageDoesNot) {
  OpenShown(3);
  Type("txtValue", L"200000");
  ASSERT_EQ(Tab(), S_OK);
  EXPECT_EQ(Lines("msgbox"),
            std::vector<std::string>{Msgbox(L"-100000 ～ 100000 の数値を設定してください")});
  EXPECT_EQ(FocusedField(), "txtValue");
  Type("txtValue", L"200000");
  SetFocus(parent);  // the frame's own buttons lie outside the page
  PumpMessages();
  EXPECT_EQ(Lines("msgbox"), std::vector<std::string>{});
  EXPECT_EQ(FieldText("txtValue"), "200000");
}

// Apply writes every field to the first control, in the page's order, and the page is clean
// after it; the second control keeps its values. The frame hears of the first edit once.
TEST_F(PageTest, ApplyWritesTheFirstControlInThePagesOrder) {
  ComPtr<IDispatch> second = CreateControl();
  second.As<IPersistPropertyBag>()->InitNew();
  Open(1, {control.Get(), second.Get()});
  Show();
  EXPECT_EQ(Lines("status"), std::vector<std::string>{});
  Click("chkFocusRect");
  EXPECT_EQ(Lines("status"), std::vector<std::string>{"status 1"});
  Click("chkEnabled");
  Click("chkToolHint");
  Type("txtTopMargin", L"1");
  Type("txtRightMargin", L"2");
  Type("txtLeftMargin", L"4");
  Type("txtBottomMargin", L"5");
  Type("txtToolHintMargin", L"6");
  Choose("cmbAlignment", L'2');
  Choose("cmbOrientation", L'1');
  Choose("cmbFrameStyle", L'4');
  Choose("cmbBackgroundHatchMode", L'2');
  EXPECT_EQ(Lines("status"), std::vector<std::string>{}) << "only the first edit is news";
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  const std::vector<std::string> before = {Get(L"FocusRect"), Get(L"Enabled"), Get(L"TopMargin"),
                                           Get(L"Alignment")};

  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  std::vector<std::string> order;
  for (const wchar_t* name : {L"FocusRect", L"Enabled", L"ToolHint", L"TopMargin", L"RightMargin",
                              L"LeftMargin", L"BottomMargin", L"ToolHintMargin", L"Alignment",
                              L"Orientation", L"FrameStyle", L"BackgroundHatchMode"})
    order.push_back("OnChanged " + DispidText(DispidOf(control.Get(), name)));
  EXPECT_EQ(Lines("OnChanged"), order);
  EXPECT_NE(Get(L"FocusRect"), before[0]);
  EXPECT_NE(Get(L"Enabled"), before[1]);
  EXPECT_EQ(Get(L"TopMargin"), "3:1");
  EXPECT_EQ(Get(L"Alignment"), "3:2");
  EXPECT_EQ(Get(L"BackgroundHatchMode"), "3:2");
  for (auto [name, value] :
       {std::pair{L"FocusRect", before[0]}, std::pair{L"Enabled", before[1]},
        std::pair{L"TopMargin", before[2]}, std::pair{L"Alignment", before[3]}}) {
    VARIANT v;
    ASSERT_EQ(GetProperty(second.Get(), name, v), S_OK);
    EXPECT_EQ(VariantText(v), value) << "the second control keeps " << com::Narrow(name);
    VariantClear(&v);
  }
}

// A zoom that fails its check at Apply is skipped with its message and restored, the other
// fields are written, and the restored box leaves the page changed.
TEST_F(PageTest, ApplySkipsAZoomThatFailsItsCheckAndWritesTheRest) {
  OpenShown(2);
  Type("txtCenterLineWidth", L"9");
  Choose("cmbPickMode", L'1');
  Type("txtPickZoom", L"0.05");  // the focus stays in the box: the frame's Apply is outside
  journal.Take();
  ASSERT_EQ(page->Apply(), S_OK) << "ApplyPage ran to its end";
  EXPECT_EQ(Lines("msgbox"),
            std::vector<std::string>{Msgbox(L"0.1 ～ 5 の数値を設定してください")});
  EXPECT_EQ(Get(L"PickZoom"), "5:1");
  EXPECT_EQ(FieldText("txtPickZoom"), "1");
  EXPECT_EQ(Get(L"CenterLineWidth"), "3:9");
  EXPECT_EQ(Get(L"PickMode"), "3:1");
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  Type("txtPickZoom", L"2.5");
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(Get(L"PickZoom"), "5:2.5") << "reals are not rounded";
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
}

// Value, Min and Max go through the control's setters in the page's order, each check reading
// the value of that moment.
TEST_F(PageTest, TheTickPageAppliesValueMinAndMaxInItsOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const wchar_t*>> typed;
    std::string min, max, value;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"Min 200 and Max 300: Min is refused against the old Max",
       {{"txtMin", L"200"}, {"txtMax", L"300"}},
       "3:0",
       "3:300",
       "3:50",
       {"msgbox Maxプロパティよりも小さい数値を設定してください (icon)"}},
      {"Max 200 and Value 150: the value is clamped to the old range",
       {{"txtMax", L"200"}, {"txtValue", L"150"}},
       "3:0",
       "3:200",
       "3:100",
       {}},
      {"Min -50 alone", {{"txtMin", L"-50"}}, "3:-50", "3:100", "3:50", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(Put(L"Value", Long(50)), S_OK);
    OpenShown(3);
    for (const auto& [field, text] : c.typed) Type(field, text);
    SetFocus(parent);
    journal.Take();
    ASSERT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(Lines("msgbox"), c.messages);
    EXPECT_EQ(Get(L"Min"), c.min);
    EXPECT_EQ(Get(L"Max"), c.max);
    EXPECT_EQ(Get(L"Value"), c.value);
    StartAgain();
  }
}

// A bag may hold a value outside a field's range. The page opens with at most one message for
// it (none for a box checked only on leaving), shows the value whole, writes nothing and is not
// changed. Apply hands the text to the control's setter, which finds its own value and changes
// nothing.
TEST_F(PageTest, AValueOutOfRangeFromABagIsAnsweredOnceAndWrittenOnlyByApply) {
  struct Case {
    int number;
    const wchar_t* property;
    VARIANT stored;
    const char* field;
    const wchar_t* message;  // null: none
  };
  const Case cases[] = {
      {1, L"TopMargin", Long(150), "txtTopMargin", kRange0To100},
      {3, L"Min", Long(-1234567890), "txtMin", nullptr},
      {1, L"ToolHintMargin", Long(1234567890), "txtToolHintMargin",
       L"0 ～ 50 の数値を設定してください"},
      {2, L"CenterLineWidth", Long(-7), "txtCenterLineWidth", kRange0To100},
      {3, L"TickFrequency", Long(0), "txtTickFrequency", L"1 ～ 100000 の数値を設定してください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
    bag->Put(c.property, c.stored);
    ASSERT_EQ(control.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
    const std::string stored = Get(c.property);
    ASSERT_EQ(stored, VariantText(c.stored)) << "the bag's value is kept as it came";
    journal.Take();
    OpenShown(c.number);
    PumpMessages();
    EXPECT_EQ(Lines("msgbox"), Messages(c.message));
    EXPECT_EQ(FieldText(c.field), stored.substr(2));
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    EXPECT_EQ(Lines("OnChanged"), std::vector<std::string>{}) << "nothing is written";
    ASSERT_EQ(page->Apply(), S_OK);
    EXPECT_EQ(Get(c.property), stored);
    StartAgain();
  }
}

// A zoom out of range from a bag passes no check when the focus leaves its box: one message,
// the focus back in the box, and no further message until the user moves again; Apply skips it.
TEST_F(PageTest, AZoomOutOfRangeFromABagHoldsTheFocusWithOneMessageEachTime) {
  ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
  bag->Put(L"PickZoom", Real(7));
  ASSERT_EQ(control.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
  OpenShown(2);
  EXPECT_EQ(Lines("msgbox"), std::vector<std::string>{}) << "the zoom is checked on leaving";
  const std::vector<std::string> once = Messages(L"0.1 ～ 5 の数値を設定してください");
  for (int move = 0; move < 2; ++move) {
    SCOPED_TRACE(move);
    Focus("txtPickZoom");
    Focus("cmbPickMode");
    PumpMessages();
    EXPECT_EQ(Lines("msgbox"), once);
    EXPECT_EQ(FocusedField(), "txtPickZoom");
    EXPECT_EQ(FieldText("txtPickZoom"), "7");
  }
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(Lines("msgbox"), once);
  EXPECT_EQ(Get(L"PickZoom"), "5:7");
}

TEST_F(PageTest, AppliedFieldsBesideAValueOutOfRangeAreWritten) {
  ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
  bag->Put(L"TopMargin", Long(150));
  ASSERT_EQ(control.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
  OpenShown(1);
  EXPECT_EQ(Lines("msgbox"), std::vector<std::string>{Msgbox(kRange0To100)});
  Type("txtLeftMargin", L"7");
  Choose("cmbFrameStyle", L'3');
  journal.Take();
  ASSERT_EQ(page->Apply(), S_OK);
  EXPECT_EQ(Lines("msgbox"), std::vector<std::string>{}) << "the control keeps its own value";
  EXPECT_EQ(Get(L"TopMargin"), "3:150");
  EXPECT_EQ(Get(L"LeftMargin"), "3:7");
  EXPECT_EQ(Get(L"FrameStyle"), "3:3");
}

// A bad entry typed over a value out of range from a bag gets one message: the restore of
// that value is no new entry, though it fails the box's check too. The restore marks the page.
TEST_F(PageTest, ABadEntryOverAValueOutOfRangeFromABagGetsOneMessage) {
  struct Case {
    int number;
    const wchar_t* property;
    LONG stored;
    const char* field;
    const wchar_t* typed;  // only its last character makes it bad
    const wchar_t* message;
  };
  const Case cases[] = {
      {1, L"TopMargin", 150, "txtTopMargin", L"200", kRange0To100},
      {2, L"CenterLineWidth", -7, "txtCenterLineWidth", L"101", kRange0To100},
      {3, L"ChangePageKey", 123456, "txtChangePageKey", L"-", L"数値を入力して下さい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    ComPtr<MemoryBag> bag = ComPtr<MemoryBag>::Adopt(new MemoryBag);
    bag->Put(c.property, Long(c.stored));
    ASSERT_EQ(control.As<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
    OpenShown(c.number);
    PumpMessages();
    journal.Take();
    Type(c.field, c.typed);
    EXPECT_EQ(Lines("msgbox"), Messages(c.message));
    EXPECT_EQ(FieldText(c.field), std::to_string(c.stored));
    EXPECT_EQ(page->IsPageDirty(), S_OK);
    StartAgain();
  }
}

// Deactivate ends the window; Show and Move then have none to act on. Move places it.
TEST_F(PageTest, ShowMoveAndDeactivateActOnThePagesWindow) {
  OpenShown(1);
  EXPECT_TRUE(IsWindowVisible(pageWindow));
  RECT moved{20, 30, 420, 230};
  ASSERT_EQ(page->Move(&moved), S_OK);
  RECT rc{};
  GetWindowRect(pageWindow, &rc);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
  EXPECT_EQ(rc.left, 20);
  EXPECT_EQ(rc.top, 30);
  EXPECT_EQ(rc.right, 420);
  ASSERT_EQ(page->Show(SW_HIDE), S_OK);
  EXPECT_FALSE(IsWindowVisible(pageWindow));
  RECT place{0, 0, 100, 100};
  EXPECT_EQ(page->Activate(parent, &place, TRUE), E_UNEXPECTED) << "already active";
  ASSERT_EQ(page->Deactivate(), S_OK);
  EXPECT_FALSE(IsWindow(pageWindow));
  EXPECT_EQ(page->Deactivate(), E_UNEXPECTED);
  EXPECT_EQ(page->Show(SW_SHOW), E_UNEXPECTED);
  EXPECT_EQ(page->Move(&moved), E_UNEXPECTED);
  // A page activated again shows what its fields held.
  ASSERT_EQ(page->Activate(parent, &place, TRUE), S_OK);
  EXPECT_NE(GetWindow(parent, GW_CHILD), nullptr);
}

// A property browser opens a page at one property's field.
TEST_F(PageTest, EditPropertyPutsTheFocusIntoThatPropertysField) {
  Open(2, {control.Get()});
  ASSERT_EQ(page->EditProperty(DispidOf(control.Get(), L"PickZoom")), S_OK);
  Show();
  EXPECT_EQ(FocusedField(), "txtPickZoom");
  ASSERT_EQ(page->EditProperty(DispidOf(control.Get(), L"CenterLineWidth")), S_OK);
  EXPECT_EQ(FocusedField(), "txtCenterLineWidth");
  EXPECT_EQ(page->EditProperty(DispidOf(control.Get(), L"BackColor")), E_INVALIDARG)
      << "a property of another page";
  EXPECT_EQ(page->EditProperty(DispidOf(control.Get(), L"TopMargin")), E_INVALIDARG);
}

// A new selection loads the page again, from its new first control.
TEST_F(PageTest, ANewSelectionLoadsThePageAgain) {
  OpenShown(3);
  Type("txtTickFrequency", L"7");
  EXPECT_EQ(page->IsPageDirty(), S_OK);
  ComPtr<IDispatch> other = CreateControl();
  other.As<IPersistPropertyBag>()->InitNew();
  VARIANT v = Long(42);
  ASSERT_EQ(PutProperty(other.Get(), L"TickFrequency", v), S_OK);
  IUnknown* objects[] = {other.Get(), control.Get()};
  ASSERT_EQ(page->SetObjects(2, objects), S_OK);
  EXPECT_EQ(FieldText("txtTickFrequency"), "42");
  EXPECT_EQ(page->IsPageDirty(), S_FALSE);
  EXPECT_EQ(page->SetObjects(1, nullptr), E_POINTER);
}

// The page classes are registered with the control, apartment-threaded in the library, and
// removed with it; a page let go leaves the library free to unload.
TEST(PageRegistration, ThePageClassesComeAndGoWithTheLibrary) {
  struct Case {
    const CLSID* clsid;
    const wchar_t* name;
  };
  const Case cases[] = {{&CLSID_AppearancePage, L"Orvo_Tintrail.AppearancePage"},
                        {&CLSID_CenterLinePage, L"Orvo_Tintrail.CenterLinePage"},
                        {&CLSID_TickPage, L"Orvo_Tintrail.TickPage"}};
  auto read = [](const std::wstring& key, const wchar_t* name) {
    wchar_t text[1024] = {};
    DWORD size = sizeof text;
    return RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text,
                        &size) == ERROR_SUCCESS
               ? com::Narrow(text)
               : std::string("(missing)");
  };
  const Library library;
  for (const Case& c : cases) {
    SCOPED_TRACE(com::Narrow(c.name));
    const std::wstring key = L"CLSID\\" + com::GuidText(*c.clsid);
    EXPECT_EQ(read(key, nullptr), com::Narrow(c.name));
    EXPECT_EQ(read(key + L"\\InprocServer32", nullptr), com::Narrow(Library::Path()));
    EXPECT_EQ(read(key + L"\\InprocServer32", L"ThreadingModel"), "Apartment");
    ComPtr<IPropertyPage> page;
    ASSERT_EQ(CoCreateInstance(*c.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                               page.ReceiveVoid()),
              S_OK);
  }
  EXPECT_EQ(library.CanUnloadNow(), S_OK) << "the pages are gone";
  ASSERT_EQ(library.Unregister(), S_OK);
  for (const Case& c : cases) {
    SCOPED_TRACE(com::Narrow(c.name));
    EXPECT_EQ(read(L"CLSID\\" + com::GuidText(*c.clsid), nullptr), "(missing)");
    ComPtr<IPropertyPage> page;
    EXPECT_EQ(CoCreateInstance(*c.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                               page.ReceiveVoid()),
              REGDB_E_CLASSNOTREG);
  }
  ASSERT_EQ(library.Register(), S_OK);
}
}  // namespace
}  // namespace tintrail::ocxtest
