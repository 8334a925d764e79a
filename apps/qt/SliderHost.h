// The container side of a TintrailSlider: it owns the control window and the control, paints
// through the control's Paint, and turns Qt's input, focus and size changes into the
// notifications and window messages the control expects.
#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>

#include "apps/qt/QtToolHint.h"
#include "apps/qt/SurfaceShow.h"
#include "control/Tintrail.h"
#include "platform/host.h"
#include "platform/window/window_host.h"

class QEnterEvent;
class QPointF;
class QRegion;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace tintrail {
class TintrailSlider;
}

namespace tintrail::qt {

class SliderHost final : public ControlHost, private win::WindowListener {
 public:
  // The control is created and initialized; the caller then gives it its properties with
  // InitProperties or ReadProperties.
  explicit SliderHost(TintrailSlider& widget);
  ~SliderHost() override;
  SliderHost(const SliderHost&) = delete;
  SliderHost& operator=(const SliderHost&) = delete;

  Tintrail& Control() { return *m_control; }
  const Tintrail& Control() const { return *m_control; }
  QtToolHint& Hint() { return *m_hint; }
  // The pixels of the last paint where the control's window keeps them, at the device pixel
  // ratio they were painted at; an image over the window's own memory, not a copy.
  const QImage& Surface();
  void SetUserMode(bool userMode);

  // ---- ControlHost ----
  HWND Window() override { return m_window; }
  HDC WindowDC() override { return m_dc; }
  double ClientWidth() override;
  double ClientHeight() override;
  bool UserMode() override { return m_userMode; }
  void NotifyPropertyChanged(std::string_view name, DISPID dispid) override;
  void RaiseEvent(DISPID dispid, std::string_view name) override;
  bool Enabled() override;
  void SetEnabled(bool enabled) override;
  int16_t MousePointer() override { return m_mousePointer; }
  void SetMousePointer(int16_t pointer) override;
  void ShowMessageBox(std::string_view utf8Text, UINT style) override;
  PictureRef LoadResPicture(std::string_view name) override;
  double PixelsPerInchX() override;
  double PixelsPerInchY() override;
  ToolHintWindow& ToolHint() override { return *m_hint; }

  // Control pixels per logical pixel. The control draws in device pixels, or, from a device
  // pixel ratio of 2 up, in squares of a whole number of them, so every line it draws keeps one
  // width on the screen.
  double Scale() const;

  // ---- What the widget hears from Qt ----
  // Paints what the control invalidated and shows the exposed region (logical pixels).
  void Paint(const QRegion& exposed);
  // The widget may stand on another screen or at another device pixel ratio: the screen's
  // figures are taken afresh. Between two such changes they are kept.
  void ScreenChanged();
  // The control window's screen rectangle follows the widget's global place and size.
  void SyncWindowRect();
  // The widget's enabled state changed other than through the control's Enabled put.
  void EnabledChanged();
  // Each returns whether the control took the event.
  bool MousePress(const QMouseEvent& event);
  bool MouseMove(const QMouseEvent& event);
  bool MouseRelease(const QMouseEvent& event);
  bool MouseDoubleClick();
  bool Wheel(const QWheelEvent& event);
  bool KeyPress(const QKeyEvent& event);
  void FocusIn();
  void FocusOut();
  void PointerInside(bool inside);

 private:
  void OnInvalidate(HWND hWnd, BOOL bErase) override;
  bool TakesInput() const;
  // Device pixels per control pixel along each axis: 1, or the whole part of the ratio from 2.
  int PixelFactor() const;
  // A point of the widget or of the screen, in logical pixels, in the control's pixels.
  QPointF ToControl(const QPointF& logical) const;
  // Advances the virtual clock by the real time gone since the last tick.
  void ClockTick();
  void UpdateClock();

  TintrailSlider& m_widget;
  HWND m_window = nullptr;
  HDC m_dc = nullptr;
  std::unique_ptr<QtToolHint> m_hint;
  std::unique_ptr<Tintrail> m_control;
  bool m_userMode = true;
  bool m_settingEnabled = false;  // the control's Enabled put is changing the widget's state
  bool m_ownEnabled = true;       // the widget's own state, as the control last knew it
  int16_t m_mousePointer = 0;
  // The screen's figures: device pixels per logical pixel and logical pixels per inch.
  double m_ratio = 1;
  double m_dpiX = 96;
  double m_dpiY = 96;
  bool m_pressed = false;  // a press began on the control: its release is a click
  bool m_pointerInside = false;
  QImage m_surface;  // over the window's memory
  SurfaceShow m_show;
  QTimer m_clockTimer;
  QElapsedTimer m_sinceTick;
};

}  // namespace tintrail::qt
