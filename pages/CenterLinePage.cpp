/*
 * Carries the center line and pick properties between the first selected control and the fields,
 * with two ways of checking text. The width is checked on every change, so ApplyPage writes it
 * without another check. The zoom may hold anything while it is being typed; PickZoomCheck looks
 * at it when the focus leaves and again just before it is written.
 */
#include "pages/CenterLinePage.h"

#include "model/Ranges.h"

namespace tintrail::pages {

CenterLinePage::CenterLinePage(PageSite& site)
    : m_site(site),
      m_control(site),
      m_fields(CenterLineLayout()),
      txtPickZoom(m_fields.Text("txtPickZoom")),
      txtCenterLineWidth(m_fields.Text("txtCenterLineWidth")),
      cmbCenterLineFrameStyle(m_fields.List("cmbCenterLineFrameStyle")),
      cmbCenterLinePictureStyle(m_fields.List("cmbCenterLinePictureStyle")),
      cmbPickMode(m_fields.List("cmbPickMode")),
      cmbPickDefaultStyle(m_fields.List("cmbPickDefaultStyle")) {
  for (DropDownList* cmb :
       {&cmbCenterLineFrameStyle, &cmbCenterLinePictureStyle, &cmbPickMode, &cmbPickDefaultStyle})
    cmb->OnClick([this] { m_site.MarkChanged(); });
  txtCenterLineWidth.OnChange([this] { CenterLineWidthChange(); });
  // The zoom is checked only when the focus leaves the box and when the page is applied.
  txtPickZoom.OnChange([this] { m_site.MarkChanged(); });
  txtPickZoom.OnValidate([this] { return PickZoomCheck(); });
}

void CenterLinePage::LoadPage() {
  m_control.LoadText(txtPickZoom, "PickZoom");
  m_control.LoadText(txtCenterLineWidth, "CenterLineWidth");
  m_control.LoadList(cmbCenterLineFrameStyle, "CenterLineFrameStyle");
  m_control.LoadList(cmbCenterLinePictureStyle, "CenterLinePictureStyle");
  m_control.LoadList(cmbPickMode, "PickMode");
  m_control.LoadList(cmbPickDefaultStyle, "PickDefaultStyle");
}

void CenterLinePage::ApplyPage() {
  // The page can be applied while the focus is still in the zoom box, before OnValidate has run.
  // After a failed check the box shows the control's own value again, so only this write is
  // skipped and the other fields are still applied.
  if (PickZoomCheck()) m_control.ApplyText(txtPickZoom, "PickZoom");
  m_control.ApplyText(txtCenterLineWidth, "CenterLineWidth");
  m_control.ApplyList(cmbCenterLineFrameStyle, "CenterLineFrameStyle");
  m_control.ApplyList(cmbCenterLinePictureStyle, "CenterLinePictureStyle");
  m_control.ApplyList(cmbPickMode, "PickMode");
  m_control.ApplyList(cmbPickDefaultStyle, "PickDefaultStyle");
}

void CenterLinePage::CenterLineWidthChange() {
  if (m_control.CheckLong(txtCenterLineWidth, "CenterLineWidth", kCenterLineWidthRange.low,
                          kCenterLineWidthRange.high))
    m_site.MarkChanged();
}

// Also true when the control's value cannot be read, so the focus is not held in the box when
// nothing is selected.
bool CenterLinePage::PickZoomCheck() {
  return m_control.CheckDouble(txtPickZoom, "PickZoom", kPickZoomRange.low, kPickZoomRange.high);
}

}  // namespace tintrail::pages
