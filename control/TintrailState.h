// A copy of the control's members that are no property, as a host prints them (the command's
// layout line) and as tests check them. Writing to it changes nothing in the control.
#pragma once

#include <cstdint>
#include <vector>

#include "input/Pointer.h"
#include "platform/picture.h"
#include "platform/win32api.h"

namespace tintrail {

struct TintrailState {
  input::MouseMode m_nMouseMode = input::MouseMode::Idle;
  int16_t m_nPressPos = 0;
  bool m_bPickPicture = false;
  bool m_bLayoutValid = false;
  int16_t m_nTickCount = 0;
  int16_t m_nCenter = 0;
  bool m_bReloadPick = false;
  LONG m_nCenterLineThickness = 0;
  RECT m_rcPick{};
  std::vector<LONG> m_aTicks;
  bool m_bHasFocus = false;
  RECT m_rcCenterLine{};
  RECT m_rcActive{};
  int16_t m_nPosMin = 0;
  int16_t m_nPosMax = 0;
  PictureRef m_picDefaultPick;
  PictureRef pickImage;   // the image the pick shows, the built-in one or PickPicture
  COLORREF pickMask = 0;  // the colour of pickImage that is transparent
  RECT contentRect{};  // CalcContentRect for the client as it is now
};

}  // namespace tintrail
