#include "apps/designer/DesignerWindow.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

#include "apps/qt/MessageBoxes.h"
#include "apps/designer/PropertyDialog.h"
#include "platform/host.h"

namespace tintrail::qt {

namespace {
constexpr const char* kFormFilter = "フォーム (*.form.json *.json)";
}  // namespace

DesignerWindow::DesignerWindow(QWidget* parent) : QMainWindow(parent) {
  auto* scroll = new QScrollArea(this);
  m_canvas = new FormCanvas(scroll);
  scroll->setWidget(m_canvas);
  scroll->setWidgetResizable(true);
  setCentralWidget(scroll);

  m_log = new QPlainTextEdit(this);
  m_log->setObjectName("log");
  m_log->setReadOnly(true);
  m_log->setMaximumBlockCount(1000);
  auto* dock = new QDockWidget("イベント", this);
  dock->setWidget(m_log);
  addDockWidget(Qt::BottomDockWidgetArea, dock);

  m_canvas->OnEvent([this](TintrailSlider& control, std::string_view name) {
    QString line = control.objectName() + ": " + QString::fromUtf8(name.data(), name.size());
    if (name == "Change") line += QString(" (Value = %1)").arg(control.Control().get_Value());
    Append(line);
  });
  m_canvas->OnOpenProperties([this](TintrailSlider&) { OpenProperties(); });
  m_canvas->OnModified([this] {
    m_modified = true;
    UpdateTitle();
  });
  BuildMenus();
  SetRunMode(false);
  resize(760, 600);
  resizeDocks({dock}, {140}, Qt::Vertical);
}

void DesignerWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("ファイル(&F)");
  file->addAction("開く(&O)...", QKeySequence::Open, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, QString(), m_path, kFormFilter);
    if (!path.isEmpty()) OpenFile(path);
  });
  file->addAction("上書き保存(&S)", QKeySequence::Save, this, [this] {
    const QString path = m_path.isEmpty()
                             ? QFileDialog::getSaveFileName(this, QString(), m_path, kFormFilter)
                             : m_path;
    if (!path.isEmpty()) SaveFile(path);
  });
  file->addAction("名前を付けて保存(&A)...", QKeySequence::SaveAs, this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, QString(), m_path, kFormFilter);
    if (!path.isEmpty()) SaveFile(path);
  });
  file->addSeparator();
  file->addAction("終了(&X)", QKeySequence::Quit, this, [this] { close(); });

  QToolBar* tools = addToolBar("ツール");
  m_runMode = tools->addAction("実行モード");
  m_runMode->setCheckable(true);
  QObject::connect(m_runMode, &QAction::toggled, this, [this](bool run) { SetRunMode(run); });
  m_properties = tools->addAction("プロパティ...", this, [this] { OpenProperties(); });
}

void DesignerWindow::ShowForm(const io::Form& form, const QString& path) {
  m_canvas->Load(form);
  m_canvas->SetUserMode(m_runMode->isChecked());
  m_path = path;
  m_modified = false;
  UpdateTitle();
}

bool DesignerWindow::OpenFile(const QString& path) {
  io::Form form;
  std::string error;
  if (!io::LoadForm(path.toStdString(), form, error)) {
    ShowErrorBox(this, QString::fromStdString(error));
    return false;
  }
  ShowForm(form, path);
  Append("開きました: " + path);
  return true;
}

bool DesignerWindow::SaveFile(const QString& path) {
  std::string error;
  if (!io::SaveForm(path.toStdString(), m_canvas->Save(), error)) {
    ShowErrorBox(this, QString::fromStdString(error));
    return false;
  }
  m_path = path;
  m_modified = false;
  UpdateTitle();
  Append("保存しました: " + path);
  return true;
}

// Run mode is the application running: the ambient UserMode turns True and the controls take
// the input. Design mode selects controls and opens their pages.
void DesignerWindow::SetRunMode(bool run) {
  if (m_runMode->isChecked() != run) m_runMode->setChecked(run);
  m_canvas->SetUserMode(run);
  m_properties->setEnabled(!run);
  statusBar()->showMessage(run ? "実行モード: スライダーを操作できます"
                               : "デザインモード: コントロールを選択し、ダブルクリックでプロパティ");
}

PropertyDialog* DesignerWindow::MakePropertyDialog() {
  TintrailSlider* control = m_canvas->Selected();
  if (!control || m_canvas->UserMode()) return nullptr;
  auto* dialog = new PropertyDialog(control->Control(), this);
  dialog->setWindowTitle(control->objectName() + " - " + QString::fromUtf8(kLibraryTitle));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  return dialog;
}

void DesignerWindow::OpenProperties() {
  PropertyDialog* dialog = MakePropertyDialog();
  if (!dialog) {
    statusBar()->showMessage("コントロールを選択してください");
    return;
  }
  dialog->exec();
}

void DesignerWindow::UpdateTitle() {
  const QString name = m_path.isEmpty() ? QString("(新しいフォーム)") : m_path;
  setWindowTitle(name + (m_modified ? " *" : "") + " - Orvo_Tintrail デザイナー");
}

void DesignerWindow::Append(const QString& line) { m_log->appendPlainText(line); }

}  // namespace tintrail::qt
