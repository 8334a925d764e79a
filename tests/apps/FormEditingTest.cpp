// Editing a form in the designer: every edit undoes and redoes to the exact form, the clipboard
// carries controls between windows, selection by band and modifier clicks, the grid's snapping,
// the align and same-size commands, the keys of design mode and a canvas that grows.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "QtHostTesting.h"
#include "apps/designer/DesignerWindow.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/SampleForm.h"
#include "apps/designer/StockPages.h"
#include "apps/qt/SliderAccess.h"
#include "pages/PropertyPage.h"

namespace tintrail::qt {
namespace {

// Turns a form into its file text, so that two forms can be compared byte for byte, including
// whatever the writer stores beyond the geometry.
QByteArray Json(const io::Form& form) {
  QByteArray json;
  std::string error;
  EXPECT_TRUE(io::FormToJson(form, json, error)) << error;
  return json;
}

// Every test gets a new designer window showing the sample form of five controls. Helpers address
// controls by their position in the form's order, and mouse input goes to the canvas in canvas
// coordinates.
class FormEditingTest : public ::testing::Test {
 public:
  FormEditingTest() {
    window.ShowForm(MakeSampleForm(), QString());
    window.show();
    // Mouse, focus and paint checks need a window that is really on screen, so the constructor
    // waits for it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Takes away messages raised during the setup, so that a test counts only its own.
    testing::TakeMessages();
  }
  FormCanvas& Canvas() { return window.Canvas(); }
  // The index is the place in the canvas's current order, so the same number can mean another
  // control after a delete or a change of z-order. Keep a pointer across such an edit. An index
  // past the end throws.
  TintrailSlider& Control(size_t i) { return *Canvas().Controls().at(i); }
  QPoint Center(size_t i) { return Control(i).geometry().center(); }
  // Two moves, to the midpoint and then to the end, give the canvas a real drag instead of a jump
  // at the release. Integer halving may put the midpoint off by a pixel, which does not affect the
  // end point.
  void Drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers mods = {}) {
    QTest::mousePress(&Canvas(), Qt::LeftButton, mods, from);
    QTest::mouseMove(&Canvas(), (from + to) / 2);
    QTest::mouseMove(&Canvas(), to);
    QTest::mouseRelease(&Canvas(), Qt::LeftButton, mods, to);
  }
  // trigger() does nothing on a disabled action, so that is asserted first. The asserts return
  // from this helper only, and the calling test carries on after the failure.
  void Trigger(const char* action) {
    QAction* a = window.Action(action);
    ASSERT_NE(a, nullptr) << action;
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
  }

  DesignerWindow window;
};

// The designer paints its forms in the classic scheme, as the command does, whatever the
// application's palette.
TEST_F(FormEditingTest, TheDesignersControlsKeepTheClassicScheme) {
  // Set on the window, from which child widgets inherit their palette. A control that followed the
  // palette would report a dark button face instead of 212, 208, 200.
  QPalette dark(QColor(40, 40, 40));
  window.setPalette(dark);
  ASSERT_FALSE(Canvas().Controls().empty());
  for (TintrailSlider* control : Canvas().Controls()) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_FALSE(control->systemColorsFromPalette());
    EXPECT_EQ(control->paletteColor(TintrailSlider::SystemColor::ButtonFace),
              QColor(212, 208, 200));
  }
}

TEST_F(FormEditingTest, EveryEditMarksTheFormAndUndoesAndRedoesToTheExactForm) {
  struct Case {
    const char* name;
    std::function<void(FormEditingTest&)> edit;
  };
  // Each edit must form exactly one undo step, because the loop below triggers undo once. Steps
  // that are no edits, such as selecting, copying or opening the tab-order view, must therefore
  // leave nothing on the stack.
  const Case cases[] = {
      {"move by the mouse",
       [](FormEditingTest& t) { t.Drag(t.Center(0), t.Center(0) + QPoint(40, 300)); }},
      {"resize by the bottom right handle",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(1));
         const QRect r = t.Control(1).geometry();
         // The press lands 3 pixels outside the corner, where the resize handle is. From there the
         // pointer travels 57 pixels right and 97 down.
         t.Drag(r.bottomRight() + QPoint(3, 3), r.bottomRight() + QPoint(60, 100));
       }},
      {"place with the toolbox",
       [](FormEditingTest& t) {
         t.Trigger("tintrailTool");
         QTest::mouseClick(&t.Canvas(), Qt::LeftButton, {}, QPoint(600, 300));
       }},
      {"delete",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(2));
         t.Trigger("delete");
       }},
      {"delete of controls apart, the first and the last among them",
       [](FormEditingTest& t) {
         // Listed out of order and not adjacent, so undo has to put each control back at its own
         // index and not just append the three at the end.
         t.Canvas().SetSelection({&t.Control(4), &t.Control(0), &t.Control(2)});
         t.Trigger("delete");
       }},
      {"cut",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(0));
         t.Trigger("cut");
       }},
      {"paste",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(3));
         t.Trigger("copy");
         t.Trigger("paste");
       }},
      {"duplicate",
       [](FormEditingTest& t) {
         t.Canvas().SetSelection({&t.Control(0), &t.Control(1)});
         t.Trigger("duplicate");
       }},
      {"property from the grid",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(1));
         EXPECT_TRUE(t.window.Grid().CommitChoice("Orientation", 1));
       }},
      {"name from the grid",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(1));
         // "(名前)" is the label of the grid's row for the control's name.
         EXPECT_TRUE(t.window.Grid().CommitText("(名前)", "sldRenamed"));
       }},
      {"size from the grid",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(1));
         EXPECT_TRUE(t.window.Grid().CommitText("Height", "200"));
       }},
      {"apply of a page",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(0));
         std::unique_ptr<PropertyDialog> dialog(t.window.MakePropertyDialog());
         // The unique_ptr owns the dialog. If closing it also deleted it, it would be destroyed
         // twice.
         dialog->setAttribute(Qt::WA_DeleteOnClose, false);
         dialog->Colors().ChooseColor(QColor(10, 200, 30));
         dialog->ApplyButton().click();
       }},
      {"align left",
       [](FormEditingTest& t) {
         t.Canvas().SetSelection({&t.Control(3), &t.Control(0)});
         t.Trigger("alignLeft");
       }},
      {"same size",
       [](FormEditingTest& t) {
         t.Canvas().SetSelection({&t.Control(3), &t.Control(0)});
         t.Trigger("sameSize");
       }},
      {"arrow key",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(2));
         // Key events are handled by the canvas, so it gets the focus before the arrow key is
         // sent.
         t.Canvas().setFocus();
         QTest::keyClick(&t.Canvas(), Qt::Key_Down);
       }},
      {"bring to front",
       [](FormEditingTest& t) {
         t.Canvas().SetSelection({&t.Control(2), &t.Control(0)});
         t.Trigger("bringToFront");
       }},
      {"send to back",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(3));
         t.Trigger("sendToBack");
       }},
      {"lock",
       [](FormEditingTest& t) {
         t.Canvas().Select(&t.Control(1));
         t.Trigger("lockControls");
       }},
      {"a click in the tab-order view",
       [](FormEditingTest& t) {
         t.Trigger("tabOrder");
         QTest::mouseClick(&t.Canvas(), Qt::LeftButton, {}, t.Center(3));
         // Leaves the view again before the loop saves and undoes, so the tool does not stay
         // switched for the next case.
         t.Trigger("tabOrder");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for every case, so that neither changes nor undo steps carry over from the one
    // before.
    window.ShowForm(MakeSampleForm(), QString());
    const QByteArray before = Json(Canvas().Save());
    c.edit(*this);
    const QByteArray after = Json(Canvas().Save());
    // Without this an edit that did nothing would pass the undo and redo checks below trivially.
    EXPECT_NE(after, before);
    EXPECT_TRUE(window.Modified());
    EXPECT_TRUE(window.windowTitle().contains(" *"));
    Trigger("undo");
    EXPECT_EQ(Json(Canvas().Save()), before);
    // Undoing back to the opened state must also clear the modified mark, not only restore the
    // contents.
    EXPECT_FALSE(window.Modified());
    Trigger("redo");
    EXPECT_EQ(Json(Canvas().Save()), after);
    EXPECT_TRUE(testing::TakeMessages().isEmpty());
  }
}

TEST_F(FormEditingTest, APlainClickOrARefusedValueLeavesTheFormUnmodified) {
  // Sent to the control itself, so the point is in its own coordinates. The click selects, and
  // selecting must not count as an edit.
  QTest::mouseClick(&Control(1), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(Canvas().Selected(), &Control(1));
  EXPECT_FALSE(window.Modified()) << window.Editor().Stack().undoText().toStdString();
  EXPECT_FALSE(window.Grid().CommitText("TickFrequency", "0"));  // the control refuses it
  EXPECT_EQ(testing::TakeMessages().size(), 1);
  EXPECT_FALSE(window.Modified());
  EXPECT_FALSE(window.windowTitle().contains(" *"));
}

TEST_F(FormEditingTest, ControlsCopiedInOneWindowPasteIntoAnother) {
  Canvas().SetSelection({&Control(1), &Control(3)});
  Trigger("copy");
  DesignerWindow other;
  other.ShowForm(io::Form{}, QString());
  other.Action("paste")->trigger();
  ASSERT_EQ(other.Canvas().Controls().size(), 2u);
  const io::Form pasted = other.Canvas().Save();
  const io::Form source = MakeSampleForm();
  for (size_t i = 0; i < 2; ++i) {
    // The copied pair was controls 1 and 3 of the sample, so pasted entry 0 is compared with
    // source 1 and entry 1 with source 3.
    const io::FormControl& want = source.controls[i == 0 ? 1 : 3];
    EXPECT_EQ(pasted.controls[i].name, want.name);
    EXPECT_EQ(pasted.controls[i].left, want.left);
    EXPECT_TRUE(SameBag(pasted.controls[i].bag, want.bag));
  }
  // A second paste gets names of its own and is moved on, so it covers nothing.
  other.Action("paste")->trigger();
  ASSERT_EQ(other.Canvas().Controls().size(), 4u);
  // sldSunken is already taken by the first paste, so a 1 is appended. The copy lands 8 pixels
  // right of and below (16, 92), and the new pair becomes the selection.
  EXPECT_EQ(other.Canvas().Controls()[2]->objectName(), "sldSunken1");
  EXPECT_EQ(other.Canvas().Controls()[2]->pos(), QPoint(16 + 8, 92 + 8));
  EXPECT_EQ(other.Canvas().Selection().size(), 2u);
}

TEST_F(FormEditingTest, PastedControlsWhoseNamesAreTakenGetTheFirstFreeNumbersOfTheirStem) {
  io::Form form;
  for (const char* name : {"Tintrail1", "Tintrail3", "Dial"}) {
    io::FormControl entry = MakeSampleForm().controls.at(0);
    entry.name = name;
    form.controls.push_back(entry);
  }
  window.ShowForm(form, QString());
  io::Form pasted;
  // Covers a taken name with a number, the same name twice within one paste, a taken name without
  // a number, and two names that are still free.
  for (const char* name : {"Tintrail1", "Tintrail3", "Tintrail3", "Dial", "Dial7", "x_"}) {
    io::FormControl entry = form.controls[0];
    entry.name = name;
    pasted.controls.push_back(entry);
  }
  const auto namesFrom = [this](size_t first) {
    QStringList names;
    for (size_t i = first; i < Canvas().Controls().size(); ++i) names << Control(i).objectName();
    return names.join(' ').toStdString();
  };
  window.Editor().AddForm(pasted, "貼り付け");
  // Tintrail1 and Tintrail3 are taken, so the three pasted ones get 2, 4 and 5, the last because 4
  // has just been given out. Dial becomes Dial1, while Dial7 and x_ are free and stay.
  EXPECT_EQ(namesFrom(3), "Tintrail2 Tintrail4 Tintrail5 Dial1 Dial7 x_");
  window.Editor().AddForm(pasted, "貼り付け");
  // Three originals and six pasted controls put the second paste at index 9. Now Dial7 is taken as
  // well and falls back to its stem: Dial2 goes to Dial, so Dial7 becomes Dial3.
  EXPECT_EQ(namesFrom(9), "Tintrail6 Tintrail7 Tintrail8 Dial2 Dial3 x_1");
}

TEST_F(FormEditingTest, APasteTheReaderRefusesSaysWhyAndPlainTextIsNothingToPaste) {
  struct Case {
    const char* name;
    const char* format;
    QByteArray data;
    const char* said;  // a part of the one message; null for none
  };
  // Text that looks like a form is read as one and its error is reported, while other text is
  // passed over in silence. Paste stays enabled in both situations, since Trigger asserts it.
  const Case cases[] = {
      {"not JSON", kFormMimeType, "{\"format\": ", "clipboard"},
      {"not a form", kFormMimeType, R"({"format": "other", "version": 1, "controls": []})",
       "clipboard"},
      {"a form's JSON as text with a bad control", "text/plain",
       R"({"format": "Orvo_Tintrail form", "version": 1, "controls": [{"name": 5}]})",
       "clipboard"},
      {"plain text", "text/plain", "hello", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* data = new QMimeData;
    data->setData(c.format, c.data);
    // The clipboard takes ownership of the QMimeData, so the test must not delete it.
    QApplication::clipboard()->setMimeData(data);
    Trigger("paste");
    const QStringList messages = testing::TakeMessages();
    if (!c.said) {
      EXPECT_TRUE(messages.isEmpty());
    } else {
      ASSERT_EQ(messages.size(), 1);
      EXPECT_TRUE(messages[0].startsWith("貼り付けられません。")) << messages[0].toStdString();
      EXPECT_TRUE(messages[0].contains(c.said)) << messages[0].toStdString();
    }
    EXPECT_EQ(Canvas().Controls().size(), 5u);
  }
}

TEST_F(FormEditingTest, EnterOpensThePagesOfTheSelectedControl) {
  std::vector<TintrailSlider*> opened;
  Canvas().OnOpenProperties([&](TintrailSlider& control) { opened.push_back(&control); });
  Canvas().setFocus();
  QTest::keyClick(&Canvas(), Qt::Key_Return);  // nothing selected
  Canvas().Select(&Control(2));
  QTest::keyClick(&Canvas(), Qt::Key_Return);
  QTest::keyClick(&Canvas(), Qt::Key_Enter);
  // Three key presses but two entries, because the first had no selection to act on. Return and
  // the keypad's Enter are different keys in Qt and both must work.
  EXPECT_EQ(opened, (std::vector<TintrailSlider*>{&Control(2), &Control(2)}));
}

TEST_F(FormEditingTest, TheBandAndModifierClicksMakeAMultipleSelection) {
  // From the empty form below the three horizontal sliders up over them.
  Drag(QPoint(8, 260), QPoint(30, 40));
  // The band runs upward and is only 22 pixels wide, so touching a control is enough and it need
  // not be enclosed. The vertical slider begins at x = 352, well outside it.
  EXPECT_EQ(Canvas().Selection(),
            (std::vector<TintrailSlider*>{&Control(0), &Control(1), &Control(2)}));
  // Ctrl on a selected control takes it out, Shift on an unselected one adds it, and a plain click
  // on the empty form clears the selection.
  QTest::mouseClick(&Control(1), Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
  EXPECT_EQ(Canvas().Selection(), (std::vector<TintrailSlider*>{&Control(0), &Control(2)}));
  QTest::mouseClick(&Control(4), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
  EXPECT_EQ(Canvas().Selection().size(), 3u);
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, QPoint(700, 500));
  EXPECT_TRUE(Canvas().Selection().empty());
}

TEST_F(FormEditingTest, MovesSnapToTheGridUnlessSnappingIsOff) {
  struct Case {
    const char* name;
    bool snap;
    int step;
    QPoint by;
    QPoint expected;
  };
  // sldVertical starts at (352, 16).
  const Case cases[] = {
      {"default grid of 8", true, 8, QPoint(13, 5), QPoint(368, 24)},
      {"grid of 10", true, 10, QPoint(13, 5), QPoint(370, 20)},
      {"snapping off", false, 8, QPoint(13, 5), QPoint(365, 21)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.ShowForm(MakeSampleForm(), QString());
    Canvas().SetSnapToGrid(c.snap);
    Canvas().SetGridStep(c.step);
    Drag(Center(3), Center(3) + c.by);
    EXPECT_EQ(Control(3).pos(), c.expected);
  }
}

TEST_F(FormEditingTest, AlignAndSameSizeFollowTheFirstSelectedControl) {
  struct Case {
    const char* action;
    QRect expected;  // of sldDefault (16, 16, 320 x 60), aligned to sldVertical (352, 16, 80 x 232)
  };
  // The vertical slider's right edge is 352 + 80 = 432, so alignRight gives 432 - 320 = 112. Its
  // centre is x = 392, so alignCenter gives 392 - 160 = 232. Its bottom is 248, so alignBottom
  // gives 248 - 60 = 188. Its middle is y = 132, so alignMiddle gives 132 - 30 = 102.
  const Case cases[] = {
      {"alignLeft", QRect(352, 16, 320, 60)},   {"alignRight", QRect(112, 16, 320, 60)},
      {"alignCenter", QRect(232, 16, 320, 60)}, {"alignTop", QRect(16, 16, 320, 60)},
      {"alignBottom", QRect(16, 188, 320, 60)}, {"alignMiddle", QRect(16, 102, 320, 60)},
      {"sameWidth", QRect(16, 16, 80, 60)},     {"sameHeight", QRect(16, 16, 320, 232)},
      {"sameSize", QRect(16, 16, 80, 232)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    window.ShowForm(MakeSampleForm(), QString());
    // The order in the list decides: the first entry is the reference and stays where it is.
    // Swapped, the vertical slider would be the one to change.
    Canvas().SetSelection({&Control(3), &Control(0)});
    Trigger(c.action);
    EXPECT_EQ(Control(0).geometry(), c.expected);
    EXPECT_EQ(Control(3).geometry(), QRect(352, 16, 80, 232));
  }
}

TEST_F(FormEditingTest, ArrowKeysMoveOrWithShiftResizeByAStepOrAPixelAndTabSelectsTheNext) {
  Canvas().Select(&Control(0));
  Canvas().setFocus();
  QTest::keyClick(&Canvas(), Qt::Key_Right);
  EXPECT_EQ(Control(0).pos(), QPoint(24, 16));
  // Ctrl makes the step one pixel, from 16 to 15. The next plain Up subtracts a full step of 8 and
  // gives 7, so the keys do not snap to the grid.
  QTest::keyClick(&Canvas(), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(Control(0).pos(), QPoint(24, 15));
  QTest::keyClick(&Canvas(), Qt::Key_Up);
  EXPECT_EQ(Control(0).pos(), QPoint(24, 7));
  QTest::keyClick(&Canvas(), Qt::Key_Up);  // stops at the form's edge
  EXPECT_EQ(Control(0).pos(), QPoint(24, 0));
  QTest::keyClick(&Canvas(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&Canvas(), Qt::Key_Up, Qt::ShiftModifier | Qt::ControlModifier);
  // Width 320 + 8 from the plain Shift step and height 60 - 1 from the one with Ctrl. The position
  // does not change.
  EXPECT_EQ(Control(0).geometry(), QRect(24, 0, 328, 59));  // Shift resizes
  QTest::keyClick(&Canvas(), Qt::Key_Tab);
  EXPECT_EQ(Canvas().Selected(), &Control(1));
  QTest::keyClick(&Canvas(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(&Canvas(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Canvas().Selected(), &Control(4));  // round from the first to the last
}

TEST_F(FormEditingTest, TheToolboxPlacesTheDefaultSizeOnAClickAndTheDraggedSizeOnADrag) {
  Trigger("tintrailTool");
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, QPoint(603, 301));
  ASSERT_EQ(Canvas().Controls().size(), 6u);
  // The click at (603, 301) snaps to the nearest grid point: 75 * 8 = 600 and 38 * 8 = 304.
  EXPECT_EQ(Control(5).geometry(), QRect(600, 304, 320, 240));
  EXPECT_EQ(Control(5).objectName(), "Tintrail1");
  EXPECT_EQ(Canvas().Selected(), &Control(5));
  EXPECT_EQ(ControlOf(Control(5)).get_Max(), 100);  // the values of a control placed new
  // The tool is good for one placement and then gives way to the pointer, so it has to be
  // triggered again for the drag.
  EXPECT_TRUE(window.Action("pointerTool")->isChecked());
  Trigger("tintrailTool");
  Drag(QPoint(18, 270), QPoint(180, 330));
  ASSERT_EQ(Canvas().Controls().size(), 7u);
  // Both corners snap: (18, 270) goes to (16, 272) and (180, 330) to (184, 328), which leaves 168
  // x 56.
  EXPECT_EQ(Control(6).geometry(), QRect(16, 272, 168, 56));
  EXPECT_EQ(Control(6).objectName(), "Tintrail2");
}

TEST_F(FormEditingTest, TheCanvasGrowsWithItsContentAndScrollsToIt) {
  Canvas().Select(&Control(0));
  EXPECT_TRUE(window.Grid().CommitText("Top", "3000"));
  // Lets pending layout work run, so that the scroll bar's range has caught up with the canvas
  // before it is read.
  QApplication::processEvents();
  EXPECT_GE(Canvas().minimumHeight(), 3000 + 60);
  EXPECT_GE(window.Scroll().verticalScrollBar()->maximum(),
            3000 + 60 - window.Scroll().viewport()->height());
  // The far edge of the form stays a sum without overflow.
  EXPECT_TRUE(window.Grid().CommitText("Left", QString::number(kMaxPlace)));
  // The largest place allowed plus the control's width of 320 and a margin of 16. The sum must
  // still fit in an int, and one pixel more is refused with a message.
  EXPECT_EQ(Canvas().minimumWidth(), kMaxPlace + 320 + 16);
  EXPECT_FALSE(window.Grid().CommitText("Left", QString::number(kMaxPlace + 1)));
  EXPECT_EQ(testing::TakeMessages().size(), 1);
}

TEST_F(FormEditingTest, TheFormsOrderIsTheZOrderAndFrontAndBackMoveAControlInIt) {
  // Control 1 laid over control 0: a click where they meet takes the one later in the form.
  Canvas().Select(&Control(1));
  ASSERT_TRUE(window.Grid().CommitText("Top", "30"));
  ASSERT_EQ(Control(1).x(), Control(0).x());
  // Pointers are kept because the commands below reorder the controls, after which Control(0) and
  // Control(1) may be different ones.
  TintrailSlider* under = &Control(0);
  TintrailSlider* over = &Control(1);
  const QPoint both(40, 40);
  ASSERT_TRUE(under->geometry().contains(both) && over->geometry().contains(both));
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, both);
  EXPECT_EQ(Canvas().Selected(), over);
  Trigger("sendToBack");
  EXPECT_EQ(Canvas().Controls().front(), over);
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, both);
  // With the other control sent to the back, the same point now hits this one. The click also
  // selects it, which is what bringToFront then acts on.
  EXPECT_EQ(Canvas().Selected(), under);
  Trigger("bringToFront");
  EXPECT_EQ(Canvas().Controls().back(), under);
  // The saved file holds them in that order, and a form opened from it stacks them so.
  const io::Form saved = Canvas().Save();
  EXPECT_EQ(saved.controls.back().name, under->objectName().toStdString());
  EXPECT_EQ(saved.controls.front().name, over->objectName().toStdString());
  // The others keep their order among themselves.
  EXPECT_EQ(saved.controls[1].name, "sldHatched");
}

TEST_F(FormEditingTest, TheTabOrderViewSetsTheOrderThatTabFollowsInRunMode) {
  Trigger("tabOrder");
  EXPECT_EQ(Canvas().Tool(), CanvasTool::TabOrder);
  // Clicked in the order 3, 1: they become the first two, the others follow as they were.
  const std::vector<TintrailSlider*> was = Canvas().TabOrder();
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Center(3));
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, Center(1));
  // The first click moves control 3 to the front, giving 3 0 1 2 4. The second puts control 1 in
  // second place, giving 3 1 0 2 4.
  const std::vector<TintrailSlider*> wanted = {&Control(3), &Control(1), &Control(0), &Control(2),
                                               &Control(4)};
  EXPECT_EQ(Canvas().TabOrder(), wanted);
  for (size_t i = 0; i < wanted.size(); ++i) EXPECT_EQ(Canvas().TabIndexOf(wanted[i]), int(i));
  EXPECT_TRUE(Canvas().Selection().empty());  // the view selects nothing and moves nothing
  EXPECT_EQ(Control(3).pos(), (was[3]->pos()));
  Trigger("tabOrder");
  EXPECT_EQ(Canvas().Tool(), CanvasTool::Pointer);
  const io::Form saved = Canvas().Save();
  // The entries stay in z-order in the saved form. The tab order lives in a field of its own, so
  // controls[3] is still the same control, now with index 0.
  EXPECT_EQ(saved.controls[3].tabIndex, 0);
  EXPECT_EQ(saved.controls[1].tabIndex, 1);

  window.SetRunMode(true);
  EXPECT_EQ(QApplication::focusWidget(), &Control(3));
  // Run mode starts with the focus on the first in the tab order, so the list begins at the second
  // and ends with the wrap back to the first.
  for (TintrailSlider* next : {&Control(1), &Control(0), &Control(2), &Control(4), &Control(3)}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), &Control(4));
  window.SetRunMode(false);
  // A control whose Enabled is False is passed over.
  Canvas().Select(&Control(0));
  // Choice 1 of Enabled is False, as the isEnabled check in the disabled-control test shows.
  ASSERT_TRUE(window.Grid().CommitChoice("Enabled", 1));
  window.SetRunMode(true);
  // From control 3 the first Tab reaches 1. The next would reach 0, which is disabled, so it goes
  // on to 2.
  for (TintrailSlider* next : {&Control(1), &Control(2)}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  window.SetRunMode(false);
}

TEST_F(FormEditingTest, ALockedControlIsNotMovedOrResizedByTheMouseOrTheKeys) {
  Canvas().Select(&Control(2));
  Trigger("lockControls");
  EXPECT_TRUE(window.Action("lockControls")->isChecked());
  const QRect was = Control(2).geometry();
  Drag(Center(2), Center(2) + QPoint(40, 80));
  EXPECT_EQ(Control(2).geometry(), was);
  Drag(was.bottomRight() + QPoint(3, 3), was.bottomRight() + QPoint(60, 60));  // a handle's place
  EXPECT_EQ(Control(2).geometry(), was);
  Canvas().setFocus();
  QTest::keyClick(&Canvas(), Qt::Key_Down);
  QTest::keyClick(&Canvas(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Control(2).geometry(), was);
  // With an unlocked control beside it, the unlocked one moves alone.
  Canvas().SetSelection({&Control(0), &Control(2)});
  // With a mixed selection the action shows as unchecked, although one of the two controls is
  // locked.
  EXPECT_FALSE(window.Action("lockControls")->isChecked());
  const QPoint zero = Control(0).pos();
  QTest::keyClick(&Canvas(), Qt::Key_Down);
  EXPECT_EQ(Control(0).pos(), zero + QPoint(0, Canvas().GridStep()));
  EXPECT_EQ(Control(2).geometry(), was);
  // The grid still places it, and the lock is kept in the file.
  Canvas().Select(&Control(2));
  // The lock holds against the mouse and the keys only. A value typed into the grid is a
  // deliberate placement and goes through.
  EXPECT_TRUE(window.Grid().CommitText("Left", "200"));
  EXPECT_EQ(Control(2).x(), 200);
  EXPECT_TRUE(Canvas().Save().controls[2].locked);
  Trigger("lockControls");
  EXPECT_FALSE(Canvas().Save().controls[2].locked);
}

TEST_F(FormEditingTest, ADisabledControlIsStillSelectedAndMovedInDesignMode) {
  Canvas().Select(&Control(2));
  ASSERT_TRUE(window.Grid().CommitChoice("Enabled", 1));
  EXPECT_FALSE(Control(2).isEnabled());
  // Clears the selection first, so that the drag itself has to find and select the disabled
  // control.
  Canvas().Select(nullptr);
  Drag(Center(2), Center(2) + QPoint(0, 40));
  EXPECT_EQ(Canvas().Selected(), &Control(2));
  EXPECT_EQ(Control(2).pos(), QPoint(16, 216));
}

TEST_F(FormEditingTest, ARightClickSelectsTheControlAndOffersTheEditCommands) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, Center(2), Canvas().mapToGlobal(Center(2)));
  QApplication::sendEvent(&Canvas(), &event);
  EXPECT_EQ(Canvas().Selected(), &Control(2));
  // The menu must open without blocking: sendEvent has already returned while the menu is still
  // the active popup.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // The menu holds the window's own action objects, so their enabled state and effect are the same
  // in both places.
  EXPECT_TRUE(menu->actions().contains(window.Action("delete")));
  window.Action("delete")->trigger();
  menu->close();
  EXPECT_EQ(Canvas().Controls().size(), 4u);
}

TEST_F(FormEditingTest, ControlsFarFromTheViewWaitHiddenUntilAScrollBringsThemNear) {
  Canvas().Select(&Control(4));
  ASSERT_TRUE(window.Grid().CommitText("Top", "20000"));
  QApplication::processEvents();
  // isHidden tells whether the widget itself was hidden. isVisible would also depend on its
  // parents.
  EXPECT_TRUE(Control(4).isHidden());
  EXPECT_FALSE(Control(0).isHidden());
  window.Scroll().verticalScrollBar()->setValue(window.Scroll().verticalScrollBar()->maximum());
  EXPECT_FALSE(Control(4).isHidden());
  EXPECT_TRUE(Control(0).isHidden());
  // Tab to it brings the view back: the view follows the selection.
  Canvas().setFocus();
  // Control 4 is still selected, so Tab wraps round to control 0, which was hidden by the scroll.
  QTest::keyClick(&Canvas(), Qt::Key_Tab);
  ASSERT_EQ(Canvas().Selected(), &Control(0));
  EXPECT_FALSE(Control(0).isHidden());
  // Hidden or not, a control is saved as it is.
  EXPECT_EQ(Canvas().Save().controls.size(), 5u);
}

// A control under a dense block of n small ones side by side, row after row, all near the view.
io::Form DenseForm(int n, int side) {
  io::Form form;
  io::FormControl under = MakeSampleForm().controls.at(0);
  under.name = "under";
  under.left = 0;
  under.top = 0;
  form.controls.push_back(under);
  // side must lie between 1 and 1000, otherwise this division or the ones by perRow fail. A side
  // of 5 gives 200 a row, so 30000 controls make 150 rows, 750 pixels high.
  const int perRow = 1000 / side;
  for (int i = 0; i < n; ++i) {
    io::FormControl entry = under;
    entry.name = "Tintrail" + std::to_string(i + 1);
    entry.left = (i % perRow) * side;
    // The block begins 8 pixels below the first control, so nothing covers that one. It is lowest
    // only in the z-order, as the first entry of the form.
    entry.top = under.height + 8 + (i / perRow) * side;
    entry.width = side;
    entry.height = side;
    form.controls.push_back(std::move(entry));
  }
  return form;
}

TEST_F(FormEditingTest, TensOfThousandsOfControlsInViewPaintAndRunFromTheirStashes) {
  // Qt paints sibling widgets recursively, one level a shown widget: 30000 shown controls as
  // siblings overflow the stack at the first full paint.
  window.resize(1400, 1000);
  std::string error;
  ASSERT_TRUE(window.ShowForm(DenseForm(30000, 5), QString(), error)) << error;
  window.repaint();
  QApplication::processEvents();
  size_t shown = 0;
  for (const TintrailSlider* control : Canvas().Controls()) shown += control->isHidden() ? 0 : 1;
  // An exact count: more would bring back the deep recursion, and fewer would mean controls were
  // stashed without need.
  EXPECT_EQ(shown, kMostShown);
  // The lowest control waits in a stash, and the form paints it as it paints itself.
  TintrailSlider& under = Control(0);
  ASSERT_TRUE(under.isHidden());
  const QImage own = under.grab().toImage();
  // QImage compares formats as well as pixels, so the canvas's picture is converted to the
  // control's format first.
  EXPECT_EQ(Canvas().grab(under.geometry()).toImage().convertToFormat(own.format()), own);
  // In run mode a press on it shows it and reaches it.
  window.SetRunMode(true);
  // (2, 2) lies inside the first control, which sits at (0, 0). The click goes to the canvas,
  // because a hidden widget receives no mouse input of its own.
  QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(under.isHidden());
  EXPECT_TRUE(window.Log().toPlainText().contains("under: Click"))
      << window.Log().toPlainText().toStdString();
  window.SetRunMode(false);
  EXPECT_EQ(Canvas().Controls().size(), 30001u);
  EXPECT_EQ(Canvas().Save().controls.size(), 30001u);
}

}  // namespace
}  // namespace tintrail::qt
