// The designer's question before unsaved changes are dropped: save, discard or cancel. A test
// replaces the service so that nothing waits for a click.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace tintrail::qt {

enum class SaveChoice { Save, Discard, Cancel };
using SavePromptService = std::function<SaveChoice(QWidget* parent, const QString& text)>;

// Replaces the service; an empty one gives back the modal question box.
void SetSavePromptService(SavePromptService service);
SaveChoice AskToSave(QWidget* parent, const QString& formName);

}  // namespace tintrail::qt
