/*
 * Sets the application font to the first of two Gothic families found installed, the fixed-width
 * one before the proportional, and leaves it alone when neither is there.
 */
#include "apps/designer/Fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

namespace tintrail::qt {

namespace {
constexpr const char* kFamilies[] = {"IPAGothic", "IPAPGothic"};
constexpr int kPointSize = 9;
}  // namespace

bool UseJapaneseFont(QApplication& app) {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : kFamilies) {
    if (!installed.contains(QString::fromLatin1(family))) continue;
    app.setFont(QFont(QString::fromLatin1(family), kPointSize));
    return true;
  }
  return false;
}

}  // namespace tintrail::qt
