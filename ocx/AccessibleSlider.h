// The control window as assistive technology sees it: a slider named by the container, its
// value and range, its state and place. What the control does not add comes from the system's
// standard object for the window.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <span>
#include <string>

#include "ocx/pages/DispatchControl.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Object.h"

namespace tintrail::ocx {

class AccessibleSlider final : public com::Object<AccessibleSlider, IAccessible> {
 public:
  // WM_GETOBJECT's answer for the control window, whose COM object is control: the slider for
  // OBJID_CLIENT, the system's default for any other object id.
  static LRESULT AnswerGetObject(HWND window, IUnknown& control, WPARAM wParam, LPARAM lParam);

  AccessibleSlider(HWND window, IUnknown& control, com::ComPtr<IAccessible> standard);
  static std::span<const com::InterfaceRow> Interfaces();

  // IDispatch: no type information; clients use the vtable.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override;

  // IAccessible: the control's own answers for itself (CHILDID_SELF)
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* out) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* out) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* out) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* out) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  // ... and the standard object's
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** out) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* out) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* out) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* out) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  static bool IsSelf(const VARIANT& child);
  std::wstring Name() const;
  LONG Property(std::string_view name);
  HRESULT Text(const std::wstring& text, BSTR* out) const;

  HWND m_window;
  com::ComPtr<IUnknown> m_control;
  DispatchControl m_automation;
  com::ComPtr<IAccessible> m_standard;
};

}  // namespace tintrail::ocx
