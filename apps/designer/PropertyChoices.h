// What the property grid offers in its drop-downs: the members of the type library's
// enumerations by property, and the system colours.
#pragma once

#include <string_view>
#include <vector>

#include "model/Enums.h"

namespace tintrail::qt {

using EnumMember = EnumerationMember;

// The members of the property's enumeration in value order, or null when it has none.
const std::vector<EnumMember>* EnumMembers(std::string_view property);

// The 25 system colours, index n naming the colour 0x80000000 + n.
inline constexpr int kSystemColorCount = 25;
const char* SystemColorName(int index);

}  // namespace tintrail::qt
