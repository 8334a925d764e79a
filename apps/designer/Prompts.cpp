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

void ShowInformation(QWidget* parent, const QString& title, const QString& text) {
  if (Service()) {
    Service()(parent, text);
    return;
  }
  QMessageBox::about(parent, title, text);
}

SaveChoice AskToRecover(QWidget* parent, const QString& formName) {
  const QString text = "前回のデザイナーが保存せずに終わった " + formName +
                       " の作業が残っています。復元しますか?";
  if (Service()) return Service()(parent, text);
  QMessageBox box(QMessageBox::Question, "Orvo_Tintrail デザイナー", text, QMessageBox::NoButton,
                  parent);
  QPushButton* restore = box.addButton("復元(&R)", QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton("破棄(&D)", QMessageBox::DestructiveRole);
  box.addButton("後で(&L)", QMessageBox::RejectRole);
  box.setDefaultButton(restore);
  box.exec();
  if (box.clickedButton() == restore) return SaveChoice::Save;
  return box.clickedButton() == discard ? SaveChoice::Discard : SaveChoice::Cancel;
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
