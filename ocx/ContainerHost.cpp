#include "ocx/ContainerHost.h"

#include "control/Tintrail.h"
#include "ocx/AccessibleSlider.h"
#include "platform/com/ComPtr.h"
#include "platform/com/Module.h"
#include "platform/com/Text.h"
#include "platform/message_boundary.h"
#include "platform/rounding.h"

namespace tintrail::ocx {
namespace {

constexpr const wchar_t* kWindowClass = L"Orvo_Tintrail.Tintrail";

void RegisterWindowClass(WNDPROC proc) {
  WNDCLASSW wc{};
  // The class is shared by every host in the module, so only the first one registers it.
  if (GetClassInfoW(com::Module::Instance(), kWindowClass, &wc)) return;
  // Its own device context, which keeps its state between paints, as the core expects.
  wc.style = CS_OWNDC | CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.hInstance = com::Module::Instance();
  wc.lpszClassName = kWindowClass;
  RegisterClassW(&wc);
}

// The shell's cursors for the enumeration enmMousePointer; mpDefault and mpIconPointer take
// the arrow.
LPCSTR CursorFor(int16_t pointer) {
  // Indexed by the enumeration's value, so the order must follow enmMousePointer: 7 (mpSizeNS)
  // gives IDC_SIZENS.
  static const LPCSTR kCursors[] = {
      IDC_ARROW,    IDC_ARROW,  IDC_CROSS,  IDC_IBEAM,    IDC_ARROW,     IDC_SIZEALL,
      IDC_SIZENESW, IDC_SIZENS, IDC_SIZENWSE, IDC_SIZEWE, IDC_UPARROW,   IDC_WAIT,
      IDC_NO,       IDC_APPSTARTING, IDC_HELP, IDC_SIZEALL};
  if (pointer < 0 || pointer >= static_cast<int16_t>(std::size(kCursors))) return IDC_ARROW;
  return kCursors[pointer];
}

// A bit mask: Shift 1, Ctrl 2, Alt 4, so Ctrl with Shift gives 3. GetKeyState is negative while
// the key is down.
int16_t ShiftState() {
  int16_t shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= 1;
  if (GetKeyState(VK_CONTROL) < 0) shift |= 2;
  if (GetKeyState(VK_MENU) < 0) shift |= 4;
  return shift;
}

int16_t ButtonsOf(WPARAM keys) {
  int16_t buttons = 0;
  if (keys & MK_LBUTTON) buttons |= input::kLeftButton;
  if (keys & MK_RBUTTON) buttons |= input::kRightButton;
  if (keys & MK_MBUTTON) buttons |= input::kMiddleButton;
  return buttons;
}

int16_t ButtonOf(UINT msg) {
  switch (msg) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return input::kRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return input::kMiddleButton;
    default:
      return input::kLeftButton;
  }
}

}  // namespace

// Call this after the last host is gone: Windows refuses to unregister a class that still has
// windows.
void UnregisterWindowClasses() {
  UnregisterClassW(kWindowClass, com::Module::Instance());
  ToolHintWindows::UnregisterClasses();
}

ContainerHost::ContainerHost(ContainerLink& link) : m_link(link) {
  RegisterWindowClass(&WindowProc);
  m_window = CreateWindowExW(0, kWindowClass, L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 1, 1,
                             nullptr, nullptr, com::Module::Instance(), nullptr);
  SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  m_windowDC = GetDC(m_window);
  HDC screen = GetDC(nullptr);
  if (screen) {
    const SIZE ppi{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    if (ppi.cx > 0 && ppi.cy > 0) m_pixelsPerInch = ppi;
    ReleaseDC(nullptr, screen);
  }
  m_toolHint = std::make_unique<ToolHintWindows>(m_window);
}

ContainerHost::~ContainerHost() {
  m_toolHint.reset();
  // Cleared before DestroyWindow, so that the messages it sends cannot reach an object being
  // destroyed. The DC needs no release, since CS_OWNDC ties it to the window.
  SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
  DestroyWindow(m_window);
}

// The ANSI calls, as the core's hook makes them, so each procedure gets back exactly the
// pointer it put in.
void ContainerHost::HoldOwnerForMessages() {
  m_held = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HoldingProc)));
}

void ContainerHost::StopHoldingOwner() {
  if (!m_held) return;
  SetWindowLongPtrA(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_held));
  m_held = nullptr;
}

LRESULT CALLBACK ContainerHost::HoldingProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return AnswerMessage(&DefWindowProcA, hWnd, msg, wParam, lParam, [&] {
    auto* self = reinterpret_cast<ContainerHost*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (!self || !self->m_held) return DefWindowProcA(hWnd, msg, wParam, lParam);
    const WNDPROC next = self->m_held;
    const com::ComPtr<IUnknown> owner(&self->m_link.Owner());
    return CallWindowProcA(next, hWnd, msg, wParam, lParam);
  });
}

// The DC stays the caller's and must remain valid until EndOffscreen. A non-null DC is what
// switches WindowDC and both client sizes over.
void ContainerHost::BeginOffscreen(HDC dc, SIZE size) {
  m_offscreenDC = dc;
  m_offscreenSize = size;
}

void ContainerHost::EndOffscreen() { m_offscreenDC = nullptr; }

HDC ContainerHost::WindowDC() { return m_offscreenDC ? m_offscreenDC : m_windowDC; }

double ContainerHost::ClientWidth() {
  if (m_offscreenDC) return m_offscreenSize.cx;
  RECT rc{};
  GetClientRect(m_window, &rc);
  return rc.right;
}

double ContainerHost::ClientHeight() {
  if (m_offscreenDC) return m_offscreenSize.cy;
  RECT rc{};
  GetClientRect(m_window, &rc);
  return rc.bottom;
}

// Assistive technology hears of each change of the value, which the control notifies only when
// the value really changed.
void ContainerHost::NotifyPropertyChanged(std::string_view name, DISPID dispid) {
  m_link.PropertyChanged(dispid);
  if (name == "Value")
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, m_window, OBJID_CLIENT, CHILDID_SELF);
}

void ContainerHost::RaiseEvent(DISPID dispid, std::string_view) { m_link.Event(dispid); }

bool ContainerHost::Enabled() { return m_enabled; }

void ContainerHost::SetEnabled(bool enabled) {
  m_enabled = enabled;
  EnableWindow(m_window, enabled ? TRUE : FALSE);
  NotifyWinEvent(EVENT_OBJECT_STATECHANGE, m_window, OBJID_CLIENT, CHILDID_SELF);
}

void ContainerHost::ShowMessageBox(std::string_view utf8Text, UINT style) {
  const std::wstring text = com::Widen(utf8Text);
  const std::wstring title = com::Widen(kLibraryTitle);
  // GetParent gives null for a window with neither parent nor owner; the control's own window then
  // owns the box.
  HWND owner = GetParent(m_window);
  // The container is told before the box opens and again after it closes, because MessageBoxW runs
  // its own message loop in between.
  m_link.TellContainerModeless(false);
  MessageBoxW(owner ? owner : m_window, text.c_str(), title.c_str(), style | MB_OK);
  m_link.TellContainerModeless(true);
}

// The bitmap as the screen's device-dependent bitmap, as the platform's resource loader of
// pictures gives it, its size in HIMETRIC at the display's resolution.
PictureRef ContainerHost::LoadResPicture(std::string_view name) {
  const std::wstring wide = com::Widen(name);
  auto* bitmap = static_cast<HBITMAP>(
      LoadImageW(com::Module::Instance(), wide.c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  if (!bitmap) return nullptr;
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  // HIMETRIC counts hundredths of a millimetre: 96 pixels at 96 per inch make 2540.
  const LONG w = RoundL(PixelsToHimetric(info.bmWidth, PixelsPerInchX()));
  const LONG h = RoundL(PixelsToHimetric(info.bmHeight, PixelsPerInchY()));
  return std::make_shared<PictureObject>(PICTYPE_BITMAP, bitmap, w, h);
}

bool ContainerHost::TakesInput() const { return m_control && m_userMode && m_enabled; }

void ContainerHost::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto x = static_cast<float>(static_cast<int16_t>(LOWORD(lParam)));
  const auto y = static_cast<float>(static_cast<int16_t>(HIWORD(lParam)));
  const int16_t shift = ShiftState();
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      m_link.ActivateForInput();
      SetCapture(m_window);
      m_click.Press(ButtonOf(msg));
      m_control->MouseDown(ButtonOf(msg), shift, x, y);
      break;
    case WM_MOUSEMOVE:
      m_control->MouseMove(ButtonsOf(wParam), shift, x, y);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      if (GetCapture() == m_window && !(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
        ReleaseCapture();
      }
      m_control->MouseUp(ButtonOf(msg), shift, x, y);
      // A release over the window that ends a press on it is a click.
      RECT rc{};
      GetClientRect(m_window, &rc);
      const POINT p{static_cast<LONG>(x), static_cast<LONG>(y)};
      if (m_click.Release(ButtonOf(msg), PtInRect(&rc, p) != FALSE)) m_control->Click();
      break;
    }
    case WM_LBUTTONDBLCLK:
      m_control->DblClick();
      break;
    default:
      break;
  }
}

bool ContainerHost::SetCursorFromPointer() {
  // False sends WM_SETCURSOR on to DefWindowProcW.
  if (m_mousePointer == 0) return false;  // mpDefault: the window's own
  SetCursor(LoadCursorA(nullptr, CursorFor(m_mousePointer)));
  return true;
}

LRESULT CALLBACK ContainerHost::WindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return AnswerMessage(&DefWindowProcW, hWnd, msg, wParam, lParam, [&] {
    auto* self = reinterpret_cast<ContainerHost*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (!self || !self->m_control) return DefWindowProcW(hWnd, msg, wParam, lParam);
    return self->Handle(msg, wParam, lParam);
  });
}

LRESULT ContainerHost::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(m_window, &ps);
      m_control->Paint();
      EndPaint(m_window, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_SIZE:
      m_control->Resize();
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT && SetCursorFromPointer()) return TRUE;
      break;
    case WM_KEYDOWN:
      if (TakesInput()) m_control->KeyDown(static_cast<int16_t>(wParam), ShiftState());
      return 0;
    case WM_SETFOCUS:
      m_control->EnterFocus();
      m_control->GotFocus();
      m_link.FocusChanged(true);
      return 0;
    case WM_KILLFOCUS:
      m_control->LostFocus();
      m_control->ExitFocus();
      m_link.FocusChanged(false);
      return 0;
    case WM_MOUSEACTIVATE:
      return MA_ACTIVATE;
    case WM_GETOBJECT:
      return AccessibleSlider::AnswerGetObject(m_window, m_link.Owner(), wParam, lParam);
    case WM_MOUSEWHEEL:
      return 0;  // relayed by the hook; not passed on to the container
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
      if (TakesInput()) OnMouse(msg, wParam, lParam);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(m_window, msg, wParam, lParam);
}

}  // namespace tintrail::ocx
