/*
 * Builds the panel around a grid made elsewhere and wires the two together. The filter box and
 * view buttons drive the grid directly; in the other direction, a change of current cell or the
 * grid's shown callback leads to FollowCurrent, which rewrites the description and enables or
 * disables the reset button. The panel keeps no copy of the current property but asks the grid
 * each time.
 */
#include "apps/designer/GridPanel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "apps/designer/PropertyGrid.h"

namespace tintrail::qt {

GridPanel::GridPanel(PropertyGrid& grid, QWidget* parent) : QWidget(parent), m_grid(grid) {
  setObjectName("gridPanel");
  m_filter = new QLineEdit(this);
  m_filter->setObjectName("gridFilter");
  m_filter->setPlaceholderText("絞り込み");
  m_filter->setToolTip("名前にこの文字を含むプロパティだけを表示します");
  m_filter->setClearButtonEnabled(true);
  m_alphabetical = AddButton("名前順", "gridAlphabetical");
  m_categorised = AddButton("分類順", "gridCategorised");
  // Only marks the button: no SetView is called here, so the grid's own starting view has to be
  // the alphabetical one to match.
  m_alphabetical->setChecked(true);
  m_reset = AddButton("既定値", "gridReset");
  m_reset->setCheckable(false);
  m_reset->setToolTip("現在のプロパティを既定値に戻します");
  // A button group is exclusive by default, so checking one view unchecks the other; the reset
  // button stays out of it.
  auto* views = new QButtonGroup(this);
  views->addButton(m_alphabetical);
  views->addButton(m_categorised);

  m_description = new QLabel(this);
  m_description->setObjectName("gridDescription");
  m_description->setWordWrap(true);
  m_description->setFrameShape(QFrame::StyledPanel);
  m_description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  m_description->setMinimumHeight(3 * fontMetrics().height() + 8);

  auto* bar = new QHBoxLayout;
  bar->addWidget(m_filter, 1);
  bar->addWidget(m_alphabetical);
  bar->addWidget(m_categorised);
  bar->addWidget(m_reset);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(bar);
  column->addWidget(&grid, 1);
  column->addWidget(m_description);

  connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_grid.SetFilter(text);
  });
  connect(m_alphabetical, &QToolButton::clicked, this,
          [this] { m_grid.SetView(PropertyGrid::View::Alphabetical); });
  connect(m_categorised, &QToolButton::clicked, this,
          [this] { m_grid.SetView(PropertyGrid::View::Categorised); });
  connect(m_reset, &QToolButton::clicked, this, [this] {
    // The current row is -1 while the grid has no current cell.
    if (m_grid.currentRow() >= 0) m_grid.ResetToDefault(m_grid.PropertyAt(m_grid.currentRow()));
  });
  connect(&grid, &QTableWidget::currentCellChanged, this, [this] { FollowCurrent(); });
  // Qt keeps a hidden row current, so currentCellChanged alone would not report that the current
  // row has dropped out of view.
  grid.SetShownCallback([this] { FollowCurrent(); });
  FollowCurrent();
}

QToolButton* GridPanel::AddButton(const QString& text, const char* name) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setText(text);
  button->setCheckable(true);
  button->setAutoRaise(true);
  return button;
}

void GridPanel::FollowCurrent() {
  const int row = m_grid.currentRow();
  const bool shown = row >= 0 && !m_grid.isRowHidden(row);
  const QString property = shown ? m_grid.PropertyAt(row) : QString();
  // The bold tag makes the label read its text as rich text, so name and description are escaped
  // to keep a < or & literal.
  m_description->setText(shown ? "<b>" + property.toHtmlEscaped() + "</b><br>" +
                                     m_grid.Description(row).toHtmlEscaped()
                               : QString());
  m_reset->setEnabled(shown && m_grid.CanReset(property));
}

}  // namespace tintrail::qt
