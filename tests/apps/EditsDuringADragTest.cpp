// An edit made while the mouse is still dragging (a move, a resize by a handle, a band, the
// toolbox's band) cancels the drag: the edit acts on the form as it was before the press, the
// rest of the drag does nothing, and the undo history holds the edit alone. Each case is run
// twice, once without a drag and once in the middle of one, and both must end alike; the
// controls an edit removes or makes afresh must not be touched by the drag afterwards (the
// sanitizer build reports any use of one).
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/SampleForm.h"
#include "apps/designer/ZoomView.h"

namespace tintrail::qt {
namespace {

std::string Json(const io::Form& form) {
  QByteArray json;
  std::string error;
  EXPECT_TRUE(io::FormToJson(form, json, error)) << error;
  return json.toStdString();
}

// What an edit left: the form, the undo history (the current and the saved step marked), the
// selection, the file, and the form once run mode is left and the last step undone.
struct Outcome {
  std::string form;
  std::string history;
  std::string selection;
  std::string file;
  std::string settled;
};

enum class DragKind { Move, Resize, Band, Place };

class EditsDuringADragTest : public ::testing::Test {
 public:
  EditsDuringADragTest() {
    EXPECT_TRUE(dir.isValid());
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  FormCanvas& Canvas() { return window.Canvas(); }
  TintrailSlider& Control(size_t i) { return *Canvas().Controls().at(i); }
  QString FormPath() const { return dir.filePath("sample.tintrail"); }
  // A key as the user presses it: to the widget with the focus, shortcuts first.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
  }
  // The sample form from its file, the case's preparation, then the first two controls selected (the first
  // leads) and, for the toolbox's band, the toolbox's control chosen.
  void Reset(const std::function<void(EditsDuringADragTest&)>& prepare, DragKind kind,
             int percent = 100) {
    window.Action("runMode")->setChecked(false);
    window.Action("pointerTool")->trigger();
    std::string error;
    ASSERT_TRUE(io::SaveForm(FormPath().toStdString(), MakeSampleForm(), error)) << error;
    ASSERT_TRUE(window.OpenFile(FormPath()));
    window.Zoom().SetPercent(percent);
    QApplication::clipboard()->clear();
    if (prepare) prepare(*this);
    Canvas().SetSelection({&Control(0), &Control(1)});
    if (kind == DragKind::Place) window.Action("tintrailTool")->trigger();
    Canvas().setFocus();
  }
  // Where the drag is pressed, and the modifiers it holds (a band with Shift keeps the
  // selection).
  QPoint PressPoint(DragKind kind) {
    switch (kind) {
      case DragKind::Move: return Control(0).geometry().center();
      case DragKind::Resize: return Control(0).geometry().bottomRight() + QPoint(3, 3);
      case DragKind::Band: return QPoint(200, 300);
      case DragKind::Place: return QPoint(600, 300);
    }
    return {};
  }
  // The way the drag goes, a step at a time: the band up and left over two controls.
  static QPoint Step(DragKind kind) {
    return kind == DragKind::Band ? QPoint(-40, -56) : QPoint(40, 56);
  }
  static Qt::KeyboardModifiers Held(DragKind kind) {
    return kind == DragKind::Band ? Qt::ShiftModifier : Qt::NoModifier;
  }
  // The mouse at a point of the form: on the form, or on the zoomed view that hands it on.
  QWidget& Surface() {
    return window.Zoom().Percent() == 100 ? static_cast<QWidget&>(Canvas()) : window.Zoom();
  }
  QPoint OnSurface(const QPoint& point) { return point * window.Zoom().Percent() / 100; }
  Outcome Observe() {
    Outcome outcome;
    outcome.form = Json(Canvas().Save());
    const QUndoStack& stack = window.Editor().Stack();
    for (int i = 0; i < stack.count(); ++i)
      outcome.history += std::string(i + 1 == stack.index() ? ">" : " ") +
                         (i + 1 == stack.cleanIndex() ? "saved " : " ") + stack.text(i).toStdString() +
                         "\n";
    for (const TintrailSlider* control : Canvas().Selection())
      outcome.selection += control->objectName().toStdString() + " ";
    QFile file(FormPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    outcome.file = file.readAll().toStdString();
    window.Action("runMode")->setChecked(false);
    if (window.Action("undo")->isEnabled()) window.Action("undo")->trigger();
    outcome.settled = Json(Canvas().Save());
    return outcome;
  }

  QTemporaryDir dir;
  DesignerWindow window;
};

TEST_F(EditsDuringADragTest, AnEditInTheMiddleOfADragCancelsItAndActsOnTheFormBeforeThePress) {
  using Fixture = EditsDuringADragTest;
  struct Edit {
    const char* name;
    std::function<void(Fixture&)> prepare;
    std::function<void(Fixture&)> act;
  };
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    return [k, mods](Fixture& t) { t.Press(k, mods); };
  };
  // A property changed on the first control: its undo and redo make the control afresh.
  const auto propertyChanged = [](Fixture& t) {
    t.Canvas().Select(&t.Control(0));
    EXPECT_TRUE(t.window.Grid().CommitChoice("Orientation", 1));
  };
  const Edit edits[] = {
      {"Delete", nullptr, key(Qt::Key_Delete)},
      {"Cut", nullptr, key(Qt::Key_X, Qt::ControlModifier)},
      {"Undo of a property, which makes the control afresh", propertyChanged,
       key(Qt::Key_Z, Qt::ControlModifier)},
      {"Redo of it",
       [&](Fixture& t) {
         propertyChanged(t);
         t.window.Action("undo")->trigger();
       },
       key(Qt::Key_Y, Qt::ControlModifier)},
      {"Paste",
       [](Fixture& t) {
         t.Canvas().Select(&t.Control(2));
         t.window.Action("copy")->trigger();
       },
       key(Qt::Key_V, Qt::ControlModifier)},
      {"Duplicate", nullptr, key(Qt::Key_D, Qt::ControlModifier)},
      {"New form", nullptr, key(Qt::Key_N, Qt::ControlModifier)},
      {"a form opened", nullptr, [](Fixture& t) { EXPECT_TRUE(t.window.OpenFile(t.FormPath())); }},
      {"run mode", nullptr, [](Fixture& t) { t.window.Action("runMode")->trigger(); }},
      {"an arrow key's move", nullptr, key(Qt::Key_Right)},
      {"an arrow key's resize", nullptr, key(Qt::Key_Down, Qt::ShiftModifier)},
      {"a property from the grid", nullptr,
       [](Fixture& t) { EXPECT_TRUE(t.window.Grid().CommitChoice("Orientation", 1)); }},
      {"lock", nullptr, [](Fixture& t) { t.window.Action("lockControls")->trigger(); }},
      {"F4 to the grid", nullptr, key(Qt::Key_F4)},
      {"Escape", nullptr, key(Qt::Key_Escape)},
  };
  const struct {
    const char* name;
    DragKind kind;
    int percent;
  } drags[] = {{"move", DragKind::Move, 100},
               {"resize by a handle", DragKind::Resize, 100},
               {"band", DragKind::Band, 100},
               {"toolbox's band", DragKind::Place, 100},
               {"move at 200 %", DragKind::Move, 200}};
  for (const auto& drag : drags) {
    for (const Edit& edit : edits) {
      SCOPED_TRACE(std::string(edit.name) + " during a " + drag.name);
      Reset(edit.prepare, drag.kind, drag.percent);
      edit.act(*this);
      const Outcome still = Observe();

      Reset(edit.prepare, drag.kind, drag.percent);
      QWidget& surface = Surface();
      const QPoint from = PressPoint(drag.kind);
      const QPoint step = Step(drag.kind);
      const Qt::KeyboardModifiers held = Held(drag.kind);
      QTest::mousePress(&surface, Qt::LeftButton, held, OnSurface(from));
      QTest::mouseMove(&surface, OnSurface(from + step));
      edit.act(*this);
      QTest::mouseMove(&surface, OnSurface(from + 2 * step));
      QTest::mouseMove(&surface, OnSurface(from + 3 * step));
      QTest::mouseRelease(&surface, Qt::LeftButton, held, OnSurface(from + 3 * step));
      const Outcome dragged = Observe();

      EXPECT_EQ(dragged.form, still.form);
      EXPECT_EQ(dragged.history, still.history);
      EXPECT_EQ(dragged.selection, still.selection);
      EXPECT_EQ(dragged.file, still.file);
      EXPECT_EQ(dragged.settled, still.settled);
      EXPECT_TRUE(Canvas().SnapLines().empty());
    }
  }
  EXPECT_TRUE(testing::TakeMessages().isEmpty());
}

// Escape cancels a drag. A copy and a save, which change nothing of the form, leave it going:
// the file holds the form before the press, and the drag is a change after the save.
TEST_F(EditsDuringADragTest, EscapeCancelsADragAndACopyOrASaveLeavesItGoing) {
  Reset(nullptr, DragKind::Move);
  const QRect start = Control(0).geometry();
  const QPoint from = PressPoint(DragKind::Move);
  QTest::mousePress(&Canvas(), Qt::LeftButton, {}, from);
  QTest::mouseMove(&Canvas(), from + QPoint(40, 56));
  Press(Qt::Key_Escape);
  EXPECT_EQ(Control(0).geometry(), start);
  QTest::mouseMove(&Canvas(), from + QPoint(80, 112));
  QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, from + QPoint(80, 112));
  EXPECT_EQ(Control(0).geometry(), start);
  EXPECT_EQ(window.Editor().Stack().count(), 0);

  QTest::mousePress(&Canvas(), Qt::LeftButton, {}, from);
  QTest::mouseMove(&Canvas(), from + QPoint(40, 56));
  Press(Qt::Key_C, Qt::ControlModifier);
  Press(Qt::Key_S, Qt::ControlModifier);
  QTest::mouseMove(&Canvas(), from + QPoint(80, 112));
  QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, from + QPoint(80, 112));
  EXPECT_EQ(Control(0).geometry().topLeft(), start.topLeft() + QPoint(80, 112));
  io::Form saved;
  std::string error;
  ASSERT_TRUE(io::LoadForm(FormPath().toStdString(), saved, error)) << error;
  ASSERT_FALSE(saved.controls.empty());
  EXPECT_EQ(QRect(saved.controls[0].left, saved.controls[0].top, saved.controls[0].width,
                  saved.controls[0].height),
            start);
  EXPECT_EQ(window.Editor().Stack().count(), 1);
  EXPECT_TRUE(window.Modified());
  window.Action("undo")->trigger();
  EXPECT_EQ(Control(0).geometry(), start);
  EXPECT_FALSE(window.Modified());
}

// A question that comes up during a drag (New with unsaved changes) takes the focus, which
// cancels the drag before it is answered; answered Cancel, the form stays as it was before the
// press, and the rest of the drag does nothing.
TEST_F(EditsDuringADragTest, AQuestionDuringADragCancelsItBeforeItIsAnswered) {
  Reset(
      [](EditsDuringADragTest& t) {
        t.Canvas().Select(&t.Control(0));
        EXPECT_TRUE(t.window.Grid().CommitChoice("Orientation", 1));
      },
      DragKind::Move);
  const QRect start = Control(0).geometry();
  const QPoint from = PressPoint(DragKind::Move);
  QTest::mousePress(&Canvas(), Qt::LeftButton, {}, from);
  QTest::mouseMove(&Canvas(), from + QPoint(40, 56));
  ASSERT_NE(Control(0).geometry(), start);
  bool asked = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    asked = true;
    box->activateWindow();
    // The box active, the form has lost the focus.
    EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
    EXPECT_EQ(Control(0).geometry(), start);  // while the question waits
    QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
  });
  Press(Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(asked);
  QTest::mouseMove(&Canvas(), from + QPoint(80, 112));
  QTest::mouseRelease(&Canvas(), Qt::LeftButton, {}, from + QPoint(80, 112));
  EXPECT_EQ(Control(0).geometry(), start);
  EXPECT_EQ(window.Editor().Stack().count(), 1);  // the property alone
  EXPECT_TRUE(window.Modified());
}

}  // namespace
}  // namespace tintrail::qt
