/*
 * Wraps the slider control in a QWidget by translating in both directions and keeping no property
 * state of its own. A property read or write converts between Qt types and the control's types and
 * goes through m_host to the control's get or put, and Qt events go to the same host, which
 * answers whether it used the input. The host is made in the constructor, and nearly everything
 * here dereferences it without a check. Pictures are encoded on the way in and decoded on the way
 * out. Form files take a second path, where a property bag is read into or written from the
 * control in one call.
 */
#include "OrvoTintrail/TintrailSlider.h"

#include <type_traits>

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>

#include "apps/io/FormFile.h"
#include "apps/io/PictureFile.h"
#include "apps/qt/SliderHost.h"
#include "control/PropertyTable.h"
#include "platform/rounding.h"

namespace tintrail {

// Each of the widget's enumerators is the control's of the same name, in the enumeration of the
// same name, with its value; the widget's accessors convert between the two by value.
#define TINTRAIL_ENUMERATION(Type)
// Checked while compiling, once for each entry of the list. The is_same_v test catches an
// enumerator that sits in the wrong enumeration with the right number, which comparing values
// alone would miss. An entry the widget lacks fails to compile, but an extra enumerator in the
// widget goes unnoticed, since only the list is walked.
#define TINTRAIL_MEMBER(Type, Name, Value)                                            \
  static_assert(std::is_same_v<decltype(TintrailSlider::Name), TintrailSlider::Type> && \
                TintrailSlider::Name == Value && ::tintrail::Name == Value);
#define TINTRAIL_END(Type)
#include "model/EnumerationList.h"
#undef TINTRAIL_ENUMERATION
#undef TINTRAIL_MEMBER
#undef TINTRAIL_END

namespace {

using qt::ToColorRef;

// A put of a picture from an image of the given size, made by image only once the size is
// known to be within the limit, so that an oversize one is neither copied nor encoded. None
// for a null image; a refused put keeps the picture the control has.
template <class MakeImage>
void PutImage(qt::SliderHost& host, const char* name, QSize size, const MakeImage& image,
              void (Tintrail::*put)(PictureRef)) {
  std::string error;
  PictureRef picture;
  // QSize counts as empty when either side is zero or less, so a null image skips the block and
  // puts a null picture. That is how a caller removes a picture.
  if (!size.isEmpty()) {
    if (io::FitsPictureLimit(size.width(), size.height(), error))
      picture = io::PictureFromImage(image(), error);
    // Reached from both failures, a size over the limit and an image that did not encode; picture
    // is null in either case and error is what gets reported. Returning here leaves the put
    // uncalled.
    if (!picture) {
      host.RefusePut(name, error);
      return;
    }
  }
  (host.Control().*put)(std::move(picture));
}

// Decodes the picture's bytes anew on each call, with the format detected from the data. No
// picture, bytes that cannot be had and bytes that do not decode all give a null image, so a
// caller cannot tell them apart.
QImage ToImage(const PictureRef& picture) {
  PictureSource source;
  std::string error;
  if (!picture || !io::PictureBytes(*picture, source, error)) return {};
  return QImage::fromData(source.bytes.data(), static_cast<int>(source.bytes.size()));
}

QPixmap ToPixmap(const PictureRef& picture) { return QPixmap::fromImage(ToImage(picture)); }

}  // namespace

// The resize comes before the host exists, which works because Qt holds back the resize event of a
// hidden widget until it is shown; resizeEvent would otherwise use a null m_host.
TintrailSlider::TintrailSlider(QWidget* parent) : QWidget(parent) {
  resize(320, 240);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // Qt no longer clears the background before a paint, so Paint has to cover the whole region it
  // is given or old pixels stay visible.
  setAttribute(Qt::WA_OpaquePaintEvent);
  m_host = std::make_unique<qt::SliderHost>(*this);
  m_host->Control().InitProperties();
}

// Defined here, not in the header, because unique_ptr needs the complete SliderHost to delete it
// and the header only declares that class. The host goes before the QWidget base does.
TintrailSlider::~TintrailSlider() = default;

QColor TintrailSlider::paletteColor(SystemColor index) const {
  return qt::ToQColor(m_host->SystemColor(static_cast<int>(index)));
}

// The lookup and the kind test come before the put, so an unknown name or a property of another
// kind leaves the control alone. The index is passed on unchecked.
bool TintrailSlider::setSystemColor(const char* colorProperty, SystemColor index) {
  const PropertyInfo* p = PropertyTable::Find(colorProperty);
  if (p == nullptr || p->kind != PropertyKind::Color) return false;
  m_host->PutSystemColor(*p, static_cast<int>(index));
  return true;
}

bool TintrailSlider::systemColorsFromPalette() const { return m_host->SystemColorsFromPalette(); }
void TintrailSlider::setSystemColorsFromPalette(bool fromPalette) {
  m_host->SetSystemColorsFromPalette(fromPalette);
}
bool TintrailSlider::messageBoxes() const { return m_host->MessageBoxes(); }
void TintrailSlider::setMessageBoxes(bool show) { m_host->SetMessageBoxes(show); }

QColor TintrailSlider::systemColor(SystemColor index) {
  return qt::ToQColor(GetSysColor(static_cast<int>(index)));
}

QColor TintrailSlider::fromOleColor(quint32 oleColor) {
  return qt::ToQColor(TranslateColor(oleColor));
}

// A QColor holds no system colour index, so a value such as 0x8000000F read by fromOleColor comes
// back from here as plain RGB.
quint32 TintrailSlider::toOleColor(const QColor& color) { return ToColorRef(color); }

void TintrailSlider::SetUserMode(bool userMode) { m_host->SetUserMode(userMode); }
bool TintrailSlider::UserMode() const { return m_host->UserMode(); }

// The accessors: each reads the control's get and writes through its put, so every check,
// message, redraw and notification is the control's own.
#define TINTRAIL_LONG(getter, setter, Name)                               \
  int TintrailSlider::getter() const {                                    \
    return static_cast<int>(m_host->Control().get_##Name());              \
  }                                                                       \
  void TintrailSlider::setter(int v) { m_host->Control().put_##Name(v); }
// The casts by value are sound only because the assertions above hold both sets of enumerators
// equal.
#define TINTRAIL_ENUM(Type, getter, setter, Name)                                             \
  TintrailSlider::Type TintrailSlider::getter() const {                                       \
    return static_cast<Type>(m_host->Control().get_##Name());                                 \
  }                                                                                           \
  void TintrailSlider::setter(Type v) { m_host->Control().put_##Name(static_cast<LONG>(v)); }
// The getter gives a resolved colour and the setter stores RGB. Writing back a colour just read
// therefore stops the property following the palette; setSystemColor restores that.
#define TINTRAIL_COLOR(getter, setter, Name)                                                     \
  QColor TintrailSlider::getter() const { return qt::ToQColor(m_host->Control().get_##Name()); } \
  void TintrailSlider::setter(const QColor& v) { m_host->Control().put_##Name(ToColorRef(v)); }
// VARIANT_TRUE is -1 while a C++ true converts to 1, hence the explicit mapping on a put and the
// comparison with VARIANT_FALSE on a get.
#define TINTRAIL_BOOL(getter, setter, Name)                                                       \
  bool TintrailSlider::getter() const { return m_host->Control().get_##Name() != VARIANT_FALSE; } \
  void TintrailSlider::setter(bool v) {                                                           \
    m_host->Control().put_##Name(v ? VARIANT_TRUE : VARIANT_FALSE);                               \
  }
// The lambdas delay the pixmap's conversion until PutImage has accepted the size. #Name is the
// property name reported with a refusal.
#define TINTRAIL_PICTURE(getter, setter, Name)                                                 \
  QPixmap TintrailSlider::getter() const { return ToPixmap(m_host->Control().get_##Name()); }  \
  void TintrailSlider::setter(const QPixmap& v) {                                              \
    PutImage(*m_host, #Name, v.size(), [&v] { return v.toImage(); }, &Tintrail::putref_##Name); \
  }                                                                                            \
  void TintrailSlider::setter(const QImage& v) {                                               \
    PutImage(*m_host, #Name, v.size(), [&v] { return v; }, &Tintrail::putref_##Name);          \
  }

// Each line defines the getter and setter that the header declares. PickZoom, a double, and
// Enabled and hWnd, which have no setter here, are written out after the list.
TINTRAIL_LONG(value, setValue, Value)
TINTRAIL_ENUM(enmAlignment, alignment, setAlignment, Alignment)
TINTRAIL_COLOR(backgroundColor, setBackgroundColor, BackgroundColor)
TINTRAIL_COLOR(backgroundHatchColor, setBackgroundHatchColor, BackgroundHatchColor)
TINTRAIL_ENUM(enmBackgroundHatchMode, backgroundHatchMode, setBackgroundHatchMode,
              BackgroundHatchMode)
TINTRAIL_PICTURE(backgroundPicture, setBackgroundPicture, BackgroundPicture)
TINTRAIL_LONG(bottomMargin, setBottomMargin, BottomMargin)
TINTRAIL_COLOR(centerLineBackColor, setCenterLineBackColor, CenterLineBackColor)
TINTRAIL_COLOR(centerLineFrameColor, setCenterLineFrameColor, CenterLineFrameColor)
TINTRAIL_ENUM(enmFrameStyle, centerLineFrameStyle, setCenterLineFrameStyle, CenterLineFrameStyle)
TINTRAIL_PICTURE(centerLinePicture, setCenterLinePicture, CenterLinePicture)
TINTRAIL_ENUM(enmCenterLinePictureStyle, centerLinePictureStyle, setCenterLinePictureStyle,
              CenterLinePictureStyle)
TINTRAIL_LONG(centerLineWidth, setCenterLineWidth, CenterLineWidth)
TINTRAIL_LONG(changeArrowKey, setChangeArrowKey, ChangeArrowKey)
TINTRAIL_LONG(changeMouse, setChangeMouse, ChangeMouse)
TINTRAIL_LONG(changePageKey, setChangePageKey, ChangePageKey)
TINTRAIL_BOOL(focusRect, setFocusRect, FocusRect)
TINTRAIL_COLOR(frameColor, setFrameColor, FrameColor)
TINTRAIL_ENUM(enmFrameStyle, frameStyle, setFrameStyle, FrameStyle)
TINTRAIL_LONG(leftMargin, setLeftMargin, LeftMargin)
TINTRAIL_LONG(max, setMax, Max)
TINTRAIL_LONG(min, setMin, Min)
TINTRAIL_ENUM(enmOrientation, orientation, setOrientation, Orientation)
TINTRAIL_COLOR(pickDefaultColor, setPickDefaultColor, PickDefaultColor)
TINTRAIL_ENUM(enmPickDefaultStyle, pickDefaultStyle, setPickDefaultStyle, PickDefaultStyle)
TINTRAIL_ENUM(enmPickMode, pickMode, setPickMode, PickMode)
TINTRAIL_PICTURE(pickPicture, setPickPicture, PickPicture)
TINTRAIL_COLOR(pickPictureMaskColor, setPickPictureMaskColor, PickPictureMaskColor)
TINTRAIL_LONG(rightMargin, setRightMargin, RightMargin)
TINTRAIL_COLOR(tickColor, setTickColor, TickColor)
TINTRAIL_LONG(tickFrequency, setTickFrequency, TickFrequency)
TINTRAIL_ENUM(enmTickStyle, tickStyle, setTickStyle, TickStyle)
TINTRAIL_BOOL(toolHint, setToolHint, ToolHint)
TINTRAIL_COLOR(toolHintBackColor, setToolHintBackColor, ToolHintBackColor)
TINTRAIL_LONG(toolHintMargin, setToolHintMargin, ToolHintMargin)
TINTRAIL_COLOR(toolHintTextColor, setToolHintTextColor, ToolHintTextColor)
TINTRAIL_LONG(topMargin, setTopMargin, TopMargin)
TINTRAIL_ENUM(enmMousePointer, mousePointer, setMousePointer, MousePointer)

#undef TINTRAIL_LONG
#undef TINTRAIL_ENUM
#undef TINTRAIL_COLOR
#undef TINTRAIL_BOOL
#undef TINTRAIL_PICTURE

double TintrailSlider::pickZoom() const { return m_host->Control().get_PickZoom(); }
void TintrailSlider::setPickZoom(double v) { m_host->Control().put_PickZoom(v); }
// There is no setter to match: QWidget::setEnabled raises EnabledChange, and changeEvent passes
// that to the host.
bool TintrailSlider::isControlEnabled() const {
  return m_host->Control().get_Enabled() != VARIANT_FALSE;
}
int TintrailSlider::hWnd() const { return static_cast<int>(m_host->Control().get_hWnd()); }

// Works in the order read, choose, apply. The object name and size are set only once the control
// has accepted the bag, so a failure at any step leaves those two as they were.
bool TintrailSlider::loadForm(const QString& path, const QString& name, QString* error) {
  io::Form form;
  std::string why;
  if (!io::LoadForm(path.toStdString(), form, why)) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  const io::FormControl* chosen = nullptr;
  for (const io::FormControl& entry : form.controls) {
    // The match is exact, case included, and the first of several equal names wins. A form without
    // controls leaves chosen null even when name is empty.
    if (name.isEmpty() || entry.name == name.toStdString()) {
      chosen = &entry;
      break;
    }
  }
  if (chosen == nullptr) {
    if (error) *error = QStringLiteral("%1: no control named %2").arg(path, name);
    return false;
  }
  if (FAILED(m_host->Control().ReadProperties(chosen->bag))) {
    if (error) *error = QStringLiteral("%1: a property of %2 does not convert").arg(path, name);
    return false;
  }
  setObjectName(QString::fromStdString(chosen->name));
  resize(chosen->width, chosen->height);
  return true;
}

bool TintrailSlider::saveForm(const QString& path, QString* error) const {
  io::FormControl entry;
  // The position is written too, although loadForm takes back only the name, the size and the
  // properties.
  entry.name = objectName().isEmpty() ? io::kFirstControlName : objectName().toStdString();
  entry.left = x();
  entry.top = y();
  entry.width = width();
  entry.height = height();
  m_host->WriteProperties(entry.bag);
  io::Form form;
  form.controls.push_back(std::move(entry));
  io::FitFrame(form);
  std::string why;
  if (io::SaveForm(path.toStdString(), form, why)) return true;
  if (error) *error = QString::fromStdString(why);
  return false;
}

// Room along the axis for a pick to travel, and across it for the margins, the pick and the
// ticks on both sides.
QSize TintrailSlider::sizeHint() const {
  // With margins of 10 and 10 and a zoom of 1, a horizontal control needs 10 + 10 + 21 + 12 = 53
  // across, giving 200 by 53.
  const bool vertical = orientation() != otHorizontal;
  constexpr int kTravel = 200;
  constexpr int kPickAcross = 21;
  constexpr int kTicksAndFrame = 12;
  const int pick = RoundL(kPickAcross * pickZoom());
  const int across = (vertical ? leftMargin() + rightMargin() : topMargin() + bottomMargin()) +
                     pick + kTicksAndFrame;
  return vertical ? QSize(across, kTravel) : QSize(kTravel, across);
}

// Only the travel shrinks, to a quarter; the side across stays whole because the pick and ticks
// need it. A hint of 200 by 53 becomes 50 by 53.
QSize TintrailSlider::minimumSizeHint() const {
  const QSize hint = sizeHint();
  return orientation() != otHorizontal ? QSize(hint.width(), hint.height() / 4)
                                       : QSize(hint.width() / 4, hint.height());
}

// This event type has no handler of its own in QWidget, so it is picked out here and still passed
// on.
bool TintrailSlider::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) m_host->ScreenChanged();
  return QWidget::event(event);
}

void TintrailSlider::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::EnabledChange:
      m_host->EnabledChanged();
      break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    // Activation counts as a palette change because Qt keeps separate active and inactive colour
    // groups.
    case QEvent::ActivationChange:
      m_host->PaletteChanged();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

void TintrailSlider::paintEvent(QPaintEvent* event) { m_host->Paint(event->region()); }
void TintrailSlider::resizeEvent(QResizeEvent*) { m_host->SyncWindowRect(); }
void TintrailSlider::moveEvent(QMoveEvent*) { m_host->SyncWindowRect(); }
void TintrailSlider::showEvent(QShowEvent*) { m_host->ScreenChanged(); }

void TintrailSlider::mousePressEvent(QMouseEvent* event) {
  // Mouse events arrive accepted, so only a refusal needs action: ignoring the event lets Qt offer
  // it to the parent widget.
  if (!m_host->MousePress(*event)) event->ignore();
}

void TintrailSlider::mouseMoveEvent(QMouseEvent* event) {
  if (!m_host->MouseMove(*event)) event->ignore();
}

void TintrailSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_host->MouseRelease(*event)) event->ignore();
}

// Qt sends this in place of the second press, so the second release follows this call and not
// MousePress.
void TintrailSlider::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!m_host->MouseDoubleClick()) event->ignore();
}

void TintrailSlider::wheelEvent(QWheelEvent* event) {
  if (!m_host->Wheel(*event)) event->ignore();
}

void TintrailSlider::keyPressEvent(QKeyEvent* event) {
  // QWidget's handler ignores keys it has no use for, which passes an unused key to the parent.
  if (!m_host->KeyPress(*event)) QWidget::keyPressEvent(event);
}

void TintrailSlider::focusInEvent(QFocusEvent* event) {
  m_host->FocusIn();
  QWidget::focusInEvent(event);
}

void TintrailSlider::focusOutEvent(QFocusEvent* event) {
  m_host->FocusOut();
  QWidget::focusOutEvent(event);
}

void TintrailSlider::enterEvent(QEnterEvent* event) {
  m_host->PointerInside(true);
  QWidget::enterEvent(event);
}

void TintrailSlider::leaveEvent(QEvent* event) {
  m_host->PointerInside(false);
  QWidget::leaveEvent(event);
}

}  // namespace tintrail
