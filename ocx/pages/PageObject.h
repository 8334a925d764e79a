// A property page of the control as a COM object: the page model and its Win32 window behind
// IPropertyPage2, for any page frame (a form designer's properties dialog, the system's
// property frame). The page works on the first of the selected controls only.
#pragma once

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ocx/pages/DispatchControl.h"
#include "ocx/pages/PageWindow.h"
#include "pages/PropertyPage.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Object.h"

namespace tintrail::ocx {

class PageObject final : public com::Object<PageObject, IPropertyPage2>, private pages::PageSite {
 public:
  // A new page number 1..pages::kOwnPageCount, asked for iid.
  static HRESULT Create(int number, REFIID iid, void** out);
  explicit PageObject(int number);

  static std::span<const com::InterfaceRow> Interfaces();

  // IPropertyPage
  HRESULT STDMETHODCALLTYPE SetPageSite(IPropertyPageSite* site) override;
  HRESULT STDMETHODCALLTYPE Activate(HWND parent, LPCRECT rect, BOOL modal) override;
  HRESULT STDMETHODCALLTYPE Deactivate() override;
  HRESULT STDMETHODCALLTYPE GetPageInfo(PROPPAGEINFO* info) override;
  HRESULT STDMETHODCALLTYPE SetObjects(ULONG count, IUnknown** objects) override;
  HRESULT STDMETHODCALLTYPE Show(UINT cmdShow) override;
  HRESULT STDMETHODCALLTYPE Move(LPCRECT rect) override;
  HRESULT STDMETHODCALLTYPE IsPageDirty() override;
  HRESULT STDMETHODCALLTYPE Apply() override;
  HRESULT STDMETHODCALLTYPE Help(LPCOLESTR helpDir) override;
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG* msg) override;
  // IPropertyPage2: opens the page at the field of one property.
  HRESULT STDMETHODCALLTYPE EditProperty(DISPID dispid) override;

 private:
  ~PageObject() override = default;

  // PageSite
  std::vector<AutomationObject*> SelectedObjects() override;
  void MarkChanged() override;
  void ShowMessageBox(std::string_view utf8Text, UINT style) override;

  void Load();
  // The field that shows the property of that dispatch identifier on the first selected
  // control, or an empty name.
  std::string FieldOf(DISPID dispid) const;
  void FocusInitialField();

  std::unique_ptr<pages::PropertyPage> m_page;
  std::vector<com::ComPtr<IDispatch>> m_objects;
  std::vector<std::unique_ptr<DispatchControl>> m_controls;  // over m_objects, in order
  com::ComPtr<IPropertyPageSite> m_site;
  std::unique_ptr<PageWindow> m_window;  // while active
  std::string m_initialField;            // EditProperty's field, focused on activation
  bool m_dirty = false;
  bool m_loading = false;
};

}  // namespace tintrail::ocx
