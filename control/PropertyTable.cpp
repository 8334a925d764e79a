/*
 * Builds one table row per control property and serves it by name, in write order and in read
 * order. Each row pairs plain data with function pointers made from templates, so a caller can
 * get, put or load a property without knowing its C++ type. Gets and puts go through the control's
 * own accessors, while loads write the member or the host directly. The table and both orders are
 * built on first use, and the orders hold pointers into the table, so it must never be rebuilt or
 * resized.
 */
#include "control/PropertyTable.h"

#include <type_traits>

#include "control/Tintrail.h"
#include "model/Enums.h"

namespace tintrail {

namespace {

// The C++ type of each automation value and back. A colour travels as the bit pattern of a
// 32-bit integer, as OLE_COLOR does in a variant.
Variant ToVariant(LONG v) { return Variant::I4(v); }
// The cast keeps all 32 bits: 0x80000005 travels as -2147483643 and FromVariant turns it back into
// 0x80000005.
Variant ToVariant(OLE_COLOR v) { return Variant::I4(static_cast<int32_t>(v)); }
Variant ToVariant(VARIANT_BOOL v) { return Variant::Bool(v != VARIANT_FALSE); }
Variant ToVariant(double v) { return Variant::R8(v); }
Variant ToVariant(const PictureRef& v) { return Variant::Pic(v); }

// The branch is chosen at compile time from T, so a new property type needs a branch here and a
// ToVariant overload.
template <class T>
T FromVariant(const Variant& v) {
  if constexpr (std::is_same_v<T, LONG>) return v.AsI4();
  if constexpr (std::is_same_v<T, OLE_COLOR>) return static_cast<OLE_COLOR>(v.AsI4());
  if constexpr (std::is_same_v<T, VARIANT_BOOL>) return v.AsBool();
  if constexpr (std::is_same_v<T, double>) return v.AsR8();
  if constexpr (std::is_same_v<T, PictureRef>) return v.AsPic();
}

// Left undefined, so a putter that is not a one-argument void member of Tintrail fails to compile.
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

// Bypasses the put procedure, so no range check, event or redraw follows; the caller must bring
// the derived state up to date.
template <auto Member>
void LoadVia(Tintrail& t, const Variant& v) {
  t.*Member = FromVariant<typename MemberType<decltype(Member)>::type>(v);
}

// The default of the list in the bag's type. The pictures default to none; hWnd, which is not
// persisted, has no default.
template <PropertyKind K, class D>
Variant BagDefault(D value) {
  if constexpr (K == PropertyKind::Long) return Variant::I4(value);
  if constexpr (K == PropertyKind::Color) return Variant::I4(static_cast<int32_t>(value));
  if constexpr (K == PropertyKind::Boolean) return Variant::Bool(value);
  if constexpr (K == PropertyKind::Double) return Variant::R8(value);
  if constexpr (K == PropertyKind::Picture) return Variant::Pic(nullptr);
  if constexpr (K == PropertyKind::Handle) return Variant();
  // Two bytes wide to agree with BagType and with the AsI2 in LoadMousePointer; change the three
  // together.
  if constexpr (K == PropertyKind::MousePointer) return Variant::I2(static_cast<int16_t>(value));
}

}  // namespace

// Enabled and MousePointer are handed to the host, which keeps them.
void PropertyTable::LoadEnabled(Tintrail& t, const Variant& v) {
  t.m_host.SetEnabled(v.AsBool() != VARIANT_FALSE);
}

void PropertyTable::LoadMousePointer(Tintrail& t, const Variant& v) {
  t.m_host.SetMousePointer(v.AsI2());
}

// The list is included with TINTRAIL_PROPERTY defined as a row. Token pasting lets Kind choose the
// put entry and Kept the load entry: Enabled kept by Host becomes &PropertyTable::LoadEnabled.
std::vector<PropertyInfo> PropertyTable::Build() {
  using T = Tintrail;
// The put procedure: a picture is put by reference, hWnd has none.
#define TINTRAIL_GET_PUT(Name, Kind, Type) PutVia<&T::put_##Name>
#define TINTRAIL_GET_PUTREF(Name, Kind, Type) PutVia<&T::putref_##Name>
#define TINTRAIL_GET_ONLY(Name, Kind, Type) nullptr
#define TINTRAIL_LOAD_Member(Name) LoadVia<&T::Name>
#define TINTRAIL_LOAD_Host(Name) &PropertyTable::Load##Name
#define TINTRAIL_LOAD_Window(Name) nullptr
#define TINTRAIL_PROPERTY(Name, Dispid, Kind, Type, Kept, Default, Description)               \
  PropertyInfo{#Name,                                                                          \
               Dispid,                                                                         \
               PropertyKind::Kind,                                                             \
               #Type,                                                                          \
               std::string_view(#Kept) == "Host",                                              \
               BagDefault<PropertyKind::Kind>(Default),                                        \
               Description,                                                                    \
               GetVia<&T::get_##Name>,                                                         \
               TINTRAIL_ACCESSORS_##Kind(Name, Kind, Type),                                    \
               TINTRAIL_LOAD_##Kept(Name)},
  return {
#include "model/PropertyList.h"
  };
#undef TINTRAIL_PROPERTY
#undef TINTRAIL_GET_PUT
#undef TINTRAIL_GET_PUTREF
#undef TINTRAIL_GET_ONLY
#undef TINTRAIL_LOAD_Member
#undef TINTRAIL_LOAD_Host
#undef TINTRAIL_LOAD_Window
}

const std::vector<PropertyInfo>& PropertyTable::All() {
  // A function-local static is initialised once, even with concurrent first calls.
  static const std::vector<PropertyInfo> table = Build();
  return table;
}

const PropertyInfo* PropertyTable::Find(std::string_view name) {
  for (const PropertyInfo& p : All()) {
    // Compares case-sensitively; NotifyPropertyChanged turns a null result into the identifier -1.
    if (name == p.name) return &p;
  }
  return nullptr;
}

const std::vector<const PropertyInfo*>& PropertyTable::WriteOrder() {
  static const std::vector<const PropertyInfo*> order = [] {
    std::vector<const PropertyInfo*> persisted;
    for (const PropertyInfo& p : All()) {
      // Leaves out the kind that has no load function and an empty default.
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
        // All pictures go in at the first one and later ones are skipped: A, P1, B, P2, P3, C is
        // read as A, P1, P2, P3, B, C. The list cannot be empty here, since p itself is a picture.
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
    // Long, Color, MousePointer and Handle all travel as 32-bit integers.
    default: return VarType::I4;
  }
}

VarType PropertyTable::BagType(PropertyKind kind) {
  return kind == PropertyKind::MousePointer ? VarType::I2 : AutomationType(kind);
}

}  // namespace tintrail
