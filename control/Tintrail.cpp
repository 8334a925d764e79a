// The control's life: creation, destruction, the redraw request and the change notification.
#include "control/Tintrail.h"

#include "control/PropertyTable.h"
#include "hook/mduAPI.h"

namespace tintrail {

Tintrail::Tintrail(ControlHost& host) : m_host(host) {}

Tintrail::~Tintrail() {
  // A control destroyed without Terminate must still leave the shared relay.
  if (m_oEvents) m_oEvents->Disconnect(this);
}

void Tintrail::Initialize() {
  m_nCenter = -1;
  m_bReloadPick = VARIANT_TRUE;
  m_nMouseMode = input::MouseMode::Idle;
  m_nPressPos = 0;
  m_bPickPicture = VARIANT_FALSE;
  m_bLayoutValid = VARIANT_FALSE;
  m_nCenterLineThickness = 0;
  m_rcPick = RECT{0, 0, 0, 0};
  ClearTicks();
  mduAPI::HookWindow(m_host.Window());
  m_oEvents = mduAPI::SharedEvents();
  if (m_oEvents) m_oEvents->Connect(this);
}

void Tintrail::Terminate() {
  ClearTicks();
  mduAPI::UnhookWindow(m_host.Window());
  if (m_oEvents) m_oEvents->Disconnect(this);
}

void Tintrail::RequestRedraw() { InvalidateRect(m_host.Window(), nullptr, FALSE); }

void Tintrail::NotifyPropertyChanged(std::string_view name) {
  const PropertyInfo* property = PropertyTable::Find(name);
  m_host.NotifyPropertyChanged(name, property != nullptr ? property->dispid : DISPID{-1});
}

void Tintrail::LoadDefaultPick() {
  PictureRef picture = m_host.LoadResPicture(GetDefaultPickResourceName());
  if (!picture) {
    // Only a TickStyle outside 0..3, which a property bag can hold, names no image. Such a
    // style draws no ticks and leaves room for none, so the pick takes the image of tsNone.
    const LONG stored = TickStyle;
    TickStyle = tsNone;
    picture = m_host.LoadResPicture(GetDefaultPickResourceName());
    TickStyle = stored;
  }
  m_picDefaultPick = std::move(picture);
}

TintrailState Tintrail::State() const {
  TintrailState s;
  s.m_nMouseMode = m_nMouseMode;
  s.m_nPressPos = m_nPressPos;
  s.m_bPickPicture = m_bPickPicture != VARIANT_FALSE;
  s.m_bLayoutValid = m_bLayoutValid != VARIANT_FALSE;
  s.m_nTickCount = m_nTickCount;
  s.m_nCenter = m_nCenter;
  s.m_bReloadPick = m_bReloadPick != VARIANT_FALSE;
  s.m_nCenterLineThickness = m_nCenterLineThickness;
  s.m_rcPick = m_rcPick;
  s.m_aTicks = m_aTicks;
  s.m_bHasFocus = m_bHasFocus != VARIANT_FALSE;
  s.m_rcCenterLine = m_rcCenterLine;
  s.m_rcActive = m_rcActive;
  s.m_nPosMin = m_nPosMin;
  s.m_nPosMax = m_nPosMax;
  s.m_picDefaultPick = m_picDefaultPick;
  const ShownPick shown = PickShown();
  s.pickImage = shown.image;
  s.pickMask = shown.mask;
  s.contentRect = CalcContentRect();
  return s;
}

}  // namespace tintrail
