// A property page of the control as a page frame holds it: made from the control's page list,
// given a site of the test's own, the selected controls, and a parent window to show in; its
// fields driven by real window messages.
#pragma once

#include <string_view>

#include "pages/PageLayout.h"
#include "tests/ocx/Fixture.h"

namespace tintrail::ocxtest {

// The page site: records "status N" for each OnStatusChange.
class RecordingPageSite final : public TestObject<IPropertyPageSite> {
 public:
  explicit RecordingPageSite(Journal& journal) : m_journal(journal) {}
  HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD flags) override;
  HRESULT STDMETHODCALLTYPE GetLocaleID(LCID* lcid) override;
  HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown** out) override;
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }

 private:
  void* Find(REFIID iid) override;
  Journal& m_journal;
};

// The class ids the control lists, its own three first.
std::vector<CLSID> ListedPages(IDispatch* control);

class PageTest : public ControlTest {
 protected:
  void TearDown() override;
  // Ends the page and the control and starts again with a new control: a table's next case.
  void StartAgain();

  // Makes the control's page number 1..3 from its page list and gives it the controls.
  void Open(int number, std::vector<IDispatch*> controls);
  // Opens the page for this test's control and shows it in a window of the test.
  void OpenShown(int number);
  void Show();
  // The journal's lines that start with prefix ("msgbox", "status", "OnChanged").
  std::vector<std::string> Lines(std::string_view prefix);

  // The control of a field, found by its place in the page's layout.
  HWND FieldWindow(std::string_view name) const;
  std::string FieldText(std::string_view name) const;
  // Selects the box's text and types over it, one character message at a time.
  void Type(std::string_view field, const wchar_t* text);
  // A drop-down list takes the entry that starts with the key; a check box is clicked.
  void Choose(std::string_view field, wchar_t key);
  void Click(std::string_view field);
  // Tab (or Shift+Tab) as the frame passes it to the page; the page's answer.
  HRESULT Tab(bool back = false);
  void Focus(std::string_view field);
  std::string FocusedField() const;

  const pages::PageLayout* layout = nullptr;
  ComPtr<IPropertyPage2> page;
  ComPtr<RecordingPageSite> pageSite;
  HWND parent = nullptr;
  HWND pageWindow = nullptr;
};

}  // namespace tintrail::ocxtest
