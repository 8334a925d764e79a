/*
 * Add and Remove each read the whole list from QSettings, change it and write it back, so the
 * object itself holds no state.
 */
#include "apps/designer/RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace tintrail::qt {

namespace {
constexpr const char* kKey = "designer/recentFiles";
}  // namespace

QStringList RecentFiles::Paths() const { return QSettings().value(kKey).toStringList(); }

void RecentFiles::Store(const QStringList& paths) { QSettings().setValue(kKey, paths); }

void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = Paths();
  // Dropping the old entry first keeps a path once: adding c to a, b, c gives c, a, b.
  paths.removeAll(absolute);
  paths.prepend(absolute);
  while (paths.size() > kMax) paths.removeLast();
  Store(paths);
}

void RecentFiles::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(QFileInfo(path).absoluteFilePath());
  Store(paths);
}

}  // namespace tintrail::qt
