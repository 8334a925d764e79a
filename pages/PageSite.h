// What a property page takes from the page frame that shows it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/automation.h"
#include "platform/win32api.h"

namespace tintrail::pages {

class PageSite {
 public:
  virtual ~PageSite() = default;
  // The controls selected in the designer. A page works on the first one only.
  virtual std::vector<AutomationObject*> SelectedObjects() = 0;
  // The page was edited, so the frame may apply it. Only the page sets the mark.
  virtual void MarkChanged() = 0;
  // A modal message box with the text, the given icon (MB_ICONERROR), an OK button and no title
  // of the page's own; returns when it is closed.
  virtual void ShowMessageBox(std::string_view utf8Text, UINT style) = 0;
};

}  // namespace tintrail::pages
