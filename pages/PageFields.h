// The fields of one page, made from its layout and found by name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "pages/Fields.h"
#include "pages/PageLayout.h"

namespace tintrail::pages {

class PageFields {
 public:
  // One field for each field of the layout, named and limited as it says.
  explicit PageFields(const PageLayout& layout);
  PageFields(const PageFields&) = delete;
  PageFields& operator=(const PageFields&) = delete;

  // The field of that name and kind, or null.
  TextBox* FindTextBox(std::string_view name) const;
  DropDownList* FindList(std::string_view name) const;
  CheckBox* FindCheckBox(std::string_view name) const;

  // The same for names the page itself knows are in its layout.
  TextBox& Text(std::string_view name) const;
  DropDownList& List(std::string_view name) const;
  CheckBox& Check(std::string_view name) const;

 private:
  std::vector<std::unique_ptr<TextBox>> m_textBoxes;
  std::vector<std::unique_ptr<DropDownList>> m_lists;
  std::vector<std::unique_ptr<CheckBox>> m_checkBoxes;
};

}  // namespace tintrail::pages
