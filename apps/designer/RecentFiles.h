// The forms opened or saved last, newest first, kept in the user's settings.
#pragma once

#include <QStringList>

namespace tintrail::qt {

class RecentFiles {
 public:
  static constexpr int kMax = 8;
  QStringList Paths() const;
  // Puts the path first, once.
  void Add(const QString& path);
  void Remove(const QString& path);

 private:
  void Store(const QStringList& paths);
};

}  // namespace tintrail::qt
