// The event relay shared by all controls of a thread. Each method raises one event with its
// arguments unchanged, synchronously, to every connected receiver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/win32api.h"

namespace tintrail {

// A receiver of the relay's events. Every event has an empty default, so a receiver overrides
// only the ones it handles.
class clsEventsSink {
 public:
  virtual ~clsEventsSink() = default;
  virtual void OnHScroll(HWND /*hWnd*/, LONG /*nNewPos*/) {}
  virtual void OnVScroll(HWND /*hWnd*/, LONG /*nNewPos*/) {}
  virtual void OnChangeMap(int16_t /*iIndex*/) {}
  virtual void OnLButtonDown(HWND /*hWnd*/, LONG /*nFlag*/, LONG /*nX*/, LONG /*nY*/) {}
  virtual void OnInactive(HWND /*hWnd*/) {}
  virtual void OnMouseLeave(HWND /*hWnd*/) {}
  virtual void OnMouseHover(HWND /*hWnd*/) {}
  virtual void OnMouseWheel(HWND /*hWnd*/, LONG /*nDelta*/, LONG /*nX*/, LONG /*nY*/) {}
  virtual void OnKillFocus(HWND /*hWnd*/, HWND /*hNewWnd*/) {}
  virtual void OnSetFocus(HWND /*hWnd*/, HWND /*hOldWnd*/) {}
};

class clsEvents {
 public:
  void ChangedMap(int16_t iIndex);
  void ChangedVScroll(HWND hWnd, LONG nNewPos);
  void ChangedMouseLeave(HWND hWnd);
  void ChangedMouseWheel(HWND hWnd, LONG nDelta, LONG nX, LONG nY);
  void ChangedMouseHover(HWND hWnd);
  void ChangedHScroll(HWND hWnd, LONG nNewPos);
  void Inactive(HWND hWnd);
  void LButtonDown(HWND hWnd, LONG nFlag, LONG nX, LONG nY);
  void KillFocus(HWND& hWnd, HWND& hNewWnd);
  void SetFocus(HWND& hWnd, HWND& hOldWnd);

  // A receiver stays connected until it disconnects; connecting twice has no further effect.
  // Both cost the same however many receivers there are.
  void Connect(clsEventsSink* sink);
  void Disconnect(clsEventsSink* sink);

 private:
  bool IsConnected(const clsEventsSink* sink) const { return m_slots.contains(sink); }
  template <typename Deliver>
  void RaiseToAll(Deliver deliver);
  void Compact();

  // The receivers in the order they connected; a disconnected one leaves a null slot until
  // the slots are compacted.
  std::vector<clsEventsSink*> m_sinks;
  std::unordered_map<const clsEventsSink*, std::size_t> m_slots;
  std::size_t m_holes = 0;
};

}  // namespace tintrail
