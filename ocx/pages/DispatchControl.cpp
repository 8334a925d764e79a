#include "ocx/pages/DispatchControl.h"

#include <oleauto.h>

#include <string>

#include "platform/com/Text.h"
#include "platform/com/VariantBridge.h"

namespace tintrail::ocx {

namespace {

// A VARIANT that is cleared when it goes.
struct OwnedVariant {
  OwnedVariant() { VariantInit(&v); }
  ~OwnedVariant() { VariantClear(&v); }
  OwnedVariant(const OwnedVariant&) = delete;
  OwnedVariant& operator=(const OwnedVariant&) = delete;
  VARIANT v;
};

}  // namespace

HRESULT DispatchControl::DispidOf(std::string_view name, DISPID& id) const {
  std::wstring wide = com::Widen(name);
  LPOLESTR names[] = {wide.data()};
  return m_object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
}

HRESULT DispatchControl::GetProperty(std::string_view name, Variant& out) {
  DISPID id = 0;
  HRESULT hr = DispidOf(name, id);
  if (FAILED(hr)) return hr;
  DISPPARAMS none{};
  OwnedVariant result;
  hr = m_object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result.v,
                        nullptr, nullptr);
  return FAILED(hr) ? hr : com::FromVariant(result.v, out);
}

HRESULT DispatchControl::PutProperty(std::string_view name, const Variant& value) {
  DISPID id = 0;
  HRESULT hr = DispidOf(name, id);
  if (FAILED(hr)) return hr;
  OwnedVariant argument;
  hr = com::ToVariant(value, argument.v);
  if (FAILED(hr)) return hr;
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&argument.v, &named, 1, 1};
  return m_object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                          nullptr, nullptr);
}

}  // namespace tintrail::ocx
