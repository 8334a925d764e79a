// The designer: a form of controls with design mode (select, move, open the property pages)
// and run mode (use the sliders, with a live log of Change and Click), and open and save of
// the form file.
#pragma once

#include <QMainWindow>
#include <QString>

#include "apps/designer/FormCanvas.h"

class QAction;
class QPlainTextEdit;

namespace tintrail::qt {

class PropertyDialog;

class DesignerWindow final : public QMainWindow {
 public:
  explicit DesignerWindow(QWidget* parent = nullptr);

  FormCanvas& Canvas() { return *m_canvas; }
  QPlainTextEdit& Log() { return *m_log; }

  void ShowForm(const io::Form& form, const QString& path);
  // False, after one message naming the file and the fault, when it cannot be read; the form
  // shown stays as it was.
  bool OpenFile(const QString& path);
  // Saves beside the old file and renames over it, so a failed save loses nothing.
  bool SaveFile(const QString& path);
  void SetRunMode(bool run);
  // The property frame of the selected control, made but not shown; null when none is
  // selected or in run mode.
  PropertyDialog* MakePropertyDialog();

 private:
  void BuildMenus();
  void OpenProperties();
  void UpdateTitle();
  void Append(const QString& line);

  FormCanvas* m_canvas = nullptr;
  QPlainTextEdit* m_log = nullptr;
  QAction* m_runMode = nullptr;
  QAction* m_properties = nullptr;
  QString m_path;
  bool m_modified = false;
};

}  // namespace tintrail::qt
