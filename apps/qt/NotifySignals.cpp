/*
 * Raises a property's typed change signal from the property's name. EmitNotifySignal looks the
 * name up in a table of small functions, and the one found reads the current value from the widget
 * and emits it. The table holds no widget, so one serves them all.
 */
#include "apps/qt/NotifySignals.h"

#include <map>

#include "OrvoTintrail/TintrailSlider.h"

namespace tintrail::qt {

namespace {

using Emitter = void (*)(TintrailSlider& widget);

// Each signal is named after its property's getter.
#define TINTRAIL_NOTIFY(Name, getter) \
  {#Name, [](TintrailSlider& w) { Q_EMIT w.getter##Changed(w.getter()); }}

// Built on the first call and constant afterwards. The keys are views of string literals, which
// outlive the table, and the lambdas capture nothing, so they convert to plain function pointers.
const std::map<std::string_view, Emitter>& Emitters() {
  // The row for Max becomes the key "Max" with an emit of maxChanged(w.max()). Enabled is written
  // out because its getter is isControlEnabled but its signal controlEnabledChanged, which the
  // macro cannot join from one name.
  static const std::map<std::string_view, Emitter> emitters = {
      TINTRAIL_NOTIFY(Alignment, alignment),
      TINTRAIL_NOTIFY(BackgroundColor, backgroundColor),
      TINTRAIL_NOTIFY(BackgroundHatchColor, backgroundHatchColor),
      TINTRAIL_NOTIFY(BackgroundHatchMode, backgroundHatchMode),
      TINTRAIL_NOTIFY(BackgroundPicture, backgroundPicture),
      TINTRAIL_NOTIFY(BottomMargin, bottomMargin),
      TINTRAIL_NOTIFY(CenterLineBackColor, centerLineBackColor),
      TINTRAIL_NOTIFY(CenterLineFrameColor, centerLineFrameColor),
      TINTRAIL_NOTIFY(CenterLineFrameStyle, centerLineFrameStyle),
      TINTRAIL_NOTIFY(CenterLinePicture, centerLinePicture),
      TINTRAIL_NOTIFY(CenterLinePictureStyle, centerLinePictureStyle),
      TINTRAIL_NOTIFY(CenterLineWidth, centerLineWidth),
      TINTRAIL_NOTIFY(ChangeArrowKey, changeArrowKey),
      TINTRAIL_NOTIFY(ChangeMouse, changeMouse),
      TINTRAIL_NOTIFY(ChangePageKey, changePageKey),
      {"Enabled", [](TintrailSlider& w) { Q_EMIT w.controlEnabledChanged(w.isControlEnabled()); }},
      TINTRAIL_NOTIFY(FocusRect, focusRect),
      TINTRAIL_NOTIFY(FrameColor, frameColor),
      TINTRAIL_NOTIFY(FrameStyle, frameStyle),
      TINTRAIL_NOTIFY(LeftMargin, leftMargin),
      TINTRAIL_NOTIFY(Max, max),
      TINTRAIL_NOTIFY(Min, min),
      TINTRAIL_NOTIFY(Orientation, orientation),
      TINTRAIL_NOTIFY(PickDefaultColor, pickDefaultColor),
      TINTRAIL_NOTIFY(PickDefaultStyle, pickDefaultStyle),
      TINTRAIL_NOTIFY(PickMode, pickMode),
      TINTRAIL_NOTIFY(PickPicture, pickPicture),
      TINTRAIL_NOTIFY(PickPictureMaskColor, pickPictureMaskColor),
      TINTRAIL_NOTIFY(PickZoom, pickZoom),
      TINTRAIL_NOTIFY(RightMargin, rightMargin),
      TINTRAIL_NOTIFY(TickColor, tickColor),
      TINTRAIL_NOTIFY(TickFrequency, tickFrequency),
      TINTRAIL_NOTIFY(TickStyle, tickStyle),
      TINTRAIL_NOTIFY(ToolHint, toolHint),
      TINTRAIL_NOTIFY(ToolHintBackColor, toolHintBackColor),
      TINTRAIL_NOTIFY(ToolHintMargin, toolHintMargin),
      TINTRAIL_NOTIFY(ToolHintTextColor, toolHintTextColor),
      TINTRAIL_NOTIFY(TopMargin, topMargin),
      TINTRAIL_NOTIFY(MousePointer, mousePointer),
  };
  return emitters;
}

#undef TINTRAIL_NOTIFY

}  // namespace

// The value is read here, not passed in, so the widget must already hold the new one when this is
// called. Slots connected directly run before it returns.
void EmitNotifySignal(TintrailSlider& widget, std::string_view property) {
  // Names match exactly, case included: "max" finds nothing.
  const auto it = Emitters().find(property);
  if (it != Emitters().end()) it->second(widget);
}

}  // namespace tintrail::qt
