#include "hook/clsEvents.h"

#include <algorithm>

namespace tintrail {
namespace {

bool IsConnected(const std::vector<clsEventsSink*>& sinks, const clsEventsSink* sink) {
  return std::find(sinks.begin(), sinks.end(), sink) != sinks.end();
}

// A receiver may connect or disconnect others, or itself, while an event is delivered. The
// event goes to the receivers connected when it was raised that are still connected when
// their turn comes; one connected meanwhile hears from the next event on.
template <typename Deliver>
void RaiseToAll(const std::vector<clsEventsSink*>& sinks, Deliver deliver) {
  const std::vector<clsEventsSink*> snapshot = sinks;
  for (clsEventsSink* sink : snapshot)
    if (IsConnected(sinks, sink)) deliver(*sink);
}

}  // namespace

void clsEvents::ChangedMap(int16_t iIndex) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnChangeMap(iIndex); });
}

void clsEvents::ChangedVScroll(HWND hWnd, LONG nNewPos) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnVScroll(hWnd, nNewPos); });
}

void clsEvents::ChangedMouseLeave(HWND hWnd) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnMouseLeave(hWnd); });
}

void clsEvents::ChangedMouseWheel(HWND hWnd, LONG nDelta, LONG nX, LONG nY) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnMouseWheel(hWnd, nDelta, nX, nY); });
}

void clsEvents::ChangedMouseHover(HWND hWnd) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnMouseHover(hWnd); });
}

void clsEvents::ChangedHScroll(HWND hWnd, LONG nNewPos) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnHScroll(hWnd, nNewPos); });
}

void clsEvents::Inactive(HWND hWnd) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnInactive(hWnd); });
}

void clsEvents::LButtonDown(HWND hWnd, LONG nFlag, LONG nX, LONG nY) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnLButtonDown(hWnd, nFlag, nX, nY); });
}

void clsEvents::KillFocus(HWND& hWnd, HWND& hNewWnd) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnKillFocus(hWnd, hNewWnd); });
}

void clsEvents::SetFocus(HWND& hWnd, HWND& hOldWnd) {
  RaiseToAll(m_sinks, [&](clsEventsSink& s) { s.OnSetFocus(hWnd, hOldWnd); });
}

void clsEvents::Connect(clsEventsSink* sink) {
  if (sink != nullptr && !IsConnected(m_sinks, sink)) m_sinks.push_back(sink);
}

void clsEvents::Disconnect(clsEventsSink* sink) {
  m_sinks.erase(std::remove(m_sinks.begin(), m_sinks.end(), sink), m_sinks.end());
}

}  // namespace tintrail
