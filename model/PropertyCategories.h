// The category each of the control's properties is listed under in the designer's categorised
// view: one table beside model/PropertyList.h, in the same order, which the compiler holds
// against that list, so a property added there without a category here does not build.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tintrail {

// In the order the categorised view shows them.
enum class PropertyCategory { Value, Appearance, CenterLine, Pick, Ticks, ToolHint, Behaviour };
inline constexpr size_t kPropertyCategoryCount = 7;

struct CategorisedProperty {
  std::string_view name;
  PropertyCategory category;
};

inline constexpr std::array<CategorisedProperty, 41> kPropertyCategories{{
    {"Value", PropertyCategory::Value},
    {"Alignment", PropertyCategory::Appearance},
    {"BackgroundColor", PropertyCategory::Appearance},
    {"BackgroundHatchColor", PropertyCategory::Appearance},
    {"BackgroundHatchMode", PropertyCategory::Appearance},
    {"BackgroundPicture", PropertyCategory::Appearance},
    {"BottomMargin", PropertyCategory::Appearance},
    {"CenterLineBackColor", PropertyCategory::CenterLine},
    {"CenterLineFrameColor", PropertyCategory::CenterLine},
    {"CenterLineFrameStyle", PropertyCategory::CenterLine},
    {"CenterLinePicture", PropertyCategory::CenterLine},
    {"CenterLinePictureStyle", PropertyCategory::CenterLine},
    {"CenterLineWidth", PropertyCategory::CenterLine},
    {"ChangeArrowKey", PropertyCategory::Value},
    {"ChangeMouse", PropertyCategory::Value},
    {"ChangePageKey", PropertyCategory::Value},
    {"Enabled", PropertyCategory::Behaviour},
    {"FocusRect", PropertyCategory::Behaviour},
    {"FrameColor", PropertyCategory::Appearance},
    {"FrameStyle", PropertyCategory::Appearance},
    {"LeftMargin", PropertyCategory::Appearance},
    {"Max", PropertyCategory::Value},
    {"Min", PropertyCategory::Value},
    {"Orientation", PropertyCategory::Appearance},
    {"PickDefaultColor", PropertyCategory::Pick},
    {"PickDefaultStyle", PropertyCategory::Pick},
    {"PickMode", PropertyCategory::Pick},
    {"PickPicture", PropertyCategory::Pick},
    {"PickPictureMaskColor", PropertyCategory::Pick},
    {"PickZoom", PropertyCategory::Pick},
    {"RightMargin", PropertyCategory::Appearance},
    {"TickColor", PropertyCategory::Ticks},
    {"TickFrequency", PropertyCategory::Ticks},
    {"TickStyle", PropertyCategory::Ticks},
    {"ToolHint", PropertyCategory::ToolHint},
    {"ToolHintBackColor", PropertyCategory::ToolHint},
    {"ToolHintMargin", PropertyCategory::ToolHint},
    {"ToolHintTextColor", PropertyCategory::ToolHint},
    {"TopMargin", PropertyCategory::Appearance},
    {"hWnd", PropertyCategory::Behaviour},
    {"MousePointer", PropertyCategory::Behaviour},
}};

namespace detail {

inline constexpr std::string_view kListedProperties[] = {
#define TINTRAIL_PROPERTY(Name, Dispid, Kind, Type, Kept, Default, Description) #Name,
#include "model/PropertyList.h"
#undef TINTRAIL_PROPERTY
};

constexpr bool CategoriesFollowTheList() {
  if (std::size(kListedProperties) != kPropertyCategories.size()) return false;
  for (size_t i = 0; i < kPropertyCategories.size(); ++i)
    if (kPropertyCategories[i].name != kListedProperties[i]) return false;
  return true;
}

static_assert(CategoriesFollowTheList(),
              "model/PropertyCategories.h names each property of model/PropertyList.h once, in "
              "its order");

}  // namespace detail

// The category of the property at that place of the list.
constexpr PropertyCategory CategoryAt(size_t index) { return kPropertyCategories[index].category; }

}  // namespace tintrail
