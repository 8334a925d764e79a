#include "ocx/ToolHintWindows.h"

#include "platform/com/Module.h"
#include "platform/com/Text.h"
#include "platform/message_boundary.h"
#include "platform/rounding.h"

namespace tintrail::ocx {
namespace {

constexpr const wchar_t* kBoxClass = L"Orvo_Tintrail.ToolHintBox";
constexpr const wchar_t* kLabelClass = L"Orvo_Tintrail.ToolHintLabel";

// Null until MakeWindow has stored the pointer, so messages sent during CreateWindowExW arrive
// without an owner and the procedures must test for that.
ToolHintWindows* Owner(HWND hWnd) {
  return reinterpret_cast<ToolHintWindows*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
}

void RegisterOnce(const wchar_t* name, WNDPROC proc) {
  WNDCLASSW wc{};
  // The classes outlive a single hint, so a later hint finds them already registered.
  if (GetClassInfoW(com::Module::Instance(), name, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = com::Module::Instance();
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

HWND MakeWindow(const wchar_t* cls, DWORD style, HWND parent, ToolHintWindows* owner) {
  HWND hWnd = CreateWindowExW(0, cls, L"", style, 0, 0, 0, 0, parent, nullptr,
                              com::Module::Instance(), nullptr);
  SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  return hWnd;
}

}  // namespace

void ToolHintWindows::UnregisterClasses() {
  // Windows refuses to unregister a class that still has windows, so the hints must be gone first.
  // Classes of a DLL are not removed when it unloads and would keep pointing at its procedures.
  UnregisterClassW(kLabelClass, com::Module::Instance());
  UnregisterClassW(kBoxClass, com::Module::Instance());
}

ToolHintWindows::ToolHintWindows(HWND control) {
  RegisterOnce(kBoxClass, &BoxProc);
  RegisterOnce(kLabelClass, &LabelProc);
  // No WS_VISIBLE, so the box stays hidden until SetBoxVisible. WS_CLIPCHILDREN keeps its erasing
  // off the label.
  m_box = MakeWindow(kBoxClass, WS_CHILD | WS_BORDER | WS_CLIPCHILDREN, control, this);
  m_label = MakeWindow(kLabelClass, WS_CHILD | WS_VISIBLE, m_box, this);
  FitLabel();
}

ToolHintWindows::~ToolHintWindows() {
  // Detached to the desktop, the box is no longer destroyed with the control window.
  if (IsWindow(m_box)) DestroyWindow(m_box);
}

bool ToolHintWindows::BoxVisible() { return IsWindowVisible(m_box) != FALSE; }

void ToolHintWindows::SetBoxVisible(bool visible) {
  ShowWindow(m_box, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void ToolHintWindows::SetBoxBackColor(COLORREF color) {
  m_backColor = color;
  InvalidateRect(m_box, nullptr, TRUE);
}

void ToolHintWindows::SetLabelCaption(const std::string& utf8) {
  m_caption = com::Widen(utf8);
  FitLabel();
}

void ToolHintWindows::SetLabelTextColor(COLORREF color) {
  m_textColor = color;
  InvalidateRect(m_label, nullptr, TRUE);
}

void ToolHintWindows::MoveLabel(double left, double top) {
  SetWindowPos(m_label, nullptr, RoundL(left), RoundL(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

double ToolHintWindows::LabelWidth() { return m_labelSize.cx; }
double ToolHintWindows::LabelHeight() { return m_labelSize.cy; }

// The label takes the size of its caption in the system's GUI font.
void ToolHintWindows::FitLabel() {
  HDC dc = GetDC(m_label);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  // An empty caption is measured as one space to get the height of a text line; the width is then
  // set back to 0.
  const wchar_t* text = m_caption.empty() ? L" " : m_caption.c_str();
  GetTextExtentPoint32W(dc, text, static_cast<int>(m_caption.empty() ? 1 : m_caption.size()),
                        &size);
  SelectObject(dc, old);
  ReleaseDC(m_label, dc);
  if (m_caption.empty()) size.cx = 0;
  m_labelSize = size;
  SetWindowPos(m_label, nullptr, 0, 0, size.cx, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(m_label, nullptr, TRUE);
}

LRESULT CALLBACK ToolHintWindows::BoxProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return AnswerMessage(&DefWindowProcW, hWnd, msg, wParam, lParam, [&]() -> LRESULT {
    ToolHintWindows* self = Owner(hWnd);
    if (msg == WM_ERASEBKGND && self) {
      RECT rc{};
      GetClientRect(hWnd, &rc);
      HBRUSH brush = CreateSolidBrush(self->m_backColor);
      FillRect(reinterpret_cast<HDC>(wParam), &rc, brush);
      DeleteObject(brush);
      return 1;
    }
    if (msg == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    return DefWindowProcW(hWnd, msg, wParam, lParam);
  });
}

// The label's background is transparent: the box shows through behind its text.
LRESULT CALLBACK ToolHintWindows::LabelProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return AnswerMessage(&DefWindowProcW, hWnd, msg, wParam, lParam, [&]() -> LRESULT {
    ToolHintWindows* self = Owner(hWnd);
    if (msg == WM_ERASEBKGND) return 1;
    if (msg == WM_PAINT && self) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hWnd, &ps);
      RECT rc{};
      GetClientRect(hWnd, &rc);
      HBRUSH brush = CreateSolidBrush(self->m_backColor);
      FillRect(dc, &rc, brush);
      DeleteObject(brush);
      const HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, self->m_textColor);
      TextOutW(dc, 0, 0, self->m_caption.c_str(), static_cast<int>(self->m_caption.size()));
      SelectObject(dc, old);
      EndPaint(hWnd, &ps);
      return 0;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
  });
}

}  // namespace tintrail::ocx
