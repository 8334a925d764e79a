// The form zoomed, from 50 to 400 percent. At 100 percent the scroll area shows the form
// itself; at any other zoom it shows this view, which paints the form scaled and hands the
// mouse, the keys and the loss of the focus to the form at the form's own coordinates, so
// every edit works as at 100 percent and the form file never sees the zoom. Run mode shows the
// form at 100 percent.
#pragma once

#include <array>

#include <QWidget>

class QScrollArea;

namespace tintrail::qt {

class FormCanvas;

inline constexpr std::array<int, 7> kZoomSteps{50, 75, 100, 150, 200, 300, 400};

class ZoomView final : public QWidget {
 public:
  ZoomView(QScrollArea& scroll, FormCanvas& canvas, QWidget* parent);

  int Percent() const { return m_percent; }
  // Clamped to 50..400; the scroll area then shows the form or this view.
  void SetPercent(int percent);
  // The next step of kZoomSteps up or down from the zoom.
  void StepIn();
  void StepOut();
  // The part of the form in the scroll area's view, in the form's coordinates.
  QRect ViewArea() const;
  // Scrolls so that the form's rectangle is in view.
  void EnsureVisible(const QRect& rect);
  // Takes the form's size and paints it again; the edits made elsewhere call it.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { Forward(event); }
  void mouseMoveEvent(QMouseEvent* event) override { Forward(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Forward(event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { Forward(event); }
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  double Scale() const { return m_percent / 100.0; }
  void Forward(QMouseEvent* event);

  QScrollArea& m_scroll;
  FormCanvas& m_canvas;
  int m_percent = 100;
  bool m_forwarding = false;  // a key is being handed to the form
  bool m_passedBack = false;  // the form passed it back to its parent
};

}  // namespace tintrail::qt
