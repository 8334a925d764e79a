// The designer: open and save of the form file, design mode and run mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/SampleForm.h"

namespace tintrail::qt {
namespace {

class DesignerTest : public ::testing::Test {
 protected:
  DesignerTest() {
    window.ShowForm(MakeSampleForm(), QString());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing::TakeMessages();
  }
  std::vector<TintrailSlider*> Controls() { return window.Canvas().Controls(); }
  QString Path(const char* name) { return dir.filePath(name); }
  void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir;
  DesignerWindow window;
};

TEST_F(DesignerTest, TheSampleFormShowsSeveralControlsInDifferentStyles) {
  ASSERT_GE(Controls().size(), 4u);
  EXPECT_EQ(Controls()[3]->Control().get_Orientation(), otVertical);
  EXPECT_NE(Controls()[1]->Control().get_FrameStyle(), Controls()[0]->Control().get_FrameStyle());
}

TEST_F(DesignerTest, TheShippedSampleFileOpensAsTheSampleForm) {
  ASSERT_TRUE(window.OpenFile(TINTRAIL_SOURCE_DIR "/apps/designer/samples/sample.form.json"));
  const io::Form sample = MakeSampleForm();
  ASSERT_EQ(Controls().size(), sample.controls.size());
  for (size_t i = 0; i < sample.controls.size(); ++i)
    EXPECT_EQ(Controls()[i]->objectName().toStdString(), sample.controls[i].name);
}

TEST_F(DesignerTest, ASavedFormOpensWithEveryControlAsItWas) {
  Controls()[0]->Control().put_TickStyle(tsNone);
  Controls()[2]->move(40, 300);
  ASSERT_TRUE(window.SaveFile(Path("form.json")));
  window.ShowForm(io::Form{}, QString());
  ASSERT_TRUE(window.OpenFile(Path("form.json")));
  ASSERT_EQ(Controls().size(), MakeSampleForm().controls.size());
  EXPECT_EQ(Controls()[0]->Control().get_TickStyle(), tsNone);
  EXPECT_EQ(Controls()[2]->pos(), QPoint(40, 300));
  EXPECT_EQ(Controls()[1]->objectName(), "sldSunken");
  // The save wrote beside the file and renamed over it: nothing else is left.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"form.json"});
}

TEST_F(DesignerTest, ABadFileIsAnsweredWithOneMessageNamingItAndTheFormStays) {
  struct Case {
    const char* name;
    const char* file;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"not JSON", "broken.json", "{ this is not"},
      {"not a form", "other.json", "[1, 2, 3]"},
  };
  const size_t shown = Controls().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(Path(c.file), c.bytes);
    EXPECT_FALSE(window.OpenFile(Path(c.file)));
    const QStringList messages = testing::TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(c.file)) << messages[0].toStdString();
    EXPECT_EQ(Controls().size(), shown);
  }
  EXPECT_FALSE(window.OpenFile(Path("missing.json")));
  EXPECT_EQ(testing::TakeMessages().size(), 1);
}

TEST_F(DesignerTest, DesignModeSelectsAControlAndOpensItsPages) {
  TintrailSlider& control = *Controls()[1];
  QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(window.Canvas().Selected(), &control);
  EXPECT_EQ(control.Control().get_Value(), 65);  // the press did not reach the slider
  std::unique_ptr<PropertyDialog> dialog(window.MakePropertyDialog());
  ASSERT_NE(dialog, nullptr);
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_EQ(dialog->Tabs().count(), 5);
}

TEST_F(DesignerTest, RunModeHandsTheInputToTheSlidersAndLogsChangeAndClick) {
  window.SetRunMode(true);
  EXPECT_EQ(window.MakePropertyDialog(), nullptr);
  TintrailSlider& control = *Controls()[0];
  control.setFocus();
  QTest::keyClick(&control, Qt::Key_Right);
  QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(control.Control().get_Value(), 35);
  const QString log = window.Log().toPlainText();
  EXPECT_TRUE(log.contains("sldDefault: Change (Value = 35)")) << log.toStdString();
  EXPECT_TRUE(log.contains("sldDefault: Click")) << log.toStdString();
}

}  // namespace
}  // namespace tintrail::qt
