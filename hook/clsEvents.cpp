#include "hook/clsEvents.h"

#include <algorithm>

namespace tintrail {
namespace {

constexpr size_t kFewHoles = 32;  // compacting fewer null slots is not worth a pass

}  // namespace

// A receiver may connect or disconnect others, or itself, while an event is delivered. The
// event goes to the receivers connected when it was raised that are still connected when
// their turn comes; one connected meanwhile hears from the next event on.
template <typename Deliver>
void clsEvents::RaiseToAll(Deliver deliver) {
  std::vector<clsEventsSink*> snapshot;
  snapshot.reserve(m_slots.size());
  for (clsEventsSink* sink : m_sinks)
    if (sink != nullptr) snapshot.push_back(sink);
  for (clsEventsSink* sink : snapshot)
    if (IsConnected(sink)) deliver(*sink);
}

void clsEvents::ChangedMap(int16_t iIndex) {
  RaiseToAll([&](clsEventsSink& s) { s.OnChangeMap(iIndex); });
}

void clsEvents::ChangedVScroll(HWND hWnd, LONG nNewPos) {
  RaiseToAll([&](clsEventsSink& s) { s.OnVScroll(hWnd, nNewPos); });
}

void clsEvents::ChangedMouseLeave(HWND hWnd) {
  RaiseToAll([&](clsEventsSink& s) { s.OnMouseLeave(hWnd); });
}

void clsEvents::ChangedMouseWheel(HWND hWnd, LONG nDelta, LONG nX, LONG nY) {
  RaiseToAll([&](clsEventsSink& s) { s.OnMouseWheel(hWnd, nDelta, nX, nY); });
}

void clsEvents::ChangedMouseHover(HWND hWnd) {
  RaiseToAll([&](clsEventsSink& s) { s.OnMouseHover(hWnd); });
}

void clsEvents::ChangedHScroll(HWND hWnd, LONG nNewPos) {
  RaiseToAll([&](clsEventsSink& s) { s.OnHScroll(hWnd, nNewPos); });
}

void clsEvents::Inactive(HWND hWnd) {
  RaiseToAll([&](clsEventsSink& s) { s.OnInactive(hWnd); });
}

void clsEvents::LButtonDown(HWND hWnd, LONG nFlag, LONG nX, LONG nY) {
  RaiseToAll([&](clsEventsSink& s) { s.OnLButtonDown(hWnd, nFlag, nX, nY); });
}

void clsEvents::KillFocus(HWND& hWnd, HWND& hNewWnd) {
  RaiseToAll([&](clsEventsSink& s) { s.OnKillFocus(hWnd, hNewWnd); });
}

void clsEvents::SetFocus(HWND& hWnd, HWND& hOldWnd) {
  RaiseToAll([&](clsEventsSink& s) { s.OnSetFocus(hWnd, hOldWnd); });
}

void clsEvents::Connect(clsEventsSink* sink) {
  if (sink == nullptr || IsConnected(sink)) return;
  m_slots.emplace(sink, m_sinks.size());
  m_sinks.push_back(sink);
}

void clsEvents::Disconnect(clsEventsSink* sink) {
  const auto it = m_slots.find(sink);
  if (it == m_slots.end()) return;
  m_sinks[it->second] = nullptr;
  m_slots.erase(it);
  if (++m_holes > kFewHoles && m_holes * 2 > m_sinks.size()) Compact();
}

void clsEvents::Compact() {
  std::erase(m_sinks, nullptr);
  for (size_t i = 0; i < m_sinks.size(); ++i) m_slots[m_sinks[i]] = i;
  m_holes = 0;
}

}  // namespace tintrail
