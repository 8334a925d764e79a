#include "apps/designer/FormCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tintrail::qt {

namespace {
constexpr int kSelectionGap = 3;  // pixels between a selected control and its frame
}  // namespace

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName("form");
  setAutoFillBackground(true);
}

void FormCanvas::Load(const io::Form& form) {
  for (TintrailSlider* control : m_controls) delete control;
  m_controls.clear();
  m_selected = nullptr;
  int right = 0;
  int bottom = 0;
  for (const io::FormControl& entry : form.controls) {
    auto* control = new TintrailSlider(this);
    control->setObjectName(QString::fromStdString(entry.name));
    control->SetUserMode(m_userMode);
    control->setGeometry(entry.left, entry.top, entry.width, entry.height);
    control->Control().ReadProperties(entry.bag);
    connect(control, &TintrailSlider::changed, this, [this, control] {
      if (m_onEvent) m_onEvent(*control, "Change");
    });
    connect(control, &TintrailSlider::clicked, this, [this, control] {
      if (m_onEvent) m_onEvent(*control, "Click");
    });
    connect(control, &TintrailSlider::propertyChanged, this, [this] { Modified(); });
    control->show();
    m_controls.push_back(control);
    right = std::max(right, entry.left + entry.width);
    bottom = std::max(bottom, entry.top + entry.height);
  }
  setMinimumSize(right + 16, bottom + 16);
  update();
}

io::Form FormCanvas::Save() {
  io::Form form;
  for (TintrailSlider* control : m_controls) {
    io::FormControl entry;
    entry.name = control->objectName().toStdString();
    entry.left = control->x();
    entry.top = control->y();
    entry.width = control->width();
    entry.height = control->height();
    control->Control().WriteProperties(entry.bag);
    form.controls.push_back(std::move(entry));
  }
  return form;
}

void FormCanvas::SetUserMode(bool userMode) {
  m_userMode = userMode;
  for (TintrailSlider* control : m_controls) control->SetUserMode(userMode);
  if (userMode) m_selected = nullptr;
  update();
}

void FormCanvas::Select(TintrailSlider* control) {
  m_selected = control;
  update();
}

TintrailSlider* FormCanvas::ControlAt(const QPoint& point) const {
  for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
    if ((*it)->geometry().contains(point)) return *it;
  return nullptr;
}

void FormCanvas::Modified() {
  if (m_onModified) m_onModified();
}

void FormCanvas::paintEvent(QPaintEvent*) {
  if (!m_selected) return;
  QPainter painter(this);
  painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
  painter.drawRect(m_selected->geometry().adjusted(-kSelectionGap, -kSelectionGap,
                                                   kSelectionGap - 1, kSelectionGap - 1));
}

// In design mode the controls pass their presses on to the form, which selects and drags.
void FormCanvas::mousePressEvent(QMouseEvent* event) {
  if (m_userMode) return;
  const QPoint p = event->position().toPoint();
  Select(ControlAt(p));
  m_dragging = m_selected && event->button() == Qt::LeftButton;
  if (m_dragging) m_dragOffset = p - m_selected->pos();
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging || !m_selected) return;
  const QPoint place = event->position().toPoint() - m_dragOffset;
  m_selected->move(std::max(0, place.x()), std::max(0, place.y()));
  update();
}

void FormCanvas::mouseReleaseEvent(QMouseEvent*) {
  if (m_dragging && m_selected) Modified();
  m_dragging = false;
}

void FormCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (m_userMode) return;
  if (TintrailSlider* control = ControlAt(event->position().toPoint())) {
    Select(control);
    if (m_onOpenProperties) m_onOpenProperties(*control);
  }
}

}  // namespace tintrail::qt
