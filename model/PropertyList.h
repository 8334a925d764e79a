// The control's 41 properties in interface order: the one list that the control's accessor
// declarations, its property table (control/PropertyTable.h), the COM accessors of the Windows
// library and the description pane of the designer are made from, and that tests hold the type
// library, the Qt widget's properties and docs/properties.md against.
//
// Included (no include guard) with
//   TINTRAIL_PROPERTY(Name, Dispid, Kind, Type, Kept, Default, Description)
// defined, where
//   Name         the property's name, also its key in the property bag
//   Dispid       its dispatch identifier; they count down by one along the list
//   Kind         what it holds (PropertyKind): Long, Color, Boolean, Double, Picture, Handle
//                (read only, not persisted) or MousePointer (persisted as 16 bits)
//   Type         its type on the automation interface: long, an enumeration of
//                model/EnumerationList.h, OLE_COLOR, VARIANT_BOOL, double or IPictureDisp
//   Kept         who keeps the value: Member (the control's member of the same name), Host (the
//                host's window state) or Window (the window's own handle)
//   Default      the value of a new control and the default of the property bag; a system colour
//                0x800000nn is resolved when it is stored; nullptr where there is none
//   Description  what the property means, in one line of English
TINTRAIL_PROPERTY(Value, 0x68030028, Long, long, Member, 0,
                  "The value the pick shows, from Min to Max; a put outside them is clamped "
                  "without a message, and each change raises Change.")
TINTRAIL_PROPERTY(Alignment, 0x68030027, Long, enmAlignment, Member, amCenter,
                  "Where the center line and the ticks sit across the axis: at the top or left, "
                  "centered, or at the bottom or right of the content area.")
TINTRAIL_PROPERTY(BackgroundColor, 0x68030026, Color, OLE_COLOR, Member, 0x8000000F,
                  "The background colour, behind the hatch.")
TINTRAIL_PROPERTY(BackgroundHatchColor, 0x68030025, Color, OLE_COLOR, Member, 0x00000000,
                  "The colour of the hatch lines.")
TINTRAIL_PROPERTY(BackgroundHatchMode, 0x68030024, Long, enmBackgroundHatchMode, Member, hmNone,
                  "The hatch pattern over the background colour, or none.")
TINTRAIL_PROPERTY(BackgroundPicture, 0x68030023, Picture, IPictureDisp, Member, nullptr,
                  "A picture stretched over the whole background instead of colour and hatch.")
TINTRAIL_PROPERTY(BottomMargin, 0x68030022, Long, long, Member, 10,
                  "Pixels between the bottom edge and the content area.")
TINTRAIL_PROPERTY(CenterLineBackColor, 0x68030021, Color, OLE_COLOR, Member, 0x8000000F,
                  "The fill of the center line (the track).")
TINTRAIL_PROPERTY(CenterLineFrameColor, 0x68030020, Color, OLE_COLOR, Member, 0x00000000,
                  "The colour of the center line's frame in the style esBorder.")
TINTRAIL_PROPERTY(CenterLineFrameStyle, 0x6803001F, Long, enmFrameStyle, Member, esSunken,
                  "The frame drawn around the center line.")
TINTRAIL_PROPERTY(CenterLinePicture, 0x6803001E, Picture, IPictureDisp, Member, nullptr,
                  "A picture drawn over the center line, as CenterLinePictureStyle says.")
TINTRAIL_PROPERTY(CenterLinePictureStyle, 0x6803001D, Long, enmCenterLinePictureStyle, Member,
                  cpNone,
                  "How CenterLinePicture is drawn: not at all, stretched over the line, or at its "
                  "own size (then it also gives the line its thickness).")
TINTRAIL_PROPERTY(CenterLineWidth, 0x6803001C, Long, long, Member, 5,
                  "The thickness of the center line across the axis, in pixels.")
TINTRAIL_PROPERTY(ChangeArrowKey, 0x6803001B, Long, long, Member, 5,
                  "How far an arrow key moves the value.")
TINTRAIL_PROPERTY(ChangeMouse, 0x6803001A, Long, long, Member, 5,
                  "How far one step of a press beside the pick moves the value; it repeats while "
                  "the button is held.")
TINTRAIL_PROPERTY(ChangePageKey, 0x68030019, Long, long, Member, 5,
                  "How far Page Up and Page Down move the value.")
TINTRAIL_PROPERTY(Enabled, 0x68030018, Boolean, VARIANT_BOOL, Host, true,
                  "Whether the control takes the focus and input.")
TINTRAIL_PROPERTY(FocusRect, 0x68030017, Boolean, VARIANT_BOOL, Member, true,
                  "Whether a dotted focus rectangle shows while the control has the focus.")
TINTRAIL_PROPERTY(FrameColor, 0x68030016, Color, OLE_COLOR, Member, 0x00000000,
                  "The colour of the control's frame in the style esBorder.")
TINTRAIL_PROPERTY(FrameStyle, 0x68030015, Long, enmFrameStyle, Member, esNone,
                  "The frame drawn around the whole control.")
TINTRAIL_PROPERTY(LeftMargin, 0x68030014, Long, long, Member, 10,
                  "Pixels between the left edge and the content area.")
TINTRAIL_PROPERTY(Max, 0x68030013, Long, long, Member, 100,
                  "The highest value. A lower Max drags Value along.")
TINTRAIL_PROPERTY(Min, 0x68030012, Long, long, Member, 0,
                  "The lowest value. A higher Min drags Value along.")
TINTRAIL_PROPERTY(Orientation, 0x68030011, Long, enmOrientation, Member, otHorizontal,
                  "Horizontal or vertical.")
TINTRAIL_PROPERTY(PickDefaultColor, 0x68030010, Color, OLE_COLOR, Member, 0x8000000F,
                  "The face colour of the built-in pick images.")
TINTRAIL_PROPERTY(PickDefaultStyle, 0x6803000F, Long, enmPickDefaultStyle, Member, pdLeftTop,
                  "Which built-in pick is drawn where the ticks leave a choice: without ticks, "
                  "one pointing up (left) or down (right); with ticks on both sides, one of two "
                  "shapes.")
TINTRAIL_PROPERTY(PickMode, 0x6803000E, Long, enmPickMode, Member, pmDefault,
                  "A built-in pick, or PickPicture.")
TINTRAIL_PROPERTY(PickPicture, 0x6803000D, Picture, IPictureDisp, Member, nullptr,
                  "The application's pick, drawn while PickMode is pmPicture.")
TINTRAIL_PROPERTY(PickPictureMaskColor, 0x6803000C, Color, OLE_COLOR, Member, 0x00FFFFFF,
                  "The colour of PickPicture that is transparent.")
TINTRAIL_PROPERTY(PickZoom, 0x6803000B, Double, double, Member, 1.0,
                  "The scale of the pick, built-in or picture.")
TINTRAIL_PROPERTY(RightMargin, 0x6803000A, Long, long, Member, 10,
                  "Pixels between the right edge and the content area.")
TINTRAIL_PROPERTY(TickColor, 0x68030009, Color, OLE_COLOR, Member, 0x00000000,
                  "The colour of the ticks.")
TINTRAIL_PROPERTY(TickFrequency, 0x68030008, Long, long, Member, 10,
                  "The value distance between two ticks.")
TINTRAIL_PROPERTY(TickStyle, 0x68030007, Long, enmTickStyle, Member, tsLeTo,
                  "On which sides of the center line the ticks are drawn.")
TINTRAIL_PROPERTY(ToolHint, 0x68030006, Boolean, VARIANT_BOOL, Member, true,
                  "Whether the value floats beside the pick while it is dragged.")
TINTRAIL_PROPERTY(ToolHintBackColor, 0x68030005, Color, OLE_COLOR, Member, 0x80000018,
                  "The background of the tool hint.")
TINTRAIL_PROPERTY(ToolHintMargin, 0x68030004, Long, long, Member, 0,
                  "Pixels around the text of the tool hint.")
TINTRAIL_PROPERTY(ToolHintTextColor, 0x68030003, Color, OLE_COLOR, Member, 0x80000017,
                  "The text colour of the tool hint.")
TINTRAIL_PROPERTY(TopMargin, 0x68030002, Long, long, Member, 10,
                  "Pixels between the top edge and the content area.")
TINTRAIL_PROPERTY(hWnd, 0x68030001, Handle, long, Window, nullptr,
                  "The handle of the control window.")
TINTRAIL_PROPERTY(MousePointer, 0x68030000, MousePointer, enmMousePointer, Host, mpDefault,
                  "The mouse pointer over the control.")
