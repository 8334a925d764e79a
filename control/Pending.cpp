// Temporary bodies for procedures whose real definitions are still being written, so the tree
// links meanwhile. Each owner deletes its section when it lands the real code; the file goes
// when it is empty.
#include "control/Tintrail.h"
#include "hook/mduAPI.h"
#include "render/mduComFunction.h"

namespace tintrail {

// ---- geometry and render (geometry/Layout.cpp, geometry/Pick.cpp, render/) ----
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
