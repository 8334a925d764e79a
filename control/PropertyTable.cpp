#include "control/PropertyTable.h"

#include <type_traits>

#include "model/Enums.h"
#include "control/Tintrail.h"
#include "control/mduComProperty.h"

namespace tintrail {

namespace {

// The C++ type of each automation value and back. A colour travels as the bit pattern of a
// 32-bit integer, as OLE_COLOR does in a variant.
Variant ToVariant(LONG v) { return Variant::I4(v); }
Variant ToVariant(OLE_COLOR v) { return Variant::I4(static_cast<int32_t>(v)); }
Variant ToVariant(VARIANT_BOOL v) { return Variant::Bool(v != VARIANT_FALSE); }
Variant ToVariant(double v) { return Variant::R8(v); }
Variant ToVariant(const PictureRef& v) { return Variant::Pic(v); }

template <class T>
T FromVariant(const Variant& v) {
  if constexpr (std::is_same_v<T, LONG>) return v.AsI4();
  if constexpr (std::is_same_v<T, OLE_COLOR>) return static_cast<OLE_COLOR>(v.AsI4());
  if constexpr (std::is_same_v<T, VARIANT_BOOL>) return v.AsBool();
  if constexpr (std::is_same_v<T, double>) return v.AsR8();
  if constexpr (std::is_same_v<T, PictureRef>) return v.AsPic();
}

template <class F>
struct PutArg;
template <class T>
struct PutArg<void (Tintrail::*)(T)> {
  using type = T;
};

template <auto Getter>
Variant GetVia(const Tintrail& t) {
  return ToVariant((t.*Getter)());
}

template <auto Putter>
void PutVia(Tintrail& t, const Variant& v) {
  (t.*Putter)(FromVariant<typename PutArg<decltype(Putter)>::type>(v));
}

template <class M>
struct MemberType;
template <class M>
struct MemberType<M Tintrail::*> {
  using type = M;
};

template <auto Member>
void LoadVia(Tintrail& t, const Variant& v) {
  using M = typename MemberType<decltype(Member)>::type;
  if constexpr (std::is_same_v<M, OLE_COLOR>) {
    t.*Member = mduComProperty::TranslateColor(FromVariant<OLE_COLOR>(v));
  } else {
    t.*Member = FromVariant<M>(v);
  }
}

Variant ColorDefault(OLE_COLOR c) { return Variant::I4(static_cast<int32_t>(c)); }

constexpr OLE_COLOR kButtonFace = 0x8000000F;
constexpr OLE_COLOR kInfoBackground = 0x80000018;
constexpr OLE_COLOR kInfoText = 0x80000017;

}  // namespace

std::vector<PropertyInfo> PropertyTable::Build() {
  using K = PropertyKind;
  using T = Tintrail;
  const auto longProp = [](const char* name, DISPID id, LONG def, auto get, auto put,
                           auto load) {
    return PropertyInfo{name, id, K::Long, false, Variant::I4(def), get, put, load};
  };
  const auto colorProp = [](const char* name, DISPID id, OLE_COLOR def, auto get, auto put,
                            auto load) {
    return PropertyInfo{name, id, K::Color, false, ColorDefault(def), get, put, load};
  };
  const auto boolProp = [](const char* name, DISPID id, bool def, auto get, auto put,
                           auto load) {
    return PropertyInfo{name, id, K::Boolean, false, Variant::Bool(def), get, put, load};
  };
  const auto pictureProp = [](const char* name, DISPID id, auto get, auto put, auto load) {
    return PropertyInfo{name, id, K::Picture, false, Variant::Pic(nullptr), get, put, load};
  };

  std::vector<PropertyInfo> table = {
      longProp("Value", 0x68030028, 0, GetVia<&T::get_Value>, PutVia<&T::put_Value>,
               LoadVia<&T::Value>),
      longProp("Alignment", 0x68030027, amCenter, GetVia<&T::get_Alignment>,
               PutVia<&T::put_Alignment>, LoadVia<&T::Alignment>),
      colorProp("BackgroundColor", 0x68030026, kButtonFace, GetVia<&T::get_BackgroundColor>,
                PutVia<&T::put_BackgroundColor>, LoadVia<&T::BackgroundColor>),
      colorProp("BackgroundHatchColor", 0x68030025, 0, GetVia<&T::get_BackgroundHatchColor>,
                PutVia<&T::put_BackgroundHatchColor>, LoadVia<&T::BackgroundHatchColor>),
      longProp("BackgroundHatchMode", 0x68030024, hmNone, GetVia<&T::get_BackgroundHatchMode>,
               PutVia<&T::put_BackgroundHatchMode>, LoadVia<&T::BackgroundHatchMode>),
      pictureProp("BackgroundPicture", 0x68030023, GetVia<&T::get_BackgroundPicture>,
                  PutVia<&T::putref_BackgroundPicture>, LoadVia<&T::BackgroundPicture>),
      longProp("BottomMargin", 0x68030022, 10, GetVia<&T::get_BottomMargin>,
               PutVia<&T::put_BottomMargin>, LoadVia<&T::BottomMargin>),
      colorProp("CenterLineBackColor", 0x68030021, kButtonFace, GetVia<&T::get_CenterLineBackColor>,
                PutVia<&T::put_CenterLineBackColor>, LoadVia<&T::CenterLineBackColor>),
      colorProp("CenterLineFrameColor", 0x68030020, 0, GetVia<&T::get_CenterLineFrameColor>,
                PutVia<&T::put_CenterLineFrameColor>, LoadVia<&T::CenterLineFrameColor>),
      longProp("CenterLineFrameStyle", 0x6803001F, esSunken, GetVia<&T::get_CenterLineFrameStyle>,
               PutVia<&T::put_CenterLineFrameStyle>, LoadVia<&T::CenterLineFrameStyle>),
      pictureProp("CenterLinePicture", 0x6803001E, GetVia<&T::get_CenterLinePicture>,
                  PutVia<&T::putref_CenterLinePicture>, LoadVia<&T::CenterLinePicture>),
      longProp("CenterLinePictureStyle", 0x6803001D, cpNone, GetVia<&T::get_CenterLinePictureStyle>,
               PutVia<&T::put_CenterLinePictureStyle>, LoadVia<&T::CenterLinePictureStyle>),
      longProp("CenterLineWidth", 0x6803001C, 5, GetVia<&T::get_CenterLineWidth>,
               PutVia<&T::put_CenterLineWidth>, LoadVia<&T::CenterLineWidth>),
      longProp("ChangeArrowKey", 0x6803001B, 5, GetVia<&T::get_ChangeArrowKey>,
               PutVia<&T::put_ChangeArrowKey>, LoadVia<&T::ChangeArrowKey>),
      longProp("ChangeMouse", 0x6803001A, 5, GetVia<&T::get_ChangeMouse>,
               PutVia<&T::put_ChangeMouse>, LoadVia<&T::ChangeMouse>),
      longProp("ChangePageKey", 0x68030019, 5, GetVia<&T::get_ChangePageKey>,
               PutVia<&T::put_ChangePageKey>, LoadVia<&T::ChangePageKey>),
      PropertyInfo{
          "Enabled", 0x68030018, K::Boolean, true, Variant::Bool(true), GetVia<&T::get_Enabled>,
          PutVia<&T::put_Enabled>,
          [](Tintrail& t, const Variant& v) { t.m_host.SetEnabled(v.AsBool() != VARIANT_FALSE); }},
      boolProp("FocusRect", 0x68030017, true, GetVia<&T::get_FocusRect>, PutVia<&T::put_FocusRect>,
               LoadVia<&T::FocusRect>),
      colorProp("FrameColor", 0x68030016, 0, GetVia<&T::get_FrameColor>, PutVia<&T::put_FrameColor>,
                LoadVia<&T::FrameColor>),
      longProp("FrameStyle", 0x68030015, esNone, GetVia<&T::get_FrameStyle>,
               PutVia<&T::put_FrameStyle>, LoadVia<&T::FrameStyle>),
      longProp("LeftMargin", 0x68030014, 10, GetVia<&T::get_LeftMargin>, PutVia<&T::put_LeftMargin>,
               LoadVia<&T::LeftMargin>),
      longProp("Max", 0x68030013, 100, GetVia<&T::get_Max>, PutVia<&T::put_Max>, LoadVia<&T::Max>),
      longProp("Min", 0x68030012, 0, GetVia<&T::get_Min>, PutVia<&T::put_Min>, LoadVia<&T::Min>),
      longProp("Orientation", 0x68030011, otHorizontal, GetVia<&T::get_Orientation>,
               PutVia<&T::put_Orientation>, LoadVia<&T::Orientation>),
      colorProp("PickDefaultColor", 0x68030010, kButtonFace, GetVia<&T::get_PickDefaultColor>,
                PutVia<&T::put_PickDefaultColor>, LoadVia<&T::PickDefaultColor>),
      longProp("PickDefaultStyle", 0x6803000F, pdLeftTop, GetVia<&T::get_PickDefaultStyle>,
               PutVia<&T::put_PickDefaultStyle>, LoadVia<&T::PickDefaultStyle>),
      longProp("PickMode", 0x6803000E, pmDefault, GetVia<&T::get_PickMode>,
               PutVia<&T::put_PickMode>, LoadVia<&T::PickMode>),
      pictureProp("PickPicture", 0x6803000D, GetVia<&T::get_PickPicture>,
                  PutVia<&T::putref_PickPicture>, LoadVia<&T::PickPicture>),
      colorProp("PickPictureMaskColor", 0x6803000C, 0xFFFFFF, GetVia<&T::get_PickPictureMaskColor>,
                PutVia<&T::put_PickPictureMaskColor>, LoadVia<&T::PickPictureMaskColor>),
      PropertyInfo{"PickZoom", 0x6803000B, K::Double, false, Variant::R8(1.0),
                   GetVia<&T::get_PickZoom>, PutVia<&T::put_PickZoom>, LoadVia<&T::PickZoom>},
      longProp("RightMargin", 0x6803000A, 10, GetVia<&T::get_RightMargin>,
               PutVia<&T::put_RightMargin>, LoadVia<&T::RightMargin>),
      colorProp("TickColor", 0x68030009, 0, GetVia<&T::get_TickColor>, PutVia<&T::put_TickColor>,
                LoadVia<&T::TickColor>),
      longProp("TickFrequency", 0x68030008, 10, GetVia<&T::get_TickFrequency>,
               PutVia<&T::put_TickFrequency>, LoadVia<&T::TickFrequency>),
      longProp("TickStyle", 0x68030007, tsLeTo, GetVia<&T::get_TickStyle>,
               PutVia<&T::put_TickStyle>, LoadVia<&T::TickStyle>),
      boolProp("ToolHint", 0x68030006, true, GetVia<&T::get_ToolHint>, PutVia<&T::put_ToolHint>,
               LoadVia<&T::ToolHint>),
      colorProp("ToolHintBackColor", 0x68030005, kInfoBackground, GetVia<&T::get_ToolHintBackColor>,
                PutVia<&T::put_ToolHintBackColor>, LoadVia<&T::ToolHintBackColor>),
      longProp("ToolHintMargin", 0x68030004, 0, GetVia<&T::get_ToolHintMargin>,
               PutVia<&T::put_ToolHintMargin>, LoadVia<&T::ToolHintMargin>),
      colorProp("ToolHintTextColor", 0x68030003, kInfoText, GetVia<&T::get_ToolHintTextColor>,
                PutVia<&T::put_ToolHintTextColor>, LoadVia<&T::ToolHintTextColor>),
      longProp("TopMargin", 0x68030002, 10, GetVia<&T::get_TopMargin>, PutVia<&T::put_TopMargin>,
               LoadVia<&T::TopMargin>),
      PropertyInfo{"hWnd", 0x68030001, K::Handle, false, Variant(), GetVia<&T::get_hWnd>, nullptr,
                   nullptr},
      PropertyInfo{"MousePointer", 0x68030000, K::MousePointer, true, Variant::I2(mpDefault),
                   GetVia<&T::get_MousePointer>, PutVia<&T::put_MousePointer>,
                   [](Tintrail& t, const Variant& v) { t.m_host.SetMousePointer(v.AsI2()); }},
  };
  return table;
}

const std::vector<PropertyInfo>& PropertyTable::All() {
  static const std::vector<PropertyInfo> table = Build();
  return table;
}

const PropertyInfo* PropertyTable::Find(std::string_view name) {
  for (const PropertyInfo& p : All()) {
    if (name == p.name) return &p;
  }
  return nullptr;
}

const std::vector<const PropertyInfo*>& PropertyTable::WriteOrder() {
  static const std::vector<const PropertyInfo*> order = [] {
    std::vector<const PropertyInfo*> persisted;
    for (const PropertyInfo& p : All()) {
      if (p.kind != PropertyKind::Handle) persisted.push_back(&p);
    }
    return persisted;
  }();
  return order;
}

const std::vector<const PropertyInfo*>& PropertyTable::ReadOrder() {
  static const std::vector<const PropertyInfo*> order = [] {
    std::vector<const PropertyInfo*> pictures;
    for (const PropertyInfo* p : WriteOrder()) {
      if (p->kind == PropertyKind::Picture) pictures.push_back(p);
    }
    std::vector<const PropertyInfo*> read;
    for (const PropertyInfo* p : WriteOrder()) {
      if (p->kind != PropertyKind::Picture) {
        read.push_back(p);
      } else if (p == pictures.front()) {
        read.insert(read.end(), pictures.begin(), pictures.end());
      }
    }
    return read;
  }();
  return order;
}

VarType PropertyTable::AutomationType(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Boolean: return VarType::Bool;
    case PropertyKind::Double: return VarType::R8;
    case PropertyKind::Picture: return VarType::Picture;
    default: return VarType::I4;
  }
}

VarType PropertyTable::BagType(PropertyKind kind) {
  return kind == PropertyKind::MousePointer ? VarType::I2 : AutomationType(kind);
}

}  // namespace tintrail
