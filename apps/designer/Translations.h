// Qt's own Japanese translations (the standard dialogs and buttons), so they speak the
// language of the rest of the interface.
#pragma once

class QCoreApplication;

namespace tintrail::qt {

// False when the translations are not installed; the dialogs then stay in English.
bool LoadQtTranslations(QCoreApplication& app);

}  // namespace tintrail::qt
