// The page 中心線/つまみ: the center line's frame style, width and picture style, and the pick's
// kind, built-in style and zoom.
#pragma once

#include "pages/FirstControl.h"
#include "pages/PropertyPage.h"

namespace tintrail::pages {

class CenterLinePage final : public PropertyPage {
 public:
  explicit CenterLinePage(PageSite& site);

  const PageLayout& Layout() const override { return CenterLineLayout(); }
  PageFields& Fields() override { return m_fields; }
  void LoadPage() override;
  void ApplyPage() override;

 private:
  void CenterLineWidthChange();
  bool PickZoomCheck();

  PageSite& m_site;
  FirstControl m_control;
  PageFields m_fields;

  TextBox& txtPickZoom;
  TextBox& txtCenterLineWidth;
  DropDownList& cmbCenterLineFrameStyle;
  DropDownList& cmbCenterLinePictureStyle;
  DropDownList& cmbPickMode;
  DropDownList& cmbPickDefaultStyle;
};

}  // namespace tintrail::pages
