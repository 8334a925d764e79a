#include "apps/qt/SliderHost.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAccessible>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "OrvoTintrail/TintrailSlider.h"
#include "apps/qt/DisabledLook.h"
#include "apps/qt/MessageBoxes.h"
#include "apps/qt/NotifySignals.h"
#include "apps/qt/PaletteColors.h"
#include "apps/qt/TintrailAccessible.h"
#include "control/PropertyTable.h"
#include "platform/raster/gdi_host.h"
#include "res/Resources.h"

namespace tintrail::qt {

namespace {

// Real time between two steps of the virtual clock while the pointer is over the control or a
// button is held; well below the 300 ms rest that paging waits for.
constexpr int kClockStepMs = 15;

int16_t Buttons(Qt::MouseButtons buttons) {
  int16_t mask = 0;
  if (buttons & Qt::LeftButton) mask |= input::kLeftButton;
  if (buttons & Qt::RightButton) mask |= input::kRightButton;
  if (buttons & Qt::MiddleButton) mask |= input::kMiddleButton;
  return mask;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// System colour index as a colour property's value in the bag's type.
Variant SystemColorValue(int index) {
  return Variant::I4(static_cast<int32_t>(kFirstSystemColor + static_cast<OLE_COLOR>(index)));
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

}  // namespace

SliderHost::SliderHost(TintrailSlider& widget) : m_widget(widget) {
  InstallTintrailAccessibility();
  ScreenChanged();
  ReadPalette();
  m_window = win::CreateHostWindow(nullptr, RECT{0, 0, widget.width(), widget.height()}, nullptr);
  m_dc = GetDC(m_window);
  m_hint = std::make_unique<QtToolHint>(m_window);
  win::SetWindowListener(m_window, this);
  m_control = std::make_unique<Tintrail>(*this);
  m_control->Initialize();
  InvalidateRect(m_window, nullptr, FALSE);  // a new window's pixels are the control's to paint
  m_clockTimer.setInterval(kClockStepMs);
  QObject::connect(&m_clockTimer, &QTimer::timeout, &m_widget, [this] { ClockTick(); });
}

SliderHost::~SliderHost() {
  m_clockTimer.stop();
  m_control->Terminate();
  m_control.reset();
  win::SetWindowListener(m_window, nullptr);
  m_hint.reset();
  ReleaseDC(m_window, m_dc);
  win::DestroyHostWindow(m_window);
}

// A control in the form designer takes no focus; the form selects it instead.
void SliderHost::SetUserMode(bool userMode) {
  m_userMode = userMode;
  m_widget.setFocusPolicy(userMode ? Qt::StrongFocus : Qt::NoFocus);
  if (!userMode && m_widget.hasFocus()) m_widget.clearFocus();
  InvalidateRect(m_window, nullptr, FALSE);
}

int SliderHost::PixelFactor() const { return std::max(1, static_cast<int>(std::floor(m_ratio))); }

double SliderHost::Scale() const { return m_ratio / PixelFactor(); }

QPointF SliderHost::ToControl(const QPointF& logical) const { return logical * Scale(); }

double SliderHost::ClientWidth() { return std::ceil(m_widget.width() * Scale()); }
double SliderHost::ClientHeight() { return std::ceil(m_widget.height() * Scale()); }
double SliderHost::PixelsPerInchX() { return m_dpiX; }
double SliderHost::PixelsPerInchY() { return m_dpiY; }

void SliderHost::ScreenChanged() {
  m_ratio = m_widget.devicePixelRatioF();
  m_dpiX = m_widget.logicalDpiX();
  m_dpiY = m_widget.logicalDpiY();
  if (m_control) SyncWindowRect();
}

void SliderHost::NotifyPropertyChanged(std::string_view name, DISPID) {
  EmitNotifySignal(m_widget, name);
  Q_EMIT m_widget.propertyChanged(FromUtf8(name));
}

void SliderHost::RaiseEvent(DISPID dispid, std::string_view) {
  if (dispid == kDispidChange) {
    const int value = static_cast<int>(m_control->get_Value());
    QAccessibleValueChangeEvent changed(&m_widget, value);
    QAccessible::updateAccessibility(&changed);
    Q_EMIT m_widget.changed();
    Q_EMIT m_widget.valueChanged(value);
  } else if (dispid == kDispidClick) {
    Q_EMIT m_widget.clicked();
  }
}

// The control window's enabled state is the widget's own, so Qt keeps the focus and the input
// from a disabled control; a disabled parent leaves it as it is.
bool SliderHost::Enabled() { return !m_widget.testAttribute(Qt::WA_ForceDisabled); }

void SliderHost::SetEnabled(bool enabled) {
  m_settingEnabled = true;
  m_widget.setEnabled(enabled);
  m_settingEnabled = false;
  m_ownEnabled = Enabled();
}

// QWidget::setEnabled from the application goes through the control's Enabled put, which
// redraws and notifies as every put does. A parent's change is none of the control's.
void SliderHost::EnabledChanged() {
  if (!m_settingEnabled && Enabled() != m_ownEnabled) {
    m_ownEnabled = Enabled();
    m_control->put_Enabled(m_ownEnabled ? VARIANT_TRUE : VARIANT_FALSE);
  }
  // Either way the colour group and the disabled look follow the widget's state.
  ReadPalette();
  ResolveAgain();
}

void SliderHost::SetMousePointer(int16_t pointer) {
  m_mousePointer = pointer;
  m_widget.setCursor(Cursor(pointer));
}

void SliderHost::ShowMessageBox(std::string_view utf8Text, UINT) {
  if (m_messageBoxes) ShowErrorBox(&m_widget, FromUtf8(utf8Text));
}

// The signal comes first, so that an application that shows its own message has it before a
// modal box waits for a click.
void SliderHost::RefusePut(std::string_view property, std::string_view utf8Text) {
  Q_EMIT m_widget.propertyRejected(FromUtf8(property), FromUtf8(utf8Text));
  ShowMessageBox(utf8Text, MB_ICONERROR);
}

// Every colour the control stores passes here, so the host knows which properties hold a
// system colour and can resolve them again.
COLORREF SliderHost::ResolveColor(std::string_view property, OLE_COLOR color) {
  if (!IsSystemColor(color)) {
    if (const auto it = m_systemColors.find(property); it != m_systemColors.end())
      m_systemColors.erase(it);
    return color;
  }
  const int index = static_cast<int>(color - kFirstSystemColor);
  m_systemColors.insert_or_assign(std::string(property), index);
  return SystemColor(index);
}

QPalette::ColorGroup SliderHost::ColorGroup() const {
  if (!m_widget.isEnabled()) return QPalette::Disabled;
  return m_widget.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

COLORREF SliderHost::SystemColor(int index) const {
  if (!m_fromPalette) return GetSysColor(index);
  return m_paletteColors[static_cast<std::size_t>(index)];
}

void SliderHost::ReadPalette() {
  const QPalette& palette = m_widget.palette();
  const QPalette::ColorGroup group = ColorGroup();
  for (int i = 0; i < kSystemColorCount; ++i) {
    m_paletteColors[static_cast<std::size_t>(i)] =
        ToColorRef(PaletteSystemColor(palette, group, i));
  }
}

void SliderHost::SetSystemColorsFromPalette(bool fromPalette) {
  if (fromPalette == m_fromPalette) return;
  m_fromPalette = fromPalette;
  ResolveAgain();
}

// The colours are kept up to date in the classic scheme too, for a switch back to the palette.
// A change that leaves the 25 as they were (the window's activation, mostly, where the inactive
// group is the active one) costs nothing, unless the widget is disabled: the style greys the
// disabled look in the palette's colours.
void SliderHost::PaletteChanged() {
  const SystemColors before = m_paletteColors;
  ReadPalette();
  if ((m_fromPalette && m_paletteColors != before) || !m_widget.isEnabled()) ResolveAgain();
}

// Each put runs the control's own comparison, redraw and notification; a colour that resolves
// as before changes nothing.
void SliderHost::ResolveAgain() {
  const auto held = m_systemColors;  // each put records its property again
  for (const auto& [name, index] : held) {
    if (const PropertyInfo* p = PropertyTable::Find(name)) PutSystemColor(*p, index);
  }
  // The frames, the pick and a disabled look change with the palette too.
  m_control->SystemColorsChanged();
}

void SliderHost::PutSystemColor(const PropertyInfo& property, int index) {
  property.put(*m_control, SystemColorValue(index));
}

void SliderHost::WriteProperties(PropertyBag& bag) {
  PropertyBag resolved;
  m_control->WriteProperties(resolved);
  for (const PropertyInfo* p : PropertyTable::WriteOrder()) {
    const auto system = m_systemColors.find(std::string_view(p->name));
    if (system != m_systemColors.end()) {
      bag.Write(p->name, SystemColorValue(system->second), p->bagDefault);
    } else if (const Variant* value = resolved.Find(p->name)) {
      bag.Set(p->name, *value);
    }
  }
}

// The built-in picks come in the classic shades; under the palette they take the widget's own,
// as the frames do.
PictureRef SliderHost::LoadResPicture(std::string_view name) {
  PictureRef picture = res::LoadBitmapPicture(name);
  gdi::BitmapPixels bits;
  if (!picture || !m_fromPalette ||
      !gdi::ReadBitmapPixels(static_cast<HBITMAP>(picture->Handle()), bits))
    return picture;
  for (COLORREF& c : bits.pixels) {
    for (const res::ImageShade& shade : res::ImageShades()) {
      if (c == shade.classic) {
        c = SystemColor(shade.systemColor);
        break;
      }
    }
  }
  HBITMAP shaded = gdi::CreateBitmapFromPixels(bits.width, bits.height, bits.pixels.data());
  if (shaded == nullptr) return picture;
  return std::make_shared<PictureObject>(PICTYPE_BITMAP, shaded, picture->Width(),
                                         picture->Height());
}

// The control paints its whole client area into the window's surface, which keeps its pixels
// between paints, as a composited desktop keeps a window's: the control paints again only when
// it invalidated its window, and an expose alone shows the kept pixels. Qt folds many update
// requests into one paint, as a container does. The widget shows the exposed region of the
// surface, one device pixel for one control pixel or as whole squares of them, never resampled
// by a fractional ratio.
void SliderHost::Paint(const QRegion& exposed) {
  if (win::IsInvalid(m_window)) {
    {
      // The raster reads the system colours for the 3-D frames and the pick's face.
      std::optional<SystemColorScope> colors;
      if (m_fromPalette) colors.emplace(m_paletteColors);
      m_control->Paint();
    }
    win::Validate(m_window);
    MakeGreyed();
  }
  const QImage& shown = Shown();
  QPainter painter(&m_widget);
  if (shown.isNull()) {
    painter.fillRect(m_widget.rect(), m_widget.palette().window());
  } else {
    m_show.Show(painter, exposed, shown);
  }
}

// The surface's pixels are COLORREF values, bytes R, G, B, 0: Qt's RGBX8888 but for the fourth
// byte (SurfaceShow shows them). The image over them is made again only when the window's bitmap
// or the ratio changed; made over mutable memory, it is never copied when its ratio is set.
const QImage& SliderHost::Surface() {
  const gdi::PixelView view = gdi::ViewBitmapPixels(gdi::CurrentBitmap(m_dc));
  auto* const bytes = reinterpret_cast<uchar*>(view.pixels);
  if (bytes != m_surface.constBits() || view.width != m_surface.width() ||
      view.height != m_surface.height() || Scale() != m_surface.devicePixelRatio()) {
    m_surface = bytes == nullptr ? QImage()
                                 : QImage(bytes, view.width, view.height,
                                          static_cast<qsizetype>(view.width) * 4,
                                          QImage::Format_RGBX8888);
    m_surface.setDevicePixelRatio(Scale());
  }
  return m_surface;
}

// The window keeps the control's own pixels; a disabled widget shows a greyed copy of them,
// made once per paint of the control.
void SliderHost::MakeGreyed() {
  if (m_widget.isEnabled()) {
    m_greyed = QImage();
    return;
  }
  const QImage& surface = Surface();
  if (surface.isNull()) {
    m_greyed = QImage();
    return;
  }
  // Greyed as Qt's 0xffRRGGBB in control pixels, then kept in the surface's own byte order.
  QImage rgb(surface.size(), QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    ToQRgb(reinterpret_cast<const COLORREF*>(surface.constScanLine(y)),
           reinterpret_cast<QRgb*>(rgb.scanLine(y)), static_cast<size_t>(rgb.width()));
  }
  const TintrailState state = m_control->State();
  GreyPickAndTicks(rgb,
                   {state, m_control->GetPictureSize(state.pickImage), m_control->get_TickColor(),
                    m_dc},
                   m_widget);
  m_greyed = rgb.convertToFormat(QImage::Format_RGBX8888);
  m_greyed.setDevicePixelRatio(surface.devicePixelRatio());
}

const QImage& SliderHost::Shown() { return m_greyed.isNull() ? Surface() : m_greyed; }

void SliderHost::OnInvalidate(HWND, BOOL) { m_widget.update(); }

// Screen coordinates of our window system are Qt's global coordinates in control pixels.
void SliderHost::SyncWindowRect() {
  const QPoint origin = ToControl(m_widget.mapToGlobal(QPointF(0, 0))).toPoint();
  const int width = static_cast<int>(ClientWidth());
  const int height = static_cast<int>(ClientHeight());
  m_hint->SetScale(Scale());
  RECT now{};
  GetWindowRect(m_window, &now);
  if (now.left == origin.x() && now.top == origin.y() && now.right - now.left == width &&
      now.bottom - now.top == height)
    return;
  const bool resized = now.right - now.left != width || now.bottom - now.top != height;
  SetWindowPos(m_window, HWND_TOP, origin.x(), origin.y(), width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  if (!resized) return;
  // The window's surface follows its size, so the device context is taken afresh.
  ReleaseDC(m_window, m_dc);
  m_dc = GetDC(m_window);
  m_control->Resize();
}

bool SliderHost::TakesInput() const { return m_userMode && m_widget.isEnabled(); }

bool SliderHost::MousePress(const QMouseEvent& event) {
  if (!TakesInput()) return false;
  SyncWindowRect();
  m_held = true;
  m_click.Press(Buttons(event.button()));
  UpdateClock();
  const QPointF p = ToControl(event.position());
  m_control->MouseDown(Buttons(event.button()), Shift(event.modifiers()),
                       static_cast<float>(p.x()), static_cast<float>(p.y()));
  return true;
}

bool SliderHost::MouseMove(const QMouseEvent& event) {
  if (!TakesInput()) return false;
  SyncWindowRect();
  const QPointF global = ToControl(event.globalPosition());
  win::SetPointerPos(static_cast<LONG>(global.x()), static_cast<LONG>(global.y()));
  const QPointF p = ToControl(event.position());
  m_control->MouseMove(Buttons(event.buttons()), Shift(event.modifiers()),
                       static_cast<float>(p.x()), static_cast<float>(p.y()));
  return true;
}

bool SliderHost::MouseRelease(const QMouseEvent& event) {
  if (!TakesInput()) return false;
  const QPointF p = ToControl(event.position());
  m_control->MouseUp(Buttons(event.button()), Shift(event.modifiers()),
                     static_cast<float>(p.x()), static_cast<float>(p.y()));
  if (m_click.Release(Buttons(event.button()),
                      m_widget.rect().contains(event.position().toPoint())))
    m_control->Click();
  m_held = false;
  UpdateClock();
  return true;
}

// The second press of a double click is the double click alone, as the container reports it.
bool SliderHost::MouseDoubleClick() {
  if (!TakesInput()) return false;
  m_control->DblClick();
  return true;
}

// The wheel reaches the control as the window message, through its hooked window procedure.
// A sideways turn is no vertical turn: a Windows host sends it as another message, which the
// hook does not relay, so it is left to the parent here.
bool SliderHost::Wheel(const QWheelEvent& event) {
  const int delta = event.angleDelta().y();
  if (!TakesInput() || delta == 0) return false;
  SyncWindowRect();
  const QPointF global = ToControl(event.globalPosition());
  const WPARAM w = static_cast<WPARAM>(MakeLong(0, delta));
  SendMessageA(m_window, WM_MOUSEWHEEL, w,
               MakeLong(static_cast<LONG>(global.x()), static_cast<LONG>(global.y())));
  return true;
}

bool SliderHost::KeyPress(const QKeyEvent& event) {
  const int16_t key = VirtualKey(event.key());
  if (!TakesInput() || key == 0) return false;
  m_control->KeyDown(key, Shift(event.modifiers()));
  return true;
}

void SliderHost::FocusIn() {
  SendMessageA(m_window, WM_SETFOCUS, 0, 0);
  m_control->EnterFocus();
  m_control->GotFocus();
}

void SliderHost::FocusOut() {
  SendMessageA(m_window, WM_KILLFOCUS, 0, 0);
  m_control->LostFocus();
  m_control->ExitFocus();
}

void SliderHost::PointerInside(bool inside) {
  m_pointerInside = inside;
  UpdateClock();
}

// The clock runs only while hover can matter here: the pointer is over this control or a press
// on it is held. So two controls never advance it both at once.
void SliderHost::UpdateClock() {
  const bool wanted = m_pointerInside || m_held;
  if (wanted && !m_clockTimer.isActive()) {
    m_sinceTick.start();
    m_clockTimer.start();
  } else if (!wanted) {
    m_clockTimer.stop();
  }
}

void SliderHost::ClockTick() {
  const qint64 elapsed = m_sinceTick.restart();
  if (elapsed > 0) win::AdvanceClock(static_cast<uint32_t>(elapsed));
}

}  // namespace tintrail::qt
