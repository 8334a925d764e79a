// A property page shown with Win32 controls: every field, label and group frame of the page's
// layout at its place and size (twips to pixels at the parent's resolution), each control
// bound to its field of the page model, the same model the Qt dialog binds.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "pages/PropertyPage.h"
#include "render/GdiOwners.h"

namespace tintrail::ocx {

class PageWindow {
 public:
  // The page's window, hidden, a child of parent at rect (pixels in the parent).
  PageWindow(pages::PropertyPage& page, HWND parent, const RECT& rect);
  ~PageWindow();
  PageWindow(const PageWindow&) = delete;
  PageWindow& operator=(const PageWindow&) = delete;

  HWND Handle() const { return m_window; }
  // The control that shows the field of that name; null for another name. A field's control
  // id is its place in the layout's order, from 1.
  HWND FieldWindow(std::string_view name) const;
  // Tab and Shift+Tab move the focus from a field to the next or the previous one in the
  // layout's order. False for another message, or when the focus would leave the page.
  bool TranslateTab(const MSG& msg);
  // Puts the focus into the field, its text selected.
  void Focus(HWND field);

  static void UnregisterWindowClass();

 private:
  // A field's control and the model it shows; one of the three models is set.
  struct Field {
    HWND window;
    pages::TextBox* text;
    pages::DropDownList* list;
    pages::CheckBox* check;
  };

  static LRESULT CALLBACK Proc(HWND window, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK EditProc(HWND window, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                   DWORD_PTR self);
  LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);
  void OnCommand(WORD code, HWND control);
  // The focus left a box that checks its text for another field of this page.
  void Validate(size_t index);

  HWND AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, const RECT& rect,
                DWORD exStyle = 0);
  void AddField(const pages::FieldLayout& field);
  void AddLabel(const pages::LabelLayout& label);
  void AddFrames();
  void AddTextBox(pages::TextBox& model, const RECT& rect);
  void AddList(pages::DropDownList& model, const RECT& rect);
  void AddCheckBox(pages::CheckBox& model, const RECT& rect);
  void ShowText(HWND edit, const pages::TextBox& model);
  const Field* FieldOf(HWND window) const;

  pages::PropertyPage& m_page;
  HWND m_window = nullptr;
  render::GdiObject<HFONT> m_font;
  std::vector<Field> m_fields;  // in the layout's order, the tab order
  bool m_showing = false;       // the page writes into a control: its notices are not edits
  bool m_validating = false;
};

}  // namespace tintrail::ocx
