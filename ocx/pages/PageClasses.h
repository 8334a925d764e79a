// The control's three property pages as COM classes: their class ids (those the type library
// declares and the control's page list gives), names and makers, and which page shows which
// property.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

#include "pages/PageLayout.h"
#include "platform/com/ClassFactory.h"

namespace tintrail::ocx {

struct PageClass {
  const CLSID* clsid;
  const wchar_t* name;  // the class's registered name and ProgID
  const pages::PageLayout& (*layout)();
  com::CreateFunction create;
};

// In the order the control lists its pages.
std::span<const PageClass> PageClasses();
const PageClass* FindPageClass(REFCLSID clsid);

// The property a field of a page edits: the field's name without its kind's prefix
// (txtTopMargin edits TopMargin).
std::string_view PropertyOfField(std::string_view fieldName);

// The page and the field that show a property, if one does.
struct PropertyPlace {
  const PageClass* page;
  std::string_view field;
};
std::optional<PropertyPlace> FindPropertyPlace(std::string_view property);

}  // namespace tintrail::ocx
