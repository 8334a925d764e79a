// The typed notify signal of each writable property of TintrailSlider, raised by the
// property's name when the control notifies it.
#pragma once

#include <string_view>

namespace tintrail {
class TintrailSlider;
}

namespace tintrail::qt {

// Raises the notify signal of the named property with its value now; Value's valueChanged is
// raised with Change instead, and a name without a signal raises nothing.
void EmitNotifySignal(TintrailSlider& widget, std::string_view property);

}  // namespace tintrail::qt
