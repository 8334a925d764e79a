/*
 * Drives a real designer window through synthetic mouse events, actions and grid edits, and saves
 * a picture of each state. SaveScreenshots passes one window with the sample form through all the
 * helpers in turn. They undo their edits and leave their special views before returning, since the
 * next picture starts from the state they leave. Run mode comes last and is not switched off
 * again.
 */
#include "apps/designer/Screenshots.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>

#include "apps/designer/DesignerWindow.h"
#include "apps/designer/GridPanel.h"
#include "apps/designer/Prompts.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/SampleForm.h"
#include "apps/designer/ZoomView.h"
#include "apps/qt/QtToolHint.h"
#include "apps/qt/SliderAccess.h"

namespace tintrail::qt {

namespace {

void Settle() {
  // Handling events can post further ones, such as a repaint after a layout, so the queue is run
  // several times before a grab. processEvents does not wait, so a timer that is not yet due is
  // not covered.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void SendMouse(QWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons held) {
  // The held buttons are those after the event: the left one for a press or a move, none for a
  // release. sendEvent delivers at once, so the event can live on the stack.
  QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// Holds the pick of a control and drags it, so the tool hint shows beside it.
void DragPick(TintrailSlider& control, int distance) {
  const RECT pick = ControlOf(control).State().m_rcPick;
  const QPointF from((pick.left + pick.right) / 2.0, (pick.top + pick.bottom) / 2.0);
  SendMouse(control, QEvent::MouseButtonPress, from, Qt::LeftButton);
  // The button stays down so that the hint remains for the grab; the caller sends the release
  // afterwards.
  SendMouse(control, QEvent::MouseMove, from + QPointF(distance, 0), Qt::LeftButton);
  Settle();
}

// The window with the tool hint's own top-level window drawn where it shows on the screen.
QImage WithToolHint(QWidget& window, TintrailSlider& control) {
  QImage image = window.grab().toImage();
  QWidget& popup = HintOf(control).Popup();
  if (popup.isVisible()) {
    QPainter painter(&image);
    // Grabbing the window leaves out other top-level windows, so the popup is painted in by hand,
    // moved from screen to window coordinates. With the window at (100, 50), a popup at (130, 250)
    // is drawn at (30, 200).
    painter.drawPixmap(popup.pos() - window.mapToGlobal(QPoint(0, 0)), popup.grab());
  }
  return image;
}

// The grid's dock under its categories with a description in its pane, then filtered.
bool SaveGridScreenshots(DesignerWindow& window, const QString& dir) {
  // Panel and dock are found by object name, so renaming either where it is made needs the same
  // change here.
  auto& panel = *window.findChild<GridPanel*>("gridPanel");
  auto& dock = *window.findChild<QDockWidget*>("gridDock");
  PropertyGrid& grid = window.Grid();
  panel.CategorisedButton().click();
  grid.setCurrentCell(grid.RowOf("Max"), 1);
  // Scrolling follows the cell change, because making a cell current can itself scroll the table.
  grid.scrollToItem(grid.item(grid.RowOf("値"), 0), QAbstractItemView::PositionAtTop);
  Settle();
  bool saved = dock.grab().save(dir + "/designer-grid.png");
  panel.Filter().setText("color");
  grid.setCurrentCell(grid.RowOf("TickColor"), 1);
  Settle();
  // The colour row's list open, drawn where its own window shows on the screen.
  QImage image = dock.grab().toImage();
  // The box is there only while the row's editor is open; without one the plain picture of the
  // dock is saved.
  if (auto* box = grid.viewport()->findChild<QComboBox*>()) {
    box->showPopup();
    Settle();
    const QPixmap list = box->view()->window()->grab();
    const QPoint at = box->mapTo(&dock, QPoint(0, box->height()));
    // Large enough for the dock and the list hanging below it: a 300 by 400 dock with a 180 by 150
    // list at (120, 380) needs 300 by 530. The rest is filled white, as a new image starts with
    // undefined pixels.
    QImage both(std::max(image.width(), at.x() + list.width()),
                std::max(image.height(), at.y() + list.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, image);
    painter.drawPixmap(at, list);
    painter.end();
    image = both;
    box->hidePopup();
  }
  saved &= image.save(dir + "/designer-grid-filter.png");
  // Puts the filter, the order and the current cell back for the pictures that follow.
  panel.Filter().clear();
  panel.AlphabeticalButton().click();
  grid.setCurrentCell(0, 0);
  grid.scrollToTop();
  return saved;
}

// A control dragged down its column: the lines where its edges meet the others', and its
// place and size in the status bar.
bool SaveSnapScreenshot(DesignerWindow& window, const QString& dir) {
  FormCanvas& canvas = window.Canvas();
  TintrailSlider& control = *canvas.Controls().at(2);
  canvas.Select(&control);
  // geometry() is in the parent's coordinates, which is why the events go to the canvas and not to
  // the control.
  const QPointF from = control.geometry().center();
  SendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
  SendMouse(canvas, QEvent::MouseMove, from + QPointF(0, 20), Qt::LeftButton);
  // Only y changes, so the left edge at 16 and the right edge at 336 stay in line with the
  // controls above.
  SendMouse(canvas, QEvent::MouseMove, from + QPointF(0, 41), Qt::LeftButton);
  Settle();
  const bool saved = window.grab().save(dir + "/designer-snap.png");
  // Released only after the grab, since the lines belong to the drag; the finished move is then
  // undone.
  SendMouse(canvas, QEvent::MouseButtonRelease, from + QPointF(0, 41), Qt::NoButton);
  window.Action("undo")->trigger();
  canvas.Select(canvas.Controls().at(1));
  return saved;
}

// The tab-order view after the two controls on the right were clicked first.
bool SaveTabOrderScreenshot(DesignerWindow& window, const QString& dir) {
  FormCanvas& canvas = window.Canvas();
  window.Action("tabOrder")->trigger();
  for (size_t i : {size_t{4}, size_t{3}}) {
    const QPointF at = canvas.Controls().at(i)->geometry().center();
    SendMouse(canvas, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(canvas, QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  Settle();
  const bool saved = window.grab().save(dir + "/designer-taborder.png");
  // The action is a toggle, so triggering it again leaves the view. The two undos answer the two
  // clicks.
  window.Action("tabOrder")->trigger();
  window.Action("undo")->trigger();
  window.Action("undo")->trigger();
  return saved;
}

// Nothing selected: the grid shows the form itself, given a caption and a colour of its own.
bool SaveFormScreenshot(DesignerWindow& window, const QString& dir) {
  FormCanvas& canvas = window.Canvas();
  canvas.Select(nullptr);
  PropertyGrid& grid = window.Grid();
  grid.CommitText("Caption", "ミキサー");
  grid.CommitColor("BackColor", QColor(224, 236, 248));
  grid.setCurrentCell(grid.RowOf("BackColor"), 0);
  Settle();
  const bool saved = window.grab().save(dir + "/designer-form.png");
  // One undo for the colour and one for the caption.
  window.Action("undo")->trigger();
  window.Action("undo")->trigger();
  canvas.Select(canvas.Controls().at(1));
  return saved;
}

}  // namespace

bool SaveScreenshots(const QString& dir) {
  if (!QDir().mkpath(dir)) return false;
  // Gathered with &=, which still evaluates its right side after a failure, so one picture that
  // cannot be saved does not stop the others.
  bool saved = true;
  DesignerWindow window;
  window.ShowForm(MakeSampleForm(), QString());
  window.move(0, 0);
  window.show();
  Settle();
  FormCanvas& canvas = window.Canvas();
  canvas.Select(canvas.Controls().at(1));
  Settle();
  saved &= window.grab().save(dir + "/designer.png");
  canvas.SetSelection({canvas.Controls().at(3), canvas.Controls().at(4)});
  Settle();
  saved &= window.grab().save(dir + "/designer-select.png");
  canvas.Select(canvas.Controls().at(1));
  saved &= SaveGridScreenshots(window, dir);
  saved &= SaveSnapScreenshot(window, dir);
  saved &= SaveTabOrderScreenshot(window, dir);
  saved &= SaveFormScreenshot(window, dir);
  window.Zoom().SetPercent(200);
  Settle();
  saved &= window.grab().save(dir + "/designer-zoom.png");
  window.Zoom().SetPercent(100);

  PropertyDialog* dialog = window.MakePropertyDialog();
  dialog->show();
  for (int i = 0; i < dialog->Tabs().count(); ++i) {
    dialog->Tabs().setCurrentIndex(i);
    Settle();
    saved &= dialog->grab().save(QString("%1/page-%2.png").arg(dir).arg(i + 1));
  }
  dialog->close();

  // The box is shown and not executed, so the call does not wait for an answer. The lambda owns
  // the box and destroys it on return.
  const auto question = [&](std::unique_ptr<QMessageBox> box, const char* name) {
    box->show();
    Settle();
    saved &= box->grab().save(dir + "/" + name);
  };
  question(MakeRecoveryBox(&window, "form.json"), "designer-recover.png");
  question(MakeOverwriteBox(&window, "form.json"), "designer-overwrite.png");

  window.SetRunMode(true);
  Settle();
  TintrailSlider& control = *canvas.Controls().at(1);
  DragPick(control, 40);
  saved &= WithToolHint(window, control).save(dir + "/designer-run.png");
  // Ends the drag that DragPick left open, now that the hint has been captured.
  SendMouse(control, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::NoButton);
  return saved;
}

}  // namespace tintrail::qt
