// Why a bag does not read: the first property, in the order ReadProperties reads them, whose
// value cannot be converted to the property's type.
#pragma once

#include <string>

#include "control/PropertyTable.h"
#include "platform/propertybag.h"

namespace tintrail::qt {

// The property that stops ReadProperties, or null when each value converts.
const PropertyInfo* FirstUnreadableProperty(const PropertyBag& bag);
// The message for a control whose bag does not read: the control, the property and its value.
std::string UnreadableBagMessage(const std::string& control, const PropertyBag& bag);

}  // namespace tintrail::qt
