#include "pages/FirstControl.h"

#include "pages/CheckText.h"

namespace tintrail::pages {

AutomationObject* FirstControl::Control() {
  const std::vector<AutomationObject*> selected = m_site.SelectedObjects();
  return selected.empty() ? nullptr : selected.front();
}

std::optional<Variant> FirstControl::Read(std::string_view property) {
  AutomationObject* control = Control();
  Variant value;
  if (!control || FAILED(control->GetProperty(property, value))) return std::nullopt;
  return value;
}

std::optional<Variant> FirstControl::Read(std::string_view property, VarType type) {
  const auto value = Read(property);
  Variant converted;
  if (!value || FAILED(ChangeType(*value, type, converted))) return std::nullopt;
  return converted;
}

void FirstControl::Write(std::string_view property, const Variant& value) {
  // The control answers a value it refuses with its own message; the page goes on.
  if (AutomationObject* control = Control()) control->PutProperty(property, value);
}

void FirstControl::LoadText(TextBox& txt, std::string_view property) {
  const auto value = Read(property);
  if (!value) return;
  Variant n;
  if (value->Type() == VarType::R8) {
    txt.SetText(RealText(value->AsR8()));
  } else if (SUCCEEDED(ChangeType(*value, VarType::I4, n))) {
    txt.SetText(LongText(n.AsI4()));
  }
}

void FirstControl::LoadList(DropDownList& cmb, std::string_view property) {
  // A value outside the list (only a property bag can give one) selects nothing.
  const auto index = Read(property, VarType::I2);
  cmb.SetListIndex(index ? index->AsI2() : -1);
}

void FirstControl::LoadCheck(CheckBox& chk, std::string_view property) {
  if (const auto v = Read(property, VarType::I2))
    chk.SetValue((v->AsI2() & 1) ? CheckState::Checked : CheckState::Unchecked);
}

void FirstControl::ApplyText(const TextBox& txt, std::string_view property) {
  Write(property, Variant::Str(txt.Text()));
}

void FirstControl::ApplyList(const DropDownList& cmb, std::string_view property) {
  // A list that shows no entry has no value to write.
  if (cmb.HasSelection()) Write(property, Variant::I2(static_cast<int16_t>(cmb.ListIndex())));
}

void FirstControl::ApplyCheck(const CheckBox& chk, std::string_view property) {
  Write(property, Variant::Bool(chk.Value() == CheckState::Checked));
}

// Without a control there is no current value to put back, and nothing the text could be
// written to, so there is nothing to check.
bool FirstControl::CheckLong(TextBox& txt, std::string_view property, LONG lo, LONG hi) {
  const auto current = Read(property, VarType::I4);
  return !current || CheckTextLong(m_site, txt, lo, hi, current->AsI4());
}

bool FirstControl::CheckDouble(TextBox& txt, std::string_view property, double lo, double hi) {
  const auto current = Read(property, VarType::R8);
  return !current || CheckTextDouble(m_site, txt, lo, hi, current->AsR8());
}

}  // namespace tintrail::pages
