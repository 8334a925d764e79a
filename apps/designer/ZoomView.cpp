#include "apps/designer/ZoomView.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "apps/designer/FormCanvas.h"

namespace tintrail::qt {

namespace {

// The part of the scroll area's content in its view.
QRect ViewOf(const QScrollArea& scroll) {
  return QRect(QPoint(scroll.horizontalScrollBar()->value(), scroll.verticalScrollBar()->value()),
               scroll.viewport()->size());
}

}  // namespace

ZoomView::ZoomView(QScrollArea& scroll, FormCanvas& canvas, QWidget* parent)
    : QWidget(parent), m_scroll(scroll), m_canvas(canvas) {
  setObjectName("zoomView");
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  hide();
}

void ZoomView::SetPercent(int percent) {
  percent = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
  if (percent == m_percent) return;
  const bool wasZoomed = m_percent != 100;
  const QRect view = ViewArea();
  m_percent = percent;
  if (percent == 100 && wasZoomed) {
    m_scroll.takeWidget()->setParent(&m_scroll);  // taken, it would belong to no widget
    hide();
    m_canvas.setFocusProxy(nullptr);
    m_canvas.setParent(&m_scroll);
    m_scroll.setWidget(&m_canvas);  // shows the form
    m_canvas.setFocus();
  } else if (percent != 100 && !wasZoomed) {
    m_scroll.takeWidget();
    m_canvas.setParent(this);  // hidden: this view paints it
    m_canvas.hide();
    // What gives the form the keyboard (F4, Escape in the grid) gives it to this view.
    m_canvas.setFocusProxy(this);
    m_scroll.setWidget(this);
    show();
    setFocus();
  }
  Refresh();
  // The middle of the view stays where it was on the form.
  const QPointF middle = QPointF(view.center()) * Scale();
  m_scroll.ensureVisible(static_cast<int>(middle.x()), static_cast<int>(middle.y()),
                         m_scroll.viewport()->width() / 2, m_scroll.viewport()->height() / 2);
}

void ZoomView::StepIn() {
  const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), m_percent);
  if (next != kZoomSteps.end()) SetPercent(*next);
}

void ZoomView::StepOut() {
  const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), m_percent);
  if (next != kZoomSteps.begin()) SetPercent(*(next - 1));
}

QRect ZoomView::ViewArea() const {
  const QRect view = ViewOf(m_scroll);
  if (m_percent == 100) return view;
  const double s = Scale();
  return QRect(static_cast<int>(view.x() / s), static_cast<int>(view.y() / s),
               static_cast<int>(std::ceil(view.width() / s)),
               static_cast<int>(std::ceil(view.height() / s)));
}

void ZoomView::EnsureVisible(const QRect& rect) {
  const double s = Scale();
  m_scroll.ensureVisible(static_cast<int>(rect.center().x() * s),
                         static_cast<int>(rect.center().y() * s),
                         static_cast<int>(rect.width() * s / 2) + 8,
                         static_cast<int>(rect.height() * s / 2) + 8);
}

void ZoomView::Refresh() {
  if (m_percent == 100) return;
  const double s = Scale();
  // The form fills the view, as it fills the scroll area at 100 percent.
  const QSize viewport = m_scroll.viewport()->size();
  const QSize form = m_canvas.minimumSize().expandedTo(
      QSize(static_cast<int>(viewport.width() / s), static_cast<int>(viewport.height() / s)));
  m_canvas.resize(form);
  setCursor(m_canvas.cursor());  // the toolbox's tool
  setFixedSize(static_cast<int>(std::ceil(form.width() * s)),
               static_cast<int>(std::ceil(form.height() * s)));
  update();
}

void ZoomView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const double s = Scale();
  painter.scale(s, s);
  const QRect exposed = event->rect();
  const QRect area(static_cast<int>(exposed.x() / s), static_cast<int>(exposed.y() / s),
                   static_cast<int>(std::ceil(exposed.width() / s)) + 1,
                   static_cast<int>(std::ceil(exposed.height() / s)) + 1);
  m_canvas.render(&painter, area.topLeft(), QRegion(area));
}

void ZoomView::Forward(QMouseEvent* event) {
  const QPointF at = event->position() / Scale();
  QMouseEvent forwarded(event->type(), at, event->globalPosition(), event->button(),
                        event->buttons(), event->modifiers());
  QApplication::sendEvent(&m_canvas, &forwarded);
  event->setAccepted(forwarded.isAccepted());
  Refresh();
}

// A key the form does not take goes on to the form's parent, this view: it stops here, and the
// key's own event goes on to this view's parents, once.
void ZoomView::keyPressEvent(QKeyEvent* event) {
  if (m_forwarding) {
    m_passedBack = true;
    return;
  }
  QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(),
                      event->isAutoRepeat(), static_cast<ushort>(event->count()));
  m_forwarding = true;
  m_passedBack = false;
  QApplication::sendEvent(&m_canvas, &forwarded);
  m_forwarding = false;
  event->setAccepted(forwarded.isAccepted() && !m_passedBack);
  Refresh();
}

void ZoomView::contextMenuEvent(QContextMenuEvent* event) {
  QContextMenuEvent forwarded(event->reason(), (QPointF(event->pos()) / Scale()).toPoint(),
                              event->globalPos(), event->modifiers());
  QApplication::sendEvent(&m_canvas, &forwarded);
}

// The form, whose focus this view holds, loses it too: a drag under way ends there.
void ZoomView::focusOutEvent(QFocusEvent* event) {
  QFocusEvent forwarded(QEvent::FocusOut, event->reason());
  QApplication::sendEvent(&m_canvas, &forwarded);
  Refresh();
  QWidget::focusOutEvent(event);
}

// Tab and Shift+Tab select the next control, as on the form.
bool ZoomView::focusNextPrevChild(bool next) {
  m_canvas.SelectNext(next ? 1 : -1);
  Refresh();
  return true;
}

}  // namespace tintrail::qt
