// The container side of a TintrailSlider: it owns the control window and the control, paints
// through the control's Paint, and turns Qt's input, focus and size changes into the
// notifications and window messages the control expects.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <QElapsedTimer>
#include <QImage>
#include <QPalette>
#include <QTimer>

#include "apps/qt/PaletteColors.h"
#include "apps/qt/QtToolHint.h"
#include "apps/qt/SurfaceShow.h"
#include "control/Tintrail.h"
#include "input/Click.h"
#include "platform/host.h"
#include "platform/window/window_host.h"

class QEnterEvent;
class QPointF;
class QRegion;
class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace tintrail {
class TintrailSlider;
}

namespace tintrail::qt {

class SliderHost final : public ControlHost, private win::WindowListener {
 public:
  // The control is created and initialized; the caller then gives it its properties with
  // InitProperties or ReadProperties.
  explicit SliderHost(TintrailSlider& widget);
  ~SliderHost() override;
  SliderHost(const SliderHost&) = delete;
  SliderHost& operator=(const SliderHost&) = delete;

  Tintrail& Control() { return *m_control; }
  const Tintrail& Control() const { return *m_control; }
  QtToolHint& Hint() { return *m_hint; }
  // The pixels of the last paint where the control's window keeps them, at the device pixel
  // ratio they were painted at; an image over the window's own memory, not a copy.
  const QImage& Surface();
  // What the widget shows: the surface, or while the widget is disabled its greyed copy.
  const QImage& Shown();
  void SetUserMode(bool userMode);

  // ---- ControlHost ----
  HWND Window() override { return m_window; }
  HDC WindowDC() override { return m_dc; }
  double ClientWidth() override;
  double ClientHeight() override;
  bool UserMode() override { return m_userMode; }
  void NotifyPropertyChanged(std::string_view name, DISPID dispid) override;
  void RaiseEvent(DISPID dispid, std::string_view name) override;
  bool Enabled() override;
  void SetEnabled(bool enabled) override;
  int16_t MousePointer() override { return m_mousePointer; }
  void SetMousePointer(int16_t pointer) override;
  void ShowMessageBox(std::string_view utf8Text, UINT style) override;
  void RefusePut(std::string_view property, std::string_view utf8Text) override;
  COLORREF ResolveColor(std::string_view property, OLE_COLOR color) override;
  PictureRef LoadResPicture(std::string_view name) override;
  double PixelsPerInchX() override;
  double PixelsPerInchY() override;
  ToolHintWindow& ToolHint() override { return *m_hint; }

  // Control pixels per logical pixel. The control draws in device pixels, or, from a device
  // pixel ratio of 2 up, in squares of a whole number of them, so every line it draws keeps one
  // width on the screen.
  double Scale() const;

  // ---- The widget's own settings ----
  bool MessageBoxes() const { return m_messageBoxes; }
  void SetMessageBoxes(bool show) { m_messageBoxes = show; }
  bool SystemColorsFromPalette() const { return m_fromPalette; }
  void SetSystemColorsFromPalette(bool fromPalette);
  // System colour index as this widget resolves it now: through its palette in its colour
  // group, or the classic scheme.
  COLORREF SystemColor(int index) const;
  // A put of system colour index into a colour property, through the property's own put.
  void PutSystemColor(const PropertyInfo& property, int index);
  // The control's properties for a form file, a colour that follows the palette written as
  // its system colour.
  void WriteProperties(PropertyBag& bag);

  // ---- What the widget hears from Qt ----
  // Paints what the control invalidated and shows the exposed region (logical pixels).
  void Paint(const QRegion& exposed);
  // The widget may stand on another screen or at another device pixel ratio: the screen's
  // figures are taken afresh. Between two such changes they are kept.
  void ScreenChanged();
  // The control window's screen rectangle follows the widget's global place and size.
  void SyncWindowRect();
  // The widget's enabled state changed, through the control's Enabled put or otherwise: the
  // control hears of the latter; the colours and the disabled look follow both.
  void EnabledChanged();
  // The palette, the style or the window's activation changed.
  void PaletteChanged();
  // Each returns whether the control took the event.
  bool MousePress(const QMouseEvent& event);
  bool MouseMove(const QMouseEvent& event);
  bool MouseRelease(const QMouseEvent& event);
  bool MouseDoubleClick();
  bool Wheel(const QWheelEvent& event);
  bool KeyPress(const QKeyEvent& event);
  void FocusIn();
  void FocusOut();
  void PointerInside(bool inside);

 private:
  void OnInvalidate(HWND hWnd, BOOL bErase) override;
  bool TakesInput() const;
  void MakeGreyed();
  QPalette::ColorGroup ColorGroup() const;
  // The system colours as the widget's palette gives them in its colour group now.
  void ReadPalette();
  // Each colour property that holds a system colour is put again as the colour resolves now,
  // and the control repaints.
  void ResolveAgain();
  // Device pixels per control pixel along each axis: 1, or the whole part of the ratio from 2.
  int PixelFactor() const;
  // A point of the widget or of the screen, in logical pixels, in the control's pixels.
  QPointF ToControl(const QPointF& logical) const;
  // Advances the virtual clock by the real time gone since the last tick.
  void ClockTick();
  void UpdateClock();

  TintrailSlider& m_widget;
  HWND m_window = nullptr;
  HDC m_dc = nullptr;
  std::unique_ptr<QtToolHint> m_hint;
  std::unique_ptr<Tintrail> m_control;
  bool m_userMode = true;
  bool m_settingEnabled = false;  // the control's Enabled put is changing the widget's state
  bool m_ownEnabled = true;       // the widget's own state, as the control last knew it
  int16_t m_mousePointer = 0;
  // The screen's figures: device pixels per logical pixel and logical pixels per inch.
  double m_ratio = 1;
  double m_dpiX = 96;
  double m_dpiY = 96;
  bool m_held = false;  // a button pressed on the control is held
  input::ClickTracker m_click;
  bool m_messageBoxes = true;
  bool m_fromPalette = true;
  // The colour properties that hold a system colour, with its index; the rest hold RGB.
  std::map<std::string, int, std::less<>> m_systemColors;
  SystemColors m_paletteColors{};  // read again at each palette, style or colour group change
  bool m_pointerInside = false;
  QImage m_surface;  // over the window's memory
  QImage m_greyed;   // while the widget is disabled
  SurfaceShow m_show;
  QTimer m_clockTimer;
  QElapsedTimer m_sinceTick;
};

}  // namespace tintrail::qt
