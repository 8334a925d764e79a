// The services of a real ActiveX container, as the control core asks for them: the control
// window (made at once, hidden, and placed into the container at in-place activation), its
// device context, the ambient UserMode, notifications and events passed on to the COM object,
// message boxes, the module's bitmap resources and the tool hint's windows.
#pragma once

#include <windows.h>

#include <memory>

#include "input/Click.h"
#include "ocx/ToolHintWindows.h"
#include "platform/host.h"

namespace tintrail {
class Tintrail;
}

namespace tintrail::ocx {

// What the host passes on to the COM object that owns it.
class ContainerLink {
 public:
  virtual ~ContainerLink() = default;
  virtual void PropertyChanged(DISPID dispid) = 0;
  virtual void Event(DISPID dispid) = 0;
  // Tells the container that a modal box is (false) or is no longer (true) shown.
  virtual void TellContainerModeless(bool enable) = 0;
  virtual void FocusChanged(bool gained) = 0;
  virtual void ActivateForInput() = 0;  // a press on the window makes the control UI-active
  // The COM object, held for each message to the window.
  virtual IUnknown& Owner() = 0;
};

// The window classes of the control and its tool hint are the library's; they are removed
// when the library is unloaded, so a later load registers them with its own procedures.
void UnregisterWindowClasses();

class ContainerHost final : public ControlHost {
 public:
  explicit ContainerHost(ContainerLink& link);
  ~ContainerHost() override;
  ContainerHost(const ContainerHost&) = delete;
  ContainerHost& operator=(const ContainerHost&) = delete;

  // The control the window's messages go to; null detaches it.
  void Attach(Tintrail* control) { m_control = control; }
  void SetUserMode(bool userMode) { m_userMode = userMode; }

  // Puts a window procedure over every other one (the core's hook included) that holds the
  // COM object for each message, since an event handler may drop the container's last
  // reference while the message is under way. Released again before the core unhooks.
  void HoldOwnerForMessages();
  void StopHoldingOwner();

  // While a view is drawn, the core paints into dc at that size instead of into the window.
  void BeginOffscreen(HDC dc, SIZE size);
  void EndOffscreen();

  // ControlHost
  HWND Window() override { return m_window; }
  HDC WindowDC() override;
  double ClientWidth() override;
  double ClientHeight() override;
  bool UserMode() override { return m_userMode; }
  void NotifyPropertyChanged(std::string_view name, DISPID dispid) override;
  void RaiseEvent(DISPID dispid, std::string_view name) override;
  bool Enabled() override;
  void SetEnabled(bool enabled) override;
  // The screen's logical pixels per inch, read when the host is made: HIMETRIC extents and
  // picture sizes convert by them.
  double PixelsPerInchX() override { return m_pixelsPerInch.cx; }
  double PixelsPerInchY() override { return m_pixelsPerInch.cy; }
  int16_t MousePointer() override { return m_mousePointer; }
  void SetMousePointer(int16_t pointer) override { m_mousePointer = pointer; }
  void ShowMessageBox(std::string_view utf8Text, UINT style) override;
  PictureRef LoadResPicture(std::string_view name) override;
  ToolHintWindow& ToolHint() override { return *m_toolHint; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK HoldingProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
  bool TakesInput() const;
  void OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);
  bool SetCursorFromPointer();

  ContainerLink& m_link;
  Tintrail* m_control = nullptr;
  HWND m_window = nullptr;
  WNDPROC m_held = nullptr;  // the procedure under HoldingProc
  HDC m_windowDC = nullptr;
  std::unique_ptr<ToolHintWindows> m_toolHint;
  bool m_userMode = true;
  bool m_enabled = true;
  input::ClickTracker m_click;  // the primary press that a release over the window clicks
  int16_t m_mousePointer = 0;
  SIZE m_pixelsPerInch{96, 96};
  HDC m_offscreenDC = nullptr;
  SIZE m_offscreenSize{};
};

}  // namespace tintrail::ocx
