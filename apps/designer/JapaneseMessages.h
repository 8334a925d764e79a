// The messages of the form file's reader and writer, the picture files and the file system, in
// Japanese for the designer's boxes and log. The readers speak English (the command's
// language); here each of their phrases has its Japanese, so the detail line under a box's
// Japanese heading reads in one language. What no phrase matches (a name, a value, a path)
// stays as it was.
#pragma once

#include <string>

#include <QString>

namespace tintrail::qt {

QString InJapanese(const std::string& message);

}  // namespace tintrail::qt
