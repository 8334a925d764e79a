// What the Qt widget tests share: one QApplication on the offscreen platform with the Japanese
// font, and a message-box service that records instead of waiting for a click.
#pragma once

#include <QString>
#include <QStringList>

namespace tintrail::qt::testing {

// Every message box shown since the last call, in order; the list is then emptied.
QStringList TakeMessages();

}  // namespace tintrail::qt::testing
