/*
 * Builds the main window of a form designer and ties its canvas, editor, property grid, zoom,
 * menus, log and recovery copy together. Canvas callbacks go to the editor, whose undo stack
 * answers with indexChanged and cleanChanged; those refresh the grid and title and start or drop
 * the recovery copy. The stack's clean mark is the one record of unsaved work, and the title,
 * MaybeSave and the recovery copy all ask it. Run mode keeps the design in m_trial, which saving
 * and recovery write in place of the live controls until design mode restores it. OpenFile and
 * SaveFile keep a digest of the file's bytes, so a later save can notice a change made elsewhere.
 */
#include "apps/designer/DesignerWindow.h"

#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDockWidget>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include "apps/designer/GridPanel.h"
#include "apps/designer/JapaneseMessages.h"
#include "apps/designer/Prompts.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/PropertyGrid.h"
#include "apps/designer/ZoomView.h"
#include "apps/io/Files.h"
#include "apps/io/Limits.h"
#include "apps/qt/MessageBoxes.h"
#include "apps/qt/SliderAccess.h"
#include "platform/host.h"
#include "res/Resources.h"

namespace tintrail::qt {

namespace {

constexpr const char* kFormFilter = "フォーム (*.form.json *.json)";

// Only this hash of a file's contents is kept between an open and a save, so noticing a change
// needs no second copy of the file in memory.
QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QIcon ToolboxIcon() {
  const res::Image image = res::ToolboxImage();
  QImage icon(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Pixels lie row by row from the top: in an image 16 wide, x = 3, y = 2 is entry 2 * 16 + 3
      // = 35. COLORREF holds red in its lowest byte and QRgb holds blue there, so the channels are
      // taken apart and packed again.
      const COLORREF c = image.pixels[static_cast<size_t>(y * image.width + x)];
      icon.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  return QIcon(QPixmap::fromImage(icon));
}

}  // namespace

// The order of the steps matters. The editor needs the canvas, the grid needs the editor, and
// BuildViewMenu takes its toggle actions from the docks, so the docks come before the menus.
// SetRunMode comes near the end because it reads m_runMode, made in BuildToolBars, and through
// UpdateActions looks up menu actions by name.
DesignerWindow::DesignerWindow(QWidget* parent) : QMainWindow(parent) {
  m_scroll = new QScrollArea(this);
  m_canvas = new FormCanvas(m_scroll);
  m_scroll->setWidget(m_canvas);
  m_scroll->setWidgetResizable(true);
  setCentralWidget(m_scroll);
  m_zoom = new ZoomView(*m_scroll, *m_canvas, this);
  m_editor = std::make_unique<FormEditor>(*m_canvas);
  BuildDocks();
  BuildFileMenu();
  BuildEditMenu();
  BuildFormatMenu();
  BuildViewMenu();
  BuildHelpMenu();
  BuildToolBars();

  m_canvas->OnEvent([this](TintrailSlider& control, std::string_view name) {
    QString line = control.objectName() + ": " + QString::fromUtf8(name.data(), name.size());
    // Change also logs the value the control holds when the event arrives, so a line reads like
    // "Slider1: Change (Value = 5)"; other events log their name alone.
    if (name == "Change") line += QString(" (Value = %1)").arg(ControlOf(control).get_Value());
    Append(line);
  });
  m_canvas->OnOpenProperties([this](TintrailSlider&) { OpenProperties(); });
  m_canvas->OnPropertyChanged([this](TintrailSlider&, std::string_view) {
    // In run mode a control may change its properties continually while it is tried, so the grid
    // is left alone then; SetRunMode refreshes it once at each switch.
    if (!m_canvas->UserMode()) m_grid->Refresh();
  });
  m_canvas->OnSelectionChanged([this] {
    // A control selected by Tab may lie out of view; the view follows it.
    if (const TintrailSlider* lead = m_canvas->Selected()) {
      const QRect r = lead->geometry();
      m_zoom->EnsureVisible(r);
    }
    m_zoom->Refresh();
    m_grid->Refresh();
    // Which commands are enabled, and whether the lock is ticked, depends on the selection, so
    // both are worked out again here.
    UpdateActions();
  });
  m_canvas->OnDragGeometry([this](const QRect& r) {
    statusBar()->showMessage(QString("位置 %1, %2   サイズ %3 × %4")
                                 .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
  });
  m_canvas->OnGeometryEdited(
      [this](const std::vector<GeometryChange>& changes) { m_editor->RecordGeometry(changes); });
  m_canvas->OnPlace([this](const QRect& place) {
    // Choosing the control tool serves for one placement, then the pointer is ticked again.
    // setChecked emits toggled and not triggered, so the pointer's handler in BuildToolBars does
    // not run from here.
    m_pointerTool->setChecked(true);
    m_editor->AddControl(place);
  });
  // The counter is read before it is raised: the first click after the view is switched on gives
  // place 0, the second place 1.
  m_canvas->OnTabOrderClick(
      [this](TintrailSlider& control) { m_editor->PlaceInTabOrder(control, m_tabOrderNext++); });
  m_canvas->OnArrowKey([this](ArrowAction action, int dx, int dy) {
    if (action == ArrowAction::Move) m_editor->MoveSelection(dx, dy);
    else m_editor->ResizeSelection(dx, dy);
  });
  m_canvas->OnContextMenu([this](const QPoint& at) {
    QMenu* menu = MakeContextMenu();
    // popup returns at once, while the menu is still open, so the menu must delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
  });
  m_recovery = std::make_unique<RecoveryFile>();
  // Recovery ages are measured with this replaceable clock and not with the timer, which is why
  // AutosaveDue checks the age again when the timer fires.
  m_clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
  m_autosave = new QTimer(this);
  // Single shot: NoteChange starts it for the first unsaved change, and AutosaveDue starts it
  // again only when it fired too early by m_clock.
  m_autosave->setSingleShot(true);
  QObject::connect(m_autosave, &QTimer::timeout, this, [this] { AutosaveDue(); });
  QObject::connect(&m_editor->Stack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
    UpdateTitle();
    // Saved, or back where it was saved: nothing is left to recover.
    if (clean) {
      m_recovery->Remove();
      m_unsavedSince.reset();
      m_autosave->stop();
    }
  });
  // Runs whenever the stack's position moves: a command pushed, undone or redone. This is the one
  // place that calls NoteChange, so an edit made without a command would never start the autosave
  // delay.
  QObject::connect(&m_editor->Stack(), &QUndoStack::indexChanged, this, [this] {
    m_zoom->Refresh();
    m_grid->Refresh();
    UpdateTitle();
    NoteChange();
  });

  for (QScrollBar* bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()})
    QObject::connect(bar, &QScrollBar::valueChanged, this, [this] { FollowView(); });
  // A wheel event can reach the viewport, the canvas or the zoom view, depending on what lies
  // under the pointer, so all three are watched.
  for (QObject* wheeled : {static_cast<QObject*>(m_scroll->viewport()),
                           static_cast<QObject*>(m_canvas), static_cast<QObject*>(m_zoom)})
    wheeled->installEventFilter(this);

  // The canvas is not in user mode yet, so neither branch of the switch runs; the call is made for
  // its last steps, which set the enabled actions, the grid and the status text.
  SetRunMode(false);
  UpdateTitle();
  resize(1000, 640);
}

// Sees events before the watched widgets do. A resize is acted on and passed along; Ctrl with the
// wheel in design mode is swallowed, and in run mode the wheel goes on to the controls.
bool DesignerWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
    m_zoom->Refresh();
    FollowView();
  }
  // Ctrl and the wheel zoom the form, in design mode.
  if ((watched == m_canvas || watched == m_zoom || watched == m_scroll->viewport()) &&
      event->type() == QEvent::Wheel && !m_canvas->UserMode()) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      if (wheel->angleDelta().y() > 0) m_zoom->StepIn();
      if (wheel->angleDelta().y() < 0) m_zoom->StepOut();
      // Swallowed even when the vertical delta is 0, so the scroll area never scrolls while Ctrl
      // asks for a zoom.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The view and one view's size around it, so a scroll finds the next controls shown.
void DesignerWindow::FollowView() {
  const QRect view = m_zoom->ViewArea();
  const QSize size = view.size();
  // Grows the area by one view on each side, to three views wide and high. A view at (100, 50) of
  // 400 × 300 becomes one at (-300, -250) of 1200 × 900.
  m_canvas->ShowArea(view.adjusted(-size.width(), -size.height(), size.width(), size.height()));
}

// The undo history goes before the controls its commands name.
DesignerWindow::~DesignerWindow() { m_editor->Stack().clear(); }

void DesignerWindow::BuildDocks() {
  m_log = new QPlainTextEdit(this);
  m_log->setObjectName("log");
  m_log->setReadOnly(true);
  // Past 1000 lines the oldest are dropped from the top, so a long trial with many Change events
  // does not grow the log without end.
  m_log->setMaximumBlockCount(1000);
  m_logDock = new QDockWidget("イベント", this);
  m_logDock->setObjectName("logDock");
  m_logDock->setWidget(m_log);
  addDockWidget(Qt::BottomDockWidgetArea, m_logDock);
  resizeDocks({m_logDock}, {120}, Qt::Vertical);

  m_grid = new PropertyGrid(*m_editor, this);
  auto* gridDock = new QDockWidget("プロパティ", this);
  // BuildViewMenu and the F4 command find this dock by its object name, as no member holds it;
  // renaming it here means renaming it there.
  gridDock->setObjectName("gridDock");
  gridDock->setWidget(new GridPanel(*m_grid, gridDock));
  addDockWidget(Qt::RightDockWidgetArea, gridDock);
  resizeDocks({gridDock}, {300}, Qt::Horizontal);
}

// The object name is the key by which Action finds the command later, so it must be unique in the
// window. An empty key sequence, passed as {}, means no shortcut. The caller adds the result to
// m_designActions if run mode should disable it.
QAction* DesignerWindow::AddAction(QMenu* menu, const char* name, const QString& text,
                                   const QKeySequence& keys, std::function<void()> run) {
  QAction* action = menu->addAction(text, this, std::move(run));
  action->setObjectName(name);
  action->setShortcut(keys);
  return action;
}

// Searches the window's children at every depth and gives null for an unknown name. Callers in
// this class use the result without a check, so a name in their lists must match one given when
// the menus were built.
QAction* DesignerWindow::Action(const QString& name) const { return findChild<QAction*>(name); }

void DesignerWindow::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu("ファイル(&F)");
  m_designActions.push_back(
      AddAction(file, "new", "新規作成(&N)", QKeySequence::New, [this] { NewForm(); }));
  m_designActions.push_back(
      AddAction(file, "open", "開く(&O)...", QKeySequence::Open, [this] { OpenChosenFile(); }));
  m_recentMenu = file->addMenu("最近使ったファイル(&R)");
  m_recentMenu->setObjectName("recentFiles");
  // Filled each time it opens, so it shows files opened or saved since the last time.
  QObject::connect(m_recentMenu, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
  file->addSeparator();
  m_designActions.push_back(AddAction(file, "save", "上書き保存(&S)", QKeySequence::Save, [this] {
    if (m_path.isEmpty())
      SaveAs();
    else
      SaveFile(m_path);
  }));
  m_designActions.push_back(AddAction(file, "saveAs", "名前を付けて保存(&A)...",
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                      [this] { SaveAs(); }));
  file->addSeparator();
  // Kept out of m_designActions, so the window can be closed from run mode too; closeEvent then
  // returns to design mode first.
  AddAction(file, "quit", "終了(&X)", QKeySequence::Quit, [this] { close(); });
}

void DesignerWindow::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu("編集(&E)");
  // The stack makes these two actions and keeps their enabled state in step with what can be
  // undone or redone. UpdateActions must set that state again after it enables all design actions
  // at once.
  QAction* undo = m_editor->Stack().createUndoAction(this, "元に戻す");
  undo->setObjectName("undo");
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = m_editor->Stack().createRedoAction(this, "やり直し");
  redo->setObjectName("redo");
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(undo);
  edit->addAction(redo);
  m_designActions.push_back(undo);
  m_designActions.push_back(redo);
  edit->addSeparator();
  // The editor is made once, in the constructor, and never replaced, so the lambdas below can hold
  // a reference to it.
  FormEditor& e = *m_editor;
  m_designActions.push_back(
      AddAction(edit, "cut", "切り取り(&T)", QKeySequence::Cut, [&e] { e.Cut(); }));
  m_designActions.push_back(
      AddAction(edit, "copy", "コピー(&C)", QKeySequence::Copy, [&e] { e.Copy(); }));
  m_designActions.push_back(AddAction(edit, "paste", "貼り付け(&P)", QKeySequence::Paste, [this] {
    std::string error;
    if (m_editor->Paste(error)) return;
    // Paste returns false in two cases: an empty error means there was nothing to paste, which
    // earns only a status message, while a text means that pasting failed.
    if (error.empty())
      statusBar()->showMessage("クリップボードに貼り付けられるコントロールがありません");
    else
      ShowErrorBox(this, "貼り付けられません。\n" + InJapanese(error));
  }));
  m_designActions.push_back(AddAction(edit, "duplicate", "複製(&U)",
                                      QKeySequence(Qt::CTRL | Qt::Key_D), [&e] { e.Duplicate(); }));
  m_designActions.push_back(
      AddAction(edit, "delete", "削除(&D)", QKeySequence::Delete, [&e] { e.DeleteSelection(); }));
  edit->addSeparator();
  m_designActions.push_back(AddAction(edit, "selectAll", "すべて選択(&L)", QKeySequence::SelectAll,
                                      [this] { m_canvas->SetSelection(m_canvas->Controls()); }));
}

void DesignerWindow::BuildFormatMenu() {
  QMenu* format = menuBar()->addMenu("書式(&O)");
  QMenu* align = format->addMenu("整列(&A)");
  struct AlignItem {
    const char* name;
    const char* text;
    AlignEdge edge;
  };
  const AlignItem aligns[] = {
      {"alignLeft", "左揃え(&L)", AlignEdge::Left},
      {"alignCenter", "左右中央揃え(&C)", AlignEdge::Center},
      {"alignRight", "右揃え(&R)", AlignEdge::Right},
      {"alignTop", "上揃え(&T)", AlignEdge::Top},
      {"alignMiddle", "上下中央揃え(&M)", AlignEdge::Middle},
      {"alignBottom", "下揃え(&B)", AlignEdge::Bottom},
  };
  // The lambda copies the edge out of the array entry, because the array is gone once this
  // function returns and the action runs much later.
  for (const AlignItem& a : aligns)
    m_designActions.push_back(
        AddAction(align, a.name, a.text, {}, [this, edge = a.edge] { m_editor->Align(edge); }));
  QMenu* size = format->addMenu("同じサイズに(&S)");
  struct SizeItem {
    const char* name;
    const char* text;
    SizeMatch match;
  };
  const SizeItem sizes[] = {
      {"sameWidth", "幅(&W)", SizeMatch::Width},
      {"sameHeight", "高さ(&H)", SizeMatch::Height},
      {"sameSize", "両方(&B)", SizeMatch::Both},
  };
  for (const SizeItem& s : sizes)
    m_designActions.push_back(AddAction(
        size, s.name, s.text, {}, [this, match = s.match] { m_editor->MakeSameSize(match); }));
  struct LayoutItem {
    const char* name;
    const char* text;
    Qt::Orientation along;
    // Centring and spacing take the same argument, so each row carries the editor's method to call
    // and one loop serves both menus.
    void (FormEditor::*command)(Qt::Orientation);
  };
  QMenu* centre = format->addMenu("フォームの中央に(&C)");
  QMenu* spacing = format->addMenu("間隔を均等に(&E)");
  const std::pair<QMenu*, LayoutItem> layouts[] = {
      {centre, {"centreHorizontally", "左右(&H)", Qt::Horizontal, &FormEditor::CentreInForm}},
      {centre, {"centreVertically", "上下(&V)", Qt::Vertical, &FormEditor::CentreInForm}},
      {spacing, {"spaceHorizontally", "左右(&H)", Qt::Horizontal, &FormEditor::SpaceEqually}},
      {spacing, {"spaceVertically", "上下(&V)", Qt::Vertical, &FormEditor::SpaceEqually}},
  };
  // The whole row is copied into the lambda, since the array is local. The method is called
  // through get() because unique_ptr has no ->* operator.
  for (const auto& [menu, l] : layouts)
    m_designActions.push_back(AddAction(menu, l.name, l.text, {}, [this, item = l] {
      (m_editor.get()->*item.command)(item.along);
    }));
  QMenu* order = format->addMenu("順序(&O)");
  m_designActions.push_back(AddAction(order, "bringToFront", "最前面へ移動(&F)",
                                      QKeySequence(Qt::CTRL | Qt::Key_J),
                                      [this] { m_editor->BringToFront(); }));
  m_designActions.push_back(AddAction(order, "sendToBack", "最背面へ移動(&B)",
                                      QKeySequence(Qt::CTRL | Qt::Key_K),
                                      [this] { m_editor->SendToBack(); }));
  format->addSeparator();
  // A checkable action has already flipped when triggered is emitted, so isChecked here is the
  // state asked for. UpdateActions moves the tick with setChecked, which does not emit triggered,
  // so showing the lock state never changes it.
  QAction* lock = AddAction(format, "lockControls", "コントロールのロック(&L)", {}, [this] {
    m_editor->SetLocked(Action("lockControls")->isChecked());
  });
  lock->setCheckable(true);
  m_designActions.push_back(lock);
}

void DesignerWindow::BuildZoomMenu(QMenu* zoom) {
  m_designActions.push_back(AddAction(zoom, "zoomIn", "拡大(&I)", QKeySequence::ZoomIn,
                                      [this] { m_zoom->StepIn(); }));
  m_designActions.push_back(AddAction(zoom, "zoomOut", "縮小(&O)", QKeySequence::ZoomOut,
                                      [this] { m_zoom->StepOut(); }));
  zoom->addSeparator();
  for (const int percent : kZoomSteps) {
    // Names follow the percentage, as in "zoom100", and the handler below rebuilds them to find
    // the actions. The temporary byte array lives until the call ends, by which time AddAction has
    // copied the name.
    QAction* step = AddAction(zoom, QString("zoom%1").arg(percent).toLatin1().constData(),
                              QString("%1 %").arg(percent),
                              percent == 100 ? QKeySequence(Qt::CTRL | Qt::Key_0) : QKeySequence(),
                              [this, percent] { m_zoom->SetPercent(percent); });
    step->setCheckable(true);
    m_designActions.push_back(step);
  }
  // The zoom also changes by the wheel and the step commands, so the ticks are set as the menu
  // opens. A click on the step already in force would untick it; this puts the tick back.
  QObject::connect(zoom, &QMenu::aboutToShow, this, [this] {
    for (const int percent : kZoomSteps)
      Action(QString("zoom%1").arg(percent))->setChecked(m_zoom->Percent() == percent);
  });
}

void DesignerWindow::BuildViewMenu() {
  QMenu* view = menuBar()->addMenu("表示(&V)");
  QAction* log = m_logDock->toggleViewAction();
  log->setText("イベント ログ(&E)");
  log->setObjectName("showLog");
  view->addAction(log);
  QAction* grid = findChild<QDockWidget*>("gridDock")->toggleViewAction();
  grid->setText("プロパティ グリッド(&P)");
  grid->setObjectName("showGrid");
  view->addAction(grid);
  // F4 takes the keyboard to the grid's values; F4 again, or Escape there, brings it back to
  // the form.
  AddAction(view, "focusGrid", "プロパティ グリッドへ移動(&R)", QKeySequence(Qt::Key_F4), [this] {
    // The focus may be in a cell's editor inside the grid and not in the grid itself, so both are
    // tested.
    if (m_grid->hasFocus() || m_grid->isAncestorOf(QApplication::focusWidget())) {
      m_canvas->setFocus(Qt::ShortcutFocusReason);
      return;
    }
    auto* dock = findChild<QDockWidget*>("gridDock");
    // The dock may be closed or behind another one; a hidden widget cannot take the keyboard, so
    // it is shown and raised before the focus moves.
    dock->show();
    dock->raise();
    m_grid->setFocus(Qt::ShortcutFocusReason);
    // With no current row the arrow keys would have nowhere to start, so the first row's second
    // column is chosen; a row chosen earlier is kept.
    if (m_grid->currentRow() < 0) m_grid->setCurrentCell(0, 1);
  });
  view->addSeparator();
  BuildZoomMenu(view->addMenu("ズーム(&Z)"));
  view->addSeparator();
  QAction* showGrid = AddAction(view, "gridShown", "グリッドを表示(&G)", {}, [this] {
    m_canvas->SetGridShown(Action("gridShown")->isChecked());
  });
  showGrid->setCheckable(true);
  showGrid->setChecked(true);
  QAction* snap = AddAction(view, "snapToGrid", "グリッドに合わせる(&S)", {},
                            [this] { m_canvas->SetSnapToGrid(Action("snapToGrid")->isChecked()); });
  snap->setCheckable(true);
  // The tick is taken from the canvas, which holds the setting. setChecked does not emit
  // triggered, so the canvas is not called back here.
  snap->setChecked(m_canvas->SnapToGrid());
  view->addSeparator();
  // Each click in the view gives the control the next place in the tab order, from the first.
  QAction* tabOrder = AddAction(view, "tabOrder", "タブ オーダー(&T)", {}, [this] {
    const bool on = Action("tabOrder")->isChecked();
    // Numbering starts over both when the view is switched on and when it is switched off, so a
    // half-finished round is never continued.
    m_tabOrderNext = 0;
    m_canvas->SetTool(on ? CanvasTool::TabOrder : CanvasTool::Pointer);
    if (!on) m_pointerTool->setChecked(true);
    statusBar()->showMessage(on ? "タブ オーダー: コントロールを Tab で移る順にクリックしてください"
                                : QString());
  });
  tabOrder->setCheckable(true);
  m_designActions.push_back(tabOrder);
  view->addSeparator();
  AddAction(view, "gridStep", "グリッドの間隔(&I)...", {}, [this] {
    bool ok = false;
    // The dialog keeps the spacing between 1 and 128, so 0 can never reach the canvas from here;
    // on Cancel, ok is false and the spacing stays.
    const int step = QInputDialog::getInt(this, "グリッドの間隔",
                                          "間隔 (ピクセル):", m_canvas->GridStep(), 1, 128, 1, &ok);
    if (ok) m_canvas->SetGridStep(step);
  });
}

void DesignerWindow::BuildHelpMenu() {
  QMenu* help = menuBar()->addMenu("ヘルプ(&H)");
  // The key names in this text are typed by hand and not read from the actions, so a shortcut
  // changed in one of the menus must be changed here as well.
  AddAction(help, "keysHelp", "キーボード操作(&K)", QKeySequence::HelpContents, [this] {
    ShowInformation(this, "キーボード操作",
                    "矢印キー: 選択したコントロールをグリッド 1 目盛り移動 (Ctrl: 1 ピクセル)\n"
                    "Shift+矢印キー: 右端と下端を動かしてサイズ変更\n"
                    "Tab / Shift+Tab: 次 / 前のコントロールを選択\n"
                    "Esc: ドラッグ中の移動・サイズ変更・範囲選択を取り消す\n"
                    "F4: プロパティ グリッドへ (F4 か Esc でフォームに戻る)\n"
                    "Enter / ダブルクリック: プロパティ ページ\n"
                    "Alt+T, T, Enter: ツールボックスのコントロールを置く\n"
                    "Ctrl+Tab / Ctrl+PgDn: プロパティ ページの次のページ "
                    "(Ctrl+Shift+Tab / Ctrl+PgUp: 前のページ)\n"
                    "Ctrl+C / Ctrl+X / Ctrl+V / Ctrl+D / Del: コピー / 切り取り / 貼り付け / "
                    "複製 / 削除\n"
                    "Ctrl+J / Ctrl+K: 最前面へ / 最背面へ移動\n"
                    "Ctrl+Z / Ctrl+Y: 元に戻す / やり直し\n"
                    "Ctrl+S / Ctrl+Shift+S: 上書き保存 / 名前を付けて保存");
  });
  AddAction(help, "about", "バージョン情報(&A)...", {}, [this] {
    ShowInformation(this, "バージョン情報",
                    QString("Orvo_Tintrail デザイナー %1\n%2 スライダー コントロールのフォーム "
                            "デザイナー\nQt %3")
                        .arg(TINTRAIL_VERSION, QString::fromUtf8(kLibraryTitle), qVersion()));
  });
}

void DesignerWindow::BuildToolBars() {
  QToolBar* tools = addToolBar("ツール");
  tools->setObjectName("tools");
  m_runMode = tools->addAction("実行モード");
  m_runMode->setObjectName("runMode");
  m_runMode->setCheckable(true);
  // Connected to toggled and not triggered, because SetRunMode relies on it: its own setChecked
  // call has to come back through this handler to do the switch.
  QObject::connect(m_runMode, &QAction::toggled, this, [this](bool run) { SetRunMode(run); });
  m_properties = tools->addAction("プロパティ...", this, [this] { OpenProperties(); });
  m_properties->setObjectName("properties");

  QToolBar* box = new QToolBar("ツールボックス", this);
  box->setObjectName("toolbox");
  addToolBar(Qt::LeftToolBarArea, box);
  // An action group is exclusive by default, so ticking one tool unticks the other.
  auto* group = new QActionGroup(box);
  m_pointerTool = box->addAction("ポインタ");
  m_pointerTool->setObjectName("pointerTool");
  QAction* tintrail = box->addAction(ToolboxIcon(), "Tintrail");
  tintrail->setObjectName("tintrailTool");
  tintrail->setToolTip("Tintrail: クリックで 320 × 240 を置くか、ドラッグで大きさを決めます");
  for (QAction* a : {m_pointerTool, tintrail}) {
    a->setCheckable(true);
    group->addAction(a);
    m_designActions.push_back(a);
  }
  m_pointerTool->setChecked(true);
  // The toolbox from the keyboard: Alt+T, then the tool; with the control chosen, Enter on the
  // form places one.
  QMenu* toolMenu = menuBar()->addMenu("ツールボックス(&T)");
  m_pointerTool->setText("ポインタ(&P)");
  tintrail->setText("Tintrail(&T)");
  // The menu shares the toolbox's own action objects, so the tick, the enabled state and the
  // handlers are the same in both places.
  toolMenu->addAction(m_pointerTool);
  toolMenu->addAction(tintrail);
  QObject::connect(tintrail, &QAction::triggered, m_canvas,
                   [this] { m_canvas->setFocus(Qt::ShortcutFocusReason); });
  QObject::connect(m_pointerTool, &QAction::triggered, this, [this] {
    // Unticking by setChecked does not run the tab order command's handler, so the tool must be
    // set here explicitly.
    Action("tabOrder")->setChecked(false);
    m_canvas->SetTool(CanvasTool::Pointer);
  });
  QObject::connect(tintrail, &QAction::triggered, this, [this] {
    Action("tabOrder")->setChecked(false);
    m_canvas->SetTool(CanvasTool::Tintrail);
  });
}

bool DesignerWindow::ShowForm(const io::Form& form, const QString& path, std::string& error) {
  const std::string source = path.isEmpty() ? std::string("(新しいフォーム)") : path.toStdString();
  // A form that does not load ends here, before the path, digest or undo history of the window is
  // touched.
  if (!m_canvas->Load(form, source, error)) return false;
  m_canvas->SetUserMode(m_runMode->isChecked());
  m_editor->Stack().clear();
  m_path = path;
  // A fresh form has no known disk contents yet. OpenFile must therefore store its digest after
  // this call, or it would be lost.
  m_diskDigest.clear();
  UpdateTitle();
  return true;
}

void DesignerWindow::ShowForm(const io::Form& form, const QString& path) {
  std::string error;
  if (!ShowForm(form, path, error)) ShowErrorBox(this, InJapanese(error));
}

// With unsaved changes, Save passes on the result of the save itself: a cancelled file dialog or a
// failed write counts as not going on, so the caller does not drop the work.
bool DesignerWindow::MaybeSave() {
  if (!Modified()) return true;
  const QString name = m_path.isEmpty() ? QString("新しいフォーム") : QFileInfo(m_path).fileName();
  switch (AskToSave(this, name)) {
    case SaveChoice::Save: return m_path.isEmpty() ? SaveAs() : SaveFile(m_path);
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: return false;
  }
  return false;
}

bool DesignerWindow::NewForm() {
  if (!MaybeSave()) return false;
  SetRunMode(false);
  // With an empty path the form has no file, so the next Save asks for a name.
  ShowForm(io::Form{}, QString());
  return true;
}

void DesignerWindow::OpenChosenFile() {
  // OpenFile itself asks nothing about unsaved changes, so the question comes first here, as it
  // does in the recent files menu.
  if (!MaybeSave()) return;
  const QString path = QFileDialog::getOpenFileName(this, QString(), m_path, kFormFilter);
  if (!path.isEmpty()) OpenFile(path);
}

bool DesignerWindow::OpenFile(const QString& path) {
  io::Form form;
  std::string error;
  QByteArray bytes;
  // Reads and parses before anything in the window changes, and the limit bounds how many bytes
  // are taken in. A file that fails here leaves even a running trial as it was.
  if (!io::ReadFileBytes(path.toStdString(), io::Limits().fileBytes, bytes, error) ||
      !io::ParseForm(bytes, path.toStdString(), form, error)) {
    ShowErrorBox(this, "フォームを開けません。\n" + InJapanese(error));
    return false;
  }
  if (m_runMode->isChecked()) SetRunMode(false);
  if (!ShowForm(form, path, error)) {
    ShowErrorBox(this, "フォームを開けません。\n" + InJapanese(error));
    return false;
  }
  m_diskDigest = Digest(bytes);
  m_recent.Add(path);
  Append("開きました: " + path);
  // Warnings do not stop the open: each is logged, and the status bar gives their number.
  for (const std::string& warning : form.warnings)
    Append("警告: " + InJapanese(warning));
  if (!form.warnings.empty())
    statusBar()->showMessage(
        QString("警告が %1 件あります (イベント ログ)").arg(form.warnings.size()));
  return true;
}

void DesignerWindow::OpenWhenShown(const QString& path) {
  QTimer::singleShot(0, this, [this, path] { OpenFile(path); });
}

bool DesignerWindow::SaveAs() {
  const QString path = QFileDialog::getSaveFileName(this, QString(), m_path, kFormFilter);
  return !path.isEmpty() && SaveFile(path);
}

bool DesignerWindow::ChangedElsewhere(const QString& path) const {
  // Another path is not compared, since the digest describes only the file at m_path; an empty
  // digest means nothing was read or written there yet. Contents are compared, so a file rewritten
  // elsewhere with the same bytes raises no question.
  if (path != m_path || m_diskDigest.isEmpty()) return false;
  QByteArray now;
  std::string error;
  // A file gone or unreadable holds nothing a save could lose.
  return io::ReadFileBytes(path.toStdString(), io::Limits().fileBytes, now, error) &&
         Digest(now) != m_diskDigest;
}

bool DesignerWindow::SaveFile(const QString& path) {
  if (ChangedElsewhere(path) && !AskToOverwrite(this, QFileInfo(path).fileName())) return false;
  std::string error;
  // In run mode the live controls hold trial values, so the design kept in m_trial is written
  // instead.
  const io::Form form = m_runMode->isChecked() ? m_trial : m_canvas->Save();
  QByteArray bytes;
  if (!io::SaveForm(path.toStdString(), form, bytes, error)) {
    ShowErrorBox(this, "保存できません。\n" + InJapanese(error));
    return false;
  }
  m_diskDigest = Digest(bytes);
  m_path = path;
  // When the stack was modified this emits cleanChanged, whose handler sets the title and removes
  // the recovery copy, so m_path must already be the new one. When it was clean already, as with
  // Save As on an unchanged form, nothing is emitted, hence the UpdateTitle below.
  m_editor->Stack().setClean();
  m_recent.Add(path);
  UpdateTitle();
  Append("保存しました: " + path);
  return true;
}

void DesignerWindow::FillRecentMenu() {
  m_recentMenu->clear();
  const QStringList paths = m_recent.Paths();
  for (int i = 0; i < paths.size(); ++i) {
    const QString path = paths[i];
    // The path is captured by value because the list is local and the entry is chosen after this
    // function returns. The number after & is the entry's access key.
    m_recentMenu->addAction(QString("&%1 %2").arg(i + 1).arg(path), this, [this, path] {
      if (!MaybeSave()) return;
      if (!OpenFile(path)) m_recent.Remove(path);
    });
  }
  if (paths.isEmpty()) m_recentMenu->addAction("(なし)")->setEnabled(false);
}

// Run mode is the application running: the ambient UserMode turns True and the controls take
// the input. It is a trial: when design mode comes back, every control is as it was.
void DesignerWindow::SetRunMode(bool run) {
  // The button is the master of the mode. If it disagrees, only the button is changed here; its
  // toggled signal calls this method again, now in agreement, and that inner call does the work.
  if (m_runMode->isChecked() != run) {
    m_runMode->setChecked(run);  // toggled comes back here
    return;
  }
  if (run && !m_canvas->UserMode()) {
    m_zoom->SetPercent(100);  // the trial at the size the form runs at
    // Must come before WriteRecovery: the button is already down, so the recovery copy is taken
    // from m_trial and would otherwise hold an empty form.
    m_trial = m_canvas->Save();
    WriteRecovery();  // a control may crash the trial
    m_canvas->SetUserMode(true);
  } else if (!run && m_canvas->UserMode()) {
    m_canvas->SetUserMode(false);
    // Controls are matched by index, and both sizes bound the loop.
    for (size_t i = 0; i < m_trial.controls.size() && i < m_canvas->Controls().size(); ++i) {
      const io::FormControl now = m_canvas->Entry(i);
      // Only controls whose properties differ from the design are restored; one that the trial
      // left alone is not touched.
      if (!SameBag(now.bag, m_trial.controls[i].bag)) m_canvas->Restore(i, m_trial.controls[i]);
    }
    m_canvas->EditsDone();
    m_trial = io::Form{};
  }
  // Reads the canvas's user mode, so it has to follow the switch above.
  UpdateActions();
  m_grid->Refresh();
  statusBar()->showMessage(
      run ? "実行モード: スライダーを試せます。デザインモードに戻ると元の値に戻ります"
          : "デザインモード: コントロールを選択し、ダブルクリックでプロパティ");
}

// Undoing back to the saved point makes the form unmodified again, and redoing past it makes it
// modified once more.
bool DesignerWindow::Modified() const { return !m_editor->Stack().isClean(); }

PropertyDialog* DesignerWindow::MakePropertyDialog() {
  TintrailSlider* control = m_canvas->Selected();
  if (!control || m_canvas->UserMode()) return nullptr;
  m_canvas->Select(control);
  auto* dialog = new PropertyDialog(ControlOf(*control), this);
  dialog->setWindowTitle(control->objectName() + " - " + QString::fromUtf8(kLibraryTitle));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The frame's own handlers apply first; each apply is then one step of the undo history.
  auto before =
      std::make_shared<std::vector<std::pair<size_t, io::FormControl>>>(m_editor->Snapshot());
  // The snapshot is shared because the lambdas outlive this function and must see each other's
  // updates. Each apply records the step from the last snapshot to now, so two applies, A to B and
  // B to C, undo one at a time.
  const auto applied = [this, before] {
    m_editor->Commit("プロパティ ページ", *before);
    *before = m_editor->Snapshot();
  };
  QObject::connect(&dialog->ApplyButton(), &QPushButton::clicked, this, applied);
  QObject::connect(&dialog->OkButton(), &QPushButton::clicked, this, applied);
  // An edit elsewhere meanwhile (an undo) is not the frame's to record.
  QObject::connect(&m_editor->Stack(), &QUndoStack::indexChanged, dialog,
                   [this, before] { *before = m_editor->Snapshot(); });
  return dialog;
}

// The menus borrow the window's actions, so enabled states and ticks match the menu bar, and
// deleting this menu leaves the actions alive.
QMenu* DesignerWindow::MakeContextMenu() {
  auto* menu = new QMenu(this);
  for (const char* name : {"cut", "copy", "paste", "duplicate", "delete"})
    menu->addAction(Action(name));
  menu->addSeparator();
  QMenu* align = menu->addMenu("整列(&A)");
  for (const char* name :
       {"alignLeft", "alignCenter", "alignRight", "alignTop", "alignMiddle", "alignBottom"})
    align->addAction(Action(name));
  QMenu* size = menu->addMenu("同じサイズに(&S)");
  for (const char* name : {"sameWidth", "sameHeight", "sameSize"}) size->addAction(Action(name));
  QMenu* order = menu->addMenu("順序(&O)");
  for (const char* name : {"bringToFront", "sendToBack"}) order->addAction(Action(name));
  menu->addAction(Action("lockControls"));
  menu->addSeparator();
  menu->addAction(m_properties);
  return menu;
}

void DesignerWindow::OpenProperties() {
  PropertyDialog* dialog = MakePropertyDialog();
  if (!dialog) {
    statusBar()->showMessage("コントロールを選択してください");
    return;
  }
  dialog->exec();
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
  // Leaving run mode first puts the design back, so the question about saving concerns the design;
  // if the answer is Cancel, the window stays open in design mode.
  if (m_runMode->isChecked()) SetRunMode(false);
  if (MaybeSave()) {
    // Needed after Discard: the stack is still modified then, so no cleanChanged comes to remove
    // the copy.
    m_recovery->Remove();  // saved or discarded, as answered
    event->accept();
  } else {
    event->ignore();
  }
}

void DesignerWindow::UpdateTitle() {
  const QString name = m_path.isEmpty() ? QString("(新しいフォーム)") : m_path;
  // The form's caption, which its own window would bear, beside the file's name.
  const QString caption = QString::fromStdString(m_canvas->Frame().caption);
  // A changed form with caption Form1 and file a.form.json gives "Form1 (a.form.json) *" before
  // the program's name; the star goes once the stack is clean.
  setWindowTitle(caption + " (" + name + ")" + (Modified() ? " *" : "") +
                 " - Orvo_Tintrail デザイナー");
}

void DesignerWindow::UpdateActions() {
  const bool design = !m_canvas->UserMode();
  // Switches every design action at once, including those that need a selection; the block below
  // then narrows them, so it has to come second.
  for (QAction* action : m_designActions) action->setEnabled(design);
  m_properties->setEnabled(design);
  if (design) {
    const size_t selected = m_canvas->Selection().size();
    for (const char* name :
         {"cut", "copy", "duplicate", "delete", "bringToFront", "sendToBack", "lockControls"})
      Action(name)->setEnabled(selected > 0);
    // Checked when every selected control is locked.
    Action("lockControls")
        ->setChecked(selected > 0 && std::ranges::all_of(m_canvas->Selection(), [this](auto* c) {
                       return m_canvas->Locked(c);
                     }));
    // Aligning and matching sizes need a second control to compare with, so these start at two.
    for (const char* name : {"alignLeft", "alignCenter", "alignRight", "alignTop", "alignMiddle",
                             "alignBottom", "sameWidth", "sameHeight", "sameSize"})
      Action(name)->setEnabled(selected > 1);
    for (const char* name : {"centreHorizontally", "centreVertically"})
      Action(name)->setEnabled(selected > 0);
    // Two controls have a single gap, which is equal to itself; spacing needs at least three.
    for (const char* name : {"spaceHorizontally", "spaceVertically"})
      Action(name)->setEnabled(selected > 2);
    Action("undo")->setEnabled(m_editor->Stack().canUndo());
    Action("redo")->setEnabled(m_editor->Stack().canRedo());
  }
}

void DesignerWindow::Append(const QString& line) { m_log->appendPlainText(line); }

// Only the first change since the last copy starts the delay, and later ones do not extend it.
// With changes at 0, 30 and 59 seconds the copy is due at 60, so steady editing cannot put it off
// forever.
void DesignerWindow::NoteChange() {
  if (!Modified() || m_unsavedSince) return;
  m_unsavedSince = m_clock();
  m_autosave->start(static_cast<int>(kAutosaveDelay));
}

void DesignerWindow::AutosaveDue() {
  if (!m_unsavedSince) return;
  // The timer and m_clock may disagree, so the age decides: at 45000 ms the timer starts again for
  // the missing 15000 and nothing is written yet.
  const qint64 age = m_clock() - *m_unsavedSince;
  if (age >= kAutosaveDelay)
    WriteRecovery();
  else
    m_autosave->start(static_cast<int>(kAutosaveDelay - age));
}

void DesignerWindow::WriteRecovery() {
  // The waiting change is settled here whatever follows, so the next change starts a full delay of
  // its own.
  m_unsavedSince.reset();
  m_autosave->stop();
  if (!Modified()) return;
  std::string error;
  // The same choice as in SaveFile: during a trial the design, not the trial values, is what must
  // be recoverable.
  const io::Form form = m_runMode->isChecked() ? m_trial : m_canvas->Save();
  if (!m_recovery->Write(form, m_path, error))
    Append("警告: 回復用のコピーを書けません: " + InJapanese(error));
}

bool DesignerWindow::OfferRecovery() {
  std::vector<std::string> problems;
  std::vector<LeftRecovery> left = LeftRecoveries(problems);
  for (const std::string& problem : problems)
    Append("警告: 回復用のコピーを読めません: " + InJapanese(problem));
  if (left.empty()) return false;
  LeftRecovery& newest = left.front();
  const QString name =
      newest.path.isEmpty() ? QString("新しいフォーム") : QFileInfo(newest.path).fileName();
  // The three answers are reused: Save means recover, Discard deletes the copy left behind, and
  // Cancel keeps it for a later start.
  switch (AskToRecover(this, name)) {
    case SaveChoice::Save: break;
    case SaveChoice::Discard: QFile::remove(newest.file); return false;
    case SaveChoice::Cancel: return false;
  }
  // Asks about work already in this window, which the recovered form would replace. Declining
  // leaves the copy on disk.
  if (!MaybeSave()) return false;
  SetRunMode(false);
  std::string error;
  // On failure the copy is not removed, so it can still be offered another time.
  if (!ShowForm(newest.form, newest.path, error)) {
    ShowErrorBox(this, "回復できません。\n" + InJapanese(error));
    return false;
  }
  // Unsaved work of its file, and this window's copy from now on.
  m_editor->Stack().resetClean();
  // WriteRecovery does nothing for an unmodified form, so the stack has to lose its clean mark
  // before this call.
  WriteRecovery();
  QFile::remove(newest.file);
  UpdateTitle();
  Append("回復しました: " + (newest.path.isEmpty() ? name : newest.path));
  return true;
}

}  // namespace tintrail::qt
