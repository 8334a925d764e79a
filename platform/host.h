// What a container gives a control: its window, ambient properties, notifications, events,
// the message box, pictures, and the tool-hint child windows.
#pragma once

#include <string>
#include <string_view>

#include "platform/picture.h"
#include "platform/win32api.h"

namespace tintrail {

inline constexpr const char* kLibraryTitle = "Orvo_Tintrail";
// The control's class name: the accessible name of a control that nothing else names.
inline constexpr const char* kControlClassName = "Tintrail";

// A colour in the control's encoding: 0x00BBGGRR, or 0x80000000 + n for system colour n
// (0..24). A system colour resolves through GetSysColor as it is now; anything else passes.
inline constexpr OLE_COLOR kFirstSystemColor = 0x80000000u;
inline constexpr int kSystemColorCount = 25;
inline bool IsSystemColor(OLE_COLOR color) {
  return color >= kFirstSystemColor &&
         color - kFirstSystemColor < static_cast<OLE_COLOR>(kSystemColorCount);
}
inline COLORREF TranslateColor(OLE_COLOR color) {
  return IsSystemColor(color) ? GetSysColor(static_cast<int>(color - kFirstSystemColor)) : color;
}

// The tool hint: the picture box picToolHint holding the label lblToolHint, which sizes itself
// to its caption and has a transparent background. Measures are pixels.
class ToolHintWindow {
 public:
  virtual ~ToolHintWindow() = default;
  virtual HWND BoxWindow() = 0;  // the box's window handle
  virtual bool BoxVisible() = 0;
  virtual void SetBoxVisible(bool visible) = 0;
  virtual void SetBoxBackColor(COLORREF color) = 0;
  virtual void SetLabelCaption(const std::string& utf8) = 0;
  virtual void SetLabelTextColor(COLORREF color) = 0;
  virtual void MoveLabel(double left, double top) = 0;
  virtual double LabelWidth() = 0;  // follows the caption
  virtual double LabelHeight() = 0;
};

class ControlHost {
 public:
  virtual ~ControlHost() = default;

  // The control window and its own device context, which keeps its state between paints.
  virtual HWND Window() = 0;
  virtual HDC WindowDC() = 0;
  virtual double ClientWidth() = 0;  // pixels, as reals
  virtual double ClientHeight() = 0;

  // Ambient UserMode: true while the application runs, false in the form designer.
  virtual bool UserMode() = 0;

  // IPropertyNotifySink::OnChanged with the dispatch identifier; the saved state turns dirty.
  virtual void NotifyPropertyChanged(std::string_view name, DISPID dispid) = 0;
  // An event of the source interface: Change (1) or Click (2).
  virtual void RaiseEvent(DISPID dispid, std::string_view name) = 0;

  // The control window's enabled state and mouse pointer, kept by the host.
  virtual bool Enabled() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual int16_t MousePointer() = 0;
  virtual void SetMousePointer(int16_t pointer) = 0;

  // A modal message box with text, the given icon (MB_ICONERROR), an OK button and the
  // library's title; returns when it is closed.
  virtual void ShowMessageBox(std::string_view utf8Text, UINT style) = 0;
  // A put of the named property was refused with that message; the message box by default.
  virtual void RefusePut(std::string_view property, std::string_view utf8Text) {
    (void)property;
    ShowMessageBox(utf8Text, MB_ICONERROR);
  }
  // The colour the named colour property stores for a put or a bag value; a system colour
  // resolved once, as the system gives it now, by default.
  virtual COLORREF ResolveColor(std::string_view property, OLE_COLOR color) {
    (void)property;
    return TranslateColor(color);
  }

  // A new bitmap picture from the library's bitmap resource of that name; none if there is no
  // such resource.
  virtual PictureRef LoadResPicture(std::string_view name) = 0;

  // Logical pixels per inch of the display, for HIMETRIC conversion.
  virtual double PixelsPerInchX() { return 96.0; }
  virtual double PixelsPerInchY() { return 96.0; }

  virtual ToolHintWindow& ToolHint() = 0;
};

// HIMETRIC (0.01 mm) to pixels at the given resolution, in reals: himetric * ppi / 2540.
inline double HimetricToPixels(double himetric, double ppi) { return himetric * ppi / 2540.0; }
inline double PixelsToHimetric(double pixels, double ppi) { return pixels * 2540.0 / ppi; }

}  // namespace tintrail
