// The tool hint of the Qt host: the box is a window of our window system, and a frameless
// top-level Qt window shows it wherever the control places the box on the screen.
#pragma once

#include <memory>

#include <QLabel>
#include <QWidget>

#include "platform/host.h"
#include "platform/window/window_host.h"

namespace tintrail::qt {

class QtToolHint final : public ToolHintWindow, private win::WindowListener {
 public:
  explicit QtToolHint(HWND control);
  ~QtToolHint() override;
  QtToolHint(const QtToolHint&) = delete;
  QtToolHint& operator=(const QtToolHint&) = delete;

  HWND BoxWindow() override { return m_box; }
  bool BoxVisible() override;
  void SetBoxVisible(bool visible) override;
  void SetBoxBackColor(COLORREF color) override;
  void SetLabelCaption(const std::string& utf8) override;
  void SetLabelTextColor(COLORREF color) override;
  void MoveLabel(double left, double top) override;
  double LabelWidth() override;
  double LabelHeight() override;

  // Control pixels per logical pixel (SliderHost::Scale): the box's screen rectangle and the
  // label's measures are in control pixels, Qt's in logical ones.
  void SetScale(double scale) { m_scale = scale; }

  // The Qt window that shows the box, for tests and screenshots.
  QWidget& Popup() { return *m_popup; }

 private:
  void OnWindowChanged(HWND hWnd, const RECT& screenRect, bool visible, bool topmost,
                       HWND parent) override;

  HWND m_box = nullptr;
  std::unique_ptr<QWidget> m_popup;
  QLabel* m_label = nullptr;  // owned by m_popup
  double m_scale = 1.0;
};

// A COLORREF (0x00BBGGRR) as Qt's colour, and back.
QColor ToQColor(COLORREF color);
COLORREF ToColorRef(const QColor& color);

}  // namespace tintrail::qt
