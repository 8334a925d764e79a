// Designing without a mouse: F4 to the grid and back, the toolbox and Enter to place a control,
// the pages of the property frame turned from any field, and the question boxes answered by
// their access keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/Prompts.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/SampleForm.h"

namespace tintrail::qt {
namespace {

class KeyboardDesignTest : public ::testing::Test {
 protected:
  KeyboardDesignTest() {
    window.ShowForm(MakeSampleForm(), QString());
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Canvas().setFocus();
    testing::TakeMessages();
  }
  // A key as the user presses it: to the widget with the focus, shortcuts first.
  void Press(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  }

  DesignerWindow window;
};

TEST_F(KeyboardDesignTest, F4GoesToTheGridAndBackToTheForm) {
  window.Canvas().Select(window.Canvas().Controls()[1]);
  window.findChild<QDockWidget*>("gridDock")->hide();
  Press(Qt::Key_F4);
  EXPECT_TRUE(window.Grid().isVisible());
  EXPECT_TRUE(window.Grid().hasFocus());
  EXPECT_TRUE(window.Grid().currentIndex().isValid());
  Press(Qt::Key_F4);
  EXPECT_TRUE(window.Canvas().hasFocus());
  EXPECT_EQ(window.Canvas().Selected(), window.Canvas().Controls()[1]);  // as it was
}

TEST_F(KeyboardDesignTest, TheToolboxChosenByKeyPlacesAControlOnEnterAndAgainBesideIt) {
  const size_t before = window.Canvas().Controls().size();
  for (int placed = 1; placed <= 2; ++placed) {
    SCOPED_TRACE(placed);
    window.Action("tintrailTool")->trigger();  // Alt+T, T in the menu bar
    EXPECT_TRUE(window.Canvas().hasFocus());
    Press(Qt::Key_Return);
    ASSERT_EQ(window.Canvas().Controls().size(), before + static_cast<size_t>(placed));
    EXPECT_EQ(window.Canvas().Tool(), CanvasTool::Pointer);
    EXPECT_EQ(window.Canvas().Selected(), window.Canvas().Controls().back());
  }
  // Each at the top left of the view, moved on by grid steps off every control's place.
  const QRect first = window.Canvas().Controls()[before]->geometry();
  const QRect second = window.Canvas().Controls()[before + 1]->geometry();
  EXPECT_EQ(first, QRect(8, 8, kNewControlWidth, kNewControlHeight));
  EXPECT_EQ(second.topLeft(), QPoint(24, 24));  // (16, 16) is the first sample control's
  // Enter with the pointer places nothing (with a control selected it opens the pages).
  window.Canvas().Select(nullptr);
  Press(Qt::Key_Return);
  EXPECT_EQ(window.Canvas().Controls().size(), before + 2);
}

TEST_F(KeyboardDesignTest, CtrlTabAndCtrlPageDownTurnThePagesFromAnyField) {
  window.Canvas().Select(window.Canvas().Controls()[0]);
  std::unique_ptr<PropertyDialog> dialog(window.MakePropertyDialog());
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  QApplication::processEvents();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  QLineEdit* field = dialog->Tabs().widget(0)->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  field->setFocus();
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int page;
  };
  const int last = dialog->Tabs().count() - 1;
  const Case cases[] = {
      {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1},
      {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, 2},
      {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 1},
      {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
      {"Ctrl+PgUp round to the last", Qt::Key_PageUp, Qt::ControlModifier, last},
      {"Ctrl+Tab round to the first", Qt::Key_Tab, Qt::ControlModifier, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Press(c.key, c.modifiers);
    EXPECT_EQ(dialog->Tabs().currentIndex(), c.page);
  }
}

TEST(QuestionBoxes, EveryButtonHasAnAccessKeyThatAnswersIt) {
  struct Case {
    const char* name;
    std::function<SaveChoice()> ask;
    Qt::Key key;
    SaveChoice answer;
  };
  const Case cases[] = {
      {"save: S", [] { return AskToSave(nullptr, "f.json"); }, Qt::Key_S, SaveChoice::Save},
      {"save: N", [] { return AskToSave(nullptr, "f.json"); }, Qt::Key_N, SaveChoice::Discard},
      {"save: C", [] { return AskToSave(nullptr, "f.json"); }, Qt::Key_C, SaveChoice::Cancel},
      {"overwrite: O",
       [] { return AskToOverwrite(nullptr, "f.json") ? SaveChoice::Save : SaveChoice::Cancel; },
       Qt::Key_O, SaveChoice::Save},
      {"recover: D", [] { return AskToRecover(nullptr, "f.json"); }, Qt::Key_D,
       SaveChoice::Discard},
      {"recover: L", [] { return AskToRecover(nullptr, "f.json"); }, Qt::Key_L,
       SaveChoice::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList texts;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* button : box->buttons()) texts << button->text();
      box->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(box));
      QTest::keyClick(box, c.key, Qt::AltModifier);
      // The access key presses its button, which clicks once its press has shown; a key that
      // pressed none must not leave the box waiting.
      const auto buttons = box->buttons();
      if (std::ranges::none_of(buttons, [](QAbstractButton* b) { return b->isDown(); })) {
        ADD_FAILURE() << "no button took the key";
        box->done(0);
      }
    });
    EXPECT_EQ(c.ask(), c.answer);
    ASSERT_FALSE(texts.isEmpty());
    for (const QString& text : texts) EXPECT_TRUE(text.contains('&')) << text.toStdString();
  }
}

}  // namespace
}  // namespace tintrail::qt
