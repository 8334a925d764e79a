// The property grid's dock: a filter box above the grid, the alphabetical and categorised
// views beside it, a button that puts the current property's default, and below the grid a
// pane with the current property's one-line description.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace tintrail::qt {

class PropertyGrid;

class GridPanel final : public QWidget {
 public:
  GridPanel(PropertyGrid& grid, QWidget* parent = nullptr);

  QLineEdit& Filter() { return *m_filter; }
  QToolButton& AlphabeticalButton() { return *m_alphabetical; }
  QToolButton& CategorisedButton() { return *m_categorised; }
  QToolButton& ResetButton() { return *m_reset; }
  QLabel& DescriptionPane() { return *m_description; }

 private:
  QToolButton* AddButton(const QString& text, const char* name);
  // The pane and the reset button follow the current row.
  void FollowCurrent();

  PropertyGrid& m_grid;
  QLineEdit* m_filter = nullptr;
  QToolButton* m_alphabetical = nullptr;
  QToolButton* m_categorised = nullptr;
  QToolButton* m_reset = nullptr;
  QLabel* m_description = nullptr;
};

}  // namespace tintrail::qt
