// Storing functions with range checks and messages, and colour translation.
#pragma once

#include "model/Ranges.h"
#include "platform/host.h"
#include "platform/win32api.h"

namespace tintrail::mduComProperty {

// System colours 0x80000000..0x80000018 resolve through GetSysColor; everything else passes.
COLORREF TranslateColor(OLE_COLOR color);

// Each returns true when target was changed; a value out of range shows the range message
// through host and leaves target alone.
bool SetLongProperty(ControlHost& host, LONG& target, LONG value, LongRange range);
bool SetDoubleProperty(ControlHost& host, double& target, double value, RealRange range);
bool SetBoolProperty(VARIANT_BOOL& target, VARIANT_BOOL value);
bool SetColorProperty(OLE_COLOR& target, OLE_COLOR value);

}  // namespace tintrail::mduComProperty
