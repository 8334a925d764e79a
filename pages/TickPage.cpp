#include "pages/TickPage.h"

#include "model/Ranges.h"

namespace tintrail::pages {

namespace {
// txtMin stops one short of the top of the value range and txtMax one short of its bottom, so
// that a Min below Max stays possible at both ends.
constexpr LONG kValueLo = kValueRange.low;
constexpr LONG kValueHi = kValueRange.high;
constexpr LONG kMinHi = kValueHi - 1;
constexpr LONG kMaxLo = kValueLo + 1;
constexpr LONG kTickFrequencyLo = kTickFrequencyRange.low;
constexpr LONG kTickFrequencyHi = kTickFrequencyRange.high;
constexpr LONG kStepLo = kStepRange.low;
constexpr LONG kStepHi = kStepRange.high;
}  // namespace

TickPage::TickPage(PageSite& site)
    : m_site(site),
      m_control(site),
      m_fields(TickLayout()),
      txtValue(m_fields.Text("txtValue")),
      txtMin(m_fields.Text("txtMin")),
      txtMax(m_fields.Text("txtMax")),
      txtTickFrequency(m_fields.Text("txtTickFrequency")),
      txtChangeMouse(m_fields.Text("txtChangeMouse")),
      txtChangeArrowKey(m_fields.Text("txtChangeArrowKey")),
      txtChangePageKey(m_fields.Text("txtChangePageKey")),
      cmbTickStyle(m_fields.List("cmbTickStyle")) {
  for (TextBox* txt : {&txtValue, &txtMin, &txtMax})
    txt->OnChange([this] { m_site.MarkChanged(); });
  txtValue.OnValidate(
      [this] { return m_control.CheckLong(txtValue, "Value", kValueLo, kValueHi); });
  txtMin.OnValidate([this] { return m_control.CheckLong(txtMin, "Min", kValueLo, kMinHi); });
  txtMax.OnValidate([this] { return m_control.CheckLong(txtMax, "Max", kMaxLo, kValueHi); });
  txtTickFrequency.OnChange([this] {
    CheckedChange(txtTickFrequency, "TickFrequency", kTickFrequencyLo, kTickFrequencyHi);
  });
  txtChangeMouse.OnChange(
      [this] { CheckedChange(txtChangeMouse, "ChangeMouse", kStepLo, kStepHi); });
  txtChangeArrowKey.OnChange(
      [this] { CheckedChange(txtChangeArrowKey, "ChangeArrowKey", kStepLo, kStepHi); });
  txtChangePageKey.OnChange(
      [this] { CheckedChange(txtChangePageKey, "ChangePageKey", kStepLo, kStepHi); });
  cmbTickStyle.OnClick([this] { m_site.MarkChanged(); });
}

void TickPage::LoadPage() {
  m_control.LoadText(txtValue, "Value");
  m_control.LoadText(txtMin, "Min");
  m_control.LoadText(txtMax, "Max");
  m_control.LoadText(txtTickFrequency, "TickFrequency");
  m_control.LoadText(txtChangeMouse, "ChangeMouse");
  m_control.LoadText(txtChangeArrowKey, "ChangeArrowKey");
  m_control.LoadText(txtChangePageKey, "ChangePageKey");
  m_control.LoadList(cmbTickStyle, "TickStyle");
}

// Each write goes through the control's setter as it comes: Value is clamped to the range that
// still holds, and each check reads the current value at that moment, so the Max check sees a
// Min that the step before may just have changed.
void TickPage::ApplyPage() {
  ApplyChecked(txtValue, "Value", kValueLo, kValueHi);
  ApplyChecked(txtMin, "Min", kValueLo, kMinHi);
  ApplyChecked(txtMax, "Max", kMaxLo, kValueHi);
  m_control.ApplyText(txtTickFrequency, "TickFrequency");
  m_control.ApplyText(txtChangeMouse, "ChangeMouse");
  m_control.ApplyText(txtChangeArrowKey, "ChangeArrowKey");
  m_control.ApplyText(txtChangePageKey, "ChangePageKey");
  m_control.ApplyList(cmbTickStyle, "TickStyle");
}

void TickPage::ApplyChecked(TextBox& txt, std::string_view property, LONG lo, LONG hi) {
  if (m_control.CheckLong(txt, property, lo, hi)) m_control.ApplyText(txt, property);
}

void TickPage::CheckedChange(TextBox& txt, std::string_view property, LONG lo, LONG hi) {
  if (m_control.CheckLong(txt, property, lo, hi)) m_site.MarkChanged();
}

}  // namespace tintrail::pages
