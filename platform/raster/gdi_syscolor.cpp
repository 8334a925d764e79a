// The system colours, starting as the classic scheme, and the system metrics the control reads.
#include <array>
#include <cstddef>

#include "platform/win32api.h"

namespace {

// COLOR_INFOBK is 24, so the table has 25 entries. They are indexed directly by the COLOR_
// constants and must stay in that order.
constexpr int kSysColorCount = COLOR_INFOBK + 1;

// Being local to the function, the table is built on the first call, whichever caller comes first.
// It is returned by reference so that what SetSysColors writes is what GetSysColor later reads.
std::array<COLORREF, kSysColorCount>& SysColors() {
  static std::array<COLORREF, kSysColorCount> colours = {
      RGB(212, 208, 200), RGB(58, 110, 165),  RGB(10, 36, 106),   RGB(128, 128, 128),
      RGB(212, 208, 200), RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),
      RGB(0, 0, 0),       RGB(255, 255, 255), RGB(212, 208, 200), RGB(212, 208, 200),
      RGB(128, 128, 128), RGB(10, 36, 106),   RGB(255, 255, 255), RGB(212, 208, 200),
      RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(212, 208, 200),
      RGB(255, 255, 255), RGB(64, 64, 64),    RGB(212, 208, 200), RGB(0, 0, 0),
      RGB(255, 255, 225)};
  return colours;
}

bool IsSysColorIndex(int index) { return index >= 0 && index < kSysColorCount; }

// The default icon size of a desktop at 96 pixels per inch.
constexpr int kIconSize = 32;

}  // namespace

// An unknown index gives 0, which is also the value of black.
DWORD WINAPI GetSysColor(int nIndex) {
  return IsSysColorIndex(nIndex) ? SysColors()[static_cast<std::size_t>(nIndex)] : 0;
}

BOOL WINAPI SetSysColors(int cElements, const INT* lpaElements, const COLORREF* lpaRgbValues) {
  if (cElements < 0 || (cElements > 0 && (lpaElements == nullptr || lpaRgbValues == nullptr)))
    return FALSE;
  for (int i = 0; i < cElements; ++i) {
    // An unknown index is skipped while the others still take effect, and the call returns TRUE.
    // The mask keeps the three colour bytes: 0x02D4D0C8 is stored as 0x00D4D0C8.
    if (IsSysColorIndex(lpaElements[i]))
      SysColors()[static_cast<std::size_t>(lpaElements[i])] = lpaRgbValues[i] & 0x00FFFFFFu;
  }
  return TRUE;
}

int WINAPI GetSystemMetrics(int nIndex) {
  return nIndex == SM_CXICON || nIndex == SM_CYICON ? kIconSize : 0;
}
