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

}  // namespace tintrail
