// What a property holds, the third column of model/PropertyList.h: it decides the automation
// type, the type written to the property bag, the control's C++ type and which accessors the
// property has.
#pragma once

#include "platform/win32api.h"

namespace tintrail {

enum class PropertyKind {
  Long,          // a 32-bit integer or enumeration
  Color,         // an OLE_COLOR, stored resolved
  Boolean,       // VARIANT_BOOL
  Double,        // PickZoom
  Picture,       // a picture reference, put by reference
  Handle,        // hWnd: read only, not persisted
  MousePointer,  // the host's pointer: a 32-bit enumeration, persisted as 16 bits
};

// The control's C++ type of a property that is no picture.
template <PropertyKind K>
struct PropertyValueOf {
  using type = LONG;
};
template <>
struct PropertyValueOf<PropertyKind::Color> {
  using type = OLE_COLOR;
};
template <>
struct PropertyValueOf<PropertyKind::Boolean> {
  using type = VARIANT_BOOL;
};
template <>
struct PropertyValueOf<PropertyKind::Double> {
  using type = double;
};
template <PropertyKind K>
using PropertyValue = typename PropertyValueOf<K>::type;

}  // namespace tintrail

// The accessors a property has, by its kind: a get and a put, a get and a put by reference (the
// pictures), or a get only (hWnd). A reader of the list defines TINTRAIL_GET_PUT,
// TINTRAIL_GET_PUTREF and TINTRAIL_GET_ONLY, each taking (Name, Kind, Type), and expands each
// line through TINTRAIL_ACCESSORS_OF.
#define TINTRAIL_ACCESSORS_Long TINTRAIL_GET_PUT
#define TINTRAIL_ACCESSORS_Color TINTRAIL_GET_PUT
#define TINTRAIL_ACCESSORS_Boolean TINTRAIL_GET_PUT
#define TINTRAIL_ACCESSORS_Double TINTRAIL_GET_PUT
#define TINTRAIL_ACCESSORS_MousePointer TINTRAIL_GET_PUT
#define TINTRAIL_ACCESSORS_Picture TINTRAIL_GET_PUTREF
#define TINTRAIL_ACCESSORS_Handle TINTRAIL_GET_ONLY
#define TINTRAIL_ACCESSORS_OF(Name, Dispid, Kind, Type, Kept, Default, Description) \
  TINTRAIL_ACCESSORS_##Kind(Name, Kind, Type)
