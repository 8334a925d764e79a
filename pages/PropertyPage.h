// A property page as its frame sees it: the layout to show, the fields to bind, and the two
// page operations.
#pragma once

#include <memory>

#include "pages/PageFields.h"
#include "pages/PageLayout.h"
#include "pages/PageSite.h"

namespace tintrail::pages {

class PropertyPage {
 public:
  virtual ~PropertyPage() = default;
  virtual const PageLayout& Layout() const = 0;
  virtual PageFields& Fields() = 0;
  // Fills every field from the first selected control.
  virtual void LoadPage() = 0;
  // Writes every field back to the first selected control, in the page's fixed order.
  virtual void ApplyPage() = 0;
};

// The control's own pages, numbered as the control lists them: 1 外観, 2 中心線/つまみ,
// 3 目盛り/移動量.
inline constexpr int kOwnPageCount = 3;
// Null for a number outside 1..kOwnPageCount.
std::unique_ptr<PropertyPage> MakePropertyPage(int number, PageSite& site);

}  // namespace tintrail::pages
