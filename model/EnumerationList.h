// The nine enumerations of the type library, in its order, with their members and values: the
// one list that model/Enums.h makes the C++ enumerations and their table of names from, and that
// tests hold the type library, the Qt widget's enumerations and docs/properties.md against.
//
// Included (no include guard) with three macros defined, each line one of:
//   TINTRAIL_ENUMERATION(Type)        an enumeration begins
//   TINTRAIL_MEMBER(Type, Name, Value) one of its members, in value order
//   TINTRAIL_END(Type)                the enumeration ends
TINTRAIL_ENUMERATION(enmAlignment)
TINTRAIL_MEMBER(enmAlignment, amLeftTop, 0)
TINTRAIL_MEMBER(enmAlignment, amCenter, 1)
TINTRAIL_MEMBER(enmAlignment, amRightBottom, 2)
TINTRAIL_END(enmAlignment)

TINTRAIL_ENUMERATION(enmBackgroundHatchMode)
TINTRAIL_MEMBER(enmBackgroundHatchMode, hmHORIZONTAL, 0)
TINTRAIL_MEMBER(enmBackgroundHatchMode, hmVERTICAL, 1)
TINTRAIL_MEMBER(enmBackgroundHatchMode, hmFDIAGONAL, 2)
TINTRAIL_MEMBER(enmBackgroundHatchMode, hmBDIAGONAL, 3)
TINTRAIL_MEMBER(enmBackgroundHatchMode, hmCROSS, 4)
TINTRAIL_MEMBER(enmBackgroundHatchMode, hmDIAGCROSS, 5)
TINTRAIL_MEMBER(enmBackgroundHatchMode, hmNone, 6)
TINTRAIL_END(enmBackgroundHatchMode)

TINTRAIL_ENUMERATION(enmCenterLinePictureStyle)
TINTRAIL_MEMBER(enmCenterLinePictureStyle, cpNone, 0)
TINTRAIL_MEMBER(enmCenterLinePictureStyle, cpStretch, 1)
TINTRAIL_MEMBER(enmCenterLinePictureStyle, cpReal, 2)
TINTRAIL_END(enmCenterLinePictureStyle)

TINTRAIL_ENUMERATION(enmFrameStyle)
TINTRAIL_MEMBER(enmFrameStyle, esNone, 0)
TINTRAIL_MEMBER(enmFrameStyle, esBump, 1)
TINTRAIL_MEMBER(enmFrameStyle, esEtched, 2)
TINTRAIL_MEMBER(enmFrameStyle, esRaised, 3)
TINTRAIL_MEMBER(enmFrameStyle, esSunken, 4)
TINTRAIL_MEMBER(enmFrameStyle, esBorder, 5)
TINTRAIL_END(enmFrameStyle)

TINTRAIL_ENUMERATION(enmMousePointer)
TINTRAIL_MEMBER(enmMousePointer, mpDefault, 0)
TINTRAIL_MEMBER(enmMousePointer, mpArrow, 1)
TINTRAIL_MEMBER(enmMousePointer, mpCrosshair, 2)
TINTRAIL_MEMBER(enmMousePointer, mpIbeam, 3)
TINTRAIL_MEMBER(enmMousePointer, mpIconPointer, 4)
TINTRAIL_MEMBER(enmMousePointer, mpSizePointer, 5)
TINTRAIL_MEMBER(enmMousePointer, mpSizeNESW, 6)
TINTRAIL_MEMBER(enmMousePointer, mpSizeNS, 7)
TINTRAIL_MEMBER(enmMousePointer, mpSizeNWSE, 8)
TINTRAIL_MEMBER(enmMousePointer, mpSizeWE, 9)
TINTRAIL_MEMBER(enmMousePointer, mpUpArrow, 10)
TINTRAIL_MEMBER(enmMousePointer, mpHourglass, 11)
TINTRAIL_MEMBER(enmMousePointer, mpNoDrop, 12)
TINTRAIL_MEMBER(enmMousePointer, mpArrowHourglass, 13)
TINTRAIL_MEMBER(enmMousePointer, mpArrowQuestion, 14)
TINTRAIL_MEMBER(enmMousePointer, mpSizeAll, 15)
TINTRAIL_END(enmMousePointer)

TINTRAIL_ENUMERATION(enmOrientation)
TINTRAIL_MEMBER(enmOrientation, otHorizontal, 0)
TINTRAIL_MEMBER(enmOrientation, otVertical, 1)
TINTRAIL_END(enmOrientation)

TINTRAIL_ENUMERATION(enmPickDefaultStyle)
TINTRAIL_MEMBER(enmPickDefaultStyle, pdLeftTop, 0)
TINTRAIL_MEMBER(enmPickDefaultStyle, pdRightBottom, 1)
TINTRAIL_END(enmPickDefaultStyle)

TINTRAIL_ENUMERATION(enmPickMode)
TINTRAIL_MEMBER(enmPickMode, pmDefault, 0)
TINTRAIL_MEMBER(enmPickMode, pmPicture, 1)
TINTRAIL_END(enmPickMode)

TINTRAIL_ENUMERATION(enmTickStyle)
TINTRAIL_MEMBER(enmTickStyle, tsNone, 0)
TINTRAIL_MEMBER(enmTickStyle, tsLeTo, 1)
TINTRAIL_MEMBER(enmTickStyle, tsRiBo, 2)
TINTRAIL_MEMBER(enmTickStyle, tsBoth, 3)
TINTRAIL_END(enmTickStyle)
