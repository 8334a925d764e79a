#include "QtHostTesting.h"

#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "apps/designer/Fonts.h"
#include "apps/qt/MessageBoxes.h"

namespace tintrail::qt::testing {

namespace {

QStringList& Messages() {
  static QStringList messages;
  return messages;
}

// The application lives for the whole test program; a test environment makes it before the
// first test and after the test list is read, so listing the tests needs no display.
class QtEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    // Offscreen unless the run asks for a platform of its own (the accessibility run does).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    UseJapaneseFont(*m_app);
    // The designer keeps its recent files in the user's settings; tests keep theirs apart.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    SetMessageBoxService([](QWidget*, const QString& text) { Messages().push_back(text); });
  }
  void TearDown() override {
    SetMessageBoxService({});
    m_app.reset();
  }

 private:
  int m_argc = 1;
  char m_name[16] = "test_apps";
  char* m_argv[2] = {m_name, nullptr};
  std::unique_ptr<QApplication> m_app;
  QTemporaryDir m_settings;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QStringList TakeMessages() {
  QStringList taken;
  taken.swap(Messages());
  return taken;
}

}  // namespace tintrail::qt::testing
