// The ranges a property accepts, shared by the control's setters and the property pages' checks.
#pragma once

#include "platform/win32api.h"

namespace tintrail {

struct LongRange {
  LONG low;
  LONG high;
};

struct RealRange {
  double low;
  double high;
};

inline constexpr LongRange kValueRange{-100000, 100000};  // Value, Min and Max
inline constexpr LongRange kMarginRange{0, 100};          // the four margins
inline constexpr LongRange kCenterLineWidthRange{0, 100};
inline constexpr LongRange kStepRange{0, 100000};  // ChangeArrowKey, ChangeMouse, ChangePageKey
inline constexpr LongRange kTickFrequencyRange{1, 100000};
inline constexpr LongRange kToolHintMarginRange{0, 50};
inline constexpr RealRange kPickZoomRange{0.1, 5.0};

// What stands between the two bounds where a range is written out ("0　～　100"): a full-width
// tilde between full-width spaces, in the setters' range messages and in the range the hosts'
// accessible objects describe.
inline constexpr const char* kRangeSeparator = "\u3000\uFF5E\u3000";

}  // namespace tintrail
