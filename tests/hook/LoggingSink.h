// A relay receiver that writes each event as a line, for comparing with literal lists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hook/clsEvents.h"

namespace tintrail::testing_hook {

// Turns each relay event into one text line, with the receiver's name first, then the event and
// its arguments in decimal. H prints a window handle as its number, so a handle made from 100
// reads as 100 in the expected lists.
inline std::string H(HWND h) { return std::to_string(reinterpret_cast<uintptr_t>(h)); }

class LoggingSink : public clsEventsSink {
 public:
  LoggingSink(std::string name, std::vector<std::string>& log)
      : m_name(std::move(name)), m_log(log) {}
  void OnHScroll(HWND h, LONG p) override { Log("OnHScroll " + H(h) + " " + std::to_string(p)); }
  void OnVScroll(HWND h, LONG p) override { Log("OnVScroll " + H(h) + " " + std::to_string(p)); }
  void OnChangeMap(int16_t i) override { Log("OnChangeMap " + std::to_string(i)); }
  void OnLButtonDown(HWND h, LONG f, LONG x, LONG y) override {
    Log("OnLButtonDown " + H(h) + " " + std::to_string(f) + " " + std::to_string(x) + " " +
        std::to_string(y));
  }
  void OnInactive(HWND h) override { Log("OnInactive " + H(h)); }
  void OnMouseLeave(HWND h) override { Log("OnMouseLeave " + H(h)); }
  void OnMouseHover(HWND h) override { Log("OnMouseHover " + H(h)); }
  void OnMouseWheel(HWND h, LONG d, LONG x, LONG y) override {
    Log("OnMouseWheel " + H(h) + " " + std::to_string(d) + " " + std::to_string(x) + " " +
        std::to_string(y));
  }
  void OnKillFocus(HWND h, HWND n) override { Log("OnKillFocus " + H(h) + " " + H(n)); }
  void OnSetFocus(HWND h, HWND o) override { Log("OnSetFocus " + H(h) + " " + H(o)); }

  // Optional; runs inside the delivery, so a test can connect or disconnect receivers at that
  // moment.
  std::function<void()> onEvent;

 private:
  void Log(const std::string& line) {
    // The line is stored before the callback runs, so it stands even if the callback disconnects
    // this receiver.
    m_log.push_back(m_name + ": " + line);
    // Calling an empty std::function throws, hence the test.
    if (onEvent) onEvent();
  }
  std::string m_name;
  // Borrowed, so it must outlive the sink. Sinks that share one log show the order of delivery
  // among them.
  std::vector<std::string>& m_log;
};

}  // namespace tintrail::testing_hook
