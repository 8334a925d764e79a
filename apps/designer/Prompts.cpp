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

std::unique_ptr<QMessageBox> MakeRecoveryBox(QWidget* parent, const QString& formName) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Question, "Orvo_Tintrail デザイナー",
      "前回のデザイナーが保存せずに終わった " + formName + " の作業が残っています。復元しますか?",
      QMessageBox::NoButton, parent);
  box->setDefaultButton(box->addButton("復元(&R)", QMessageBox::AcceptRole));
  box->addButton("破棄(&D)", QMessageBox::DestructiveRole);
  box->addButton("後で(&L)", QMessageBox::RejectRole);
  return box;
}

std::unique_ptr<QMessageBox> MakeOverwriteBox(QWidget* parent, const QString& fileName) {
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::Warning, "Orvo_Tintrail デザイナー",
      fileName +
          " は、開いたか保存した後でほかから変更されています。上書きすると、その変更は失われます。"
          "上書きしますか?",
      QMessageBox::NoButton, parent);
  box->addButton("上書き(&O)", QMessageBox::DestructiveRole);
  box->setDefaultButton(box->addButton("キャンセル(&C)", QMessageBox::RejectRole));
  return box;
}

SaveChoice AskToRecover(QWidget* parent, const QString& formName) {
  const std::unique_ptr<QMessageBox> box = MakeRecoveryBox(parent, formName);
  if (Service()) return Service()(parent, box->text());
  box->exec();
  switch (box->buttonRole(box->clickedButton())) {
    case QMessageBox::AcceptRole: return SaveChoice::Save;
    case QMessageBox::DestructiveRole: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
  }
}

bool AskToOverwrite(QWidget* parent, const QString& fileName) {
  const std::unique_ptr<QMessageBox> box = MakeOverwriteBox(parent, fileName);
  if (Service()) return Service()(parent, box->text()) == SaveChoice::Save;
  box->exec();
  return box->buttonRole(box->clickedButton()) == QMessageBox::DestructiveRole;
}

}  // namespace tintrail::qt
