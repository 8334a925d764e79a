// The designer's questions: before unsaved changes are dropped (save, discard or cancel), and
// before a save overwrites a file changed elsewhere (overwrite, as Save, or cancel). A test
// replaces the service so that nothing waits for a click.
#pragma once

#include <functional>
#include <memory>

#include <QString>

class QMessageBox;
class QWidget;

namespace tintrail::qt {

enum class SaveChoice { Save, Discard, Cancel };
using SavePromptService = std::function<SaveChoice(QWidget* parent, const QString& text)>;

// Replaces the service; an empty one gives back the modal question box.
void SetSavePromptService(SavePromptService service);
SaveChoice AskToSave(QWidget* parent, const QString& formName);
// True to overwrite the file.
bool AskToOverwrite(QWidget* parent, const QString& fileName);
// A window of information (the keys, the version) with an OK button.
void ShowInformation(QWidget* parent, const QString& title, const QString& text);
// Whether to restore work left unsaved by a designer that stopped: Save restores it, Discard
// drops it, Cancel keeps it for a later start.
SaveChoice AskToRecover(QWidget* parent, const QString& formName);
// The question boxes, made but not shown (the screenshots show them); each button has an
// access key.
std::unique_ptr<QMessageBox> MakeSaveBox(QWidget* parent, const QString& formName);
std::unique_ptr<QMessageBox> MakeRecoveryBox(QWidget* parent, const QString& formName);
std::unique_ptr<QMessageBox> MakeOverwriteBox(QWidget* parent, const QString& fileName);

}  // namespace tintrail::qt
