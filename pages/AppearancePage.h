// The page 外観: frame, orientation, alignment, margins, focus rectangle, tool hint and hatch.
#pragma once

#include <string_view>

#include "pages/FirstControl.h"
#include "pages/PropertyPage.h"

namespace tintrail::pages {

class AppearancePage final : public PropertyPage {
 public:
  explicit AppearancePage(PageSite& site);

  const PageLayout& Layout() const override { return AppearanceLayout(); }
  PageFields& Fields() override { return m_fields; }
  void LoadPage() override;
  void ApplyPage() override;

 private:
  void MarginChange(TextBox& txt, std::string_view property);
  void ToolHintMarginChange();

  // Kept by reference, so the site must outlive the page, whose handlers call it.
  PageSite& m_site;
  FirstControl m_control;
  // Must stay above the references below. Members are initialized in the order of declaration,
  // whatever the constructor's list says, and those references are bound to fields that this
  // object owns.
  PageFields m_fields;

  CheckBox& chkFocusRect;
  CheckBox& chkEnabled;
  CheckBox& chkToolHint;
  TextBox& txtTopMargin;
  TextBox& txtRightMargin;
  TextBox& txtLeftMargin;
  TextBox& txtBottomMargin;
  TextBox& txtToolHintMargin;
  DropDownList& cmbAlignment;
  DropDownList& cmbOrientation;
  DropDownList& cmbFrameStyle;
  DropDownList& cmbBackgroundHatchMode;
};

}  // namespace tintrail::pages
