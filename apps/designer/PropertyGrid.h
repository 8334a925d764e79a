// The property grid beside the form: every property of the selected controls, name, place and
// size included, edited in place. Enumerations and Booleans drop down their value names,
// colours offer the system colours and a chooser, pictures a file or none; numbers pass the
// grid's number check, then the control's own. After every edit the grid shows what the
// controls hold, so a refused value leaves the old one in view. With several controls
// selected a value shows where they agree, and an edit goes to each of them. With none
// selected it shows the form itself: its caption, size and background colour. The rows are
// listed alphabetically or under their categories (model/PropertyCategories.h), a filter
// hides those whose names do not hold its text, each row has a one-line description, and a
// property goes back to its default through the context menu, one step of the undo history.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QStringList>
#include <QTableWidget>

class QMenu;

#include "apps/designer/FormEditor.h"
#include "control/PropertyTable.h"

namespace tintrail::qt {

class PropertyGrid final : public QTableWidget {
 public:
  // How a row is shown and edited; a Category row is the heading of the rows below it.
  enum class RowKind {
    Name,
    Geometry,
    Number,
    Real,
    Choice,
    Color,
    Picture,
    ReadOnly,
    Caption,
    Category
  };
  enum class View { Alphabetical, Categorised };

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
  // Called whenever other rows, or other values, are shown.
  void SetShownCallback(std::function<void()> shown) { m_shown = std::move(shown); }

  // The control's rows by name, the name first, or under their categories' headings.
  void SetView(View view);
  View CurrentView() const { return m_view; }
  // Shows only the rows whose names hold the text, in any case, and the headings of their
  // categories; an empty text shows every row.
  void SetFilter(const QString& text);
  // The one-line description of the row's property; empty for a heading.
  QString Description(int row) const;
  // Whether the property has a default to go back to; the read-only handle, the name and a
  // control's place and size have none.
  bool CanReset(const QString& property) const;
  // Puts the property's default into the selected controls, or into the form: what a new
  // control or a new form holds. True when something changed.
  bool ResetToDefault(const QString& property);
  // The row's context menu (reset to the default), made but not shown; the caller owns it.
  QMenu* MakeContextMenu(int row);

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
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct Row {
    QString name;
    RowKind kind;
    const PropertyInfo* info;  // null for the name, the geometry and the form's rows
    GeometryField field;
    bool ofForm = false;
    QString description;
    int group = kNoGroup;  // the categorised view's heading the row sits under
  };
  // The groups of the categorised view: none (the name, above every heading), the place and
  // size, then the categories of model/PropertyCategories.h in their order.
  static constexpr int kNoGroup = -2;
  static constexpr int kPositionGroup = -1;

  class Delegate;

  void BuildRows();
  // Orders the control's rows for the view, with the headings it has.
  void ArrangeRows();
  void ApplyFilter();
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
  std::vector<Row> m_allRows;      // the control's rows in the interface's order
  std::vector<Row> m_controlRows;  // as the view shows them
  std::vector<Row> m_formRows;
  const std::vector<Row>* m_rows = &m_controlRows;  // those shown
  View m_view = View::Alphabetical;
  QString m_filter;
  Dialogs m_dialogs;
  std::function<void()> m_shown;
  bool m_committing = false;  // a message box may take the focus from the editor mid-commit
};

}  // namespace tintrail::qt
