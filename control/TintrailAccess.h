// Reach into a control's private state, for tests and for the tools that print the geometry
// (tintrail run's layout line). The application never uses it.
#pragma once

#include "control/Tintrail.h"

namespace tintrail {

// Wraps a reference to one control, hands out its fields by reference and forwards calls to
// procedures of the same name. It keeps no state of its own, so what is written through it lands
// in the control at once. Such a write skips the setters: nothing is clamped, no event is raised
// and no redraw is requested.
class TintrailAccess {
 public:
  // The control is borrowed and must outlive this wrapper and the references taken from it.
  explicit TintrailAccess(Tintrail& t) : t_(t) {}

  // Members
  int16_t& m_nMouseMode() { return t_.m_nMouseMode; }
  int16_t& m_nPressPos() { return t_.m_nPressPos; }
  // Takes a VARIANT_BOOL, so write VARIANT_TRUE or VARIANT_FALSE; State reads anything but
  // VARIANT_FALSE as true.
  VARIANT_BOOL& m_bPickPicture() { return t_.m_bPickPicture; }
  VARIANT_BOOL& m_bLayoutValid() { return t_.m_bLayoutValid; }
  int16_t& m_nTickCount() { return t_.m_nTickCount; }
  int16_t& m_nCenter() { return t_.m_nCenter; }
  VARIANT_BOOL& m_bReloadPick() { return t_.m_bReloadPick; }
  LONG& m_nCenterLineThickness() { return t_.m_nCenterLineThickness; }
  RECT& m_rcPick() { return t_.m_rcPick; }
  // Changing the size of this vector leaves m_nTickCount as it was, so a test that edits one has
  // to set the other as well.
  std::vector<LONG>& m_aTicks() { return t_.m_aTicks; }
  VARIANT_BOOL& m_bHasFocus() { return t_.m_bHasFocus; }
  RECT& m_rcCenterLine() { return t_.m_rcCenterLine; }
  RECT& m_rcActive() { return t_.m_rcActive; }
  int16_t& m_nPosMin() { return t_.m_nPosMin; }
  int16_t& m_nPosMax() { return t_.m_nPosMax; }
  PictureRef& m_picDefaultPick() { return t_.m_picDefaultPick; }
  // Emptying this pointer while the control is connected makes both Terminate and the destructor
  // skip Disconnect, which leaves the relay with the control's address.
  std::shared_ptr<clsEvents>& m_oEvents() { return t_.m_oEvents; }

  // Procedures
  bool IsPictureValid(const PictureRef& p) const { return t_.IsPictureValid(p); }
  SIZE GetPictureSize(const PictureRef& p) const { return t_.GetPictureSize(p); }
  RECT CalcContentRect() const { return t_.CalcContentRect(); }
  void CalcLayout() { t_.CalcLayout(); }
  void CalcPickRect() { t_.CalcPickRect(); }
  // Takes the value as an argument and does not store it in Value; the range setters pass the
  // stored Value themselves.
  void PlacePick(LONG value) { t_.PlacePick(value); }
  LONG ValueToPos(LONG value) const { return t_.ValueToPos(value); }
  LONG PosToValue(LONG pos) const { return t_.PosToValue(pos); }
  void CalcTicks() { t_.CalcTicks(); }
  void ClearTicks() { t_.ClearTicks(); }
  void MovePick(POINT pt, bool bAbsolute) { t_.MovePick(pt, bAbsolute); }
  void UpdatePickPosition() { t_.UpdatePickPosition(); }
  void DrawBackground(HDC dc, const RECT& rc) { t_.DrawBackground(dc, rc); }
  void DrawPicture(HDC dc, const PictureRef& p, const RECT& d, const RECT& s) {
    t_.DrawPicture(dc, p, d, s);
  }
  void DrawCenterLine(HDC dc) { t_.DrawCenterLine(dc); }
  void DrawTicks(HDC dc) { t_.DrawTicks(dc); }
  void DrawPick(HDC dc) { t_.DrawPick(dc); }
  std::string GetDefaultPickResourceName() const { return t_.GetDefaultPickResourceName(); }
  void ReplacePickColor(HDC dc, COLORREF n, COLORREF o) { t_.ReplacePickColor(dc, n, o); }
  void StartMouseAction(LONG x, LONG y) { t_.StartMouseAction(x, y); }
  void SetFocusState(bool f) { t_.SetFocusState(f); }
  void ShowToolHint() { t_.ShowToolHint(); }
  void HideToolHint() { t_.HideToolHint(); }
  // Calls the handler directly, without the relay. Pass the control's own window handle, as the
  // handlers ignore events for other windows.
  void OnMouseHover(HWND h) { t_.OnMouseHover(h); }
  void OnMouseWheel(HWND h, LONG d, LONG x, LONG y) { t_.OnMouseWheel(h, d, x, y); }
  void OnSetFocus(HWND h, HWND o) { t_.OnSetFocus(h, o); }
  void OnKillFocus(HWND h, HWND n) { t_.OnKillFocus(h, n); }

 private:
  Tintrail& t_;
};

}  // namespace tintrail
