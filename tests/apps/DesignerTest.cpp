// The designer: open and save of the form file, design mode and run mode.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QFile>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/Prompts.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/RecentFiles.h"
#include "apps/designer/Recovery.h"
#include "apps/designer/SampleForm.h"
#include "apps/designer/Translations.h"
#include "apps/qt/SliderAccess.h"
#include "control/Tintrail.h"
#include "host/RecordingHost.h"

namespace tintrail::qt {
namespace {

// A shown designer window holding the sample form under no file name, beside an empty temporary
// folder. The folder is declared before the window, so it is removed after the window is gone.
class DesignerTest : public ::testing::Test {
 protected:
  DesignerTest() {
    window.ShowForm(MakeSampleForm(), QString());
    window.show();
    // EXPECT and not ASSERT, as ASSERT returns from its function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Taking the messages also empties the list, so each test counts just those it caused itself.
    testing::TakeMessages();
  }
  // Ask again after an edit, an undo or a change of mode: these may replace a control by a new
  // one, and a pointer kept from before would then dangle.
  std::vector<TintrailSlider*> Controls() { return window.Canvas().Controls(); }
  QString Path(const char* name) { return dir.filePath(name); }
  void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // In a helper, ASSERT leaves the helper alone; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir;
  DesignerWindow window;
  std::string error;
};

// Other tests reach the sample's controls by index, so their number and order matter beyond this
// test.
TEST_F(DesignerTest, TheSampleFormShowsSeveralControlsInDifferentStyles) {
  ASSERT_GE(Controls().size(), 4u);
  EXPECT_EQ(ControlOf(*Controls()[3]).get_Orientation(), otVertical);
  EXPECT_NE(ControlOf(*Controls()[1]).get_FrameStyle(), ControlOf(*Controls()[0]).get_FrameStyle());
}

// Ties the shipped file to MakeSampleForm: a control added, renamed or moved in the order of one
// must be changed in the other as well. Names and count are compared, not the properties.
TEST_F(DesignerTest, TheShippedSampleFileOpensAsTheSampleForm) {
  ASSERT_TRUE(window.OpenFile(TINTRAIL_SOURCE_DIR "/apps/designer/samples/sample.form.json"));
  const io::Form sample = MakeSampleForm();
  ASSERT_EQ(Controls().size(), sample.controls.size());
  for (size_t i = 0; i < sample.controls.size(); ++i)
    EXPECT_EQ(Controls()[i]->objectName().toStdString(), sample.controls[i].name);
}

TEST_F(DesignerTest, ASavedFormOpensWithEveryControlAsItWas) {
  ControlOf(*Controls()[0]).put_TickStyle(tsNone);
  Controls()[2]->move(40, 300);
  ASSERT_TRUE(window.SaveFile(Path("form.json")));
  // Empties the canvas first, so whatever is found after the load can only have come from the
  // file.
  window.ShowForm(io::Form{}, QString());
  ASSERT_TRUE(window.OpenFile(Path("form.json")));
  ASSERT_EQ(Controls().size(), MakeSampleForm().controls.size());
  EXPECT_EQ(ControlOf(*Controls()[0]).get_TickStyle(), tsNone);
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
  // The second case is well-formed JSON but an array, which gets past the parser and must be
  // stopped by the check for a form.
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
    // The message has to name the file, as the user may have picked it from a list or given it at
    // the start.
    EXPECT_TRUE(messages[0].contains(c.file)) << messages[0].toStdString();
    EXPECT_EQ(Controls().size(), shown);
  }
  EXPECT_FALSE(window.OpenFile(Path("missing.json")));
  EXPECT_EQ(testing::TakeMessages().size(), 1);
}

TEST_F(DesignerTest, AFaultsDetailLineIsJapaneseAsItsHeadingIs) {
  struct Case {
    const char* name;
    QByteArray bytes;  // empty: no file at all
    const char* japanese;
    const char* english;  // what the reader said, which the box must not show
  };
  // Pieces of a form in version 2. Each case that uses them adds the end of the control, which
  // closes the property object, the control, the list and the form.
  const QByteArray head = R"({"format": "Orvo_Tintrail form", "version": 2, "controls": [)";
  const QByteArray control = R"({"name": "T", "left": 0, "top": 0, "width": 10, "height": 10, )";
  const Case cases[] = {
      {"not JSON", "{\n  \"format\": ", "JSON ではないか、途中で切れています: 2 行", "cut short"},
      {"not a form", R"({"controls": []})", "フォーム ファイルではありません", "not a form file"},
      {"a later version", R"({"format": "Orvo_Tintrail form", "version": 3})",
       "読めるのはバージョン 1 と 2 だけです", "only versions"},
      {"a tab index out of range", head + control + R"("tabIndex": -1, "properties": {}}]})",
       "コントロール 1 (T): tabIndex は 0 ～ 32767 の整数にしてください", "whole number"},
      {"a value that does not fit", head + control + R"("properties": {"Max": {"type": "Double",
         "value": "NaN"}}}]})",
       "コントロール 1 (T)、プロパティ Max: Double 型の値 \"NaN\" は Long 型に収まりません",
       "does not fit"},
      {"a picture of another format", head + control + R"("properties": {"PickPicture":
         {"type": "Picture", "format": "gif", "data": "aGVsbG8="}}}]})",
       "ピクチャは BMP、ICO、PNG のどれかです", "pictures are"},
      {"no file", "", "読み込めません: ファイルもフォルダーもありません", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Path("bad.json");
    // The cases share one name, so the file of the case before has to go, or the case without a
    // file would read it.
    QFile::remove(path);
    if (!c.bytes.isEmpty()) Write(path, c.bytes);
    EXPECT_FALSE(window.OpenFile(path));
    const QStringList messages = testing::TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.japanese))) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains(c.english)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("bad.json"));
  }
  // The log's warnings too.
  Write(Path("later.json"), head + control + R"("properties": {"Glow": {"type": "Long",
      "value": 1}}}]})");
  // An unknown property is no fault: the form opens and the notice goes to the log, in Japanese
  // like the boxes.
  ASSERT_TRUE(window.OpenFile(Path("later.json")));
  EXPECT_TRUE(window.Log().toPlainText().contains(
      "プロパティ Glow: そのようなプロパティはありません"))
      << window.Log().toPlainText().toStdString();
}

// In design mode the canvas takes the press to select a control. Value staying at the sample's 65
// shows that the slider did not see it.
TEST_F(DesignerTest, DesignModeSelectsAControlAndOpensItsPages) {
  TintrailSlider& control = *Controls()[1];
  QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(window.Canvas().Selected(), &control);
  EXPECT_EQ(ControlOf(control).get_Value(), 65);  // the press did not reach the slider
  std::unique_ptr<PropertyDialog> dialog(window.MakePropertyDialog());
  ASSERT_NE(dialog, nullptr);
  // The unique_ptr owns the dialog. If it also deleted itself on closing, it would be destroyed
  // twice.
  dialog->setAttribute(Qt::WA_DeleteOnClose, false);
  EXPECT_EQ(dialog->Tabs().count(), 5);
}

// Run mode turns this round: there is no property dialog, and keys and clicks reach the slider.
// The click near the corner must log Click but leave Value at the 35 the arrow key gave.
TEST_F(DesignerTest, RunModeHandsTheInputToTheSlidersAndLogsChangeAndClick) {
  window.SetRunMode(true);
  EXPECT_EQ(window.MakePropertyDialog(), nullptr);
  TintrailSlider& control = *Controls()[0];
  control.setFocus();
  QTest::keyClick(&control, Qt::Key_Right);
  QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(ControlOf(control).get_Value(), 35);
  const QString log = window.Log().toPlainText();
  EXPECT_TRUE(log.contains("sldDefault: Change (Value = 35)")) << log.toStdString();
  EXPECT_TRUE(log.contains("sldDefault: Click")) << log.toStdString();
}

// Unsaved changes are asked about before the form goes; the answer decides what happens.
class SavePromptTest : public DesignerTest {
 protected:
  // The window now has a file behind it and no changes. other.json holds an empty form, a second
  // file to move to, and the prompt is replaced by a function that notes its text and gives the
  // test's answer at once.
  SavePromptTest() {
    EXPECT_TRUE(window.SaveFile(Path("form.json")));
    EXPECT_TRUE(io::SaveForm(Path("other.json").toStdString(), io::Form{}, error));
    SetSavePromptService([this](QWidget*, const QString& text) {
      asked.push_back(text);
      return choice;
    });
  }
  // The function set above holds a pointer to this fixture, so it must be taken out before the
  // fixture goes.
  ~SavePromptTest() override { SetSavePromptService({}); }
  // Sets TickStyle to tsNone through the property grid, as a user would, so the window counts the
  // form as modified and can undo the step.
  void Modify() {
    window.Canvas().Select(Controls()[0]);
    ASSERT_TRUE(window.Grid().CommitChoice("TickStyle", 0));
  }
  // Reads form.json from disk into a control of its own on a recording host. The answer is thus
  // what was really saved, whatever the window shows at the moment.
  LONG SavedTickStyle() {
    io::Form saved;
    EXPECT_TRUE(io::LoadForm(Path("form.json").toStdString(), saved, error)) << error;
    RecordingHost host(320, 60);
    Tintrail control(host);
    control.Initialize();
    control.ReadProperties(saved.controls.at(0).bag);
    return control.get_TickStyle();
  }

  // Read when a question is asked, so a test may change it between steps. Cancel as the start
  // value makes a question no test expected stop the action and show up as a failure.
  SaveChoice choice = SaveChoice::Cancel;
  QStringList asked;
};

TEST_F(SavePromptTest, CloseNewAndOpenAskFirstAndDoAsAnswered) {
  enum class Leave { Close, New, Recent };
  struct Case {
    const char* name;
    Leave leave;
    SaveChoice choice;
    bool goesOn;
    bool saved;
  };
  // goesOn tells whether the window left the form, saved whether the change reached the file.
  // Cancel must do neither, and discard must leave without writing.
  const Case cases[] = {
      {"close, save", Leave::Close, SaveChoice::Save, true, true},
      {"close, discard", Leave::Close, SaveChoice::Discard, true, false},
      {"close, cancel", Leave::Close, SaveChoice::Cancel, false, false},
      {"new, discard", Leave::New, SaveChoice::Discard, true, false},
      {"new, cancel", Leave::New, SaveChoice::Cancel, false, false},
      {"a recent file, save", Leave::Recent, SaveChoice::Save, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the unchanged sample back on disk, since a case before may have saved its change.
    // Opening it then also clears away the edit that a cancelled case left in the window.
    ASSERT_TRUE(io::SaveForm(Path("form.json").toStdString(), MakeSampleForm(), error));
    ASSERT_TRUE(window.OpenFile(Path("form.json")));
    // A case that closed the window has hidden it.
    window.show();
    Modify();
    asked.clear();
    choice = c.choice;
    bool wentOn = false;
    switch (c.leave) {
      case Leave::Close: wentOn = window.close(); break;
      case Leave::New: wentOn = window.NewForm() && Controls().empty(); break;
      case Leave::Recent: {
        // A file added to the list goes to its front, so it is action 0 of the menu. The menu is
        // never popped up here, so the signal that announces its opening is sent by hand before an
        // entry is used.
        RecentFiles().Add(Path("other.json"));
        auto* recent = window.findChild<QMenu*>("recentFiles");
        ASSERT_NE(recent, nullptr);
        emit recent->aboutToShow();
        recent->actions().at(0)->trigger();
        wentOn = window.Path() == Path("other.json");
        break;
      }
    }
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("form.json")) << asked[0].toStdString();
    EXPECT_EQ(wentOn, c.goesOn);
    // The sample starts with tsLeTo and Modify sets tsNone, so the value on disk tells whether a
    // save took place.
    EXPECT_EQ(SavedTickStyle(), c.saved ? tsNone : tsLeTo);
  }
}

TEST_F(SavePromptTest, ASaveOverAFileChangedElsewhereAsksFirstAndDoesAsAnswered) {
  struct Case {
    const char* name;
    bool elsewhere;  // the file changes elsewhere after the save here
    SaveChoice choice;
    bool asks;
    bool overwritten;
  };
  // The first case answers Cancel on purpose: if the window asked although nobody else had touched
  // the file, the save would fail.
  const Case cases[] = {
      {"unchanged since", false, SaveChoice::Cancel, false, true},
      {"changed, overwrite", true, SaveChoice::Save, true, true},
      {"changed, cancel", true, SaveChoice::Cancel, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.ShowForm(MakeSampleForm(), QString());
    ASSERT_TRUE(window.SaveFile(Path("form.json")));
    // The other window stores 3, tsBoth, while this one is about to store tsNone. The value on
    // disk afterwards tells whose save stands.
    if (c.elsewhere) {
      // Another designer saves the same file.
      DesignerWindow other;
      ASSERT_TRUE(other.OpenFile(Path("form.json")));
      other.Canvas().Select(other.Canvas().Controls()[0]);
      ASSERT_TRUE(other.Grid().CommitChoice("TickStyle", 3));
      ASSERT_TRUE(other.SaveFile(Path("form.json")));
    }
    Modify();
    asked.clear();
    choice = c.choice;
    EXPECT_EQ(window.SaveFile(Path("form.json")), c.overwritten);
    ASSERT_EQ(asked.size(), c.asks ? 1 : 0);
    if (c.asks) {
      EXPECT_TRUE(asked[0].contains("form.json")) << asked[0].toStdString();
    }
    EXPECT_EQ(SavedTickStyle(), c.overwritten ? tsNone : tsBoth);
    // A refused overwrite leaves the work unsaved, so the window must still count as modified or
    // the change could be lost on closing.
    EXPECT_EQ(window.Modified(), !c.overwritten);
  }
  // Once overwritten or saved elsewhere as it is, a file is this window's again.
  choice = SaveChoice::Cancel;
  // The first save to a new name makes the window remember that file's state; the second must find
  // it unchanged. With Cancel as the answer, a needless question would make it fail.
  ASSERT_TRUE(window.SaveFile(Path("elsewhere.json")));
  asked.clear();
  EXPECT_TRUE(window.SaveFile(Path("elsewhere.json")));
  EXPECT_TRUE(asked.isEmpty());
}

// The recovery copy under a data folder of this test process's own (tests run in parallel
// processes, so a shared folder would see another test's copies), on a clock of the test's own.
class RecoveryTest : public SavePromptTest {
 protected:
  // The old value is read in the initializer list, before the body replaces the variable. The
  // clock returns now by reference to the fixture, so adding to that field moves time for the
  // window without waiting.
  RecoveryTest() : m_dataHome(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    window.SetClock([this] { return now; });
  }
  ~RecoveryTest() override {
    // A null value means the variable was not set at all; it is then removed again, as an empty
    // value would not be the same state.
    if (m_dataHome.isNull()) {
      qunsetenv("XDG_DATA_HOME");
    } else {
      qputenv("XDG_DATA_HOME", m_dataHome);
    }
  }
  bool Copied() const { return QFile::exists(window.Recovery().File()); }
  // The TickStyle the recovery copy holds.
  LONG CopiedTickStyle() {
    // Goes the way of a real recovery: copies the window's file under another process's name, lets
    // LeftRecoveries find it and reads the control from the form it returns. The result is -1
    // unless exactly one copy is found.
    std::vector<std::string> problems;
    // The copy of a designer still running is not offered; under another process's name it is.
    const QString left = RecoveryFolder() + "/2147483646-1.recovery.json";
    EXPECT_TRUE(QFile::copy(window.Recovery().File(), left));
    std::vector<LeftRecovery> copies = LeftRecoveries(problems);
    QFile::remove(left);
    EXPECT_TRUE(problems.empty());
    if (copies.size() != 1) return -1;
    RecordingHost host(320, 60);
    Tintrail control(host);
    control.Initialize();
    control.ReadProperties(copies[0].form.controls.at(0).bag);
    return control.get_TickStyle();
  }

  qint64 now = 1000000;

 private:
  QTemporaryDir m_data;
  QByteArray m_dataHome;
};

// The test calls AutosaveDue itself in place of a timer. One unit short of the delay there must be
// no copy, and at the full delay there must be one, so the limit itself already counts as due.
TEST_F(RecoveryTest, UnsavedWorkIsCopiedAMinuteAfterItsFirstChangeAndAtOnceBeforeRunMode) {
  Modify();
  EXPECT_FALSE(Copied());
  now += DesignerWindow::kAutosaveDelay - 1;
  window.AutosaveDue();
  EXPECT_FALSE(Copied());
  now += 1;
  window.AutosaveDue();
  ASSERT_TRUE(Copied()) << window.Log().toPlainText().toStdString();
  EXPECT_EQ(CopiedTickStyle(), tsNone);
  // The next change waits its own minute.
  ASSERT_TRUE(window.Grid().CommitChoice("TickStyle", 2));
  // The first copy has been written and the form changed again, so the wait starts anew. Until it
  // is over the copy keeps the older state, tsNone.
  now += DesignerWindow::kAutosaveDelay - 1;
  window.AutosaveDue();
  EXPECT_EQ(CopiedTickStyle(), tsNone);
  now += 1;
  window.AutosaveDue();
  EXPECT_EQ(CopiedTickStyle(), tsRiBo);
  // Before run mode at once: a control may crash the trial.
  ASSERT_TRUE(window.Grid().CommitChoice("TickStyle", 3));
  window.SetRunMode(true);
  EXPECT_EQ(CopiedTickStyle(), tsBoth);
  window.SetRunMode(false);
  // Saved, the copy goes; changed and undone back to the saved state, it goes too.
  ASSERT_TRUE(window.SaveFile(Path("form.json")));
  EXPECT_FALSE(Copied());
  Modify();
  // Entering run mode is a short way to a copy without moving the clock. Leaving it again must not
  // remove the copy, as the form is still unsaved.
  window.SetRunMode(true);
  window.SetRunMode(false);
  ASSERT_TRUE(Copied());
  // One undo takes back the single change since the save, so the form equals its file and there is
  // nothing left to recover.
  window.Action("undo")->trigger();
  EXPECT_FALSE(window.Modified());
  EXPECT_FALSE(Copied());
}

TEST_F(RecoveryTest, TheNextStartOffersTheWorkOfADesignerThatStopped) {
  const QString left = RecoveryFolder() + "/2147483646-1.recovery.json";
  struct Case {
    const char* name;
    SaveChoice choice;
    bool restored;
    bool kept;  // the copy stays for a later start
  };
  // The prompt's three answers take on other meanings here: Save restores the work, Discard
  // deletes the copy, and Cancel puts the question off to a later start.
  const Case cases[] = {
      {"later", SaveChoice::Cancel, false, true},
      {"discard", SaveChoice::Discard, false, false},
      {"restore", SaveChoice::Save, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block lets the first designer go before the next one starts. Its recovery file
      // is copied while it still lives, so the copy does not depend on what the window does with
      // its own file on the way out.
      DesignerWindow stopped;
      ASSERT_TRUE(stopped.OpenFile(Path("form.json")));
      stopped.Canvas().Select(stopped.Canvas().Controls()[0]);
      ASSERT_TRUE(stopped.Grid().CommitChoice("TickStyle", 2));
      // Writes the recovery copy at once. This window runs on its own clock, not the fixture's, so
      // waiting for the delay is no choice here.
      stopped.SetRunMode(true);
      // It stops without a word: its copy stays, under the name of a process gone.
      QFile::remove(left);
      ASSERT_TRUE(QFile::copy(stopped.Recovery().File(), left));
    }
    DesignerWindow next;
    asked.clear();
    choice = c.choice;
    EXPECT_EQ(next.OfferRecovery(), c.restored);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("form.json")) << asked[0].toStdString();
    EXPECT_EQ(QFile::exists(left), c.kept);
    if (c.restored) {
      // The restored form belongs to its old file again but counts as modified, since that file
      // still lacks the change. It also has a recovery copy of its own at once: the old one has
      // been used up, and another stop must not lose the work.
      EXPECT_EQ(next.Path(), Path("form.json"));
      EXPECT_TRUE(next.Modified());
      EXPECT_EQ(ControlOf(*next.Canvas().Controls()[0]).get_TickStyle(), tsRiBo);
      EXPECT_TRUE(QFile::exists(next.Recovery().File()));
    }
  }
  EXPECT_FALSE(window.OfferRecovery());  // nothing is left
}

// The boxes are built but not shown, so no answer is needed.
TEST(DesignerQuestions, EveryButtonHasAnAccessKey) {
  const std::unique_ptr<QMessageBox> boxes[] = {MakeSaveBox(nullptr, "f.json"),
                                                MakeRecoveryBox(nullptr, "f.json"),
                                                MakeOverwriteBox(nullptr, "f.json")};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box->text().toStdString());
    // The question about overwriting has two buttons, the other two boxes three.
    ASSERT_EQ(box->buttons().size(), box == boxes[2] ? 2 : 3);
    // Japanese captions carry the access key in brackets after the text, as in "(&S)".
    for (QAbstractButton* button : box->buttons())
      EXPECT_TRUE(button->text().contains(QRegularExpression("\\(&[A-Z]\\)")))
          << button->text().toStdString();
  }
}

TEST_F(SavePromptTest, HelpTellsTheKeysAndTheVersion) {
  for (const char* action : {"keysHelp", "about"}) {
    SCOPED_TRACE(action);
    asked.clear();
    ASSERT_NE(window.Action(action), nullptr);
    // The help text arrives through the same replaceable prompt as the questions, which is why
    // this test uses the fixture that records them.
    window.Action(action)->trigger();
    ASSERT_EQ(asked.size(), 1);
  }
  // The list is cleared before each action, so what it holds now is the text of the last one,
  // "about".
  EXPECT_TRUE(asked[0].contains(TINTRAIL_PROJECT_VERSION)) << asked[0].toStdString();
}

TEST_F(SavePromptTest, AFormWithoutChangesGoesWithoutAsking) {
  // Press and release at one point select the control without moving it, and a selection is no
  // change to the form.
  QTest::mouseClick(Controls()[1], Qt::LeftButton, {}, QPoint(10, 10));  // a plain click
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(asked.isEmpty());
}

TEST_F(DesignerTest, AFormWhoseBagDoesNotReadIsRefusedWholeNamingFileControlAndProperty) {
  io::Form bad = MakeSampleForm();
  // The writer stores the text as it is; that "abc" is no number for Max comes out when the form
  // is read for the controls.
  bad.controls[2].bag.Set("Max", Variant::Str("abc"));
  ASSERT_TRUE(io::SaveForm(Path("bad.json").toStdString(), bad, error));
  const std::vector<TintrailSlider*> shown = Controls();
  EXPECT_FALSE(window.OpenFile(Path("bad.json")));
  const QStringList messages = testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1);
  for (const char* part : {"bad.json", "sldHatched", "Max"})
    EXPECT_TRUE(messages[0].contains(part)) << part << ": " << messages[0].toStdString();
  // Compares the pointers, not just the contents: a refused file must leave the very same controls
  // in place, not rebuild equal ones.
  EXPECT_EQ(Controls(), shown);
  EXPECT_EQ(ControlOf(*Controls()[2]).get_Max(), 1000);
  // A form handed over without the file's check is refused by the canvas the same way.
  EXPECT_FALSE(window.ShowForm(bad, Path("bad.json"), error));
  EXPECT_TRUE(QString::fromStdString(error).contains("Max")) << error;
  EXPECT_EQ(Controls(), shown);
}

TEST_F(DesignerTest, PlacesBeyondTheFormAreRefusedAndTheFarthestAddsUpWithoutOverflow) {
  struct Case {
    const char* name;
    int left;
    int top;
    bool shown;
  };
  // The top at 2147483647 plus a control's height of 60 would overflow a 32-bit int, so such
  // places must be refused before anything is added to them. The allowed case stands last because
  // the checks after the loop measure the form it leaves on the canvas.
  const Case cases[] = {
      {"left near 2^31", 2147483000, 0, false},
      {"top at the largest Long", 0, 2147483647, false},
      {"left below zero", -1, 0, false},
      {"the farthest place", kMaxPlace, kMaxPlace, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    io::Form form = MakeSampleForm();
    form.controls[0].left = c.left;
    form.controls[0].top = c.top;
    EXPECT_EQ(window.ShowForm(form, Path("far.json"), error), c.shown) << error;
    if (!c.shown) {
      EXPECT_TRUE(QString::fromStdString(error).contains("位置")) << error;
    }
  }
  // The canvas must reach past the first control, 320 x 60 at the farthest place, by 16 more
  // pixels each way.
  EXPECT_EQ(window.Canvas().minimumWidth(), kMaxPlace + 320 + 16);
  EXPECT_EQ(window.Canvas().minimumHeight(), kMaxPlace + 60 + 16);
}

TEST_F(DesignerTest, RunModeIsATrialAndDesignModeBringsEveryControlBack) {
  TintrailSlider& control = *Controls()[1];
  window.SetRunMode(true);
  control.setFocus();
  QTest::keyClick(&control, Qt::Key_Right);
  QTest::keyClick(&control, Qt::Key_End);
  EXPECT_EQ(ControlOf(control).get_Value(), 100);
  // A save meanwhile writes the design, not the trial.
  ASSERT_TRUE(window.SaveFile(Path("during.json")));
  window.SetRunMode(false);
  // Asks for the control again, since the return to design mode may have replaced the one the
  // trial used. Value is back at 65 although the End key had taken it to 100.
  EXPECT_EQ(ControlOf(*Controls()[1]).get_Value(), 65);
  EXPECT_FALSE(window.Modified());
  // The trial must not leave a step in the undo history, or an undo would step through changes the
  // design never had.
  EXPECT_FALSE(window.Action("undo")->isEnabled());
  io::Form saved;
  ASSERT_TRUE(io::LoadForm(Path("during.json").toStdString(), saved, error));
  const Variant* value = saved.controls[1].bag.Find("Value");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->AsI4(), 65);
}

TEST_F(DesignerTest, UnknownKeysOfAFormAreToldInTheLogAndTheFormStillOpens) {
  io::Form form = MakeSampleForm();
  form.controls[0].bag.Set("TickStyel", Variant::I4(2));
  ASSERT_TRUE(io::SaveForm(Path("typo.json").toStdString(), form, error));
  ASSERT_TRUE(window.OpenFile(Path("typo.json")));
  EXPECT_TRUE(window.Log().toPlainText().contains("TickStyel")) << window.Log().toPlainText().toStdString();
  // An unknown key is worth a line in the log but no box that has to be answered.
  EXPECT_TRUE(testing::TakeMessages().isEmpty());
}

TEST_F(DesignerTest, WhatThisVersionDoesNotKnowSurvivesEditsRunModeAndTheClipboard) {
  io::Form form = MakeSampleForm();
  // One unknown entry at each level: the form, the control and its properties. Just the first
  // control gets any, so the others can show whether entries spread.
  form.unknownKeys.insert("author", "later");
  form.controls[0].unknownFields.insert("anchor", 3);
  form.controls[0].unknownProperties.insert(
      "Glow", QJsonObject{{"type", "Currency"}, {"value", "1.5"}});
  ASSERT_TRUE(io::SaveForm(Path("later.json").toStdString(), form, error));
  ASSERT_TRUE(window.OpenFile(Path("later.json")));
  // A property change replaces the control with one read afresh, on undo and redo.
  window.Canvas().Select(Controls()[0]);
  ASSERT_TRUE(window.Grid().CommitChoice("TickStyle", 0));
  window.Action("undo")->trigger();
  window.Action("redo")->trigger();
  window.SetRunMode(true);
  window.SetRunMode(false);
  // Run mode has put new controls on the canvas, so the selection is made again before the copy.
  window.Canvas().Select(Controls()[0]);
  window.Action("copy")->trigger();
  window.Action("paste")->trigger();
  ASSERT_TRUE(window.SaveFile(Path("saved.json")));
  io::Form saved;
  ASSERT_TRUE(io::LoadForm(Path("saved.json").toStdString(), saved, error)) << error;
  EXPECT_EQ(saved.unknownKeys, form.unknownKeys);
  ASSERT_EQ(saved.controls.size(), form.controls.size() + 1);
  // The first control went through edit, undo, redo and run mode; the last is the one pasted. Both
  // must carry the same unknown entries as the original.
  for (const io::FormControl* c : {&saved.controls.front(), &saved.controls.back()}) {
    SCOPED_TRACE(c->name);
    EXPECT_EQ(c->unknownFields, form.controls[0].unknownFields);
    EXPECT_EQ(c->unknownProperties, form.controls[0].unknownProperties);
  }
  EXPECT_TRUE(saved.controls[1].unknownFields.isEmpty());
}

// A message box needs a window to stand over, so the file is noted before show() and opened when
// events are processed afterwards. The failed open must leave the form that was already there.
TEST_F(DesignerTest, AFileNamedAtStartFailsOverTheWindowOnceItIsUp) {
  DesignerWindow starting;
  starting.ShowForm(MakeSampleForm(), QString());
  starting.OpenWhenShown(Path("missing.json"));
  EXPECT_TRUE(testing::TakeMessages().isEmpty());  // nothing before the window is shown
  starting.show();
  QApplication::processEvents();
  const QStringList messages = testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains("missing.json"));
  EXPECT_TRUE(starting.isVisible());
  EXPECT_EQ(starting.Canvas().Controls().size(), MakeSampleForm().controls.size());
}

TEST_F(DesignerTest, OpenedAndSavedFilesAreRecentNewestFirst) {
  ASSERT_TRUE(window.SaveFile(Path("a.json")));
  ASSERT_TRUE(window.SaveFile(Path("b.json")));
  // Opening a.json again moves it to the front and b.json back to second place. The list may hold
  // files from elsewhere, so a least size is asked for and the first two are compared.
  ASSERT_TRUE(window.OpenFile(Path("a.json")));
  const QStringList recent = RecentFiles().Paths();
  ASSERT_GE(recent.size(), 2);
  EXPECT_EQ(recent[0], Path("a.json"));
  EXPECT_EQ(recent[1], Path("b.json"));
}

TEST_F(DesignerTest, TheStandardDialogsSpeakJapaneseAndTheMenusReachEverything) {
  EXPECT_TRUE(LoadQtTranslations(*QCoreApplication::instance()));
  // Must be made after the translations are loaded, as the buttons take their captions when they
  // are created.
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "キャンセル");
  EXPECT_EQ(window.Action("saveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // value(0) gives an empty sequence where a platform binds no key to undo, while indexing an
  // empty list would be an error.
  EXPECT_EQ(window.Action("undo")->shortcut(), QKeySequence::keyBindings(QKeySequence::Undo).value(0));
  window.LogDock().close();
  EXPECT_FALSE(window.LogDock().isVisible());
  window.Action("showLog")->trigger();
  EXPECT_TRUE(window.LogDock().isVisible());
}

TEST(DesignerProgram, HelpGoesToStandardOutputWithExitZeroAndBadArgumentsExitTwo) {
  struct Case {
    const char* name;
    QStringList args;
    int exitCode;
    bool usageOnStdout;
  };
  // The last case mixes an option that Qt takes for itself with two forms: the platform name must
  // not be counted as a form, and the two that remain are still one too many.
  const Case cases[] = {
      {"--help", {"--help"}, 0, true},
      {"an unknown option", {"--bogus"}, 2, false},
      {"an option without its file", {"--save-sample"}, 2, false},
      {"too many forms", {"a.json", "b.json"}, 2, false},
      {"a Qt option and too many forms", {"-platform", "offscreen", "a.json", "b.json"}, 2, false},
  };
  // The arguments are checked before a display is needed: here there is none to be had.
  QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
  // Creating the GUI application with an unknown platform aborts the process, so an orderly exit
  // with 0 or 2 proves that the arguments were dealt with first.
  noDisplay.insert("QT_QPA_PLATFORM", "no-such-platform");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QProcess process;
    process.setProcessEnvironment(noDisplay);
    process.start(TINTRAIL_BINARY_DIR "/tintrail_designer", c.args);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), c.exitCode);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The usage must appear on exactly one stream: on standard output when asked for, on standard
    // error when the arguments were wrong.
    EXPECT_EQ(out.contains("使い方"), c.usageOnStdout) << out.toStdString();
    EXPECT_EQ(err.contains("使い方"), !c.usageOnStdout) << err.toStdString();
  }
}

}  // namespace
}  // namespace tintrail::qt
