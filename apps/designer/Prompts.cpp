#include "apps/designer/Prompts.h"

#include <QMessageBox>
#include <QPushButton>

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
    default: return SaveChoice::Cancel;
  }
}

bool AskToOverwrite(QWidget* parent, const QString& fileName) {
  const QString text = fileName +
                       " は、開いたか保存した後でほかから変更されています。上書きすると、その変更は"
                       "失われます。上書きしますか?";
  if (Service()) return Service()(parent, text) == SaveChoice::Save;
  QMessageBox box(QMessageBox::Warning, "Orvo_Tintrail デザイナー", text, QMessageBox::NoButton,
                  parent);
  QPushButton* overwrite = box.addButton("上書き(&O)", QMessageBox::DestructiveRole);
  box.setDefaultButton(box.addButton("キャンセル(&C)", QMessageBox::RejectRole));
  box.exec();
  return box.clickedButton() == overwrite;
}

}  // namespace tintrail::qt
