/*
 * Holds the state of the page fields and reports changes to it. Each setter drops an unchanged
 * value, stores a new one, then runs the observer and after it the page's handler. Handlers
 * therefore read the new state, and one that sets the same value again ends there.
 */
#include "pages/Fields.h"

#include <cstddef>
#include <utility>

namespace tintrail::pages {

namespace {

// The byte length of the first maxChars characters of a UTF-8 text.
size_t PrefixBytes(const std::string& utf8, int maxChars) {
  int chars = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. For three 3-byte
  // characters and maxChars 2, characters start at 0, 3 and 6, and the third start returns 6.
  for (size_t i = 0; i < utf8.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
    if (startsCharacter && chars++ == maxChars) return i;
  }
  return utf8.size();
}

// Calling an empty std::function throws, and a field may have no handler.
void Run(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace

TextBox::TextBox(std::string name, int maxLength)
    : m_name(std::move(name)), m_maxLength(maxLength) {}

void TextBox::SetText(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  Run(m_observer);
  Run(m_onChange);
}

void TextBox::Type(const std::string& text) {
  SetText(m_maxLength > 0 ? text.substr(0, PrefixBytes(text, m_maxLength)) : text);
}

void TextBox::Restore(const std::string& text) {
  // Keeping the outer value lets a nested restore end without clearing the flag early.
  const bool outer = std::exchange(m_restoring, true);
  SetText(text);
  m_restoring = outer;
}

bool TextBox::LeaveFocus() { return m_onValidate ? m_onValidate() : true; }

DropDownList::DropDownList(std::string name, std::vector<std::string> entries)
    : m_name(std::move(name)), m_entries(std::move(entries)) {}

void DropDownList::SetListIndex(int index) {
  const bool inList = index >= 0 && static_cast<size_t>(index) < m_entries.size();
  // Mapping to -1 before the comparison makes an invalid index no change when nothing is selected.
  const int newIndex = inList ? index : -1;
  if (newIndex == m_listIndex) return;
  m_listIndex = newIndex;
  Run(m_observer);
  Run(m_onClick);
}

CheckBox::CheckBox(std::string name, std::string caption)
    : m_name(std::move(name)), m_caption(std::move(caption)) {}

void CheckBox::SetValue(CheckState value) {
  if (value == m_value) return;
  m_value = value;
  Run(m_observer);
  Run(m_onClick);
}

}  // namespace tintrail::pages
