/*
 * Keeps a JSON copy of a form's unsaved state in the user's application-data folder, and finds the
 * copies that ended processes left behind. Write wraps the form's own JSON in an outer object with
 * a format mark and the form's path; ReadCopy checks that mark and unwraps it. The process id at
 * the start of each file name links the two sides, as LeftRecoveries passes over files whose
 * writer still runs.
 */
#include "apps/designer/Recovery.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include "apps/io/Files.h"
#include "apps/io/Limits.h"

namespace tintrail::qt {

namespace {

constexpr const char* kFormat = "Orvo_Tintrail recovery";
constexpr const char* kSuffix = ".recovery.json";

// Whether the process of that id still runs (a process of another user counts).
bool Running(qint64 pid) {
  // Signal 0 delivers nothing and only asks whether the process exists. The test for a positive id
  // comes first, since kill takes 0 and negative ids as process groups.
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The process that wrote a copy, from its name "PID-N.recovery.json"; 0 when it names none.
qint64 WriterOf(const QString& name) {
  bool ok = false;
  // "4711-2.recovery.json" gives 4711. A name with no number before its first dash gives 0, which
  // Running answers with false, so that file is still read.
  const qint64 pid = name.section('-', 0, 0).toLongLong(&ok);
  return ok ? pid : 0;
}

bool ReadCopy(const QString& file, LeftRecovery& out, std::string& error) {
  QByteArray bytes;
  if (!io::ReadFileBytes(file.toStdString(), io::Limits().fileBytes, bytes, error)) return false;
  const QJsonObject root = QJsonDocument::fromJson(bytes).object();
  // Bytes that are not JSON give an empty object, so they fail here as well.
  if (root.value("format").toString() != kFormat || !root.value("form").isObject()) {
    error = file.toStdString() + ": not a recovery copy";
    return false;
  }
  out.file = file;
  out.path = root.value("path").toString();
  return io::ParseForm(QJsonDocument(root.value("form").toObject()).toJson(), file.toStdString(),
                       out.form, error);
}

}  // namespace

QString RecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recovery";
}

RecoveryFile::RecoveryFile() {
  // Counted across the process, so its second window writes "4711-2.recovery.json" and two windows
  // never share a copy.
  static int windows = 0;
  m_name = QString("%1-%2%3").arg(QCoreApplication::applicationPid()).arg(++windows).arg(kSuffix);
}

QString RecoveryFile::File() const { return RecoveryFolder() + "/" + m_name; }

bool RecoveryFile::Write(const io::Form& form, const QString& path, std::string& error) {
  QByteArray json;
  // The form is turned into JSON before the disk is touched, so a failure here leaves the earlier
  // copy as it was.
  if (!io::FormToJson(form, json, error)) return false;
  const QJsonObject root{{"format", kFormat},
                         {"version", 1},
                         {"path", path},
                         {"form", QJsonDocument::fromJson(json).object()}};
  if (!QDir().mkpath(RecoveryFolder())) {
    error = RecoveryFolder().toStdString() + ": the folder cannot be made";
    return false;
  }
  return io::ReplaceFile(File().toStdString(), QJsonDocument(root).toJson(), error);
}

void RecoveryFile::Remove() { QFile::remove(File()); }

std::vector<LeftRecovery> LeftRecoveries(std::vector<std::string>& problems) {
  std::vector<LeftRecovery> left;
  const QFileInfoList files = QDir(RecoveryFolder())
                                  .entryInfoList({QString("*") + kSuffix}, QDir::Files, QDir::Time);
  for (const QFileInfo& info : files) {
    if (Running(WriterOf(info.fileName()))) continue;
    LeftRecovery copy;
    std::string error;
    if (ReadCopy(info.filePath(), copy, error))
      left.push_back(std::move(copy));
    else
      problems.push_back(error);
  }
  return left;
}

}  // namespace tintrail::qt
