#include "apps/qt/QtToolHint.h"

#include "platform/rounding.h"

namespace tintrail::qt {

QColor ToQColor(COLORREF color) {
  return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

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
  m_label->adjustSize();
}

void QtToolHint::SetLabelTextColor(COLORREF color) {
  QPalette palette = m_label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(color));
  m_label->setPalette(palette);
}

void QtToolHint::MoveLabel(double left, double top) { m_label->move(RoundL(left), RoundL(top)); }

double QtToolHint::LabelWidth() { return m_label->width(); }
double QtToolHint::LabelHeight() { return m_label->height(); }

// Our screen coordinates are Qt's global coordinates, so the rectangle carries over as it is.
void QtToolHint::OnWindowChanged(HWND, const RECT& screenRect, bool visible, bool, HWND) {
  if (!visible) {
    m_popup->hide();
    return;
  }
  m_popup->setGeometry(screenRect.left, screenRect.top, screenRect.right - screenRect.left,
                       screenRect.bottom - screenRect.top);
  m_popup->show();
}

}  // namespace tintrail::qt
