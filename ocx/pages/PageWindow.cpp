#include "ocx/pages/PageWindow.h"

#include <commctrl.h>

#include "ocx/pages/TwipScale.h"
#include "platform/com/Module.h"
#include "platform/com/RectSize.h"
#include "platform/com/Text.h"
#include "platform/message_boundary.h"

namespace tintrail::ocx {

namespace {

constexpr const wchar_t* kWindowClass = L"Orvo_Tintrail.PropertyPage";
// Posted when the focus left a box that checks its text: the check runs once the focus has
// moved, since a message box must not open while the focus is changing. wParam: the field.
constexpr UINT kValidateMessage = WM_APP + 1;
constexpr UINT_PTR kEditSubclass = 1;
// A drop-down list's window also holds its list: this many pixels below the closed box.
constexpr int kListHeight = 200;
constexpr int kFontPoints = 9;
constexpr int kNoId = 0xFFFF;

void RegisterWindowClass(WNDPROC proc) {
  WNDCLASSW wc{};
  if (GetClassInfoW(com::Module::Instance(), kWindowClass, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = com::Module::Instance();
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszClassName = kWindowClass;
  RegisterClassW(&wc);
}

// The page's font: a Japanese user-interface face, nine points at the window's resolution.
HFONT CreatePageFont(HWND window) {
  HDC dc = GetDC(window);
  const int height = -MulDiv(kFontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);
  ReleaseDC(window, dc);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"MS UI Gothic");
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

PageWindow::PageWindow(pages::PropertyPage& page, HWND parent, const RECT& rect) : m_page(page) {
  RegisterWindowClass(&Proc);
  const SIZE size = com::RectSize(rect);
  m_window = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, L"",
                             WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect.left, rect.top,
                             size.cx, size.cy, parent, nullptr, com::Module::Instance(), this);
  if (!m_window) return;
  m_font.reset(CreatePageFont(m_window));
  // Each field comes after its labels, so the system's accessible object names a box by the
  // label before it; the fields' order is the tab order.
  for (const pages::FieldLayout& field : page.Layout().fields) {
    for (const pages::LabelLayout& label : page.Layout().labels)
      if (label.labels == field.name && !label.SizesItself()) AddLabel(label);
    for (const pages::LabelLayout& label : page.Layout().labels)
      if (label.labels == field.name && label.SizesItself()) AddLabel(label);
    AddField(field);
  }
  AddFrames();
}

PageWindow::~PageWindow() {
  // The models outlive this view; they must not call into its controls any more.
  for (const Field& f : m_fields) {
    if (f.text) f.text->SetObserver({});
    if (f.list) f.list->SetObserver({});
    if (f.check) f.check->SetObserver({});
  }
  if (m_window) {
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
  }
}

void PageWindow::UnregisterWindowClass() {
  UnregisterClassW(kWindowClass, com::Module::Instance());
}

// A field's control id is its place in the layout's order, from 1; labels and frames have none.
HWND PageWindow::AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                          const RECT& rect, DWORD exStyle) {
  const bool isField = (style & WS_TABSTOP) != 0;
  const auto id = static_cast<UINT_PTR>(isField ? m_fields.size() + 1 : kNoId);
  HWND child = CreateWindowExW(exStyle, windowClass, text.c_str(),
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, m_window,
                               reinterpret_cast<HMENU>(id), com::Module::Instance(), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
  return child;
}

void PageWindow::AddField(const pages::FieldLayout& field) {
  const pages::PageLayout& layout = m_page.Layout();
  const RECT rect = TwipScale::Of(m_window).Rect(pages::OnPage(layout, field.rect, field.frame));
  pages::PageFields& fields = m_page.Fields();
  if (auto* t = fields.FindTextBox(field.name)) AddTextBox(*t, rect);
  if (auto* l = fields.FindList(field.name)) AddList(*l, rect);
  if (auto* c = fields.FindCheckBox(field.name)) AddCheckBox(*c, rect);
}

void PageWindow::AddLabel(const pages::LabelLayout& label) {
  const std::wstring caption = com::Widen(label.caption);
  RECT rect = TwipScale::Of(m_window).Rect(pages::OnPage(m_page.Layout(), label.rect, label.frame));
  HWND text = AddChild(L"STATIC", caption, SS_LEFT | SS_NOPREFIX, rect);
  if (!label.SizesItself()) return;
  HDC dc = GetDC(text);
  const render::Selection font(dc, m_font.get());
  RECT measured{};
  DrawTextW(dc, caption.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  ReleaseDC(text, dc);
  SetWindowPos(text, nullptr, 0, 0, measured.right, measured.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The group frames lie beneath every field and label.
void PageWindow::AddFrames() {
  const TwipScale scale = TwipScale::Of(m_window);
  for (const pages::FrameLayout& frame : m_page.Layout().frames) {
    HWND box = AddChild(L"BUTTON", com::Widen(frame.caption), BS_GROUPBOX, scale.Rect(frame.rect));
    SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void PageWindow::AddTextBox(pages::TextBox& model, const RECT& rect) {
  HWND edit = AddChild(L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, rect, WS_EX_CLIENTEDGE);
  m_fields.push_back({edit, &model, nullptr, nullptr});
  ShowText(edit, model);
  model.SetObserver([this, edit, &model] { ShowText(edit, model); });
  if (model.Validates())
    SetWindowSubclass(edit, &EditProc, kEditSubclass, reinterpret_cast<DWORD_PTR>(this));
}

void PageWindow::AddList(pages::DropDownList& model, const RECT& rect) {
  RECT withList = rect;
  withList.bottom += kListHeight;
  HWND combo = AddChild(L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, withList);
  for (const std::string& entry : model.Entries())
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(com::Widen(entry).c_str()));
  m_fields.push_back({combo, nullptr, &model, nullptr});
  auto show = [combo, &model] {
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(model.ListIndex()), 0);
  };
  show();
  model.SetObserver(show);
}

void PageWindow::AddCheckBox(pages::CheckBox& model, const RECT& rect) {
  HWND check = AddChild(L"BUTTON", com::Widen(model.Caption()), WS_TABSTOP | BS_AUTOCHECKBOX, rect);
  m_fields.push_back({check, nullptr, nullptr, &model});
  auto show = [check, &model] {
    const bool checked = model.Value() == pages::CheckState::Checked;
    SendMessageW(check, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  };
  show();
  model.SetObserver(show);
}

// An edit holds at most its limit, so the longest text of the box applies only to what the
// user types; a longer value the page writes still shows whole. The edit answers the page's
// own text with a change notice, which is no edit: a restored text must not come back as a
// new entry and run the box's check again.
void PageWindow::ShowText(HWND edit, const pages::TextBox& model) {
  const std::wstring text = com::Widen(model.Text());
  const int limit = model.MaxLength() > 0 ? model.MaxLength() : 0;
  SendMessageW(edit, EM_SETLIMITTEXT,
               limit > 0 ? std::max<size_t>(static_cast<size_t>(limit), text.size()) : 0, 0);
  if (WindowText(edit) == text) return;
  m_showing = true;
  SetWindowTextW(edit, text.c_str());
  m_showing = false;
}

const PageWindow::Field* PageWindow::FieldOf(HWND window) const {
  for (const Field& f : m_fields)
    if (f.window == window) return &f;
  return nullptr;
}

HWND PageWindow::FieldWindow(std::string_view name) const {
  for (const Field& f : m_fields) {
    const std::string& fieldName = f.text   ? f.text->Name()
                                   : f.list ? f.list->Name()
                                            : f.check->Name();
    if (fieldName == name) return f.window;
  }
  return nullptr;
}

void PageWindow::Focus(HWND field) {
  SetFocus(field);
  if (FieldOf(field) && FieldOf(field)->text) SendMessageW(field, EM_SETSEL, 0, -1);
}

bool PageWindow::TranslateTab(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  HWND focus = GetFocus();
  for (size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].window != focus && !IsChild(m_fields[i].window, focus)) continue;
    const bool back = GetKeyState(VK_SHIFT) < 0;
    if (back ? i == 0 : i + 1 == m_fields.size()) return false;
    Focus(m_fields[back ? i - 1 : i + 1].window);
    return true;
  }
  return false;
}

LRESULT CALLBACK PageWindow::Proc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  return AnswerMessage(&DefWindowProcW, window, msg, wp, lp, [&] {
    if (msg == WM_NCCREATE) {
      auto* created =
          static_cast<PageWindow*>(reinterpret_cast<const CREATESTRUCTW*>(lp)->lpCreateParams);
      created->m_window = window;
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* self = reinterpret_cast<PageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->OnMessage(msg, wp, lp) : DefWindowProcW(window, msg, wp, lp);
  });
}

LRESULT PageWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      OnCommand(HIWORD(wp), reinterpret_cast<HWND>(lp));
      return 0;
    case WM_CTLCOLORSTATIC: {
      auto dc = reinterpret_cast<HDC>(wp);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case kValidateMessage:
      Validate(wp);
      return 0;
    default:
      return DefWindowProcW(m_window, msg, wp, lp);
  }
}

void PageWindow::OnCommand(WORD code, HWND control) {
  const Field* f = FieldOf(control);
  if (!f) return;
  if (f->text && code == EN_CHANGE && !m_showing) {
    f->text->Type(com::Narrow(WindowText(control)));
  } else if (f->list && code == CBN_SELCHANGE) {
    f->list->SetListIndex(static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
  } else if (f->check && code == BN_CLICKED) {
    const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    f->check->SetValue(checked ? pages::CheckState::Checked : pages::CheckState::Unchecked);
  }
}

// The focus goes from a checked box to another field of the page: its check runs once the
// move is done. A move to the frame's own buttons runs no check here, only the page's apply.
LRESULT CALLBACK PageWindow::EditProc(HWND window, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                      DWORD_PTR self) {
  return AnswerMessage(&DefSubclassProc, window, msg, wp, lp, [&] {
    if (msg == WM_KILLFOCUS) {
      auto* page = reinterpret_cast<PageWindow*>(self);
      auto next = reinterpret_cast<HWND>(wp);
      if (!page->m_validating && next && next != window && IsChild(page->m_window, next)) {
        for (size_t i = 0; i < page->m_fields.size(); ++i)
          if (page->m_fields[i].window == window)
            PostMessageW(page->m_window, kValidateMessage, i, 0);
      }
    } else if (msg == WM_NCDESTROY) {
      RemoveWindowSubclass(window, &EditProc, kEditSubclass);
    }
    return DefSubclassProc(window, msg, wp, lp);
  });
}

void PageWindow::Validate(size_t index) {
  if (index >= m_fields.size() || !m_fields[index].text) return;
  m_validating = true;
  if (!m_fields[index].text->LeaveFocus()) Focus(m_fields[index].window);
  m_validating = false;
}

}  // namespace tintrail::ocx
