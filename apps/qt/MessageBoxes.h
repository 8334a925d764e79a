// The modal message box of the Qt host and its pages: the text, the error icon, an OK button and
// the library's title. A test replaces the service so that nothing waits for a click.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace tintrail::qt {

using MessageBoxService = std::function<void(QWidget* parent, const QString& text)>;

// Replaces the service; an empty one gives back the modal QMessageBox.
void SetMessageBoxService(MessageBoxService service);
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace tintrail::qt
