/*
 * Holds the fixed lists behind the property drop-downs and looks them up by property name or
 * colour index. The tables are built once, on first use, and live until the program ends, so
 * callers may keep the pointers they get. The order of the entries matters, because the grid turns
 * a chosen position back into a value.
 */
#include "apps/designer/PropertyChoices.h"

#include <map>
#include <string>

#include "model/Enums.h"

namespace tintrail::qt {

namespace {

using Members = std::vector<EnumMember>;

// The transparent std::less<> lets find() take a string_view without building a std::string for
// it.
const std::map<std::string, Members, std::less<>>& Table() {
  static const Members alignment{{amLeftTop, "amLeftTop"}, {amCenter, "amCenter"},
                                 {amRightBottom, "amRightBottom"}};
  static const Members hatch{{hmHORIZONTAL, "hmHORIZONTAL"}, {hmVERTICAL, "hmVERTICAL"},
                             {hmFDIAGONAL, "hmFDIAGONAL"},   {hmBDIAGONAL, "hmBDIAGONAL"},
                             {hmCROSS, "hmCROSS"},           {hmDIAGCROSS, "hmDIAGCROSS"},
                             {hmNone, "hmNone"}};
  static const Members pictureStyle{{cpNone, "cpNone"}, {cpStretch, "cpStretch"},
                                    {cpReal, "cpReal"}};
  static const Members frame{{esNone, "esNone"},     {esBump, "esBump"},
                             {esEtched, "esEtched"}, {esRaised, "esRaised"},
                             {esSunken, "esSunken"}, {esBorder, "esBorder"}};
  static const Members pointer{
      {mpDefault, "mpDefault"},         {mpArrow, "mpArrow"},
      {mpCrosshair, "mpCrosshair"},     {mpIbeam, "mpIbeam"},
      {mpIconPointer, "mpIconPointer"}, {mpSizePointer, "mpSizePointer"},
      {mpSizeNESW, "mpSizeNESW"},       {mpSizeNS, "mpSizeNS"},
      {mpSizeNWSE, "mpSizeNWSE"},       {mpSizeWE, "mpSizeWE"},
      {mpUpArrow, "mpUpArrow"},         {mpHourglass, "mpHourglass"},
      {mpNoDrop, "mpNoDrop"},           {mpArrowHourglass, "mpArrowHourglass"},
      {mpArrowQuestion, "mpArrowQuestion"}, {mpSizeAll, "mpSizeAll"}};
  static const Members orientation{{otHorizontal, "otHorizontal"}, {otVertical, "otVertical"}};
  static const Members pickStyle{{pdLeftTop, "pdLeftTop"}, {pdRightBottom, "pdRightBottom"}};
  static const Members pickMode{{pmDefault, "pmDefault"}, {pmPicture, "pmPicture"}};
  static const Members tick{{tsNone, "tsNone"}, {tsLeTo, "tsLeTo"}, {tsRiBo, "tsRiBo"},
                            {tsBoth, "tsBoth"}};
  // The map holds its own copies of the lists, so FrameStyle and CenterLineFrameStyle start from
  // the same members but are separate vectors.
  static const std::map<std::string, Members, std::less<>> table{
      {"Alignment", alignment},
      {"BackgroundHatchMode", hatch},
      {"CenterLineFrameStyle", frame},
      {"CenterLinePictureStyle", pictureStyle},
      {"FrameStyle", frame},
      {"MousePointer", pointer},
      {"Orientation", orientation},
      {"PickDefaultStyle", pickStyle},
      {"PickMode", pickMode},
      {"TickStyle", tick},
  };
  return table;
}

}  // namespace

// The match is exact, including case. Null tells the grid to treat the property as a plain number
// instead of a drop-down.
const std::vector<EnumMember>* EnumMembers(std::string_view property) {
  const auto it = Table().find(property);
  return it == Table().end() ? nullptr : &it->second;
}

const char* SystemColorName(int index) {
  // The position is the colour's index, so entries must not be reordered: "ボタンの表面" stands at 15
  // and names 0x8000000F. An entry left out at the end would be a null pointer, since the array's
  // size is fixed.
  static const char* const names[kSystemColorCount] = {
      "スクロール バー",
      "デスクトップ",
      "アクティブ タイトル バー",
      "非アクティブ タイトル バー",
      "メニュー バー",
      "ウィンドウの背景",
      "ウィンドウ枠",
      "メニューのテキスト",
      "ウィンドウのテキスト",
      "アクティブ タイトル バーのテキスト",
      "アクティブな境界線",
      "非アクティブな境界線",
      "アプリケーション作業領域",
      "強調表示",
      "強調表示されたテキスト",
      "ボタンの表面",
      "ボタンの影",
      "淡色表示のテキスト",
      "ボタンのテキスト",
      "非アクティブ タイトル バーのテキスト",
      "ボタンの強調表示",
      "ボタンの濃い影",
      "3-D の明るい部分",
      "ヒントのテキスト",
      "ヒントの背景",
  };
  // An index outside 0 to 24 gives an empty string, not null, so the result can go straight into a
  // QString.
  return index >= 0 && index < kSystemColorCount ? names[index] : "";
}

}  // namespace tintrail::qt
