// The members of the enumeration a property of an interface has as its type, read from the
// interface's type information.
#pragma once

#include <oaidl.h>

#include <string>
#include <vector>

namespace tintrail::com {

struct EnumMember {
  std::wstring name;
  LONG value;
};

// The members of the type of the property dispid (its get's result, or the [out, retval]
// argument of a dual interface's get), in the library's order. Empty when the property is
// not of an enumeration type or not found.
std::vector<EnumMember> EnumMembersOf(ITypeInfo& info, DISPID dispid);

}  // namespace tintrail::com
