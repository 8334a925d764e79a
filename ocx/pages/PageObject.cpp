#include "ocx/pages/PageObject.h"

#include "ocx/pages/PageClasses.h"
#include "ocx/pages/TwipScale.h"
#include "platform/com/RectSize.h"
#include "platform/com/Text.h"
#include "platform/host.h"

namespace tintrail::ocx {

PageObject::PageObject(int number) : m_page(pages::MakePropertyPage(number, *this)) {}

// A number outside the pages makes no page.
HRESULT PageObject::Create(int number, REFIID iid, void** out) {
  if (number < 1 || number > pages::kOwnPageCount) return E_INVALIDARG;
  return com::Make<PageObject>(iid, out, number);
}

std::span<const com::InterfaceRow> PageObject::Interfaces() {
  static const com::InterfaceRow rows[] = {Answer<IPropertyPage2>(),
                                           Answer<IPropertyPage, IPropertyPage2>()};
  return rows;
}

// ---- IPropertyPage ----

HRESULT PageObject::SetPageSite(IPropertyPageSite* site) {
  if (site && m_site) return E_UNEXPECTED;
  return Call([&] {
    m_site = site;
    return S_OK;
  });
}

HRESULT PageObject::Activate(HWND parent, LPCRECT rect, BOOL) {
  if (!rect) return E_POINTER;
  if (m_window) return E_UNEXPECTED;
  return Call([&] {
    m_window = std::make_unique<PageWindow>(*m_page, parent, *rect);
    if (!m_window->Handle()) {
      m_window.reset();
      return E_FAIL;
    }
    FocusInitialField();
    return S_OK;
  });
}

HRESULT PageObject::Deactivate() {
  if (!m_window) return E_UNEXPECTED;
  return Call([&] {
    m_window.reset();
    return S_OK;
  });
}

// The page's size in pixels at the screen's resolution, by the rule the window uses.
HRESULT PageObject::GetPageInfo(PROPPAGEINFO* info) {
  if (!info) return E_POINTER;
  return Call([&] {
    const pages::PageLayout& layout = m_page->Layout();
    LPOLESTR title = com::NewTaskText(com::Widen(layout.caption));
    if (!title) return E_OUTOFMEMORY;
    info->cb = sizeof *info;
    info->pszTitle = title;
    info->size = TwipScale::Of(nullptr).Size(layout);
    info->pszDocString = nullptr;
    info->pszHelpFile = nullptr;
    info->dwHelpContext = 0;
    return S_OK;
  });
}

// Every selected object that answers IDispatch is kept, in order; the page loads from the
// first. No selection leaves the fields as they are.
HRESULT PageObject::SetObjects(ULONG count, IUnknown** objects) {
  if (count > 0 && !objects) return E_POINTER;
  return Call([&] {
    std::vector<com::ComPtr<IDispatch>> dispatches;
    std::vector<std::unique_ptr<DispatchControl>> controls;
    for (ULONG i = 0; i < count; ++i) {
      com::ComPtr<IDispatch> object;
      if (objects[i]) objects[i]->QueryInterface(IID_IDispatch, object.ReceiveVoid());
      if (!object) continue;
      controls.push_back(std::make_unique<DispatchControl>(object));
      dispatches.push_back(std::move(object));
    }
    m_controls = std::move(controls);
    m_objects = std::move(dispatches);
    if (!m_controls.empty()) Load();
    return S_OK;
  });
}

HRESULT PageObject::Show(UINT cmdShow) {
  if (!m_window) return E_UNEXPECTED;
  return Call([&] {
    ShowWindow(m_window->Handle(), static_cast<int>(cmdShow));
    return S_OK;
  });
}

HRESULT PageObject::Move(LPCRECT rect) {
  if (!rect) return E_POINTER;
  if (!m_window) return E_UNEXPECTED;
  return Call([&] {
    const SIZE size = com::RectSize(*rect);
    MoveWindow(m_window->Handle(), rect->left, rect->top, size.cx, size.cy, TRUE);
    return S_OK;
  });
}

HRESULT PageObject::IsPageDirty() { return m_dirty ? S_OK : S_FALSE; }

// The mark goes first: a check in ApplyPage that fails restores its box, which marks the page
// changed again, so the frame keeps it to apply.
HRESULT PageObject::Apply() {
  return Call([&] {
    m_dirty = false;
    if (!m_controls.empty()) m_page->ApplyPage();
    return S_OK;
  });
}

HRESULT PageObject::Help(LPCOLESTR) { return E_NOTIMPL; }

HRESULT PageObject::TranslateAccelerator(MSG* msg) {
  if (!msg) return E_POINTER;
  return Call([&] { return m_window && m_window->TranslateTab(*msg) ? S_OK : S_FALSE; });
}

HRESULT PageObject::EditProperty(DISPID dispid) {
  return Call([&] {
    std::string field = FieldOf(dispid);
    if (field.empty()) return E_INVALIDARG;
    m_initialField = std::move(field);
    FocusInitialField();
    return S_OK;
  });
}

// ---- PageSite ----

std::vector<AutomationObject*> PageObject::SelectedObjects() {
  std::vector<AutomationObject*> selected;
  for (const auto& control : m_controls) selected.push_back(control.get());
  return selected;
}

// Filling the fields runs their edit handling; a page just loaded is not changed.
void PageObject::MarkChanged() {
  if (m_loading || m_dirty) return;
  m_dirty = true;
  if (m_site) m_site->OnStatusChange(PROPPAGESTATUS_DIRTY);
}

void PageObject::ShowMessageBox(std::string_view utf8Text, UINT style) {
  const std::wstring text = com::Widen(utf8Text);
  const std::wstring title = com::Widen(kLibraryTitle);
  HWND owner = m_window ? GetAncestor(m_window->Handle(), GA_ROOT) : nullptr;
  MessageBoxW(owner, text.c_str(), title.c_str(), style | MB_OK);
}

// ---- Helpers ----

void PageObject::Load() {
  m_loading = true;
  m_page->LoadPage();
  m_loading = false;
  m_dirty = false;
}

std::string PageObject::FieldOf(DISPID dispid) const {
  if (m_objects.empty()) return {};
  for (const pages::FieldLayout& field : m_page->Layout().fields) {
    std::wstring property = com::Widen(PropertyOfField(field.name));
    LPOLESTR names[] = {property.data()};
    DISPID id = DISPID_UNKNOWN;
    if (SUCCEEDED(m_objects.front()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) &&
        id == dispid)
      return std::string(field.name);
  }
  return {};
}

void PageObject::FocusInitialField() {
  if (!m_window || m_initialField.empty()) return;
  if (HWND field = m_window->FieldWindow(m_initialField)) m_window->Focus(field);
}

}  // namespace tintrail::ocx
