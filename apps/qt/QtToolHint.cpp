/*
 * Keeps a tool hint in two halves: a host window that the control shows, hides and places, and a
 * Qt popup that mirrors it on the screen. Visibility goes to the host window alone, and the popup
 * follows in OnWindowChanged; colours and text go straight to the Qt widgets. Measures cross
 * between control and logical pixels through m_scale.
 */
#include "apps/qt/QtToolHint.h"

#include "platform/rounding.h"

namespace tintrail::qt {

QColor ToQColor(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF ToColorRef(const QColor& color) { return RGB(color.red(), color.green(), color.blue()); }

QtToolHint::QtToolHint(HWND control)
    : m_box(win::CreateHostWindow(control, RECT{0, 0, 0, 0}, nullptr)),
      m_popup(std::make_unique<QWidget>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)),
      m_label(new QLabel(m_popup.get())) {
  ShowWindow(m_box, SW_HIDE);
  m_popup->setAutoFillBackground(true);
  m_popup->setObjectName("picToolHint");
  m_label->setObjectName("lblToolHint");
  m_label->setAttribute(Qt::WA_TranslucentBackground);
  win::SetWindowListener(m_box, this);
}

// The listener comes off first, so destroying the box cannot call back into this object.
QtToolHint::~QtToolHint() {
  win::SetWindowListener(m_box, nullptr);
  win::DestroyHostWindow(m_box);
}

bool QtToolHint::BoxVisible() { return IsWindowVisible(m_box) != FALSE; }

void QtToolHint::SetBoxVisible(bool visible) { ShowWindow(m_box, visible ? SW_SHOW : SW_HIDE); }

void QtToolHint::SetBoxBackColor(COLORREF color) {
  QPalette palette = m_popup->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  m_popup->setPalette(palette);
}

void QtToolHint::SetLabelCaption(const std::string& utf8) {
  m_label->setText(QString::fromStdString(utf8));
  // Without the resize, LabelWidth and LabelHeight would still measure the previous caption.
  m_label->adjustSize();
}

void QtToolHint::SetLabelTextColor(COLORREF color) {
  QPalette palette = m_label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  m_label->setPalette(palette);
}

void QtToolHint::MoveLabel(double left, double top) {
  // Control pixels become logical ones: at scale 1.25, a left of 10 moves the label to 8.
  m_label->move(RoundL(left / m_scale), RoundL(top / m_scale));
}

double QtToolHint::LabelWidth() { return m_label->width() * m_scale; }
double QtToolHint::LabelHeight() { return m_label->height() * m_scale; }

// Our screen coordinates are Qt's global coordinates in control pixels.
void QtToolHint::OnWindowChanged(HWND, const RECT& screenRect, bool visible, bool, HWND) {
  if (!visible) {
    m_popup->hide();
    return;
  }
  const QPoint topLeft(RoundL(screenRect.left / m_scale), RoundL(screenRect.top / m_scale));
  const QPoint bottomRight(RoundL(screenRect.right / m_scale),
                           RoundL(screenRect.bottom / m_scale));
  // QRect includes its bottom-right point while RECT excludes it: edges 80 and 120 must give 80 to
  // 119, a width of 40.
  m_popup->setGeometry(QRect(topLeft, bottomRight - QPoint(1, 1)));
  m_popup->show();
}

}  // namespace tintrail::qt
