// The fields of a property page as plain models: a text box, a drop-down list and a check box.
// A widget toolkit binds them to its own widgets; the page logic sees only these.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tintrail::pages {

// A text box. Every change of its text runs the change handler, whether the user typed it, the
// page set it, or a failed check put a value back. A restore is a change of the text like any
// other, but no new entry: while its handling runs, Restoring() says so, and the text checks
// let it pass rather than answer it again.
class TextBox {
 public:
  // maxLength counts characters; 0 means no limit.
  explicit TextBox(std::string name, int maxLength = 0);
  TextBox(const TextBox&) = delete;
  TextBox& operator=(const TextBox&) = delete;

  const std::string& Name() const { return m_name; }
  const std::string& Text() const { return m_text; }
  int MaxLength() const { return m_maxLength; }

  // The page sets the text. A text equal to the current one is no change and runs nothing.
  void SetText(const std::string& text);
  // The user's typing replaces the text; it stops at the box's longest text.
  void Type(const std::string& text);
  // A failed check puts the control's current value back.
  void Restore(const std::string& text);
  bool Restoring() const { return m_restoring; }
  // The focus is about to leave the box for another field of the page. Returns false when the
  // box's check failed and the focus must stay.
  bool LeaveFocus();

  void OnChange(std::function<void()> handler) { m_onChange = std::move(handler); }
  // A validation handler returns false to keep the focus in the box.
  void OnValidate(std::function<bool()> handler) { m_onValidate = std::move(handler); }
  bool Validates() const { return static_cast<bool>(m_onValidate); }
  // A widget that shows the field observes it: the observer runs after every change and before
  // the page's own handling, so the widget is current when a handler shows a message.
  void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }

 private:
  std::string m_name;
  int m_maxLength;
  std::string m_text;
  bool m_restoring = false;
  std::function<void()> m_onChange;
  std::function<bool()> m_onValidate;
  std::function<void()> m_observer;
};

// A drop-down list whose text cannot be edited: entries and the selected index (-1: none).
class DropDownList {
 public:
  DropDownList(std::string name, std::vector<std::string> entries);
  DropDownList(const DropDownList&) = delete;
  DropDownList& operator=(const DropDownList&) = delete;

  const std::string& Name() const { return m_name; }
  const std::vector<std::string>& Entries() const { return m_entries; }
  int ListIndex() const { return m_listIndex; }
  bool HasSelection() const { return m_listIndex >= 0; }

  // Selects an entry, or nothing for an index outside the entries. A new selection runs the
  // click handler.
  void SetListIndex(int index);

  void OnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
  void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }

 private:
  std::string m_name;
  std::vector<std::string> m_entries;
  int m_listIndex = -1;
  std::function<void()> m_onClick;
  std::function<void()> m_observer;
};

enum class CheckState { Unchecked = 0, Checked = 1, Grayed = 2 };

class CheckBox {
 public:
  CheckBox(std::string name, std::string caption);
  CheckBox(const CheckBox&) = delete;
  CheckBox& operator=(const CheckBox&) = delete;

  const std::string& Name() const { return m_name; }
  const std::string& Caption() const { return m_caption; }
  CheckState Value() const { return m_value; }

  // A new state runs the click handler.
  void SetValue(CheckState value);

  void OnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
  void SetObserver(std::function<void()> observer) { m_observer = std::move(observer); }

 private:
  std::string m_name;
  std::string m_caption;
  CheckState m_value = CheckState::Unchecked;
  std::function<void()> m_onClick;
  std::function<void()> m_observer;
};

}  // namespace tintrail::pages
