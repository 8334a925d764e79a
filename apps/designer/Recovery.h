// The recovery copy of a window's unsaved work: one file of this process and window under the
// user's application-data folder, written atomically, so that after a crash the next start
// can offer the work back. The file names its process, so a start offers only the copies of
// designers no longer running.
#pragma once

#include <string>
#include <vector>

#include <QString>

#include "apps/io/FormFile.h"

namespace tintrail::qt {

// The folder of the recovery copies.
QString RecoveryFolder();

// A copy left by a designer that is no longer running.
struct LeftRecovery {
  QString file;
  QString path;  // the form's file, empty for a form never saved
  io::Form form;
};

class RecoveryFile {
 public:
  RecoveryFile();
  ~RecoveryFile() { Remove(); }
  RecoveryFile(const RecoveryFile&) = delete;
  RecoveryFile& operator=(const RecoveryFile&) = delete;

  // Writes the form, with the path of its file, in place of the copy before.
  bool Write(const io::Form& form, const QString& path, std::string& error);
  void Remove();
  // The copy's file in the recovery folder.
  QString File() const;

 private:
  QString m_name;
};

// The copies left by designers no longer running, newest first. A copy that does not read is
// left out and named in problems.
std::vector<LeftRecovery> LeftRecoveries(std::vector<std::string>& problems);

}  // namespace tintrail::qt
