// The property grid beside the form: every property of the selected controls, name, place and
// size included, edited in place. Enumerations and Booleans drop down their value names,
// colours offer the system colours and a chooser, pictures a file or none; numbers pass the
// grid's number check, then the control's own. After every edit the grid shows what the
// controls hold, so a refused value leaves the old one in view. With several controls
// selected a value shows where they agree, and an edit goes to each of them. With none
// selected it shows the form itself: its caption, size and background colour.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QStringList>
#include <QTableWidget>

#include "apps/designer/FormEditor.h"
#include "control/PropertyTable.h"

namespace tintrail::qt {

class PropertyGrid final : public QTableWidget {
 public:
  // How a row is shown and edited.
  enum class RowKind { Name, Geometry, Number, Real, Choice, Color, Picture, ReadOnly, Caption };

  // The dialogs a colour row's "other colour" and a picture row's "from a file" open: the
  // colour chooser, opening at the row's colour, and the file chooser. Each returns what was
  // chosen, an invalid colour or an empty path when cancelled.
  struct Dialogs {
    std::function<QColor(const QColor& initial, QWidget* parent)> color;
    std::function<QString(QWidget* parent)> picture;
  };

  explicit PropertyGrid(FormEditor& editor, QWidget* parent = nullptr);

  // Tests put dialogs that answer at once.
  void SetDialogs(Dialogs dialogs) { m_dialogs = std::move(dialogs); }

  // Fills the values from the selection, or from the form when none is selected.
  void Refresh();
  // Whether the rows are the form's.
  bool ShowsForm() const { return m_rows == &m_formRows; }

  int RowOf(const QString& property) const;
  QString PropertyAt(int row) const;
  RowKind KindOf(int row) const { return m_rows->at(static_cast<size_t>(row)).kind; }
  // The value column's text: empty where the selected controls disagree.
  QString Text(const QString& property) const;
  // The drop-down entries of a choice or colour row; for colours the system colours, then
  // the chooser's entry.
  QStringList Choices(const QString& property) const;

  // The edits, as the in-place editors make them. Each returns whether a control changed.
  bool CommitText(const QString& property, const QString& text);
  bool CommitChoice(const QString& property, int index);
  bool CommitColor(const QString& property, const QColor& color);
  // An empty path puts none.
  bool CommitPicture(const QString& property, const QString& path);

 protected:
  // Escape, with no editor open, hands the keyboard back to the form.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct Row {
    QString name;
    RowKind kind;
    const PropertyInfo* info;  // null for the name, the geometry and the form's rows
    GeometryField field;
    bool ofForm = false;
  };
  class Delegate;

  void BuildRows();
  // Makes the table's rows those of the list.
  void ShowRows(const std::vector<Row>& rows);
  void RefreshForm();
  QString ValueText(const Row& row, TintrailSlider& control) const;
  QString FormText(const Row& row) const;
  const Row* Find(const QString& property) const;
  bool Put(const Row& row, const Variant& value);
  bool PutFrame(const std::function<void(io::FormFrame&)>& change);
  void Choose(const QString& property, RowKind kind);

  FormEditor& m_editor;
  std::vector<Row> m_controlRows;
  std::vector<Row> m_formRows;
  const std::vector<Row>* m_rows = &m_controlRows;  // those shown
  Dialogs m_dialogs;
  bool m_committing = false;  // a message box may take the focus from the editor mid-commit
};

}  // namespace tintrail::qt
