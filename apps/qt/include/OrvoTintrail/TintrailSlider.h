// The slider control as a Qt widget. Its 41 properties are Qt properties under the control's
// own names (Value, Min, TickStyle, ...), so a form file, a .ui file and the widget speak the
// same names; Change and Click arrive as the signals changed(), valueChanged(int) and
// clicked(), each writable property notifies through its own signal, and a refused put raises
// propertyRejected. Its system colours follow the widget's palette. docs/embedding.md shows how
// to use it, docs/properties.md lists the properties.
#pragma once

#include <memory>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace tintrail {

namespace qt {
class SliderAccess;
class SliderHost;
}  // namespace qt

class TintrailSlider : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(enmAlignment Alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
  Q_PROPERTY(QColor BackgroundColor READ backgroundColor
                 WRITE setBackgroundColor NOTIFY backgroundColorChanged)
  Q_PROPERTY(QColor BackgroundHatchColor READ backgroundHatchColor
                 WRITE setBackgroundHatchColor NOTIFY backgroundHatchColorChanged)
  Q_PROPERTY(enmBackgroundHatchMode BackgroundHatchMode READ backgroundHatchMode
                 WRITE setBackgroundHatchMode NOTIFY backgroundHatchModeChanged)
  Q_PROPERTY(QPixmap BackgroundPicture READ backgroundPicture
                 WRITE setBackgroundPicture NOTIFY backgroundPictureChanged)
  Q_PROPERTY(int BottomMargin READ bottomMargin WRITE setBottomMargin NOTIFY bottomMarginChanged)
  Q_PROPERTY(QColor CenterLineBackColor READ centerLineBackColor
                 WRITE setCenterLineBackColor NOTIFY centerLineBackColorChanged)
  Q_PROPERTY(QColor CenterLineFrameColor READ centerLineFrameColor
                 WRITE setCenterLineFrameColor NOTIFY centerLineFrameColorChanged)
  Q_PROPERTY(enmFrameStyle CenterLineFrameStyle READ centerLineFrameStyle
                 WRITE setCenterLineFrameStyle NOTIFY centerLineFrameStyleChanged)
  Q_PROPERTY(QPixmap CenterLinePicture READ centerLinePicture
                 WRITE setCenterLinePicture NOTIFY centerLinePictureChanged)
  Q_PROPERTY(enmCenterLinePictureStyle CenterLinePictureStyle READ centerLinePictureStyle
                 WRITE setCenterLinePictureStyle NOTIFY centerLinePictureStyleChanged)
  Q_PROPERTY(int CenterLineWidth READ centerLineWidth
                 WRITE setCenterLineWidth NOTIFY centerLineWidthChanged)
  Q_PROPERTY(int ChangeArrowKey READ changeArrowKey
                 WRITE setChangeArrowKey NOTIFY changeArrowKeyChanged)
  Q_PROPERTY(int ChangeMouse READ changeMouse WRITE setChangeMouse NOTIFY changeMouseChanged)
  Q_PROPERTY(int ChangePageKey READ changePageKey
                 WRITE setChangePageKey NOTIFY changePageKeyChanged)
  Q_PROPERTY(bool Enabled READ isControlEnabled WRITE setEnabled NOTIFY controlEnabledChanged)
  Q_PROPERTY(bool FocusRect READ focusRect WRITE setFocusRect NOTIFY focusRectChanged)
  Q_PROPERTY(QColor FrameColor READ frameColor WRITE setFrameColor NOTIFY frameColorChanged)
  Q_PROPERTY(enmFrameStyle FrameStyle READ frameStyle WRITE setFrameStyle NOTIFY frameStyleChanged)
  Q_PROPERTY(int LeftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged)
  Q_PROPERTY(int Max READ max WRITE setMax NOTIFY maxChanged)
  Q_PROPERTY(int Min READ min WRITE setMin NOTIFY minChanged)
  Q_PROPERTY(enmOrientation Orientation READ orientation
                 WRITE setOrientation NOTIFY orientationChanged)
  Q_PROPERTY(QColor PickDefaultColor READ pickDefaultColor
                 WRITE setPickDefaultColor NOTIFY pickDefaultColorChanged)
  Q_PROPERTY(enmPickDefaultStyle PickDefaultStyle READ pickDefaultStyle
                 WRITE setPickDefaultStyle NOTIFY pickDefaultStyleChanged)
  Q_PROPERTY(enmPickMode PickMode READ pickMode WRITE setPickMode NOTIFY pickModeChanged)
  Q_PROPERTY(QPixmap PickPicture READ pickPicture WRITE setPickPicture NOTIFY pickPictureChanged)
  Q_PROPERTY(QColor PickPictureMaskColor READ pickPictureMaskColor
                 WRITE setPickPictureMaskColor NOTIFY pickPictureMaskColorChanged)
  Q_PROPERTY(double PickZoom READ pickZoom WRITE setPickZoom NOTIFY pickZoomChanged)
  Q_PROPERTY(int RightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged)
  Q_PROPERTY(QColor TickColor READ tickColor WRITE setTickColor NOTIFY tickColorChanged)
  Q_PROPERTY(int TickFrequency READ tickFrequency
                 WRITE setTickFrequency NOTIFY tickFrequencyChanged)
  Q_PROPERTY(enmTickStyle TickStyle READ tickStyle WRITE setTickStyle NOTIFY tickStyleChanged)
  Q_PROPERTY(bool ToolHint READ toolHint WRITE setToolHint NOTIFY toolHintChanged)
  Q_PROPERTY(QColor ToolHintBackColor READ toolHintBackColor
                 WRITE setToolHintBackColor NOTIFY toolHintBackColorChanged)
  Q_PROPERTY(int ToolHintMargin READ toolHintMargin
                 WRITE setToolHintMargin NOTIFY toolHintMarginChanged)
  Q_PROPERTY(QColor ToolHintTextColor READ toolHintTextColor
                 WRITE setToolHintTextColor NOTIFY toolHintTextColorChanged)
  Q_PROPERTY(int TopMargin READ topMargin WRITE setTopMargin NOTIFY topMarginChanged)
  Q_PROPERTY(int hWnd READ hWnd)
  Q_PROPERTY(enmMousePointer MousePointer READ mousePointer
                 WRITE setMousePointer NOTIFY mousePointerChanged)
  // The widget's own behaviour, under Qt's lower-case names: whether a refused put also shows the
  // modal message box, and whether system colours follow the widget's palette.
  Q_PROPERTY(bool messageBoxes READ messageBoxes WRITE setMessageBoxes)
  Q_PROPERTY(bool systemColorsFromPalette READ systemColorsFromPalette
                 WRITE setSystemColorsFromPalette)

 public:
  // The enumerations of the control, with its own names and values, for Qt's meta-object system
  // (Qt Designer shows them, a .ui file names them). They repeat the control's enumerations
  // (model/Enums.h, held equal to them in TintrailSlider.cpp) on purpose, so in a program that
  // includes both these hide those within the class: clang's -Wshadow is quiet about that here.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wshadow"
#endif
  enum enmAlignment { amLeftTop = 0, amCenter = 1, amRightBottom = 2 };
  Q_ENUM(enmAlignment)
  enum enmBackgroundHatchMode {
    hmHORIZONTAL = 0, hmVERTICAL = 1, hmFDIAGONAL = 2, hmBDIAGONAL = 3,
    hmCROSS = 4, hmDIAGCROSS = 5, hmNone = 6
  };
  Q_ENUM(enmBackgroundHatchMode)
  enum enmCenterLinePictureStyle { cpNone = 0, cpStretch = 1, cpReal = 2 };
  Q_ENUM(enmCenterLinePictureStyle)
  enum enmFrameStyle {
    esNone = 0, esBump = 1, esEtched = 2, esRaised = 3, esSunken = 4, esBorder = 5
  };
  Q_ENUM(enmFrameStyle)
  enum enmMousePointer {
    mpDefault = 0, mpArrow = 1, mpCrosshair = 2, mpIbeam = 3, mpIconPointer = 4,
    mpSizePointer = 5, mpSizeNESW = 6, mpSizeNS = 7, mpSizeNWSE = 8, mpSizeWE = 9,
    mpUpArrow = 10, mpHourglass = 11, mpNoDrop = 12, mpArrowHourglass = 13,
    mpArrowQuestion = 14, mpSizeAll = 15
  };
  Q_ENUM(enmMousePointer)
  enum enmOrientation { otHorizontal = 0, otVertical = 1 };
  Q_ENUM(enmOrientation)
  enum enmPickDefaultStyle { pdLeftTop = 0, pdRightBottom = 1 };
  Q_ENUM(enmPickDefaultStyle)
  enum enmPickMode { pmDefault = 0, pmPicture = 1 };
  Q_ENUM(enmPickMode)
  enum enmTickStyle { tsNone = 0, tsLeTo = 1, tsRiBo = 2, tsBoth = 3 };
  Q_ENUM(enmTickStyle)
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

  // The system colours a colour property can name, with the platform's indexes.
  enum class SystemColor {
    ScrollBar = 0, Desktop = 1, ActiveCaption = 2, InactiveCaption = 3, Menu = 4, Window = 5,
    WindowFrame = 6, MenuText = 7, WindowText = 8, CaptionText = 9, ActiveBorder = 10,
    InactiveBorder = 11, AppWorkspace = 12, Highlight = 13, HighlightText = 14, ButtonFace = 15,
    ButtonShadow = 16, GrayText = 17, ButtonText = 18, InactiveCaptionText = 19,
    ButtonHighlight = 20, DarkShadow3D = 21, Light3D = 22, InfoText = 23, InfoBackground = 24
  };
  Q_ENUM(SystemColor)

  // A new control with the values of a control placed new.
  explicit TintrailSlider(QWidget* parent = nullptr);
  ~TintrailSlider() override;

  // A colour property that holds a system colour (its default, or a put or form value naming
  // 0x800000nn) follows the widget's palette: its getter gives the colour the palette gives
  // now, in the widget's colour group, and it changes when the palette, the style, the
  // enabled state or the window's activation does; docs/embedding.md has the table. A colour
  // set as RGB never changes. With systemColorsFromPalette false the classic scheme answers.
  // paletteColor is a system colour as this widget resolves it now.
  QColor paletteColor(SystemColor index) const;
  // Puts system colour index into the named colour property ("TickColor", say), which then
  // follows the palette as its default does; false, changing nothing, for a name that is no
  // colour property.
  bool setSystemColor(const char* colorProperty, SystemColor index);
  bool systemColorsFromPalette() const;
  void setSystemColorsFromPalette(bool fromPalette);
  // The classic scheme, whatever the palette. fromOleColor reads a colour in the control's own
  // encoding: 0x00BBGGRR, or 0x800000nn for system colour nn; toOleColor writes one.
  static QColor systemColor(SystemColor index);
  static QColor fromOleColor(quint32 oleColor);
  static quint32 toOleColor(const QColor& color);

  // A refused put always raises propertyRejected; with messageBoxes (the default) it also shows
  // the control's modal message box. An application that reports errors its own way, or runs
  // without a screen, turns the boxes off.
  bool messageBoxes() const;
  void setMessageBoxes(bool show);

  int value() const;
  enmAlignment alignment() const;
  void setAlignment(enmAlignment v);
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& v);
  QColor backgroundHatchColor() const;
  void setBackgroundHatchColor(const QColor& v);
  enmBackgroundHatchMode backgroundHatchMode() const;
  void setBackgroundHatchMode(enmBackgroundHatchMode v);
  QPixmap backgroundPicture() const;
  void setBackgroundPicture(const QPixmap& v);
  int bottomMargin() const;
  void setBottomMargin(int v);
  QColor centerLineBackColor() const;
  void setCenterLineBackColor(const QColor& v);
  QColor centerLineFrameColor() const;
  void setCenterLineFrameColor(const QColor& v);
  enmFrameStyle centerLineFrameStyle() const;
  void setCenterLineFrameStyle(enmFrameStyle v);
  QPixmap centerLinePicture() const;
  void setCenterLinePicture(const QPixmap& v);
  enmCenterLinePictureStyle centerLinePictureStyle() const;
  void setCenterLinePictureStyle(enmCenterLinePictureStyle v);
  int centerLineWidth() const;
  void setCenterLineWidth(int v);
  int changeArrowKey() const;
  void setChangeArrowKey(int v);
  int changeMouse() const;
  void setChangeMouse(int v);
  int changePageKey() const;
  void setChangePageKey(int v);
  // Enabled is the widget's own enabled state (QWidget::setEnabled sets it); a disabled
  // control takes neither the focus nor any input.
  bool isControlEnabled() const;
  bool focusRect() const;
  void setFocusRect(bool v);
  QColor frameColor() const;
  void setFrameColor(const QColor& v);
  enmFrameStyle frameStyle() const;
  void setFrameStyle(enmFrameStyle v);
  int leftMargin() const;
  void setLeftMargin(int v);
  int max() const;
  void setMax(int v);
  int min() const;
  void setMin(int v);
  enmOrientation orientation() const;
  void setOrientation(enmOrientation v);
  QColor pickDefaultColor() const;
  void setPickDefaultColor(const QColor& v);
  enmPickDefaultStyle pickDefaultStyle() const;
  void setPickDefaultStyle(enmPickDefaultStyle v);
  enmPickMode pickMode() const;
  void setPickMode(enmPickMode v);
  QPixmap pickPicture() const;
  void setPickPicture(const QPixmap& v);
  QColor pickPictureMaskColor() const;
  void setPickPictureMaskColor(const QColor& v);
  double pickZoom() const;
  void setPickZoom(double v);
  int rightMargin() const;
  void setRightMargin(int v);
  QColor tickColor() const;
  void setTickColor(const QColor& v);
  int tickFrequency() const;
  void setTickFrequency(int v);
  enmTickStyle tickStyle() const;
  void setTickStyle(enmTickStyle v);
  bool toolHint() const;
  void setToolHint(bool v);
  QColor toolHintBackColor() const;
  void setToolHintBackColor(const QColor& v);
  int toolHintMargin() const;
  void setToolHintMargin(int v);
  QColor toolHintTextColor() const;
  void setToolHintTextColor(const QColor& v);
  int topMargin() const;
  void setTopMargin(int v);
  int hWnd() const;
  enmMousePointer mousePointer() const;
  void setMousePointer(enmMousePointer v);

  // Pictures from images: a bitmap picture of the image's pixels.
  void setBackgroundPicture(const QImage& v);
  void setCenterLinePicture(const QImage& v);
  void setPickPicture(const QImage& v);

  // A form file for this one control: load reads the control of that name (the first one when
  // name is empty) with its size; save writes this control alone, under the widget's object
  // name, or under Tintrail1 when the widget has none. A colour that follows the palette is
  // saved as its system colour. On failure they return false, change nothing and give one
  // message in error.
  bool loadForm(const QString& path, const QString& name = {}, QString* error = nullptr);
  bool saveForm(const QString& path, QString* error = nullptr) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Ambient UserMode: false in a form designer, where the widget passes its input on to the
  // parent (the form) and takes no focus.
  void SetUserMode(bool userMode);
  bool UserMode() const;

 public Q_SLOTS:
  // The one put of Value: clamped into Min..Max, raising Change when the value differs.
  void setValue(int v);

 Q_SIGNALS:
  // Change: the value stored differs from the one before; raised after the pick moved.
  void changed();
  void valueChanged(int value);
  // Click: a press and release of the primary button over the control.
  void clicked();
  // A put the control refused, with the control's message (the text of its message box).
  void propertyRejected(const QString& property, const QString& message);
  // Any property change the control notifies, named as the property.
  void propertyChanged(const QString& name);
  // The notify signal of each writable property, with its new value, raised just before
  // propertyChanged; Value's is valueChanged, raised with Change.
  void alignmentChanged(enmAlignment value);
  void backgroundColorChanged(const QColor& value);
  void backgroundHatchColorChanged(const QColor& value);
  void backgroundHatchModeChanged(enmBackgroundHatchMode value);
  void backgroundPictureChanged(const QPixmap& value);
  void bottomMarginChanged(int value);
  void centerLineBackColorChanged(const QColor& value);
  void centerLineFrameColorChanged(const QColor& value);
  void centerLineFrameStyleChanged(enmFrameStyle value);
  void centerLinePictureChanged(const QPixmap& value);
  void centerLinePictureStyleChanged(enmCenterLinePictureStyle value);
  void centerLineWidthChanged(int value);
  void changeArrowKeyChanged(int value);
  void changeMouseChanged(int value);
  void changePageKeyChanged(int value);
  void controlEnabledChanged(bool value);
  void focusRectChanged(bool value);
  void frameColorChanged(const QColor& value);
  void frameStyleChanged(enmFrameStyle value);
  void leftMarginChanged(int value);
  void maxChanged(int value);
  void minChanged(int value);
  void orientationChanged(enmOrientation value);
  void pickDefaultColorChanged(const QColor& value);
  void pickDefaultStyleChanged(enmPickDefaultStyle value);
  void pickModeChanged(enmPickMode value);
  void pickPictureChanged(const QPixmap& value);
  void pickPictureMaskColorChanged(const QColor& value);
  void pickZoomChanged(double value);
  void rightMarginChanged(int value);
  void tickColorChanged(const QColor& value);
  void tickFrequencyChanged(int value);
  void tickStyleChanged(enmTickStyle value);
  void toolHintChanged(bool value);
  void toolHintBackColorChanged(const QColor& value);
  void toolHintMarginChanged(int value);
  void toolHintTextColorChanged(const QColor& value);
  void topMarginChanged(int value);
  void mousePointerChanged(enmMousePointer value);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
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
  friend class qt::SliderAccess;
  std::unique_ptr<qt::SliderHost> m_host;
};

}  // namespace tintrail
