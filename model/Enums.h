// The nine enumerations of the type library; all are 32-bit.
#pragma once

#include "platform/win32api.h"

namespace tintrail {

enum enmAlignment : LONG { amLeftTop = 0, amCenter = 1, amRightBottom = 2 };
enum enmBackgroundHatchMode : LONG {
  hmHORIZONTAL = 0, hmVERTICAL = 1, hmFDIAGONAL = 2, hmBDIAGONAL = 3,
  hmCROSS = 4, hmDIAGCROSS = 5, hmNone = 6
};
enum enmCenterLinePictureStyle : LONG { cpNone = 0, cpStretch = 1, cpReal = 2 };
enum enmFrameStyle : LONG {
  esNone = 0, esBump = 1, esEtched = 2, esRaised = 3, esSunken = 4, esBorder = 5
};
enum enmMousePointer : LONG {
  mpDefault = 0, mpArrow = 1, mpCrosshair = 2, mpIbeam = 3, mpIconPointer = 4,
  mpSizePointer = 5, mpSizeNESW = 6, mpSizeNS = 7, mpSizeNWSE = 8, mpSizeWE = 9,
  mpUpArrow = 10, mpHourglass = 11, mpNoDrop = 12, mpArrowHourglass = 13,
  mpArrowQuestion = 14, mpSizeAll = 15
};
enum enmOrientation : LONG { otHorizontal = 0, otVertical = 1 };
enum enmPickDefaultStyle : LONG { pdLeftTop = 0, pdRightBottom = 1 };
enum enmPickMode : LONG { pmDefault = 0, pmPicture = 1 };
enum enmTickStyle : LONG { tsNone = 0, tsLeTo = 1, tsRiBo = 2, tsBoth = 3 };

// Dispatch identifiers of the two events; those of the properties are written in the property
// table.
inline constexpr DISPID kDispidChange = 1;
inline constexpr DISPID kDispidClick = 2;

}  // namespace tintrail
