// What the property grid offers in its drop-downs: the members of the type library's
// enumerations by property, and the system colours.
#pragma once

#include <string_view>
#include <vector>

#include "model/Enums.h"
#include "platform/host.h"

namespace tintrail::qt {

using EnumMember = EnumerationMember;

// The members of the property's enumeration in value order, or null when it has none.
const std::vector<EnumMember>* EnumMembers(std::string_view property);

// The name of system colour n (0 to kSystemColorCount - 1), the colour kFirstSystemColor + n.
const char* SystemColorName(int index);

}  // namespace tintrail::qt
