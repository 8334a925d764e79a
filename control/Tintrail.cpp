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
  m_nMouseMode = 0;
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

}  // namespace tintrail
