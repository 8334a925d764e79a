// The first selected control as a page reaches it: its properties by name, through automation.
// The control is looked up again on every call, so a page always works on the current first
// selection and reads each value at the moment it needs it.
#pragma once

#include <optional>
#include <string_view>

#include "pages/Fields.h"
#include "pages/PageSite.h"
#include "platform/variant.h"

namespace tintrail::pages {

class FirstControl {
 public:
  explicit FirstControl(PageSite& site) : m_site(site) {}

  // LoadPage: a text box gets the value as text, a list the value as its index, a check box
  // the value's lowest bit. A value that cannot be read leaves the field as it is.
  void LoadText(TextBox& txt, std::string_view property);
  void LoadList(DropDownList& cmb, std::string_view property);
  void LoadCheck(CheckBox& chk, std::string_view property);

  // ApplyPage: a text box writes its text as a string, which the control converts; a list its
  // index as a 16-bit integer; a check box True only when it is checked.
  void ApplyText(const TextBox& txt, std::string_view property);
  void ApplyList(const DropDownList& cmb, std::string_view property);
  void ApplyCheck(const CheckBox& chk, std::string_view property);

  // The text checks with the control's current value of the property as the restore value;
  // they pass when the value cannot be read.
  bool CheckLong(TextBox& txt, std::string_view property, LONG lo, LONG hi);
  bool CheckDouble(TextBox& txt, std::string_view property, double lo, double hi);

 private:
  AutomationObject* Control();  // null when nothing is selected
  // The property as the control gives it, or converted to the type; nothing when there is no
  // control or no such value.
  std::optional<Variant> Read(std::string_view property);
  std::optional<Variant> Read(std::string_view property, VarType type);
  void Write(std::string_view property, const Variant& value);

  PageSite& m_site;
};

}  // namespace tintrail::pages
