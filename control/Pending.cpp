// Temporary bodies for procedures whose real definitions are still being written, so the tree
// links meanwhile. Each owner deletes its section when it lands the real code; the file goes
// when it is empty.
#include "control/Tintrail.h"
#include "hook/mduAPI.h"
#include "render/mduComFunction.h"

namespace tintrail {

// ---- geometry and render (geometry/Layout.cpp, geometry/Pick.cpp, render/) ----
RECT Tintrail::CalcContentRect() const { return RECT{}; }
void Tintrail::CalcLayout() {}
void Tintrail::CalcPickRect() {}
void Tintrail::PlacePick(LONG) {}
LONG Tintrail::ValueToPos(LONG) const { return 0; }
LONG Tintrail::PosToValue(LONG) const { return Min; }
void Tintrail::CalcTicks() {}
void Tintrail::ClearTicks() {
  m_aTicks.clear();
  m_nTickCount = 0;
}
void Tintrail::MovePick(POINT, bool) {}
void Tintrail::UpdatePickPosition() {}
void Tintrail::Paint() {}
void Tintrail::DrawBackground(HDC, const RECT&) {}
void Tintrail::DrawPicture(HDC, const PictureRef&, const RECT&, const RECT&) {}
void Tintrail::DrawCenterLine(HDC) {}
void Tintrail::DrawTicks(HDC) {}
void Tintrail::DrawPick(HDC) {}
std::string Tintrail::GetDefaultPickResourceName() const { return "IDB_TOP"; }
void Tintrail::ReplacePickColor(HDC, COLORREF, COLORREF) {}
void Tintrail::CopyPictureToBitmap(const PictureRef&, HBITMAP) {}
// ---- end geometry and render ----

// ---- input and hook (input/, hook/) ----
void Tintrail::KeyDown(int16_t, int16_t) {}
void Tintrail::MouseDown(int16_t, int16_t, float, float) {}
void Tintrail::MouseMove(int16_t, int16_t, float, float) {}
void Tintrail::MouseUp(int16_t, int16_t, float, float) {}
void Tintrail::GotFocus() {}
void Tintrail::LostFocus() {}
void Tintrail::EnterFocus() {}
void Tintrail::ExitFocus() {}
void Tintrail::Resize() {}
void Tintrail::StartMouseAction(LONG, LONG) {}
void Tintrail::TrackHover() {}
void Tintrail::SetFocusState(bool) {}
void Tintrail::ShowToolHint() {}
void Tintrail::HideToolHint() {}
void Tintrail::OnMouseHover(HWND) {}
void Tintrail::OnMouseWheel(HWND, LONG, LONG, LONG) {}
void Tintrail::OnSetFocus(HWND, HWND) {}
void Tintrail::OnKillFocus(HWND, HWND) {}

void clsEvents::Connect(clsEventsSink*) {}
void clsEvents::Disconnect(clsEventsSink*) {}

namespace mduAPI {
void HookWindow(HWND) {}
void UnhookWindow(HWND) {}
std::shared_ptr<clsEvents> SharedEvents() {
  static auto events = std::make_shared<clsEvents>();
  return events;
}
}  // namespace mduAPI
// ---- end input and hook ----

}  // namespace tintrail
