/*
 * Builds the fields that a layout describes and keeps them in one vector for each kind, where they
 * are looked up by name. The Find methods return null for an unknown name, while Text, List and
 * Check take the same lookup through Known and return a reference.
 */
#include "pages/PageFields.h"

#include <cassert>
#include <string>

namespace tintrail::pages {

namespace {

template <class Field>
Field* Find(const std::vector<std::unique_ptr<Field>>& fields, std::string_view name) {
  // The first match wins, so names must be unique within a kind.
  for (const auto& field : fields)
    if (field->Name() == name) return field.get();
  return nullptr;
}

template <class Field>
Field& Known(Field* field) {
  // The kind counts as well: asking Text for the name of a list finds null.
  assert(field && "a page names only fields of its own layout");
  return *field;
}

}  // namespace

PageFields::PageFields(const PageLayout& layout) {
  for (const FieldLayout& field : layout.fields) {
    std::string name(field.name);
    switch (field.kind) {
      case FieldKind::TextBox:
        // Fields can be neither copied nor moved, so the vectors hold pointers. This also keeps
        // each field's address fixed for the references that pages hold.
        m_textBoxes.push_back(std::make_unique<TextBox>(std::move(name), field.maxLength));
        break;
      case FieldKind::DropDownList:
        m_lists.push_back(std::make_unique<DropDownList>(
            std::move(name), std::vector<std::string>(field.entries.begin(), field.entries.end())));
        break;
      case FieldKind::CheckBox:
        m_checkBoxes.push_back(
            std::make_unique<CheckBox>(std::move(name), std::string(field.caption)));
        break;
    }
  }
}

TextBox* PageFields::FindTextBox(std::string_view name) const { return Find(m_textBoxes, name); }
DropDownList* PageFields::FindList(std::string_view name) const { return Find(m_lists, name); }
CheckBox* PageFields::FindCheckBox(std::string_view name) const {
  return Find(m_checkBoxes, name);
}

TextBox& PageFields::Text(std::string_view name) const { return Known(FindTextBox(name)); }
DropDownList& PageFields::List(std::string_view name) const { return Known(FindList(name)); }
CheckBox& PageFields::Check(std::string_view name) const { return Known(FindCheckBox(name)); }

}  // namespace tintrail::pages
