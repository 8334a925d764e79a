// The designer: a form of controls with design mode (place, select, move, resize, edit the
// properties in the grid or the pages, all undoable) and run mode (a trial of the sliders with
// a live log of Change and Click, after which the design is as it was), and the form file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "apps/designer/FormCanvas.h"
#include "apps/designer/FormEditor.h"
#include "apps/designer/RecentFiles.h"
#include "apps/designer/Recovery.h"

class QAction;
class QDockWidget;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QTimer;

namespace tintrail::qt {

class PropertyDialog;
class PropertyGrid;
class ZoomView;

class DesignerWindow final : public QMainWindow {
 public:
  explicit DesignerWindow(QWidget* parent = nullptr);
  ~DesignerWindow() override;

  FormCanvas& Canvas() { return *m_canvas; }
  FormEditor& Editor() { return *m_editor; }
  PropertyGrid& Grid() { return *m_grid; }
  QPlainTextEdit& Log() { return *m_log; }
  QScrollArea& Scroll() { return *m_scroll; }
  ZoomView& Zoom() { return *m_zoom; }
  QDockWidget& LogDock() { return *m_logDock; }
  // The menu actions by object name ("undo", "paste", "alignLeft", …), for tests.
  QAction* Action(const QString& name) const;
  bool Modified() const;
  const QString& Path() const { return m_path; }

  // Shows the form with its undo history cleared; false, with the form shown unchanged, when
  // the form cannot be shown (error says why).
  bool ShowForm(const io::Form& form, const QString& path, std::string& error);
  void ShowForm(const io::Form& form, const QString& path);
  // False, after one message naming the file and the fault, when it cannot be read or a
  // control in it cannot be made; the form shown stays as it was.
  bool OpenFile(const QString& path);
  // Opens the file once the event loop runs, after the window is up, so a failure is told
  // over the window (a form named on the command line).
  void OpenWhenShown(const QString& path);
  // Saves beside the old file and renames over it, so a failed save loses nothing. When the
  // file has changed since it was opened or saved here (another designer, an editor), asks
  // first: false, with nothing written, unless the answer is to overwrite.
  bool SaveFile(const QString& path);
  // File > New: an empty form, after asking about unsaved changes.
  bool NewForm();
  // Asks whether to save unsaved changes: true when the caller may go on.
  bool MaybeSave();
  void SetRunMode(bool run);
  // The property frame of the selected control, made but not shown; null when none is
  // selected or in run mode. Each apply of the frame is one step of the undo history.
  PropertyDialog* MakePropertyDialog();
  // The form's context menu: the edit, align and property commands, made but not shown.
  QMenu* MakeContextMenu();

  // The recovery copy of unsaved work (Recovery.h): written once the first change not yet in
  // it is kAutosaveDelay old, and at once before run mode; removed when the form is saved,
  // discarded or back at its saved state, and when the window goes.
  static constexpr qint64 kAutosaveDelay = 60000;  // milliseconds
  const RecoveryFile& Recovery() const { return *m_recovery; }
  // The clock of the recovery copy, in milliseconds; tests put their own.
  void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
  // Writes the copy when it is due; a timer calls it, tests call it after moving their clock.
  void AutosaveDue();
  // Offers the newest copy left by a designer that is no longer running: restored into this
  // window as unsaved work of its file, dropped, or kept for a later start, as answered.
  // True when restored.
  bool OfferRecovery();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildDocks();
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildFormatMenu();
  void BuildViewMenu();
  void BuildZoomMenu(QMenu* zoom);
  void BuildHelpMenu();
  void BuildToolBars();
  QAction* AddAction(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys,
                     std::function<void()> run);
  void FollowView();
  void OpenProperties();
  void OpenChosenFile();
  bool SaveAs();
  // Whether the file at path is the one opened or saved here and now holds something else.
  bool ChangedElsewhere(const QString& path) const;
  void FillRecentMenu();
  void UpdateTitle();
  void UpdateActions();
  void Append(const QString& line);
  void NoteChange();
  void WriteRecovery();

  FormCanvas* m_canvas = nullptr;
  std::unique_ptr<FormEditor> m_editor;
  PropertyGrid* m_grid = nullptr;
  QScrollArea* m_scroll = nullptr;
  ZoomView* m_zoom = nullptr;
  QPlainTextEdit* m_log = nullptr;
  QDockWidget* m_logDock = nullptr;
  QMenu* m_recentMenu = nullptr;
  QAction* m_runMode = nullptr;
  QAction* m_properties = nullptr;
  QAction* m_pointerTool = nullptr;
  std::vector<QAction*> m_designActions;  // enabled in design mode only
  RecentFiles m_recent;
  QString m_path;
  size_t m_tabOrderNext = 0;  // the place in the tab order the tab-order view's next click gives
  // A digest of what the file at m_path held when it was opened or saved here, so a save can
  // tell a change made elsewhere since; empty for none.
  QByteArray m_diskDigest;
  io::Form m_trial;  // the design while run mode tries it out
  std::unique_ptr<RecoveryFile> m_recovery;
  std::function<qint64()> m_clock;
  std::optional<qint64> m_unsavedSince;  // the first change not in the recovery copy
  QTimer* m_autosave = nullptr;
};

}  // namespace tintrail::qt
