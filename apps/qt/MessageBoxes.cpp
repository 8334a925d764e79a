/*
 * Sends each error text to the installed service, or, when that is empty, to a message box that
 * blocks the caller until it is closed.
 */
#include "apps/qt/MessageBoxes.h"

#include <QMessageBox>

#include "platform/host.h"

namespace tintrail::qt {

namespace {

MessageBoxService& Service() {
  // Built on first use, so no start-up order matters.
  static MessageBoxService service;
  return service;
}

}  // namespace

void SetMessageBoxService(MessageBoxService service) { Service() = std::move(service); }

void ShowErrorBox(QWidget* parent, const QString& text) {
  if (Service()) {
    Service()(parent, text);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kLibraryTitle), text, QMessageBox::Ok,
                  parent);
  box.exec();
}

}  // namespace tintrail::qt
