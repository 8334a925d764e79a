/*
 * Puts the save question to the installed function when there is one, otherwise to a message box
 * whose button becomes the SaveChoice.
 */
#include "apps/designer/Prompts.h"

#include <QMessageBox>

namespace tintrail::qt {

namespace {

SavePromptService& Service() {
  static SavePromptService service;
  return service;
}

}  // namespace

void SetSavePromptService(SavePromptService service) { Service() = std::move(service); }

SaveChoice AskToSave(QWidget* parent, const QString& formName) {
  const QString text = formName + " への変更を保存しますか?";
  if (Service()) return Service()(parent, text);
  QMessageBox box(QMessageBox::Warning, "Orvo_Tintrail デザイナー", text,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    // Escape and the box's close button also end up here, so dismissing the question drops
    // nothing.
    default: return SaveChoice::Cancel;
  }
}

}  // namespace tintrail::qt
