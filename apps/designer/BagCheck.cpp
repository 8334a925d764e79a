/*
 * Tries each property of a bag against its declared default without making a control, stops at the
 * first that fails, and builds the user's message from the one found.
 */
#include "apps/designer/BagCheck.h"

namespace tintrail::qt {

const PropertyInfo* FirstUnreadableProperty(const PropertyBag& bag) {
  for (const PropertyInfo* info : PropertyTable::ReadOrder()) {
    Variant value;
    if (FAILED(bag.Read(info->name, info->bagDefault, value))) return info;
  }
  return nullptr;
}

std::string UnreadableBagMessage(const std::string& control, const PropertyBag& bag) {
  const PropertyInfo* info = FirstUnreadableProperty(bag);
  if (!info) return "コントロール " + control + " のプロパティを読み込めません";
  std::string held;
  Variant text;
  // A value with no string form is left out, and the message names the property alone.
  if (const Variant* v = bag.Find(info->name); v && SUCCEEDED(ChangeType(*v, VarType::Str, text)))
    held = " (値 " + text.AsStr() + ")";
  return "コントロール " + control + " のプロパティ " + info->name + " を読み込めません" + held;
}

}  // namespace tintrail::qt
