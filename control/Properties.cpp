// The property procedures other than Value, Min and Max. Each put follows one pattern: check
// and store, bring the derived state up to date, ask for a redraw, notify the container.
#include "control/Tintrail.h"
#include "control/mduComProperty.h"
#include "model/Ranges.h"

namespace tintrail {

using mduComProperty::SetBoolProperty;
using mduComProperty::SetColorProperty;
using mduComProperty::SetDoubleProperty;
using mduComProperty::SetLongProperty;

LONG Tintrail::get_Alignment() const { return Alignment; }
// Alignment moves the center line across its axis but leaves the pick's size alone, so the layout
// is redone here at once instead of being marked stale for the next paint.
void Tintrail::put_Alignment(LONG v) {
  // A false return ends the put here: no layout, redraw or notification follows. The other puts
  // that go through a Set...Property helper leave the same way.
  if (!SetLongProperty(m_host, "Alignment", Alignment, v, {amLeftTop, amRightBottom})) return;
  CalcLayout();
  // PlacePick reads m_nCenter, which CalcLayout has just stored, so it must come second. It keeps
  // the pick's width and height and only moves it onto the new center.
  PlacePick(Value);
  RequestRedraw();
  NotifyPropertyChanged("Alignment");
}

OLE_COLOR Tintrail::get_BackgroundColor() const { return BackgroundColor; }
void Tintrail::put_BackgroundColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "BackgroundColor", BackgroundColor, v)) return;
  RequestRedraw();
  NotifyPropertyChanged("BackgroundColor");
}

OLE_COLOR Tintrail::get_BackgroundHatchColor() const { return BackgroundHatchColor; }
void Tintrail::put_BackgroundHatchColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "BackgroundHatchColor", BackgroundHatchColor, v)) return;
  RequestRedraw();
  NotifyPropertyChanged("BackgroundHatchColor");
}

LONG Tintrail::get_BackgroundHatchMode() const { return BackgroundHatchMode; }
void Tintrail::put_BackgroundHatchMode(LONG v) {
  if (!SetLongProperty(m_host, "BackgroundHatchMode", BackgroundHatchMode, v,
                       {hmHORIZONTAL, hmNone}))
    return;
  RequestRedraw();
  NotifyPropertyChanged("BackgroundHatchMode");
}

PictureRef Tintrail::get_BackgroundPicture() const { return BackgroundPicture; }
// There is no comparison with the old picture, so each call redraws and notifies, even for the
// same one. DrawBackground asks for the picture's size at every paint, so no layout is needed.
void Tintrail::putref_BackgroundPicture(PictureRef v) {
  BackgroundPicture = std::move(v);
  RequestRedraw();
  NotifyPropertyChanged("BackgroundPicture");
}

LONG Tintrail::get_BottomMargin() const { return BottomMargin; }
void Tintrail::put_BottomMargin(LONG v) {
  if (!SetLongProperty(m_host, "BottomMargin", BottomMargin, v, kMarginRange)) return;
  // CalcContentRect takes the margins in, so everything placed inside the content rectangle is out
  // of date. Clearing the flag makes the next Paint run CalcPickRect, CalcLayout, CalcTicks and
  // PlacePick in that order; several puts before that paint share one recalculation.
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("BottomMargin");
}

OLE_COLOR Tintrail::get_CenterLineBackColor() const { return CenterLineBackColor; }
void Tintrail::put_CenterLineBackColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "CenterLineBackColor", CenterLineBackColor, v)) return;
  RequestRedraw();
  NotifyPropertyChanged("CenterLineBackColor");
}

OLE_COLOR Tintrail::get_CenterLineFrameColor() const { return CenterLineFrameColor; }
void Tintrail::put_CenterLineFrameColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "CenterLineFrameColor", CenterLineFrameColor, v)) return;
  RequestRedraw();
  NotifyPropertyChanged("CenterLineFrameColor");
}

LONG Tintrail::get_CenterLineFrameStyle() const { return CenterLineFrameStyle; }
// CalcLayout does not take this style in, unlike FrameStyle, so a redraw is enough.
void Tintrail::put_CenterLineFrameStyle(LONG v) {
  if (!SetLongProperty(m_host, "CenterLineFrameStyle", CenterLineFrameStyle, v,
                       {esNone, esBorder}))
    return;
  RequestRedraw();
  NotifyPropertyChanged("CenterLineFrameStyle");
}

PictureRef Tintrail::get_CenterLinePicture() const { return CenterLinePicture; }
void Tintrail::putref_CenterLinePicture(PictureRef v) {
  CenterLinePicture = std::move(v);
  // CalcLayout reads the picture's size and, under cpReal, lays the line out as a real picture.
  // With cpNone the picture is only stored, and the current layout stays valid.
  if (CenterLinePictureStyle != cpNone) m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("CenterLinePicture");
}

LONG Tintrail::get_CenterLinePictureStyle() const { return CenterLinePictureStyle; }
void Tintrail::put_CenterLinePictureStyle(LONG v) {
  if (!SetLongProperty(m_host, "CenterLinePictureStyle", CenterLinePictureStyle, v,
                       {cpNone, cpReal}))
    return;
  // Moving to or from cpReal changes the realPicture input of CalcLayout, and with it possibly the
  // line's rectangle, from which the ticks and the position range are derived.
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("CenterLinePictureStyle");
}

LONG Tintrail::get_CenterLineWidth() const { return CenterLineWidth; }
void Tintrail::put_CenterLineWidth(LONG v) {
  if (!SetLongProperty(m_host, "CenterLineWidth", CenterLineWidth, v,
                       kCenterLineWidthRange))
    return;
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("CenterLineWidth");
}

LONG Tintrail::get_ChangeArrowKey() const { return ChangeArrowKey; }
// KeyDown reads the step afresh at each key, so the new value counts from the next key press
// without touching Value or the layout.
void Tintrail::put_ChangeArrowKey(LONG v) {
  if (!SetLongProperty(m_host, "ChangeArrowKey", ChangeArrowKey, v, kStepRange)) return;
  RequestRedraw();
  NotifyPropertyChanged("ChangeArrowKey");
}

LONG Tintrail::get_ChangeMouse() const { return ChangeMouse; }
// MovePick and OnMouseHover read this step each time they run, so a change made while paging is
// under way applies from the next hover.
void Tintrail::put_ChangeMouse(LONG v) {
  if (!SetLongProperty(m_host, "ChangeMouse", ChangeMouse, v, kStepRange)) return;
  RequestRedraw();
  NotifyPropertyChanged("ChangeMouse");
}

LONG Tintrail::get_ChangePageKey() const { return ChangePageKey; }
void Tintrail::put_ChangePageKey(LONG v) {
  if (!SetLongProperty(m_host, "ChangePageKey", ChangePageKey, v, kStepRange)) return;
  RequestRedraw();
  NotifyPropertyChanged("ChangePageKey");
}

VARIANT_BOOL Tintrail::get_Enabled() const {
  return m_host.Enabled() ? VARIANT_TRUE : VARIANT_FALSE;
}
// The host holds the enabled state and the control keeps no copy. Nothing is compared, so setting
// the same value again still redraws and notifies; any value other than VARIANT_FALSE counts as
// true.
void Tintrail::put_Enabled(VARIANT_BOOL v) {
  m_host.SetEnabled(v != VARIANT_FALSE);
  RequestRedraw();
  NotifyPropertyChanged("Enabled");
}

VARIANT_BOOL Tintrail::get_FocusRect() const { return FocusRect; }
// Paint draws the focus rectangle only in user mode and while m_bHasFocus is set, so the new
// setting may show no difference until then.
void Tintrail::put_FocusRect(VARIANT_BOOL v) {
  if (!SetBoolProperty(FocusRect, v)) return;
  RequestRedraw();
  NotifyPropertyChanged("FocusRect");
}

OLE_COLOR Tintrail::get_FrameColor() const { return FrameColor; }
void Tintrail::put_FrameColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "FrameColor", FrameColor, v)) return;
  RequestRedraw();
  NotifyPropertyChanged("FrameColor");
}

LONG Tintrail::get_FrameStyle() const { return FrameStyle; }
void Tintrail::put_FrameStyle(LONG v) {
  if (!SetLongProperty(m_host, "FrameStyle", FrameStyle, v, {esNone, esBorder})) return;
  // The frame style is an input of CalcContentRect, so the content rectangle must be worked out
  // again; FrameColor is not, and its put only redraws.
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("FrameStyle");
}

LONG Tintrail::get_LeftMargin() const { return LeftMargin; }
void Tintrail::put_LeftMargin(LONG v) {
  if (!SetLongProperty(m_host, "LeftMargin", LeftMargin, v, kMarginRange)) return;
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("LeftMargin");
}

LONG Tintrail::get_Orientation() const { return Orientation; }
void Tintrail::put_Orientation(LONG v) {
  if (!SetLongProperty(m_host, "Orientation", Orientation, v, {otHorizontal, otVertical})) return;
  // The next layout measures the pick before it is drawn, so the image of the new
  // orientation must be there already.
  if (m_bPickPicture == VARIANT_FALSE) LoadDefaultPick();
  m_bLayoutValid = VARIANT_FALSE;
  // The image loaded above still has its built-in colours. The flag makes DrawPick load it again
  // and recolour it to PickDefaultColor; while a picture is shown instead, the flag stays set
  // until the built-in image is drawn.
  m_bReloadPick = VARIANT_TRUE;
  RequestRedraw();
  NotifyPropertyChanged("Orientation");
}

OLE_COLOR Tintrail::get_PickDefaultColor() const { return PickDefaultColor; }
void Tintrail::put_PickDefaultColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "PickDefaultColor", PickDefaultColor, v)) return;
  // Recolouring replaces the system button-face colour, and an image already recoloured no longer
  // has it in its face. So a new colour needs a fresh image: after red, a change to green must
  // start from the button face again, not from red.
  m_bReloadPick = VARIANT_TRUE;
  RequestRedraw();
  NotifyPropertyChanged("PickDefaultColor");
}

LONG Tintrail::get_PickDefaultStyle() const { return PickDefaultStyle; }
void Tintrail::put_PickDefaultStyle(LONG v) {
  if (!SetLongProperty(m_host, "PickDefaultStyle", PickDefaultStyle, v,
                       {pdLeftTop, pdRightBottom}))
    return;
  // The style only selects the built-in image, so while PickPicture is shown nothing visible
  // changes and the redraw is skipped. The container is notified in both cases.
  if (m_bPickPicture == VARIANT_FALSE) {
    m_bReloadPick = VARIANT_TRUE;
    RequestRedraw();
  }
  NotifyPropertyChanged("PickDefaultStyle");
}

LONG Tintrail::get_PickMode() const { return PickMode; }
void Tintrail::put_PickMode(LONG v) {
  if (!SetLongProperty(m_host, "PickMode", PickMode, v, {pmDefault, pmPicture})) return;
  // m_bPickPicture, which decides the image drawn, is set only in CalcPickRect. Without a new
  // layout the paint would go on showing the pick of the old mode.
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("PickMode");
}

PictureRef Tintrail::get_PickPicture() const { return PickPicture; }
void Tintrail::putref_PickPicture(PictureRef v) {
  PickPicture = std::move(v);
  // Under pmDefault the picture is kept for later use and changes nothing on screen. Under
  // pmPicture the next CalcPickRect tests it again and falls back to the built-in image if it is
  // not valid.
  if (PickMode == pmPicture) {
    m_bLayoutValid = VARIANT_FALSE;
    RequestRedraw();
  }
  NotifyPropertyChanged("PickPicture");
}

OLE_COLOR Tintrail::get_PickPictureMaskColor() const { return PickPictureMaskColor; }
// PickShown passes the mask along at every paint, so the redraw alone brings a new mask into
// effect for a picture.
void Tintrail::put_PickPictureMaskColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "PickPictureMaskColor", PickPictureMaskColor, v)) return;
  m_bReloadPick = VARIANT_TRUE;
  RequestRedraw();
  NotifyPropertyChanged("PickPictureMaskColor");
}

double Tintrail::get_PickZoom() const { return PickZoom; }
void Tintrail::put_PickZoom(double v) {
  if (!SetDoubleProperty(m_host, "PickZoom", PickZoom, v, kPickZoomRange)) return;
  // The zoom changes the pick's size, which feeds both CalcLayout and the position range in
  // CalcTicks, so the whole layout is redone.
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("PickZoom");
}

LONG Tintrail::get_RightMargin() const { return RightMargin; }
void Tintrail::put_RightMargin(LONG v) {
  if (!SetLongProperty(m_host, "RightMargin", RightMargin, v, kMarginRange)) return;
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("RightMargin");
}

OLE_COLOR Tintrail::get_TickColor() const { return TickColor; }
void Tintrail::put_TickColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "TickColor", TickColor, v)) return;
  RequestRedraw();
  NotifyPropertyChanged("TickColor");
}

LONG Tintrail::get_TickFrequency() const { return TickFrequency; }
void Tintrail::put_TickFrequency(LONG v) {
  if (!SetLongProperty(m_host, "TickFrequency", TickFrequency, v, kTickFrequencyRange)) return;
  // The frequency affects only the tick positions. CalcTicks works from the center line and pick
  // rectangles of the last layout, so the range ends come out the same and the pick need not be
  // placed again.
  CalcTicks();
  RequestRedraw();
  NotifyPropertyChanged("TickFrequency");
}

LONG Tintrail::get_TickStyle() const { return TickStyle; }
void Tintrail::put_TickStyle(LONG v) {
  if (!SetLongProperty(m_host, "TickStyle", TickStyle, v, {tsNone, tsBoth})) return;
  m_bLayoutValid = VARIANT_FALSE;
  // The style also takes part in the built-in image's name, so besides the new layout DrawPick has
  // to load the matching image.
  if (m_bPickPicture == VARIANT_FALSE) m_bReloadPick = VARIANT_TRUE;
  RequestRedraw();
  NotifyPropertyChanged("TickStyle");
}

VARIANT_BOOL Tintrail::get_ToolHint() const { return ToolHint; }
void Tintrail::put_ToolHint(VARIANT_BOOL v) {
  if (!SetBoolProperty(ToolHint, v)) return;
  RequestRedraw();
  NotifyPropertyChanged("ToolHint");
}

OLE_COLOR Tintrail::get_ToolHintBackColor() const { return ToolHintBackColor; }
// The hint box is a window of its own, so the control is not redrawn. ShowToolHint sets this
// colour only when it opens a hidden box; one already open keeps its old colour until it is next
// shown.
void Tintrail::put_ToolHintBackColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "ToolHintBackColor", ToolHintBackColor, v)) return;
  NotifyPropertyChanged("ToolHintBackColor");
}

LONG Tintrail::get_ToolHintMargin() const { return ToolHintMargin; }
// ShowToolHint reads the margin each time it places the box, so during a drag the next mouse move
// already uses the new one.
void Tintrail::put_ToolHintMargin(LONG v) {
  if (!SetLongProperty(m_host, "ToolHintMargin", ToolHintMargin, v, kToolHintMarginRange)) return;
  NotifyPropertyChanged("ToolHintMargin");
}

OLE_COLOR Tintrail::get_ToolHintTextColor() const { return ToolHintTextColor; }
void Tintrail::put_ToolHintTextColor(OLE_COLOR v) {
  if (!SetColorProperty(m_host, "ToolHintTextColor", ToolHintTextColor, v)) return;
  NotifyPropertyChanged("ToolHintTextColor");
}

LONG Tintrail::get_TopMargin() const { return TopMargin; }
void Tintrail::put_TopMargin(LONG v) {
  if (!SetLongProperty(m_host, "TopMargin", TopMargin, v, kMarginRange)) return;
  m_bLayoutValid = VARIANT_FALSE;
  RequestRedraw();
  NotifyPropertyChanged("TopMargin");
}

// Windows keeps window handles within 32 bits, so the Long property carries them whole.
LONG Tintrail::get_hWnd() const {
  // The handle goes through a pointer-sized integer first, because a direct reinterpret_cast to
  // the 32-bit LONG does not compile on 64-bit; the static_cast then drops the upper half.
  return static_cast<LONG>(reinterpret_cast<intptr_t>(m_host.Window()));
}

LONG Tintrail::get_MousePointer() const { return m_host.MousePointer(); }
void Tintrail::put_MousePointer(LONG v) {
  // The comparison is made against the host's pointer; the control keeps no copy.
  LONG m = m_host.MousePointer();
  if (!SetLongProperty(m_host, "MousePointer", m, v, {mpDefault, mpSizeAll})) return;
  // SetLongProperty has stored the new value only in the local m, so it must be handed to the host
  // here or it would be lost.
  m_host.SetMousePointer(static_cast<int16_t>(m));
  NotifyPropertyChanged("MousePointer");
}

}  // namespace tintrail
