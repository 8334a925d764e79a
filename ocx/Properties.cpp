// The vtable face of _Tintrail: each property procedure passes its value to the control's
// automation access by name, which the property table serves.
#include <type_traits>

#include "ocx/TintrailObject.h"
#include "platform/com/PictureBridge.h"

namespace tintrail::ocx {
namespace {

// The automation value of each property type. A colour travels as the bit pattern of a 32-bit
// integer, an enumeration as its 32-bit value.
Variant ToCore(LONG v) { return Variant::I4(v); }
Variant ToCore(OLE_COLOR v) { return Variant::I4(static_cast<int32_t>(v)); }
Variant ToCore(VARIANT_BOOL v) { return Variant::Bool(v != VARIANT_FALSE); }
Variant ToCore(double v) { return Variant::R8(v); }
template <class E>
  requires std::is_enum_v<E>
Variant ToCore(E v) {
  return Variant::I4(static_cast<int32_t>(v));
}

template <class T>
T FromCore(const Variant& v) {
  if constexpr (std::is_same_v<T, VARIANT_BOOL>) {
    return v.AsBool();
  } else if constexpr (std::is_same_v<T, double>) {
    return v.AsR8();
  } else {
    return static_cast<T>(v.AsI4());
  }
}

}  // namespace

HRESULT TintrailObject::GetValue(const char* name, Variant& out) {
  EnsureInitialized();
  return m_control.GetProperty(name, out);
}

HRESULT TintrailObject::PutValue(const char* name, const Variant& value) {
  EnsureInitialized();
  return m_control.PutProperty(name, value);
}

template <class T>
HRESULT TintrailObject::GetAs(const char* name, T* out) {
  if (!out) return E_POINTER;
  Variant v;
  const HRESULT hr = GetValue(name, v);
  if (SUCCEEDED(hr)) *out = FromCore<T>(v);
  return hr;
}

HRESULT TintrailObject::GetPicture(const char* name, IPictureDisp** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  Variant v;
  const HRESULT hr = GetValue(name, v);
  return FAILED(hr) ? hr : com::PictureToOle(v.AsPic(), out);
}

// Each property procedure enters through the object's boundary.
#define TINTRAIL_PROPERTY(Name, Type)                                   \
  HRESULT TintrailObject::get_##Name(Type* out) {                       \
    return Call([&] { return GetAs(#Name, out); });                     \
  }                                                                     \
  HRESULT TintrailObject::put_##Name(Type value) {                      \
    return Call([&] { return PutValue(#Name, ToCore(value)); });        \
  }
#define TINTRAIL_PICTURE(Name)                                                \
  HRESULT TintrailObject::get_##Name(IPictureDisp** out) {                    \
    return Call([&] { return GetPicture(#Name, out); });                      \
  }                                                                           \
  HRESULT TintrailObject::putref_##Name(IPictureDisp* value) {                \
    return Call([&] {                                                         \
      return PutValue(#Name, Variant::Pic(com::PictureFromOle(value)));       \
    });                                                                       \
  }
#define TINTRAIL_READONLY(Name, Type)                   \
  HRESULT TintrailObject::get_##Name(Type* out) {       \
    return Call([&] { return GetAs(#Name, out); });     \
  }
#include "ocx/PropertyList.h"
#undef TINTRAIL_PROPERTY
#undef TINTRAIL_PICTURE
#undef TINTRAIL_READONLY

}  // namespace tintrail::ocx
