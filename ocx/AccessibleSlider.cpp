/*
 * Answers a window's WM_GETOBJECT message with an accessible object that reports the window as a
 * slider. A request for the client area first creates the system's standard accessible object,
 * then wraps it together with the window and its COM object. Questions about the control itself
 * are answered from live sources: the container's ambient properties, the control's automation
 * properties and the window's state. Questions about children, and the methods the slider has no
 * answer for, pass to the wrapped object with their arguments unchanged. No value is cached
 * between calls, so a client holding the object sees later changes.
 */
#include "ocx/AccessibleSlider.h"

#include <oleauto.h>

#include "model/Ranges.h"
#include "platform/com/Ambient.h"
#include "platform/com/Text.h"
#include "platform/host.h"

namespace tintrail::ocx {

namespace {


com::ComPtr<IDispatch> DispatchOf(IUnknown& control) {
  com::ComPtr<IDispatch> dispatch;
  control.QueryInterface(IID_IDispatch, dispatch.ReceiveVoid());
  return dispatch;
}

}  // namespace

LRESULT AccessibleSlider::AnswerGetObject(HWND window, IUnknown& control, WPARAM wParam,
                                          LPARAM lParam) {
  // The cast keeps the low 32 bits, so OBJID_CLIENT, a negative number, matches whether or not
  // lParam arrived sign-extended in a 64-bit process.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT)
    return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
  LRESULT reference = 0;
  const HRESULT hr = com::CatchAll([&] {
    com::ComPtr<IAccessible> standard;
    HRESULT made = CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                             standard.ReceiveVoid());
    if (FAILED(made)) return made;
    com::ComPtr<IAccessible> slider;
    // The standard object must exist before this, since the slider takes it over and forwards to
    // it for as long as it lives.
    made = com::Make<AccessibleSlider>(__uuidof(IAccessible), slider.ReceiveVoid(), window, control,
                                       std::move(standard));
    if (FAILED(made)) return made;
    // The system takes a reference of its own; ours goes with slider.
    reference = LresultFromObject(__uuidof(IAccessible), wParam, slider.Get());
    return S_OK;
  });
  // Zero would mean that no object is offered; a failure travels as a negative HRESULT, and one
  // from LresultFromObject passes through in reference.
  return FAILED(hr) ? static_cast<LRESULT>(hr) : reference;
}

AccessibleSlider::AccessibleSlider(HWND window, IUnknown& control,
                                   com::ComPtr<IAccessible> standard)
    : m_window(window),
      m_control(&control),
      m_automation(DispatchOf(control)),
      m_standard(std::move(standard)) {}

std::span<const com::InterfaceRow> AccessibleSlider::Interfaces() {
  // IAccessible derives from IDispatch, so both ids are served by the one IAccessible base. The
  // rows are static because the returned span outlives the call.
  static const com::InterfaceRow rows[] = {Answer<IAccessible>(), Answer<IDispatch, IAccessible>()};
  return rows;
}

// ---- IDispatch ----

HRESULT AccessibleSlider::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}
HRESULT AccessibleSlider::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleSlider::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
  return E_NOTIMPL;
}
HRESULT AccessibleSlider::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                 UINT*) {
  return E_NOTIMPL;
}

// ---- The control's own answers ----

bool AccessibleSlider::IsSelf(const VARIANT& child) {
  // Any other variant, even an empty one, counts as not self and goes to the standard object.
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The container's ambient DisplayName, the name the form gives the control; else the class's.
std::wstring AccessibleSlider::Name() const {
  com::ComPtr<IOleObject> object;
  com::ComPtr<IOleClientSite> site;
  m_control->QueryInterface(IID_IOleObject, object.ReceiveVoid());
  if (object) object->GetClientSite(site.Receive());
  VARIANT name;
  std::wstring text;
  // The conversion is done in place, so the text has to be copied before VariantClear frees the
  // string. An empty display name is treated like a missing one.
  if (com::ReadAmbient(site.Get(), DISPID_AMBIENT_DISPLAYNAME, name) &&
      SUCCEEDED(VariantChangeType(&name, &name, 0, VT_BSTR)) && SysStringLen(name.bstrVal) > 0)
    text.assign(name.bstrVal, SysStringLen(name.bstrVal));
  VariantClear(&name);
  return text.empty() ? com::Widen(kControlClassName) : text;
}

// Reads through the control's automation interface and converts to a 32-bit integer; a failed read
// or conversion gives 0, the same as a genuine zero.
LONG AccessibleSlider::Property(std::string_view name) {
  Variant value;
  Variant n;
  if (FAILED(m_automation.GetProperty(name, value)) || FAILED(ChangeType(value, VarType::I4, n)))
    return 0;
  return n.AsI4();
}

HRESULT AccessibleSlider::Text(const std::wstring& text, BSTR* out) const {
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  // An empty text still yields an allocated BSTR, so null here means that memory ran out. The
  // caller frees the string.
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleSlider::get_accName(VARIANT child, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsSelf(child)) return m_standard->get_accName(child, out);
  return Call([&] { return Text(Name(), out); });
}

HRESULT AccessibleSlider::get_accValue(VARIANT child, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsSelf(child)) return m_standard->get_accValue(child, out);
  // Value is read afresh for each question and written in decimal, so 42 becomes "42".
  return Call([&] { return Text(std::to_wstring(Property("Value")), out); });
}

HRESULT AccessibleSlider::get_accDescription(VARIANT child, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!IsSelf(child)) return m_standard->get_accDescription(child, out);
  return Call([&] {
    // These are the current Min and Max, not the widest limits a setter accepts: with -50 and 50
    // the text runs from "-50" to "50" around the separator.
    const std::wstring range = std::to_wstring(Property("Min")) + com::Widen(kRangeSeparator) +
                               std::to_wstring(Property("Max"));
    return Text(range, out);
  });
}

HRESULT AccessibleSlider::get_accRole(VARIANT child, VARIANT* out) {
  if (!out) return E_POINTER;
  if (!IsSelf(child)) return m_standard->get_accRole(child, out);
  // The variant comes in uninitialised, so it is initialised rather than cleared; clearing could
  // free a garbage pointer.
  VariantInit(out);
  out->vt = VT_I4;
  out->lVal = ROLE_SYSTEM_SLIDER;
  return S_OK;
}

HRESULT AccessibleSlider::get_accState(VARIANT child, VARIANT* out) {
  if (!out) return E_POINTER;
  if (!IsSelf(child)) return m_standard->get_accState(child, out);
  return Call([&] {
    LONG state = STATE_SYSTEM_FOCUSABLE;
    // GetFocus sees just the calling thread's input queue, so the focused bit depends on this
    // running on the window's thread.
    if (GetFocus() == m_window) state |= STATE_SYSTEM_FOCUSED;
    if (!IsWindowEnabled(m_window)) state |= STATE_SYSTEM_UNAVAILABLE;
    // A hidden parent also makes the window invisible here. The bits combine: a disabled, hidden
    // window without focus reports focusable, unavailable and invisible together.
    if (!IsWindowVisible(m_window)) state |= STATE_SYSTEM_INVISIBLE;
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = state;
    return S_OK;
  });
}

HRESULT AccessibleSlider::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                      VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  if (!IsSelf(child)) return m_standard->accLocation(left, top, width, height, child);
  RECT rc{};
  // The rectangle is already in screen coordinates, as accLocation requires. Edges 100 and 340
  // give a width of 240; on failure the outputs stay untouched.
  if (!GetWindowRect(m_window, &rc)) return E_FAIL;
  *left = rc.left;
  *top = rc.top;
  *width = rc.right - rc.left;
  *height = rc.bottom - rc.top;
  return S_OK;
}

// ---- The standard object's answers ----

HRESULT AccessibleSlider::get_accParent(IDispatch** out) { return m_standard->get_accParent(out); }
// The standard object describes the same window, so its child ids can be handed back to this
// object, whose own answers pass them on again.
HRESULT AccessibleSlider::get_accChildCount(LONG* out) {
  return m_standard->get_accChildCount(out);
}
HRESULT AccessibleSlider::get_accChild(VARIANT child, IDispatch** out) {
  return m_standard->get_accChild(child, out);
}
HRESULT AccessibleSlider::get_accHelp(VARIANT child, BSTR* out) {
  return m_standard->get_accHelp(child, out);
}
HRESULT AccessibleSlider::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
  return m_standard->get_accHelpTopic(file, child, topic);
}
HRESULT AccessibleSlider::get_accKeyboardShortcut(VARIANT child, BSTR* out) {
  return m_standard->get_accKeyboardShortcut(child, out);
}
HRESULT AccessibleSlider::get_accFocus(VARIANT* out) { return m_standard->get_accFocus(out); }
HRESULT AccessibleSlider::get_accSelection(VARIANT* out) {
  return m_standard->get_accSelection(out);
}
HRESULT AccessibleSlider::get_accDefaultAction(VARIANT child, BSTR* out) {
  return m_standard->get_accDefaultAction(child, out);
}
HRESULT AccessibleSlider::accSelect(LONG flags, VARIANT child) {
  return m_standard->accSelect(flags, child);
}
HRESULT AccessibleSlider::accNavigate(LONG direction, VARIANT start, VARIANT* out) {
  return m_standard->accNavigate(direction, start, out);
}
HRESULT AccessibleSlider::accHitTest(LONG x, LONG y, VARIANT* out) {
  return m_standard->accHitTest(x, y, out);
}
HRESULT AccessibleSlider::accDoDefaultAction(VARIANT child) {
  return m_standard->accDoDefaultAction(child);
}
HRESULT AccessibleSlider::put_accName(VARIANT child, BSTR name) {
  return m_standard->put_accName(child, name);
}
// Self is not singled out as it is in get_accValue: the request goes to the standard object, and
// nothing here writes the control's Value property.
HRESULT AccessibleSlider::put_accValue(VARIANT child, BSTR value) {
  return m_standard->put_accValue(child, value);
}

}  // namespace tintrail::ocx
