/*
 * Plays the part of a property frame for the page tests. Open creates a page from the control's
 * own list and gives it a site and objects; Show then activates it in a parent window. The field
 * helpers find their windows through the layout set by Open and the page window set by Show, so
 * both must run first. Input goes in as messages, and the queue is pumped before results are read.
 */
#include "tests/ocx/PageFixture.h"

#include "platform/com/Text.h"

namespace tintrail::ocxtest {

// ---- RecordingPageSite ----

void* RecordingPageSite::Find(REFIID iid) {
  return IsEqualIID(iid, IID_IPropertyPageSite) ? static_cast<IPropertyPageSite*>(this) : nullptr;
}

HRESULT RecordingPageSite::OnStatusChange(DWORD flags) {
  m_journal.Add("status " + std::to_string(flags));
  return S_OK;
}

HRESULT RecordingPageSite::GetLocaleID(LCID* lcid) {
  *lcid = MAKELCID(0x411, SORT_DEFAULT);
  return S_OK;
}

HRESULT RecordingPageSite::GetPageContainer(IUnknown** out) {
  *out = nullptr;
  // The out pointer is cleared even though the call fails, as COM expects.
  return E_NOTIMPL;
}

std::vector<CLSID> ListedPages(IDispatch* control) {
  ComPtr<ISpecifyPropertyPages> specify;
  control->QueryInterface(IID_ISpecifyPropertyPages, specify.ReceiveVoid());
  CAUUID listed{};
  // A control without a page list, or one that fails to give it, yields an empty vector; callers
  // check the size before indexing.
  if (!specify || FAILED(specify->GetPages(&listed))) return {};
  std::vector<CLSID> pages(listed.pElems, listed.pElems + listed.cElems);
  CoTaskMemFree(listed.pElems);
  return pages;
}

// ---- PageTest ----

namespace {

const pages::PageLayout& LayoutOf(int number) {
  return number == 1   ? pages::AppearanceLayout()
         : number == 2 ? pages::CenterLineLayout()
                       : pages::TickLayout();
}

}  // namespace

// The page gives up its window, objects and site before the parent window is destroyed. Results
// are ignored because a page that was never shown has nothing to deactivate. Clearing the pointers
// lets this run again after StartAgain or after a test has reset the page itself.
void PageTest::TearDown() {
  if (page) {
    page->Deactivate();
    page->SetObjects(0, nullptr);
    page->SetPageSite(nullptr);
    page.Reset();
  }
  if (parent) DestroyWindow(parent);
  parent = nullptr;
  pageWindow = nullptr;
  ControlTest::TearDown();
}

void PageTest::StartAgain() {
  TearDown();
  SetUp();
}

void PageTest::Open(int number, std::vector<IDispatch*> controls) {
  const std::vector<CLSID> listed = ListedPages(control.Get());
  ASSERT_GE(listed.size(), 3u);
  layout = &LayoutOf(number);
  // Page numbers start at 1: page 3 is listed[2], hence the size check above.
  ASSERT_EQ(CoCreateInstance(listed[static_cast<size_t>(number - 1)], nullptr, CLSCTX_INPROC_SERVER,
                             IID_IPropertyPage2, page.ReceiveVoid()),
            S_OK);
  pageSite = ComPtr<RecordingPageSite>::Adopt(new RecordingPageSite(journal));
  ASSERT_EQ(page->SetPageSite(pageSite.Get()), S_OK);
  std::vector<IUnknown*> objects(controls.begin(), controls.end());
  ASSERT_EQ(page->SetObjects(static_cast<ULONG>(objects.size()), objects.data()), S_OK);
}

void PageTest::OpenShown(int number) {
  Open(number, {control.Get()});
  Show();
}

void PageTest::Show() {
  parent = CreateWindowExW(0, L"STATIC", L"frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 640,
                           400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ShowWindow(parent, SW_SHOW);
  RECT place{8, 8, 608, 368};
  ASSERT_EQ(page->Activate(parent, &place, TRUE), S_OK);
  ASSERT_EQ(page->Show(SW_SHOW), S_OK);
  // The parent is created empty, so its first child is the window the page made in Activate.
  pageWindow = GetWindow(parent, GW_CHILD);
  ASSERT_NE(pageWindow, nullptr);
  PumpMessages();
}

std::vector<std::string> PageTest::Lines(std::string_view prefix) {
  std::vector<std::string> kept;
  // Taking empties the journal, so lines with other prefixes are dropped too, and a second call
  // sees only what came later.
  for (std::string& line : journal.Take())
    if (line.starts_with(prefix)) kept.push_back(std::move(line));
  return kept;
}

HWND PageTest::FieldWindow(std::string_view name) const {
  // A field's control id is its index in the layout plus one: the first field has id 1. An unknown
  // name gives null.
  for (size_t i = 0; i < layout->fields.size(); ++i)
    if (layout->fields[i].name == name) return GetDlgItem(pageWindow, static_cast<int>(i + 1));
  return nullptr;
}

std::string PageTest::FieldText(std::string_view name) const {
  wchar_t text[256] = {};
  GetWindowTextW(FieldWindow(name), text, 256);
  return com::Narrow(text);
}

void PageTest::Type(std::string_view field, const wchar_t* text) {
  HWND edit = FieldWindow(field);
  SetFocus(edit);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  // With all text selected, the first character replaces it. Typing 150 passes through 1 and 15,
  // so a box checked on change is checked at each step.
  for (const wchar_t* c = text; *c; ++c) SendMessageW(edit, WM_CHAR, *c, 1);
  // Empty text sends no characters, so a backspace deletes the selection instead.
  if (!*text) SendMessageW(edit, WM_CHAR, VK_BACK, 1);
  PumpMessages();
}

void PageTest::Choose(std::string_view field, wchar_t key) {
  HWND combo = FieldWindow(field);
  SetFocus(combo);
  SendMessageW(combo, WM_CHAR, key, 1);
  PumpMessages();
}

void PageTest::Click(std::string_view field) {
  SendMessageW(FieldWindow(field), BM_CLICK, 0, 0);
  PumpMessages();
}

HRESULT PageTest::Tab(bool back) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // The message carries no Shift state, so the thread's keyboard table must; 0x80 is the bit for a
  // key held down. It is cleared after the call so later keys don't count as shifted.
  keys[VK_SHIFT] = back ? 0x80 : 0;
  SetKeyboardState(keys);
  MSG msg{GetFocus(), WM_KEYDOWN, VK_TAB, 1, 0, {}};
  const HRESULT hr = page->TranslateAccelerator(&msg);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  PumpMessages();
  return hr;
}

void PageTest::Focus(std::string_view field) {
  SetFocus(FieldWindow(field));
  PumpMessages();
}

std::string PageTest::FocusedField() const {
  HWND focus = GetFocus();
  for (const pages::FieldLayout& field : layout->fields)
    if (FieldWindow(field.name) == focus) return std::string(field.name);
  return "(outside the page)";
}

}  // namespace tintrail::ocxtest
