// Storing functions with range checks and messages. Each names its property, so the host can
// tell which put it refuses and which property a colour is resolved for.
#pragma once

#include <string_view>

#include "model/Ranges.h"
#include "platform/host.h"
#include "platform/win32api.h"

namespace tintrail::mduComProperty {

// Each returns true when target was changed; a value out of range is refused through the host
// with the range message and leaves target alone.
bool SetLongProperty(ControlHost& host, std::string_view name, LONG& target, LONG value,
                     LongRange range);
bool SetDoubleProperty(ControlHost& host, std::string_view name, double& target, double value,
                       RealRange range);
bool SetBoolProperty(VARIANT_BOOL& target, VARIANT_BOOL value);
// The colour is stored as the host resolves it.
bool SetColorProperty(ControlHost& host, std::string_view name, OLE_COLOR& target,
                      OLE_COLOR value);

}  // namespace tintrail::mduComProperty
