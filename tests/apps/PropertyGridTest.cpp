// The property grid: every property listed and edited in place, the control's own checks and
// messages, several controls at once, and in step with the pages and with undo.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/PageWidget.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/SampleForm.h"
#include "apps/qt/SliderAccess.h"
#include "control/PropertyTable.h"

namespace tintrail::qt {
namespace {

// Edits controls and the form through the property grid and checks three places against each
// other: the grid's text, the control's own getters and the undo history. Most edits go through
// the Commit functions, which return whether the value was taken; the later tests use the real
// in-place editors, keys and chooser callbacks instead. The sample form supplies the starting
// values, and sldSunken is selected at the start, so an edit goes to Control(1) unless a test
// selects something else.
class PropertyGridTest : public ::testing::Test {
 protected:
  PropertyGridTest() {
    window.ShowForm(MakeSampleForm(), QString());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Canvas().Select(&Control(1));  // sldSunken
    testing::TakeMessages();
  }
  // at() throws on an index the sample form does not have, instead of handing out a bad reference.
  TintrailSlider& Control(size_t i) { return *window.Canvas().Controls().at(i); }
  PropertyGrid& Grid() { return window.Grid(); }

  DesignerWindow window;
};

TEST_F(PropertyGridTest, ListsNamePlaceSizeAndEveryPropertyOfTheControl) {
  for (const char* row : {"(名前)", "Left", "Top", "Width", "Height"})
    EXPECT_GE(Grid().RowOf(row), 0);
  for (const PropertyInfo& info : PropertyTable::All())
    EXPECT_GE(Grid().RowOf(QString::fromLatin1(info.name)), 0) << info.name;
  // Five rows for name, place and size, and 41 for the properties. The loop above finds missing
  // rows; this total also finds surplus ones, and has to change when a property is added.
  EXPECT_EQ(Grid().rowCount(), 5 + 41);
  EXPECT_EQ(Grid().Text("(名前)"), "sldSunken");
  EXPECT_EQ(Grid().Text("Top"), "92");
  EXPECT_EQ(Grid().Text("TickStyle"), "3 - tsBoth");
  EXPECT_EQ(Grid().Text("MousePointer"), "0 - mpDefault");
  EXPECT_EQ(Grid().Text("ToolHint"), "True");
  EXPECT_EQ(Grid().Text("PickZoom"), "1");
  EXPECT_EQ(Grid().Text("PickPicture"), "(なし)");
  // Colours are shown as 0x00BBGGRR, with red in the lowest byte: this one is red 0x78, green
  // 0xAA, blue 0xE6.
  EXPECT_EQ(Grid().Text("PickDefaultColor"), "0x00E6AA78");
}

TEST_F(PropertyGridTest, WithNothingSelectedTheGridShowsAndEditsTheFormItself) {
  window.Canvas().Select(nullptr);
  ASSERT_TRUE(Grid().ShowsForm());
  EXPECT_TRUE(Grid().isEnabled());
  EXPECT_EQ(Grid().rowCount(), 4);
  EXPECT_EQ(Grid().RowOf("TickStyle"), -1);
  EXPECT_EQ(Grid().Text("Caption"), "Form1");
  EXPECT_EQ(Grid().Text("Width"), "640");
  EXPECT_EQ(Grid().Text("BackColor"), "0x8000000F");
  // 25 system colours, numbered 0 to 24, and a last entry for any other colour.
  EXPECT_EQ(Grid().Choices("BackColor").size(), 26);

  EXPECT_TRUE(Grid().CommitText("Caption", "音量"));
  EXPECT_TRUE(Grid().CommitText("Width", "900"));
  EXPECT_FALSE(Grid().CommitText("Height", "0"));  // 1 to 32767
  EXPECT_EQ(testing::TakeMessages().size(), 1);
  EXPECT_TRUE(Grid().CommitChoice("BackColor", 5));  // the window colour
  EXPECT_EQ(window.Canvas().Frame().backColor, 0x80000005u);
  EXPECT_TRUE(Grid().CommitColor("BackColor", QColor(255, 0, 0)));
  const io::FormFrame frame = window.Canvas().Frame();
  EXPECT_EQ(frame.caption, "音量");
  EXPECT_EQ(frame.width, 900);
  EXPECT_EQ(frame.height, 480);
  // Red is the low byte, so QColor(255, 0, 0) is stored as 0x000000FF.
  EXPECT_EQ(frame.backColor, 0x000000FFu);
  EXPECT_GE(window.Canvas().minimumWidth(), 900);
  EXPECT_TRUE(window.windowTitle().startsWith("音量 (")) << window.windowTitle().toStdString();
  // The form paints its colour; each change is one step of the undo history.
  EXPECT_EQ(window.Canvas().grab(QRect(1, 1, 1, 1)).toImage().pixel(0, 0), qRgb(255, 0, 0));
  window.Action("undo")->trigger();
  EXPECT_EQ(window.Canvas().Frame().backColor, 0x80000005u);
  EXPECT_EQ(Grid().Text("BackColor"), "0x80000005");
  // Four edits were taken: the caption, the width and the back colour twice. One is undone above
  // and three here, which brings the form back to its unmodified state; the refused height must
  // not have added a step.
  for (int i = 0; i < 3; ++i) window.Action("undo")->trigger();
  EXPECT_EQ(window.Canvas().Frame().caption, "Form1");
  EXPECT_FALSE(window.Modified());
  // Selecting a control brings its rows back.
  window.Canvas().Select(&Control(0));
  EXPECT_FALSE(Grid().ShowsForm());
  EXPECT_EQ(Grid().rowCount(), 5 + 41);
  EXPECT_EQ(Grid().Text("(名前)"), "sldDefault");
}

TEST_F(PropertyGridTest, EnumerationsAndBooleansDropDownTheirValueNames) {
  EXPECT_EQ(Grid().Choices("TickStyle"),
            (QStringList{"0 - tsNone", "1 - tsLeTo", "2 - tsRiBo", "3 - tsBoth"}));
  EXPECT_EQ(Grid().Choices("MousePointer").size(), 16);
  EXPECT_EQ(Grid().Choices("FocusRect"), (QStringList{"True", "False"}));
  EXPECT_TRUE(Grid().CommitChoice("TickStyle", 0));
  EXPECT_EQ(ControlOf(Control(1)).get_TickStyle(), tsNone);
  EXPECT_TRUE(Grid().CommitChoice("MousePointer", 2));
  EXPECT_EQ(Control(1).mousePointer(), mpCrosshair);
  // The argument is the position in the list, not the value: "True" comes first, so 1 means False
  // here. For the enumerations above, position and value are the same.
  EXPECT_TRUE(Grid().CommitChoice("FocusRect", 1));
  EXPECT_EQ(ControlOf(Control(1)).get_FocusRect(), VARIANT_FALSE);
  EXPECT_EQ(Grid().Text("FocusRect"), "False");
}

TEST_F(PropertyGridTest, ARefusedValueIsToldOnceAndTheGridShowsWhatTheControlHolds) {
  struct Case {
    const char* name;
    const char* property;
    const char* text;
    const char* message;  // a part of the one message
    const char* shown;
  };
  // The cases share one control without resetting it, which works because a refused value leaves
  // it as it was. 1e12 is a valid number but does not fit 32 bits, so its message names the limit
  // 2147483647. sldDefault is refused because Control(0) already has that name.
  const Case cases[] = {
      {"outside the control's range", "TickFrequency", "0", "1\u3000\uFF5E\u3000100000", "5"},
      {"not a number", "TickFrequency", "abc", "数値を入力して下さい", "5"},
      {"beyond 32 bits", "Value", "1e12", "2147483647", "65"},
      {"a real outside the zoom's range", "PickZoom", "9", "5", "1"},
      {"a size of nothing", "Width", "0", "32767", "320"},
      {"a name taken", "(名前)", "sldDefault", "すでに使われています", "sldSunken"},
      {"not a name", "(名前)", "1st", "使えません", "sldSunken"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Grid().CommitText(c.property, c.text));
    // Taking the messages empties the list, so each case counts only its own.
    const QStringList messages = testing::TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.message))) << messages[0].toStdString();
    EXPECT_EQ(Grid().Text(c.property), c.shown);
  }
  EXPECT_FALSE(window.Modified());
}

TEST_F(PropertyGridTest, NumbersRoundAsTheControlRoundsThem) {
  // 40.5 lies halfway between two integers and goes to the even one, 40; rounding halves up would
  // give 41. The zoom below is a real number and keeps its fraction.
  EXPECT_TRUE(Grid().CommitText("Value", "40.5"));  // ties to even
  EXPECT_EQ(ControlOf(Control(1)).get_Value(), 40);
  EXPECT_TRUE(Grid().CommitText("PickZoom", "1.5"));
  EXPECT_EQ(ControlOf(Control(1)).get_PickZoom(), 1.5);
}

TEST_F(PropertyGridTest, ColoursOfferTheSystemColoursAndAnyOther) {
  const QStringList choices = Grid().Choices("BackgroundColor");
  ASSERT_EQ(choices.size(), 26);
  EXPECT_EQ(choices[15], "ボタンの表面");
  ASSERT_TRUE(Grid().CommitChoice("BackgroundColor", 13));  // the highlight
  // The control gives back the resolved RGB colour, not a system colour number. The form's
  // BackColor differs in this: there choosing entry 5 is kept as 0x80000005.
  EXPECT_EQ(ControlOf(Control(1)).get_BackgroundColor(), GetSysColor(13));
  ASSERT_TRUE(Grid().CommitColor("BackgroundColor", QColor(1, 2, 3)));
  EXPECT_EQ(ControlOf(Control(1)).get_BackgroundColor(), RGB(1, 2, 3));
  EXPECT_EQ(Grid().Text("BackgroundColor"), "0x00030201");
}

TEST_F(PropertyGridTest, PicturesComeFromAFileOrNone) {
  const QString bmp = TINTRAIL_SOURCE_DIR "/res/IDB_LEFT.bmp";
  ASSERT_TRUE(Grid().CommitPicture("PickPicture", bmp));
  EXPECT_NE(ControlOf(Control(1)).get_PickPicture(), nullptr);
  EXPECT_TRUE(Grid().Text("PickPicture").startsWith("(ビットマップ"))
      << Grid().Text("PickPicture").toStdString();
  // An empty path removes the picture and counts as a success, unlike the unreadable file below,
  // which is refused with a message.
  ASSERT_TRUE(Grid().CommitPicture("PickPicture", QString()));
  EXPECT_EQ(ControlOf(Control(1)).get_PickPicture(), nullptr);
  EXPECT_FALSE(Grid().CommitPicture("PickPicture", TINTRAIL_SOURCE_DIR "/README.md"));
  EXPECT_EQ(testing::TakeMessages().size(), 1);
}

TEST_F(PropertyGridTest, SeveralControlsShowWhereTheyAgreeAndAnEditGoesToEach) {
  window.Canvas().SetSelection({&Control(1), &Control(2)});
  // A row is blank when the selected controls differ in it, and names always do, since a name
  // already taken is refused.
  EXPECT_EQ(Grid().Text("(名前)"), "");
  EXPECT_EQ(Grid().Text("Width"), "320");
  EXPECT_EQ(Grid().Text("TickStyle"), "");  // tsBoth and tsRiBo
  ASSERT_TRUE(Grid().CommitChoice("TickStyle", 1));
  EXPECT_EQ(ControlOf(Control(1)).get_TickStyle(), tsLeTo);
  EXPECT_EQ(ControlOf(Control(2)).get_TickStyle(), tsLeTo);
  EXPECT_EQ(Grid().Text("TickStyle"), "1 - tsLeTo");
  window.Action("undo")->trigger();  // one step for both
  // Undo gives each control its own earlier value back, not one value shared by both.
  EXPECT_EQ(ControlOf(Control(1)).get_TickStyle(), tsBoth);
  EXPECT_EQ(ControlOf(Control(2)).get_TickStyle(), tsRiBo);
}

TEST_F(PropertyGridTest, StaysInStepWithThePagesAndWithUndo) {
  std::unique_ptr<PropertyDialog> dialog(window.MakePropertyDialog());
  // The unique_ptr owns the dialog, so closing it must not delete it as well.
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  dialog->show();
  ASSERT_TRUE(Grid().CommitText("TickFrequency", "20"));
  // Tab index 2 is page 3, the one OwnPage(3) returns. The frequency is on that page, and its box
  // must be visible to take the focus.
  dialog->Tabs().setCurrentIndex(2);
  auto* frequency = dynamic_cast<QLineEdit*>(dialog->OwnPage(3).FieldWidget("txtTickFrequency"));
  ASSERT_NE(frequency, nullptr);
  frequency->setFocus();
  frequency->selectAll();
  QTest::keyClicks(frequency, "25");
  dialog->ApplyButton().click();
  EXPECT_EQ(Grid().Text("TickFrequency"), "25");
  window.Action("undo")->trigger();  // the page's apply
  EXPECT_EQ(Grid().Text("TickFrequency"), "20");
  window.Action("undo")->trigger();  // the grid's edit
  EXPECT_EQ(Grid().Text("TickFrequency"), "5");
  EXPECT_FALSE(window.Modified());
}

TEST_F(PropertyGridTest, TheInPlaceEditorsCommitWhatTheUserEnters) {
  // Moving to a value opens its editor, as a property grid does.
  const int row = Grid().RowOf("LeftMargin");
  Grid().setCurrentCell(row, 1);
  // An item view creates its editors as children of the viewport, so that is where to look for the
  // open one.
  auto* line = Grid().viewport()->findChild<QLineEdit*>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "10");
  line->selectAll();
  QTest::keyClicks(line, "25");
  QTest::keyClick(line, Qt::Key_Return);
  QApplication::processEvents();  // the view commits Enter from its queue
  EXPECT_EQ(ControlOf(Control(1)).get_LeftMargin(), 25);

  const int orientation = Grid().RowOf("Orientation");
  Grid().setCurrentCell(orientation, 1);
  auto* box = Grid().viewport()->findChild<QComboBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentText(), "0 - otHorizontal");
  box->setCurrentIndex(1);
  // setCurrentIndex() changes the box without emitting activated(), which Qt keeps for a choice
  // made by the user. Emitting it by hand stands for that choice and makes the grid commit.
  emit box->activated(1);
  EXPECT_EQ(ControlOf(Control(1)).get_Orientation(), otVertical);
  EXPECT_TRUE(window.Modified());
}

TEST_F(PropertyGridTest, F4TakesTheKeyboardToTheGridAndEscapeBringsItBack) {
  window.Canvas().setFocus();
  QTest::keyClick(&window, Qt::Key_F4);
  EXPECT_TRUE(Grid().hasFocus() || Grid().isAncestorOf(QApplication::focusWidget()));
  // The focus widget is asked for anew at each key because the first Escape moves it: from the
  // open editor to the grid, and the second from there to the form.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the row's editor closes
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the form has the keys
  EXPECT_TRUE(window.Canvas().hasFocus());
  // There the arrows move the selection again.
  const QPoint before = Control(1).pos();
  QTest::keyClick(&window.Canvas(), Qt::Key_Right);
  EXPECT_EQ(Control(1).pos(), before + QPoint(8, 0));
}

// Runs a modal dialog of its own, as the colour and file choosers do: it takes the focus from
// the grid's editor, the view closes and deletes that editor meanwhile, and it is answered by
// a timer so the test does not wait for a click.
template <typename Answer>
Answer ModalAnswer(QWidget* parent, Answer answer) {
  QDialog dialog(parent);
  // Queued before exec() blocks, and run by the dialog's own event loop. With the dialog as
  // context, the timer cannot fire once the dialog is gone.
  QTimer::singleShot(0, &dialog, [&dialog] {
    // Carries out pending deleteLater() calls while the dialog is still open, so code that went on
    // using the closed editor after the chooser returned would show up here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog.accept();
  });
  dialog.exec();
  return answer;
}

TEST_F(PropertyGridTest, TheDropDownsOpenTheChoosersAndCommitWhatTheyAnswer) {
  struct Case {
    const char* name;
    const char* property;
    int entry;           // the list's entry that opens the chooser
    QColor color;        // the colour chooser's answer; invalid for a cancel
    const char* path;    // the file chooser's answer; empty for a cancel
    const char* shown;   // the row's text afterwards
  };
  // The order matters: each cancelled case expects the result of the case before it to remain.
  // Cancelling the colour leaves 0x00030201, and cancelling the file leaves the bitmap. Entry 25
  // is the last of the 26 colour choices.
  const Case cases[] = {
      {"another colour, OK", "BackgroundColor", 25, QColor(1, 2, 3), "", "0x00030201"},
      {"another colour, cancelled", "BackgroundColor", 25, QColor(), "", "0x00030201"},
      {"a picture from a file", "PickPicture", 1, QColor(), "/res/IDB_LEFT.bmp",
       "(ビットマップ"},
      {"a picture chooser cancelled", "PickPicture", 1, QColor(), "", "(ビットマップ"},
  };
  QColor opensAt;
  int opened = 0;
  int openedWhileEditing = 0;  // a chooser opened while the editor it came from was open
  const auto EditorOpen = [this] {
    // A closed editor may still exist until its deferred deletion runs, so being visible, not
    // merely being found, counts as open.
    const QList<QComboBox*> editors = Grid().viewport()->findChildren<QComboBox*>();
    return std::ranges::any_of(editors, [](QComboBox* b) { return b->isVisible(); });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both callbacks refer to this case's `c` and are therefore set anew each time round. They
    // count how often a chooser opens and whether the drop-down was still open then.
    Grid().SetDialogs({[&](const QColor& initial, QWidget* parent) {
                         ++opened;
                         openedWhileEditing += EditorOpen() ? 1 : 0;
                         // Only the colour chooser sets this, so after the loop it holds the
                         // colour that the second case opened with.
                         opensAt = initial;
                         return ModalAnswer(parent, c.color);
                       },
                       [&](QWidget* parent) {
                         ++opened;
                         openedWhileEditing += EditorOpen() ? 1 : 0;
                         return ModalAnswer(parent, *c.path ? TINTRAIL_SOURCE_DIR + QString(c.path)
                                                            : QString());
                       }});
    const int before = opened;
    Grid().setFocus();
    Grid().setCurrentCell(Grid().RowOf(c.property), 1);
    // A QPointer, because the view deletes this editor while the case is still running; it then
    // becomes null instead of dangling.
    QPointer<QComboBox> box = Grid().viewport()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(c.entry);
    emit box->activated(c.entry);
    // The chooser opens from the event loop, after the editor has closed.
    QTest::qWait(10);
    QApplication::processEvents();
    EXPECT_EQ(opened, before + 1);
    EXPECT_TRUE(Grid().Text(c.property).startsWith(c.shown))
        << Grid().Text(c.property).toStdString();
    // Leaves the value column and clears away editors still waiting to be deleted. Otherwise the
    // next case's findChild() could return the old box instead of the new one.
    Grid().setCurrentCell(0, 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The chooser opens at the row's colour: the second time, the first one's answer.
  EXPECT_EQ(opensAt, QColor(1, 2, 3));
  // Each chooser must wait until its drop-down has closed, since its dialog takes the focus and
  // the view deletes the editor meanwhile.
  EXPECT_EQ(openedWhileEditing, 0);
  EXPECT_TRUE(testing::TakeMessages().isEmpty());
}

}  // namespace
}  // namespace tintrail::qt
