/*
 * Builds the designer's message boxes and turns the button pressed into a SaveChoice. Each Ask
 * function first makes its box, then either hands the box's text to the replaced service or shows
 * the box modally through Answer. The Make functions only build, so a caller may show a box in its
 * own way. The service is shared by the whole process and stays set until it is replaced again.
 */
#include "apps/designer/Prompts.h"

#include <QMessageBox>
#include <QPushButton>

namespace tintrail::qt {

namespace {

SavePromptService& Service() {
  // Built on first use. An empty function means that no service is set, and the callers test for
  // that.
  static SavePromptService service;
  return service;
}

// The answer of a box of Accept (save, restore), Destructive (discard) and Reject buttons.
SaveChoice Answer(QMessageBox& box) {
  box.exec();
  // Escape counts as a click on the reject button, and a box closed with no button gives an
  // invalid role; both end as Cancel.
  switch (box.buttonRole(box.clickedButton())) {
    case QMessageBox::AcceptRole: return SaveChoice::Save;
    case QMessageBox::DestructiveRole: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
  }
}

}  // namespace

void SetSavePromptService(SavePromptService service) { Service() = std::move(service); }

std::unique_ptr<QMessageBox> MakeSaveBox(QWidget* parent, const QString& formName) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, "Orvo_Tintrail デザイナー",
                                           formName + " への変更を保存しますか?",
                                           QMessageBox::NoButton, parent);
  box->setDefaultButton(box->addButton("保存(&S)", QMessageBox::AcceptRole));
  box->addButton("保存しない(&N)", QMessageBox::DestructiveRole);
  box->addButton("キャンセル(&C)", QMessageBox::RejectRole);
  return box;
}

SaveChoice AskToSave(QWidget* parent, const QString& formName) {
  const std::unique_ptr<QMessageBox> box = MakeSaveBox(parent, formName);
  // The box is built even for the service, so both ways ask with the same text.
  if (Service()) return Service()(parent, box->text());
  return Answer(*box);
}

void ShowInformation(QWidget* parent, const QString& title, const QString& text) {
  // The service's answer is dropped, as there is nothing to choose.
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
  // Cancel is the default here, so a stray Enter does not overwrite the file.
  box->setDefaultButton(box->addButton("キャンセル(&C)", QMessageBox::RejectRole));
  return box;
}

SaveChoice AskToRecover(QWidget* parent, const QString& formName) {
  const std::unique_ptr<QMessageBox> box = MakeRecoveryBox(parent, formName);
  if (Service()) return Service()(parent, box->text());
  return Answer(*box);
}

bool AskToOverwrite(QWidget* parent, const QString& fileName) {
  const std::unique_ptr<QMessageBox> box = MakeOverwriteBox(parent, fileName);
  // A service says Save to overwrite, while the box's overwrite button has the destructive role
  // and comes back as Discard.
  if (Service()) return Service()(parent, box->text()) == SaveChoice::Save;
  return Answer(*box) == SaveChoice::Discard;  // the overwrite button
}

}  // namespace tintrail::qt
