// The slider control. Its procedures gather their inputs from the members and the host, call
// the pure computations of geometry/, render/ and input/, and store the results.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "control/TintrailState.h"
#include "hook/clsEvents.h"
#include "input/Pointer.h"
#include "model/Enums.h"
#include "model/PropertyKind.h"
#include "platform/automation.h"
#include "platform/host.h"
#include "platform/picture.h"
#include "platform/propertybag.h"
#include "platform/win32api.h"

namespace tintrail {

struct PropertyInfo;

class Tintrail final : public AutomationObject, private clsEventsSink {
 public:
  // Binds the host and does nothing else; the window hook and the relay connection wait for
  // Initialize.
  explicit Tintrail(ControlHost& host);
  // Disconnects again even after Terminate, because Terminate leaves m_oEvents set. The window
  // hook is removed in Terminate, not here.
  ~Tintrail() override;
  // The relay is given this object's own address, so a copy would hold the relay pointer without
  // ever having been connected to it.
  Tintrail(const Tintrail&) = delete;
  Tintrail& operator=(const Tintrail&) = delete;

  // ---- Host notifications ----
  void Initialize();
  void Terminate();
  void InitProperties();
  HRESULT ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag);
  void Paint();
  void Resize();
  // The host's system colours changed (the Qt widget's palette, say): the built-in pick, whose
  // shades they are, is loaded again at the next paint, which is asked for.
  void SystemColorsChanged();
  void Click();
  void DblClick();
  void KeyDown(int16_t keyCode, int16_t shift);
  void MouseDown(int16_t button, int16_t shift, float x, float y);
  void MouseMove(int16_t button, int16_t shift, float x, float y);
  void MouseUp(int16_t button, int16_t shift, float x, float y);
  void GotFocus();
  void LostFocus();
  void EnterFocus();
  void ExitFocus();

  // ---- Properties of _Tintrail, in interface order (model/PropertyList.h) ----
  // A get and a put each, the pictures a get and a put by reference, hWnd a get only. The
  // puts are written out in Properties.cpp and ValueRange.cpp, each with its derived updates.
#define TINTRAIL_GET_PUT(Name, Kind, Type)            \
  PropertyValue<PropertyKind::Kind> get_##Name() const; \
  void put_##Name(PropertyValue<PropertyKind::Kind> v);
#define TINTRAIL_GET_PUTREF(Name, Kind, Type) \
  PictureRef get_##Name() const;              \
  void putref_##Name(PictureRef v);
#define TINTRAIL_GET_ONLY(Name, Kind, Type) PropertyValue<PropertyKind::Kind> get_##Name() const;
#define TINTRAIL_PROPERTY TINTRAIL_ACCESSORS_OF
#include "model/PropertyList.h"
#undef TINTRAIL_PROPERTY
#undef TINTRAIL_GET_PUT
#undef TINTRAIL_GET_PUTREF
#undef TINTRAIL_GET_ONLY

  // ---- Automation access by name (AutomationObject) ----
  HRESULT GetProperty(std::string_view name, Variant& out) override;
  HRESULT PutProperty(std::string_view name, const Variant& value) override;

  // ---- Read-only views for hosts and tests ----
  // A copy of the members that are no property: the layout, the pick, the modes.
  TintrailState State() const;
  // A picture's size in pixels at the host's resolution; (0, 0) when it is not valid.
  SIZE GetPictureSize(const PictureRef& picture) const;

 private:
  // Values stored this way bypass the setters and their checks, so code that reads a member must
  // cope with one that no setter would accept.
  friend class PropertyTable;  // the table of the 41 properties stores loaded values directly

  // ---- Control core ----
  void RequestRedraw();
  void NotifyPropertyChanged(std::string_view name);
  void LoadDefaultPick();  // m_picDefaultPick from GetDefaultPickResourceName()
  void LoadProperty(const PropertyInfo& property, const Variant& value);

  // ---- Geometry ----
  bool IsPictureValid(const PictureRef& picture) const;
  RECT CalcContentRect() const;
  void CalcLayout();
  void CalcPickRect();
  void PlacePick(LONG value);
  LONG ValueToPos(LONG value) const;
  LONG PosToValue(LONG pos) const;
  // Depends on the limits, so put_Min and put_Max call it after the new limit is stored and Value
  // is back in range.
  void CalcTicks();
  void ClearTicks();
  void MovePick(POINT pt, input::PickMove kind);
  void UpdatePickPosition();

  // ---- Rendering ----
  void DrawBackground(HDC dc, const RECT& rcClient);
  void DrawCenterLine(HDC dc);
  void DrawTicks(HDC dc);
  struct ShownPick {
    PictureRef image;
    COLORREF mask = 0;  // its transparent colour
  };
  ShownPick PickShown() const;
  void DrawPick(HDC dc, const RECT& rcClient);
  std::string GetDefaultPickResourceName() const;
  void ReplacePickColor(HDC dc, COLORREF newColor, COLORREF oldColor);

  // ---- Interaction ----
  void StartMouseAction(LONG x, LONG y);
  void TrackHover();
  void SetFocusState(bool bFocus);
  void ShowToolHint();
  void HideToolHint();
  // Relay events (clsEventsSink); each acts only on events for this control's window.
  void OnMouseHover(HWND hWnd) override;
  void OnMouseWheel(HWND hWnd, LONG nDelta, LONG nX, LONG nY) override;
  void OnSetFocus(HWND hWnd, HWND hOldWnd) override;
  void OnKillFocus(HWND hWnd, HWND hNewWnd) override;

  // A reference, not owned: the host has to outlive the control, as nearly every path through the
  // class uses it.
  ControlHost& m_host;

  // ---- Members, in declaration order ----
  input::MouseMode m_nMouseMode = input::MouseMode::Idle;
  int16_t m_nPressPos = 0;
  // VARIANT_TRUE is -1, not 1, so these flags are tested against VARIANT_FALSE, as State does.
  VARIANT_BOOL m_bPickPicture = VARIANT_FALSE;
  VARIANT_BOOL m_bLayoutValid = VARIANT_FALSE;
  int16_t m_nTickCount = 0;
  // Initialize sets this to -1, so the 0 here holds only until then.
  int16_t m_nCenter = 0;
  VARIANT_BOOL m_bReloadPick = VARIANT_FALSE;
  LONG m_nCenterLineThickness = 0;
  RECT m_rcPick{};
  std::vector<LONG> m_aTicks;
  VARIANT_BOOL m_bHasFocus = VARIANT_FALSE;
  RECT m_rcCenterLine{};
  RECT m_rcActive{};
  int16_t m_nPosMin = 0;
  int16_t m_nPosMax = 0;

  // ---- Stored properties, one member each, named as the property ----
  LONG Alignment = 0;
  OLE_COLOR BackgroundColor = 0;
  OLE_COLOR BackgroundHatchColor = 0;
  LONG BackgroundHatchMode = 0;
  LONG BottomMargin = 0;
  OLE_COLOR CenterLineBackColor = 0;
  OLE_COLOR CenterLineFrameColor = 0;
  LONG CenterLineFrameStyle = 0;
  PictureRef CenterLinePicture;
  PictureRef BackgroundPicture;
  PictureRef PickPicture;
  // Not a property, though it stands among them. LoadDefaultPick replaces it even when both
  // lookups fail, which leaves it empty.
  PictureRef m_picDefaultPick;
  LONG CenterLinePictureStyle = 0;
  LONG CenterLineWidth = 0;
  LONG ChangeArrowKey = 0;
  LONG ChangeMouse = 0;
  LONG ChangePageKey = 0;
  VARIANT_BOOL FocusRect = VARIANT_FALSE;
  OLE_COLOR FrameColor = 0;
  LONG FrameStyle = 0;
  LONG LeftMargin = 0;
  // Max and Min both start at 0 and Initialize does not touch them. Until properties are loaded or
  // defaulted, put_Value(5) clamps to 0, matches the stored Value and changes nothing.
  LONG Max = 0;
  LONG Min = 0;
  LONG Orientation = 0;
  OLE_COLOR PickDefaultColor = 0;
  LONG PickDefaultStyle = 0;
  LONG PickMode = 0;
  OLE_COLOR PickPictureMaskColor = 0;
  double PickZoom = 0.0;
  LONG RightMargin = 0;
  OLE_COLOR TickColor = 0;
  LONG TickFrequency = 0;
  // May lie outside 0..3 after a load from a property bag; LoadDefaultPick handles that case.
  LONG TickStyle = 0;
  VARIANT_BOOL ToolHint = VARIANT_FALSE;
  OLE_COLOR ToolHintBackColor = 0;
  LONG ToolHintMargin = 0;
  OLE_COLOR ToolHintTextColor = 0;
  LONG TopMargin = 0;
  LONG Value = 0;

  // Shared with the other controls that use the relay. It may be null, so it is tested before each
  // Connect and Disconnect.
  std::shared_ptr<clsEvents> m_oEvents;
};

}  // namespace tintrail
