// The page 目盛り/移動量: the value and its range, the tick interval and style, and the step
// amounts of mouse, arrow keys and page keys.
#pragma once

#include <string_view>

#include "pages/FirstControl.h"
#include "pages/PropertyPage.h"

namespace tintrail::pages {

class TickPage final : public PropertyPage {
 public:
  explicit TickPage(PageSite& site);

  const PageLayout& Layout() const override { return TickLayout(); }
  PageFields& Fields() override { return m_fields; }
  void LoadPage() override;
  void ApplyPage() override;

 private:
  // The value and the range are checked when the focus leaves their box, and on apply.
  void ApplyChecked(TextBox& txt, std::string_view property, LONG lo, LONG hi);
  // The interval and the steps are checked on every change of their text.
  void CheckedChange(TextBox& txt, std::string_view property, LONG lo, LONG hi);

  PageSite& m_site;
  FirstControl m_control;
  PageFields m_fields;

  TextBox& txtValue;
  TextBox& txtMin;
  TextBox& txtMax;
  TextBox& txtTickFrequency;
  TextBox& txtChangeMouse;
  TextBox& txtChangeArrowKey;
  TextBox& txtChangePageKey;
  DropDownList& cmbTickStyle;
};

}  // namespace tintrail::pages
