// The vtable face of _Tintrail, made from model/PropertyList.h: each property procedure enters
// through the object's boundary and calls the control's typed get or put. IDispatch reaches the
// same procedures through the type library.
#include <type_traits>

#include "ocx/TintrailObject.h"
#include "platform/com/PictureBridge.h"

namespace tintrail::ocx {
namespace {

// A Boolean crosses in either direction as VARIANT_TRUE or VARIANT_FALSE, whatever nonzero value
// it came as; an enumeration is its 32-bit value; a number or a colour passes unchanged.
VARIANT_BOOL Normalized(VARIANT_BOOL v) { return v != VARIANT_FALSE ? VARIANT_TRUE : VARIANT_FALSE; }

template <class T>
T ToCom(std::conditional_t<std::is_enum_v<T>, LONG, T> v) {
  if constexpr (std::is_same_v<T, VARIANT_BOOL>) {
    return Normalized(v);
  } else {
    return static_cast<T>(v);
  }
}

template <class T>
auto ToControl(T v) {
  if constexpr (std::is_same_v<T, VARIANT_BOOL>) {
    return Normalized(v);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<LONG>(v);
  } else {
    return v;
  }
}

}  // namespace

template <class T, class Get>
HRESULT TintrailObject::Read(T* out, Get get) {
  return Call([&] {
    if (!out) return E_POINTER;
    EnsureInitialized();
    return get(*out);
  });
}

template <class Put>
HRESULT TintrailObject::Write(Put put) {
  return Call([&] {
    EnsureInitialized();
    put();
    return S_OK;
  });
}

#define TINTRAIL_GET_ONLY(Name, Kind, Type)            \
  HRESULT TintrailObject::get_##Name(Type* out) {      \
    return Read(out, [this](Type& v) {                 \
      v = ToCom<Type>(m_control.get_##Name());         \
      return S_OK;                                     \
    });                                                \
  }
#define TINTRAIL_GET_PUT(Name, Kind, Type)                         \
  TINTRAIL_GET_ONLY(Name, Kind, Type)                              \
  HRESULT TintrailObject::put_##Name(Type value) {                 \
    return Write([&] { m_control.put_##Name(ToControl(value)); }); \
  }
#define TINTRAIL_GET_PUTREF(Name, Kind, Type)                                       \
  HRESULT TintrailObject::get_##Name(Type** out) {                                  \
    return Read(out, [this](Type*& v) {                                             \
      v = nullptr;                                                                  \
      return com::PictureToOle(m_control.get_##Name(), &v);                         \
    });                                                                             \
  }                                                                                 \
  HRESULT TintrailObject::putref_##Name(Type* value) {                              \
    return Write([&] { m_control.putref_##Name(com::PictureFromOle(value)); });     \
  }
#define TINTRAIL_PROPERTY TINTRAIL_ACCESSORS_OF
#include "model/PropertyList.h"
#undef TINTRAIL_PROPERTY
#undef TINTRAIL_GET_PUT
#undef TINTRAIL_GET_PUTREF
#undef TINTRAIL_GET_ONLY

}  // namespace tintrail::ocx
