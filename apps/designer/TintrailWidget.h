// A Qt widget that hosts one control as its container: it owns the control window, paints
// through the control's Paint, and turns Qt's input, focus and size changes into the
// notifications and window messages the control expects.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include "apps/designer/QtToolHint.h"
#include "control/Tintrail.h"
#include "platform/host.h"
#include "platform/window/window_host.h"

namespace tintrail::qt {

class TintrailWidget final : public QWidget, public ControlHost, private win::WindowListener {
 public:
  // The control is created and initialized; the caller then gives it its properties with
  // InitProperties or ReadProperties.
  explicit TintrailWidget(QWidget* parent = nullptr);
  ~TintrailWidget() override;

  Tintrail& Control() { return *m_control; }
  QtToolHint& Hint() { return *m_hint; }

  // Ambient UserMode: in design mode the widget passes input on to its parent (the form).
  void SetUserMode(bool userMode);
  // Change and Click as they are raised, and every property-change notification.
  void OnEvent(std::function<void(std::string_view)> handler) { m_onEvent = std::move(handler); }
  void OnPropertyChanged(std::function<void(std::string_view)> handler) {
    m_onPropertyChanged = std::move(handler);
  }
  // The pixels of the last paint.
  const QImage& Surface() const { return m_surface; }

  // ---- ControlHost ----
  HWND Window() override { return m_window; }
  HDC WindowDC() override { return m_dc; }
  double ClientWidth() override { return width(); }
  double ClientHeight() override { return height(); }
  bool UserMode() override { return m_userMode; }
  void NotifyPropertyChanged(std::string_view name, DISPID dispid) override;
  void RaiseEvent(DISPID dispid, std::string_view name) override;
  bool Enabled() override { return m_enabled; }
  void SetEnabled(bool enabled) override { m_enabled = enabled; }
  int16_t MousePointer() override { return m_mousePointer; }
  void SetMousePointer(int16_t pointer) override;
  void ShowMessageBox(std::string_view utf8Text, UINT style) override;
  PictureRef LoadResPicture(std::string_view name) override;
  double PixelsPerInchX() override { return logicalDpiX(); }
  double PixelsPerInchY() override { return logicalDpiY(); }
  ToolHintWindow& ToolHint() override { return *m_hint; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void OnInvalidate(HWND hWnd, BOOL bErase) override;
  // The control window's screen rectangle follows the widget's global place and size.
  void SyncWindowRect();
  bool TakesInput() const { return m_userMode && m_enabled; }
  // Advances the virtual clock by the real time gone since the last tick.
  void ClockTick();
  void UpdateClock();

  HWND m_window = nullptr;
  HDC m_dc = nullptr;
  std::unique_ptr<QtToolHint> m_hint;
  std::unique_ptr<Tintrail> m_control;
  bool m_userMode = true;
  bool m_enabled = true;
  int16_t m_mousePointer = 0;
  bool m_pressed = false;  // a press began on the control: its release is a click
  bool m_pointerInside = false;
  QImage m_surface;
  QTimer m_clockTimer;
  QElapsedTimer m_sinceTick;
  std::function<void(std::string_view)> m_onEvent;
  std::function<void(std::string_view)> m_onPropertyChanged;
};

}  // namespace tintrail::qt
