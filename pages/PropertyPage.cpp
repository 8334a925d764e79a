/*
 * Maps a page number to a newly built page bound to the given site; TickPage keeps that site by
 * reference, so it must outlive the page.
 */
#include "pages/PropertyPage.h"

#include "pages/AppearancePage.h"
#include "pages/CenterLinePage.h"
#include "pages/TickPage.h"

namespace tintrail::pages {

std::unique_ptr<PropertyPage> MakePropertyPage(int number, PageSite& site) {
  switch (number) {
    case 1:
      return std::make_unique<AppearancePage>(site);
    case 2:
      return std::make_unique<CenterLinePage>(site);
    case 3:
      return std::make_unique<TickPage>(site);
    default:
      return nullptr;
  }
}

}  // namespace tintrail::pages
