// The two text checks of the property pages: they report a bad entry in a text box and put the
// control's current value back into the box.
#pragma once

#include <string>

#include "pages/Fields.h"
#include "pages/PageSite.h"
#include "platform/win32api.h"

namespace tintrail::pages {

// What a check shows for text that is no number, and for a number outside lo..hi, the bounds
// written as the check writes them.
inline constexpr const char* kNotNumeric = "数値を入力して下さい";
std::string RangeMessage(const std::string& lo, const std::string& hi);

// True when the text is a number that, converted to 32 bits with ties to even, lies in
// lo..hi. Otherwise shows why through the site, sets the text to restore and returns false.
// The restore's own change handling, which checks again, passes unchecked: it is no new entry,
// even when the control's current value lies outside lo..hi (a property bag stores it so), so
// one entry gets at most one message.
bool CheckTextLong(PageSite& site, TextBox& txt, LONG lo, LONG hi, LONG restore);
// The same for reals, which are not rounded.
bool CheckTextDouble(PageSite& site, TextBox& txt, double lo, double hi, double restore);

// A whole number as the pages write it into a text box or a message; a real is written by
// RealText of platform/variant.h, in its shortest decimal form.
std::string LongText(LONG n);

}  // namespace tintrail::pages
