/*
 * Moves twelve properties between the first selected control and the page's fields, and tells the
 * site when a field changes. LoadPage fills the fields, and ApplyPage writes them back under the
 * same property names. User edits and loading run the same handlers, set in the constructor: check
 * boxes and lists report a change at once, while margins first pass a range check that can put the
 * control's value back.
 */
#include "pages/AppearancePage.h"

#include "model/Ranges.h"

namespace tintrail::pages {

AppearancePage::AppearancePage(PageSite& site)
    : m_site(site),
      m_control(site),
      m_fields(AppearanceLayout()),
      chkFocusRect(m_fields.Check("chkFocusRect")),
      chkEnabled(m_fields.Check("chkEnabled")),
      chkToolHint(m_fields.Check("chkToolHint")),
      txtTopMargin(m_fields.Text("txtTopMargin")),
      txtRightMargin(m_fields.Text("txtRightMargin")),
      txtLeftMargin(m_fields.Text("txtLeftMargin")),
      txtBottomMargin(m_fields.Text("txtBottomMargin")),
      txtToolHintMargin(m_fields.Text("txtToolHintMargin")),
      cmbAlignment(m_fields.List("cmbAlignment")),
      cmbOrientation(m_fields.List("cmbOrientation")),
      cmbFrameStyle(m_fields.List("cmbFrameStyle")),
      cmbBackgroundHatchMode(m_fields.List("cmbBackgroundHatchMode")) {
  for (CheckBox* chk : {&chkFocusRect, &chkEnabled, &chkToolHint})
    chk->OnClick([this] { m_site.MarkChanged(); });
  for (DropDownList* cmb :
       {&cmbAlignment, &cmbOrientation, &cmbFrameStyle, &cmbBackgroundHatchMode})
    cmb->OnClick([this] { m_site.MarkChanged(); });
  // The change handler gets no arguments, so each lambda fixes which box belongs to which
  // property. A wrong name here would replace a bad entry with another property's value.
  txtTopMargin.OnChange([this] { MarginChange(txtTopMargin, "TopMargin"); });
  txtRightMargin.OnChange([this] { MarginChange(txtRightMargin, "RightMargin"); });
  txtLeftMargin.OnChange([this] { MarginChange(txtLeftMargin, "LeftMargin"); });
  txtBottomMargin.OnChange([this] { MarginChange(txtBottomMargin, "BottomMargin"); });
  txtToolHintMargin.OnChange([this] { ToolHintMarginChange(); });
}

// Loading runs the change handlers of the fields whose content changes, so it reaches MarkChanged
// too. A whole margin outside the range brings up the message, but the restore then sets the same
// text and ends there.
void AppearancePage::LoadPage() {
  m_control.LoadCheck(chkFocusRect, "FocusRect");
  m_control.LoadCheck(chkEnabled, "Enabled");
  m_control.LoadCheck(chkToolHint, "ToolHint");
  m_control.LoadText(txtTopMargin, "TopMargin");
  m_control.LoadText(txtRightMargin, "RightMargin");
  m_control.LoadText(txtLeftMargin, "LeftMargin");
  m_control.LoadText(txtBottomMargin, "BottomMargin");
  m_control.LoadText(txtToolHintMargin, "ToolHintMargin");
  m_control.LoadList(cmbAlignment, "Alignment");
  m_control.LoadList(cmbOrientation, "Orientation");
  m_control.LoadList(cmbFrameStyle, "FrameStyle");
  m_control.LoadList(cmbBackgroundHatchMode, "BackgroundHatchMode");
}

// Nothing is checked here: the text fields were checked on every change, and a bad entry was
// replaced at once.
void AppearancePage::ApplyPage() {
  m_control.ApplyCheck(chkFocusRect, "FocusRect");
  m_control.ApplyCheck(chkEnabled, "Enabled");
  m_control.ApplyCheck(chkToolHint, "ToolHint");
  m_control.ApplyText(txtTopMargin, "TopMargin");
  m_control.ApplyText(txtRightMargin, "RightMargin");
  m_control.ApplyText(txtLeftMargin, "LeftMargin");
  m_control.ApplyText(txtBottomMargin, "BottomMargin");
  m_control.ApplyText(txtToolHintMargin, "ToolHintMargin");
  m_control.ApplyList(cmbAlignment, "Alignment");
  m_control.ApplyList(cmbOrientation, "Orientation");
  m_control.ApplyList(cmbFrameStyle, "FrameStyle");
  m_control.ApplyList(cmbBackgroundHatchMode, "BackgroundHatchMode");
}

// Say the box gets abc while the control holds 10, a value in range. CheckLong shows the message
// and sets 10, which enters this method again; that inner call passes and marks the page, while
// the outer one gets false.
void AppearancePage::MarginChange(TextBox& txt, std::string_view property) {
  if (m_control.CheckLong(txt, property, kMarginRange.low, kMarginRange.high)) m_site.MarkChanged();
}

void AppearancePage::ToolHintMarginChange() {
  if (m_control.CheckLong(txtToolHintMargin, "ToolHintMargin", kToolHintMarginRange.low,
                          kToolHintMarginRange.high))
    m_site.MarkChanged();
}

}  // namespace tintrail::pages
