// The table of the control's 41 properties, made from model/PropertyList.h: name, dispatch
// identifier, how the value travels, the default of the property bag, its description, and the
// ways in and out of the control. It drives automation by name, the read and write orders of
// persistence and the script's get and put.
#pragma once

#include <string_view>
#include <vector>

#include "model/PropertyKind.h"
#include "platform/variant.h"
#include "platform/win32api.h"

namespace tintrail {

class Tintrail;

struct PropertyInfo {
  const char* name;
  DISPID dispid;
  PropertyKind kind;
  const char* type;    // the type on the automation interface, as the type library names it
  bool keptByHost;     // Enabled and MousePointer live in the host, not in the control
  Variant bagDefault;  // the default of read and write, in the bag's type; empty for hWnd
  const char* description;  // one line of English
  // Reads the property as its get procedure does, as an automation value.
  Variant (*get)(const Tintrail& control);
  // Calls the put procedure with a value already of the automation type; null for hWnd.
  void (*put)(Tintrail& control, const Variant& value);
  // Stores a value of the bag's type as InitProperties and ReadProperties store it: no check,
  // no event, the host's two properties handed to the host. A colour comes already resolved.
  // Null for hWnd.
  void (*load)(Tintrail& control, const Variant& value);
};

class PropertyTable {
 public:
  // The 41 properties in interface order: Value (0x68030028) down to MousePointer.
  static const std::vector<PropertyInfo>& All();
  // The property of that exact name, or null.
  static const PropertyInfo* Find(std::string_view name);
  // The 40 persisted properties in the order WriteProperties writes them.
  static const std::vector<const PropertyInfo*>& WriteOrder();
  // The order ReadProperties reads them: the write order with the three pictures read
  // together at the place of the first one.
  static const std::vector<const PropertyInfo*>& ReadOrder();

  static VarType AutomationType(PropertyKind kind);
  static VarType BagType(PropertyKind kind);

 private:
  static std::vector<PropertyInfo> Build();
  static void LoadEnabled(Tintrail& control, const Variant& value);
  static void LoadMousePointer(Tintrail& control, const Variant& value);
};

}  // namespace tintrail
