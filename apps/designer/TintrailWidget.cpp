#include "apps/designer/TintrailWidget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "apps/designer/MessageBoxes.h"
#include "apps/designer/TintrailAccessible.h"
#include "platform/raster/gdi_host.h"
#include "res/Resources.h"

namespace tintrail::qt {

namespace {

// Real time between two steps of the virtual clock while the pointer is over the control or a
// button is held; well below the 300 ms rest that paging waits for.
constexpr int kClockStepMs = 15;

int16_t Buttons(Qt::MouseButtons buttons) {
  int16_t mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

int16_t Shift(Qt::KeyboardModifiers modifiers) {
  int16_t mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

// The virtual-key code of a Qt key, or 0 for a key the control has no use for.
int16_t VirtualKey(int key) {
  switch (key) {
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    default: break;
  }
  // Letters and digits have their ASCII upper-case codes as virtual keys.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return static_cast<int16_t>(key);
  return 0;
}

Qt::CursorShape Cursor(int16_t pointer) {
  switch (pointer) {
    case mpCrosshair: return Qt::CrossCursor;
    case mpIbeam: return Qt::IBeamCursor;
    case mpSizePointer:
    case mpSizeAll: return Qt::SizeAllCursor;
    case mpSizeNESW: return Qt::SizeBDiagCursor;
    case mpSizeNS: return Qt::SizeVerCursor;
    case mpSizeNWSE: return Qt::SizeFDiagCursor;
    case mpSizeWE: return Qt::SizeHorCursor;
    case mpUpArrow: return Qt::UpArrowCursor;
    case mpHourglass: return Qt::WaitCursor;
    case mpNoDrop: return Qt::ForbiddenCursor;
    case mpArrowHourglass: return Qt::BusyCursor;
    case mpArrowQuestion: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

// Two 16-bit halves of a message parameter, as the window procedure unpacks them.
LPARAM MakeLong(LONG low, LONG high) {
  const uint32_t packed = (static_cast<uint32_t>(static_cast<uint16_t>(low))) |
                          (static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16);
  return static_cast<LPARAM>(packed);
}

QImage ToImage(const gdi::BitmapPixels& bits) {
  QImage image(bits.width, bits.height, QImage::Format_RGB32);
  for (int y = 0; y < bits.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < bits.width; ++x) {
      const COLORREF c = bits.pixels[static_cast<size_t>(y) * static_cast<size_t>(bits.width) +
                                     static_cast<size_t>(x)];
      row[x] = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    }
  }
  return image;
}

}  // namespace

TintrailWidget::TintrailWidget(QWidget* parent) : QWidget(parent) {
  InstallTintrailAccessibility();
  resize(320, 240);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_window = win::CreateHostWindow(nullptr, RECT{0, 0, width(), height()}, nullptr);
  m_dc = GetDC(m_window);
  m_hint = std::make_unique<QtToolHint>(m_window);
  win::SetWindowListener(m_window, this);
  m_control = std::make_unique<Tintrail>(*this);
  m_control->Initialize();
  m_clockTimer.setInterval(kClockStepMs);
  QObject::connect(&m_clockTimer, &QTimer::timeout, this, [this] { ClockTick(); });
}

TintrailWidget::~TintrailWidget() {
  m_control->Terminate();
  m_control.reset();
  win::SetWindowListener(m_window, nullptr);
  m_hint.reset();
  ReleaseDC(m_window, m_dc);
  win::DestroyHostWindow(m_window);
}

// A control in the form designer takes no focus; the form selects it instead.
void TintrailWidget::SetUserMode(bool userMode) {
  m_userMode = userMode;
  setFocusPolicy(userMode ? Qt::StrongFocus : Qt::NoFocus);
  if (!userMode && hasFocus()) clearFocus();
  update();
}

void TintrailWidget::NotifyPropertyChanged(std::string_view name, DISPID) {
  if (m_onPropertyChanged) m_onPropertyChanged(name);
}

void TintrailWidget::RaiseEvent(DISPID dispid, std::string_view name) {
  if (dispid == kDispidChange) {
    QAccessibleValueChangeEvent changed(this, static_cast<int>(m_control->get_Value()));
    QAccessible::updateAccessibility(&changed);
  }
  if (m_onEvent) m_onEvent(name);
}

void TintrailWidget::SetMousePointer(int16_t pointer) {
  m_mousePointer = pointer;
  setCursor(Cursor(pointer));
}

void TintrailWidget::ShowMessageBox(std::string_view utf8Text, UINT) {
  ShowErrorBox(this, QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
}

PictureRef TintrailWidget::LoadResPicture(std::string_view name) {
  return res::LoadBitmapPicture(name);
}

// The control paints its whole client area into the window's surface; the widget shows those
// pixels. Qt folds many update requests into one paint, as a container does.
void TintrailWidget::paintEvent(QPaintEvent*) {
  m_control->Paint();
  win::Validate(m_window);
  gdi::BitmapPixels bits;
  if (gdi::ReadBitmapPixels(gdi::CurrentBitmap(m_dc), bits)) m_surface = ToImage(bits);
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.drawImage(0, 0, m_surface);
}

void TintrailWidget::OnInvalidate(HWND, BOOL) { update(); }

void TintrailWidget::SyncWindowRect() {
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  RECT now{};
  GetWindowRect(m_window, &now);
  if (now.left == origin.x() && now.top == origin.y() && now.right - now.left == width() &&
      now.bottom - now.top == height())
    return;
  const bool resized = now.right - now.left != width() || now.bottom - now.top != height();
  SetWindowPos(m_window, HWND_TOP, origin.x(), origin.y(), width(), height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (!resized) return;
  // The window's surface follows its size, so the device context is taken afresh.
  ReleaseDC(m_window, m_dc);
  m_dc = GetDC(m_window);
  m_control->Resize();
}

void TintrailWidget::resizeEvent(QResizeEvent*) { SyncWindowRect(); }
void TintrailWidget::moveEvent(QMoveEvent*) { SyncWindowRect(); }
void TintrailWidget::showEvent(QShowEvent*) { SyncWindowRect(); }

void TintrailWidget::mousePressEvent(QMouseEvent* event) {
  if (!TakesInput()) {
    event->ignore();
    return;
  }
  SyncWindowRect();
  m_pressed = true;
  UpdateClock();
  const QPointF p = event->position();
  m_control->MouseDown(Buttons(event->button()), Shift(event->modifiers()),
                       static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void TintrailWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!TakesInput()) {
    event->ignore();
    return;
  }
  SyncWindowRect();
  const QPointF global = event->globalPosition();
  win::SetPointerPos(static_cast<LONG>(global.x()), static_cast<LONG>(global.y()));
  const QPointF p = event->position();
  m_control->MouseMove(Buttons(event->buttons()), Shift(event->modifiers()),
                       static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void TintrailWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!TakesInput()) {
    event->ignore();
    return;
  }
  const QPointF p = event->position();
  m_control->MouseUp(Buttons(event->button()), Shift(event->modifiers()),
                     static_cast<float>(p.x()), static_cast<float>(p.y()));
  // A release over the control that ends a press on it is a click.
  if (m_pressed && rect().contains(p.toPoint())) m_control->Click();
  m_pressed = false;
  UpdateClock();
}

// The second press of a double click is the double click alone, as the container reports it.
void TintrailWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!TakesInput()) {
    event->ignore();
    return;
  }
  m_control->DblClick();
}

// The wheel reaches the control as the window message, through its hooked window procedure.
void TintrailWidget::wheelEvent(QWheelEvent* event) {
  if (!TakesInput()) {
    event->ignore();
    return;
  }
  SyncWindowRect();
  const QPointF global = event->globalPosition();
  const WPARAM w = static_cast<WPARAM>(MakeLong(0, event->angleDelta().y()));
  SendMessageA(m_window, WM_MOUSEWHEEL, w,
               MakeLong(static_cast<LONG>(global.x()), static_cast<LONG>(global.y())));
}

void TintrailWidget::keyPressEvent(QKeyEvent* event) {
  const int16_t key = VirtualKey(event->key());
  if (!TakesInput() || key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  m_control->KeyDown(key, Shift(event->modifiers()));
}

void TintrailWidget::focusInEvent(QFocusEvent* event) {
  SendMessageA(m_window, WM_SETFOCUS, 0, 0);
  m_control->EnterFocus();
  m_control->GotFocus();
  QWidget::focusInEvent(event);
}

void TintrailWidget::focusOutEvent(QFocusEvent* event) {
  SendMessageA(m_window, WM_KILLFOCUS, 0, 0);
  m_control->LostFocus();
  m_control->ExitFocus();
  QWidget::focusOutEvent(event);
}

void TintrailWidget::enterEvent(QEnterEvent* event) {
  m_pointerInside = true;
  UpdateClock();
  QWidget::enterEvent(event);
}

void TintrailWidget::leaveEvent(QEvent* event) {
  m_pointerInside = false;
  UpdateClock();
  QWidget::leaveEvent(event);
}

// The clock runs only while hover can matter here: the pointer is over this control or a press
// on it is held. So two controls never advance it both at once.
void TintrailWidget::UpdateClock() {
  const bool wanted = m_pointerInside || m_pressed;
  if (wanted && !m_clockTimer.isActive()) {
    m_sinceTick.start();
    m_clockTimer.start();
  } else if (!wanted) {
    m_clockTimer.stop();
  }
}

void TintrailWidget::ClockTick() {
  const qint64 elapsed = m_sinceTick.restart();
  if (elapsed > 0) win::AdvanceClock(static_cast<uint32_t>(elapsed));
}

}  // namespace tintrail::qt
