// The nine enumerations of the type library, all 32-bit, made from model/EnumerationList.h,
// and the same list as a table of names and values for what shows or checks them.
#pragma once

#include <span>
#include <string_view>

#include "platform/win32api.h"

namespace tintrail {

#define TINTRAIL_ENUMERATION(Type) enum Type : LONG {
#define TINTRAIL_MEMBER(Type, Name, Value) Name = Value,
#define TINTRAIL_END(Type) };
#include "model/EnumerationList.h"
#undef TINTRAIL_ENUMERATION
#undef TINTRAIL_MEMBER
#undef TINTRAIL_END

struct EnumerationMember {
  const char* name;
  LONG value;
};

struct Enumeration {
  const char* name;
  std::span<const EnumerationMember> members;  // in value order
};

namespace enumeration_members {
#define TINTRAIL_ENUMERATION(Type) inline constexpr EnumerationMember Type[] = {
#define TINTRAIL_MEMBER(Type, Name, Value) {#Name, Name},
#define TINTRAIL_END(Type) };
#include "model/EnumerationList.h"
#undef TINTRAIL_ENUMERATION
#undef TINTRAIL_MEMBER
#undef TINTRAIL_END
}  // namespace enumeration_members

// The nine in the type library's order.
inline constexpr Enumeration kEnumerations[] = {
#define TINTRAIL_ENUMERATION(Type) {#Type, enumeration_members::Type},
#define TINTRAIL_MEMBER(Type, Name, Value)
#define TINTRAIL_END(Type)
#include "model/EnumerationList.h"
#undef TINTRAIL_ENUMERATION
#undef TINTRAIL_MEMBER
#undef TINTRAIL_END
};

// The enumeration of that name, or null.
constexpr const Enumeration* FindEnumeration(std::string_view name) {
  for (const Enumeration& e : kEnumerations) {
    if (name == e.name) return &e;
  }
  return nullptr;
}

// Dispatch identifiers of the two events; those of the properties are written in
// model/PropertyList.h.
inline constexpr DISPID kDispidChange = 1;
inline constexpr DISPID kDispidClick = 2;

}  // namespace tintrail
