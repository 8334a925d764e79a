// The two text checks of the property pages: they report a bad entry in a text box and put the
// control's current value back into the box.
#pragma once

#include "pages/Fields.h"
#include "pages/PageSite.h"
#include "platform/win32api.h"

namespace tintrail::mduComProperty {

// True when the text is a number that, converted to 32 bits with ties to even, lies in
// lo..hi. Otherwise shows why through the site, sets the text to restore and returns false.
bool CheckTextLong(pages::PageSite& site, pages::TextBox& txt, LONG lo, LONG hi, LONG restore);
// The same for reals, which are not rounded.
bool CheckTextDouble(pages::PageSite& site, pages::TextBox& txt, double lo, double hi,
                     double restore);

}  // namespace tintrail::mduComProperty

namespace tintrail::pages {

// A number as the pages write it into a text box or a message: decimal digits, and a real in
// its shortest decimal form (0.1, 5).
std::string LongText(LONG n);
std::string RealText(double v);

}  // namespace tintrail::pages
