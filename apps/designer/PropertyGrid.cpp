/*
 * Shows the properties of the form, or of the selected controls, as a two-column table and writes
 * edits back through the FormEditor. The row lists are built once; ShowRows lays out one of them
 * and Refresh fills in the values, form rows when nothing is selected and control rows otherwise.
 * An edit goes from the delegate's editor to a Commit method, from there to the FormEditor, and a
 * Refresh then shows what the form or control really holds. Rows are found by name in the list
 * m_rows points at, so it must point at one of the member lists and not at a temporary.
 */
#include "apps/designer/PropertyGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>

#include "apps/designer/JapaneseMessages.h"
#include "apps/designer/PropertyChoices.h"
#include "apps/io/PictureFile.h"
#include "apps/qt/MessageBoxes.h"
#include "apps/qt/QtToolHint.h"
#include "apps/qt/SliderAccess.h"
#include "model/PropertyCategories.h"
#include "pages/CheckText.h"
#include "platform/host.h"
#include "platform/variant.h"

namespace tintrail::qt {

namespace {

constexpr const char* kNone = "(なし)";
constexpr const char* kFromFile = "ファイルから...";
constexpr const char* kOtherColor = "その他の色...";
constexpr const char* kReset = "既定値に戻す(&R)";
// The upper bound for a typed width or height; places have their own bound, kMaxPlace.
constexpr int kLargestSide = 32767;
constexpr double kScreenPpi = 96.0;

QString RangeMessage(long long lo, long long hi) {
  return QString::fromStdString(pages::RangeMessage(std::to_string(lo), std::to_string(hi)));
}

// Eight hex digits padded with zeros: 255 gives 0x000000FF. RowColor reads this form back, so the
// two must change together.
QString ColorText(OLE_COLOR color) {
  return "0x" + QString("%1").arg(static_cast<uint32_t>(color), 8, 16, QChar('0')).toUpper();
}

QString PictureText(const PictureRef& picture) {
  if (!picture) return kNone;
  // Picture sizes are in hundredths of a millimetre, 2540 to the inch, so at 96 pixels to the inch
  // 2540 shows as 96.
  const auto px = [](LONG himetric) {
    return static_cast<long long>(std::lround(HimetricToPixels(himetric, kScreenPpi)));
  };
  const QString type = picture->Type() == PICTYPE_ICON ? "アイコン" : "ビットマップ";
  return QString("(%1 %2 × %3)").arg(type).arg(px(picture->Width())).arg(px(picture->Height()));
}

// The colour a colour row's text names, a system colour resolved.
QColor RowColor(const QString& text) {
  // Skips the 0x. An empty text would read as colour 0, so the callers check for a blank row
  // first.
  const auto color = static_cast<OLE_COLOR>(text.mid(2).toUInt(nullptr, 16));
  return ToQColor(TranslateColor(color));
}

// The colour in a grey frame, so a white one shows on a white row.
QIcon Swatch(const QColor& color) {
  QPixmap pixmap(12, 12);
  pixmap.fill(color);
  QPainter painter(&pixmap);
  painter.setPen(Qt::gray);
  painter.drawRect(0, 0, 11, 11);
  return QIcon(pixmap);
}

OLE_COLOR SystemColor(int index) { return kFirstSystemColor + static_cast<OLE_COLOR>(index); }

QString GroupName(int group) {
  // Negative groups are not property categories; they hold the place and size rows.
  if (group < 0) return "配置";
  switch (static_cast<PropertyCategory>(group)) {
    case PropertyCategory::Value: return "値";
    case PropertyCategory::Appearance: return "外観";
    case PropertyCategory::CenterLine: return "センター ライン";
    case PropertyCategory::Pick: return "ピック";
    case PropertyCategory::Ticks: return "目盛り";
    case PropertyCategory::ToolHint: return "ツール ヒント";
    case PropertyCategory::Behaviour: return "動作";
  }
  return {};
}

}  // namespace

// The in-place editors: a line for text rows, a drop-down for the others. A drop-down commits
// the moment an entry is chosen; a line commits when it is left or Enter is pressed.
class PropertyGrid::Delegate final : public QStyledItemDelegate {
 public:
  explicit Delegate(PropertyGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    const QString property = m_grid.PropertyAt(index.row());
    // Returning no editor keeps headings and read-only rows from being edited. The remaining kinds
    // get the default editor, which the two methods below handle when it is a line edit.
    switch (m_grid.KindOf(index.row())) {
      case RowKind::Choice:
      case RowKind::Color:
      case RowKind::Picture: return DropDown(parent, index.row(), property);
      case RowKind::ReadOnly:
      case RowKind::Category: return nullptr;
      default: return QStyledItemDelegate::createEditor(parent, option, index);
    }
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    // Drop-downs are skipped, since DropDown has already set their current entry.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setText(m_grid.Text(m_grid.PropertyAt(index.row())));
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    // Only a line commits here. Leaving a drop-down without choosing therefore writes nothing.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
      m_grid.CommitText(m_grid.PropertyAt(index.row()), line->text());
  }

 private:
  QWidget* DropDown(QWidget* parent, int row, const QString& property) const {
    auto* box = new QComboBox(parent);
    const RowKind kind = m_grid.KindOf(row);
    box->addItems(kind == RowKind::Picture ? QStringList{kNone, kFromFile}
                                           : m_grid.Choices(property));
    // The first kSystemColorCount entries are the system colours in order, so entry n takes the
    // swatch of colour n; the last entry, for another colour, has none.
    if (kind == RowKind::Color)
      for (int n = 0; n < kSystemColorCount; ++n)
        box->setItemIcon(n, Swatch(ToQColor(TranslateColor(SystemColor(n)))));
    // A text that is not among the entries gives -1, and the box opens with no current entry. The
    // blank of a mixed selection is one such case.
    box->setCurrentIndex(box->findText(m_grid.Text(property)));
    // createEditor is const, but emitting closeEditor is not.
    auto* self = const_cast<Delegate*>(this);
    // The activated signal comes only from the user, so the setCurrentIndex above commits nothing.
    // With the box as context, the connection ends when the editor is deleted.
    QObject::connect(box, &QComboBox::activated, box, [self, box, kind, property](int i) {
      PropertyGrid* grid = &self->m_grid;
      // These entries name no value themselves: the one after the system colours, and the file
      // entry of a picture row.
      const bool chooser = (kind == RowKind::Color && i >= kSystemColorCount) ||
                           (kind == RowKind::Picture && i != 0);
      if (chooser) {
        // A modal chooser takes the focus, and the view then deletes this editor: the editor
        // closes first, and the chooser opens from the event loop, over the grid alone.
        emit self->closeEditor(box);
        // The property goes by name and the grid is the context, so the call needs neither this
        // editor nor its row number, and is dropped if the grid is gone.
        QTimer::singleShot(0, grid, [grid, property, kind] { grid->Choose(property, kind); });
        return;
      }
      // A refused value's message box may take the focus too, and with it the editor.
      const QPointer<QComboBox> editor(box);
      // Only the entry for no picture gets this far, and an empty path clears the picture.
      if (kind == RowKind::Picture)
        grid->CommitPicture(property, QString());
      else
        grid->CommitChoice(property, i);
      // The pointer is null if the commit led to the editor being deleted.
      if (editor) emit self->closeEditor(editor);
    });
    return box;
  }

  PropertyGrid& m_grid;
};

// The two choosers are held as functions, so they can be exchanged for ones that open no window.
// BuildRows must run before Refresh, which needs the row lists.
PropertyGrid::PropertyGrid(FormEditor& editor, QWidget* parent)
    : QTableWidget(parent),
      m_editor(editor),
      m_dialogs{[](const QColor& initial, QWidget* over) {
                  return QColorDialog::getColor(initial, over);
                },
                [](QWidget* over) {
                  return QFileDialog::getOpenFileName(over, QString(), QString(),
                                                      "ピクチャ (*.bmp *.ico *.png)");
                }} {
  setObjectName("propertyGrid");
  setColumnCount(2);
  setHorizontalHeaderLabels({"プロパティ", "値"});
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setStretchLastSection(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  // The view does not own its delegate; the grid is the delegate's parent and deletes it.
  setItemDelegateForColumn(1, new Delegate(*this));
  BuildRows();
  // Measured while the control rows are laid out, before Refresh may switch to the shorter form
  // list.
  resizeColumnToContents(0);
  Refresh();
}

void PropertyGrid::keyPressEvent(QKeyEvent* event) {
  // During an edit, Escape belongs to the editor and goes on to the base class; otherwise it hands
  // the focus back to the canvas.
  if (event->key() == Qt::Key_Escape && state() != EditingState) {
    m_editor.Canvas().setFocus(Qt::ShortcutFocusReason);
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void PropertyGrid::contextMenuEvent(QContextMenuEvent* event) {
  const int row = rowAt(event->pos().y());
  // A click below the last row has no property to offer a menu for.
  if (row < 0) return;
  // The menu is a child of the grid, so without this it would stay alive until the grid goes, one
  // more for each click.
  std::unique_ptr<QMenu> menu(MakeContextMenu(row));
  menu->exec(event->globalPos());
}

QMenu* PropertyGrid::MakeContextMenu(int row) {
  auto* menu = new QMenu(this);
  // The action keeps the name rather than the row number, so it still finds its property if the
  // rows are rearranged.
  const QString property = PropertyAt(row);
  QAction* reset = menu->addAction(kReset, this, [this, property] { ResetToDefault(property); });
  reset->setObjectName("resetProperty");
  reset->setEnabled(CanReset(property));
  return menu;
}

void PropertyGrid::BuildRows() {
  // The geometry field matters only in Geometry rows; the others carry Left, and their kind is
  // tested before the field is read. The flag after it marks a row of the form, whose edits go
  // through PutFrame.
  m_formRows = {
      {"Caption", RowKind::Caption, nullptr, GeometryField::Left, true,
       "The form's title, which the window bears in run mode."},
      {"Width", RowKind::Geometry, nullptr, GeometryField::Width, true,
       "The width of the form, in pixels."},
      {"Height", RowKind::Geometry, nullptr, GeometryField::Height, true,
       "The height of the form, in pixels."},
      {"BackColor", RowKind::Color, nullptr, GeometryField::Left, true,
       "The colour of the form behind its controls."}};
  std::vector<Row>& rows = m_allRows;
  // The name must be the first row pushed, because ArrangeRows leaves the first one out of its
  // sort.
  rows.push_back({"(名前)", RowKind::Name, nullptr, GeometryField::Left, false,
                  "The name the form file and scripts know the control by; unique in the form."});
  const auto place = [&](const char* name, GeometryField field, const char* description) {
    rows.push_back({name, RowKind::Geometry, nullptr, field, false, description, kPositionGroup});
  };
  place("Left", GeometryField::Left, "Pixels from the form's left edge to the control's.");
  place("Top", GeometryField::Top, "Pixels from the form's top edge to the control's.");
  place("Width", GeometryField::Width, "The width of the control, in pixels.");
  place("Height", GeometryField::Height, "The height of the control, in pixels.");
  for (const PropertyInfo& info : PropertyTable::All()) {
    RowKind kind = RowKind::Number;
    switch (info.kind) {
      case PropertyKind::Color: kind = RowKind::Color; break;
      case PropertyKind::Boolean: kind = RowKind::Choice; break;
      case PropertyKind::Double: kind = RowKind::Real; break;
      case PropertyKind::Picture: kind = RowKind::Picture; break;
      case PropertyKind::Handle: kind = RowKind::ReadOnly; break;
      // Properties of the remaining kinds become a drop-down when their type has an enumeration,
      // and a whole number otherwise.
      default: kind = EnumMembers(info.name) ? RowKind::Choice : RowKind::Number; break;
    }
    // The position comes from the address, so info must refer to the table's own element; a loop
    // over copies would give a meaningless index.
    const auto index = static_cast<size_t>(&info - PropertyTable::All().data());
    rows.push_back({QString::fromLatin1(info.name), kind, &info, GeometryField::Left, false,
                    QString::fromLatin1(info.description), static_cast<int>(CategoryAt(index))});
  }
  ArrangeRows();
  ShowRows(m_controlRows);
}

// Rebuilds m_controlRows from m_allRows, which keeps its order. Row pointers into the old list,
// such as those from Find, do not survive this.
void PropertyGrid::ArrangeRows() {
  std::vector<Row> rows = m_allRows;
  // The name stays first, above the sorted rows and above every heading.
  std::stable_sort(rows.begin() + 1, rows.end(), [](const Row& a, const Row& b) {
    // Names that differ only in case count as equal and keep the order of m_allRows.
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  if (m_view == View::Alphabetical) {
    m_controlRows = std::move(rows);
    return;
  }
  m_controlRows = {rows.front()};
  // Starts at the position group, so place and size come before the property categories. Each
  // heading carries the number of its group, which ApplyFilter uses to match it with its rows.
  for (int group = kPositionGroup; group < static_cast<int>(kPropertyCategoryCount); ++group) {
    m_controlRows.push_back({GroupName(group), RowKind::Category, nullptr, GeometryField::Left,
                             false, QString(), group});
    for (const Row& row : rows)
      if (row.group == group) m_controlRows.push_back(row);
  }
}

void PropertyGrid::SetView(View view) {
  m_view = view;
  // Read before the rows move, since the same row number may mean another property afterwards.
  const QString current = currentRow() < 0 ? QString() : PropertyAt(currentRow());
  ArrangeRows();
  if (!ShowsForm()) m_rows = nullptr;  // the rows change under the same list
  Refresh();
  // Column 0 is not editable, so making it current opens no editor even though all edit triggers
  // are on.
  if (const int row = RowOf(current); row >= 0) setCurrentCell(row, 0);
}

void PropertyGrid::SetFilter(const QString& text) {
  m_filter = text.trimmed();
  ApplyFilter();
  if (m_shown) m_shown();
}

// Hides rows without removing them, so row numbers still match the list. An empty filter is
// contained in every name and hides no property. Needs m_rows to be set.
void PropertyGrid::ApplyFilter() {
  const std::vector<Row>& rows = *m_rows;
  const auto matches = [this](const Row& row) {
    return row.name.contains(m_filter, Qt::CaseInsensitive);
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    bool shown = matches(rows[i]);
    // A heading's own name does not count: it shows only while at least one row of its group below
    // it matches.
    if (rows[i].kind == RowKind::Category)
      shown = std::any_of(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, rows.end(),
                          [&](const Row& r) {
                            return r.group == rows[i].group && r.kind != RowKind::Category &&
                                   matches(r);
                          });
    setRowHidden(static_cast<int>(i), !shown);
  }
}

void PropertyGrid::ShowRows(const std::vector<Row>& rows) {
  // The same list is already laid out, so its items are kept and only the values need refreshing.
  // SetView clears m_rows to get past this when the list's contents have changed but not its
  // address.
  if (m_rows == &rows && rowCount() == static_cast<int>(rows.size())) return;
  m_rows = &rows;
  // Spans belong to positions and not to items, so those of the old headings would otherwise cover
  // values in the new list.
  clearSpans();
  setRowCount(static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i);
    auto* name = new QTableWidgetItem(rows[i].name);
    name->setFlags(Qt::ItemIsEnabled);
    setItem(r, 0, name);
    auto* value = new QTableWidgetItem;
    // These value cells can be neither selected nor edited.
    const bool fixed = rows[i].kind == RowKind::ReadOnly || rows[i].kind == RowKind::Category;
    value->setFlags(fixed ? Qt::ItemIsEnabled
                          : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    setItem(r, 1, value);
    if (rows[i].kind == RowKind::Category) {
      QFont bold = font();
      bold.setBold(true);
      name->setFont(bold);
      name->setBackground(palette().button());
      setSpan(r, 0, 1, 2);
    }
  }
  // Hidden states also belong to row numbers, so they are set anew for the new list.
  ApplyFilter();
}

QString PropertyGrid::Description(int row) const {
  return row < 0 || row >= rowCount() ? QString() : m_rows->at(static_cast<size_t>(row)).description;
}

// A control's row needs a table entry with a setter, which leaves out the name and the place and
// size rows. The form's rows can all be reset.
bool PropertyGrid::CanReset(const QString& property) const {
  const Row* row = Find(property);
  if (!row) return false;
  if (row->ofForm) return true;
  return row->info && row->info->put && row->kind != RowKind::ReadOnly;
}

bool PropertyGrid::ResetToDefault(const QString& property) {
  const Row* row = Find(property);
  if (!CanReset(property)) return false;
  if (row->ofForm) {
    // The defaults are whatever a newly made frame holds, so they are not repeated here.
    const io::FormFrame fresh;
    return PutFrame([&](io::FormFrame& f) {
      switch (row->kind) {
        case RowKind::Caption: f.caption = fresh.caption; break;
        case RowKind::Color: f.backColor = fresh.backColor; break;
        default:
          if (row->field == GeometryField::Width)
            f.width = fresh.width;
          else
            f.height = fresh.height;
          break;
      }
    });
  }
  Variant value;
  // The stored default may have another type than the property takes, so it is converted first; if
  // that fails, nothing is changed.
  if (FAILED(ChangeType(row->info->bagDefault, PropertyTable::AutomationType(row->info->kind),
                        value)))
    return false;
  return Put(*row, value);
}

// The match is exact and the first one wins; -1 means that the list now shown has no such row.
// Width and Height exist in both lists, so the answer depends on which one is shown.
int PropertyGrid::RowOf(const QString& property) const {
  for (size_t i = 0; i < m_rows->size(); ++i)
    if ((*m_rows)[i].name == property) return static_cast<int>(i);
  return -1;
}

QString PropertyGrid::PropertyAt(int row) const {
  return m_rows->at(static_cast<size_t>(row)).name;
}

const PropertyGrid::Row* PropertyGrid::Find(const QString& property) const {
  const int row = RowOf(property);
  return row < 0 ? nullptr : &(*m_rows)[static_cast<size_t>(row)];
}

QString PropertyGrid::FormText(const Row& row) const {
  const io::FormFrame& frame = m_editor.Canvas().Frame();
  switch (row.kind) {
    case RowKind::Caption: return QString::fromStdString(frame.caption);
    case RowKind::Color: return ColorText(frame.backColor);
    default: break;
  }
  return QString::number(row.field == GeometryField::Width ? frame.width : frame.height);
}

// Also disables the grid in run mode, as Refresh does for controls.
void PropertyGrid::RefreshForm() {
  ShowRows(m_formRows);
  setEnabled(!m_editor.Canvas().UserMode());
  for (size_t i = 0; i < m_formRows.size(); ++i) {
    const QString text = FormText(m_formRows[i]);
    QTableWidgetItem* value = item(static_cast<int>(i), 1);
    value->setText(text);
    if (m_formRows[i].kind == RowKind::Color) value->setIcon(Swatch(RowColor(text)));
  }
  if (m_shown) m_shown();
}

// The change is made on a copy and handed over whole, so the editor sees one step. Refresh runs
// whatever the result, and the cells then show the frame as it is.
bool PropertyGrid::PutFrame(const std::function<void(io::FormFrame&)>& change) {
  io::FormFrame frame = m_editor.Canvas().Frame();
  change(frame);
  const bool changed = m_editor.SetFrame(frame);
  Refresh();
  return changed;
}

// Rows without a table entry must return from the first switch, because everything after it reads
// row.info.
QString PropertyGrid::ValueText(const Row& row, TintrailSlider& control) const {
  switch (row.kind) {
    case RowKind::Name: return control.objectName();
    case RowKind::Geometry:
      switch (row.field) {
        case GeometryField::Left: return QString::number(control.x());
        case GeometryField::Top: return QString::number(control.y());
        case GeometryField::Width: return QString::number(control.width());
        case GeometryField::Height: return QString::number(control.height());
      }
      break;
    default: break;
  }
  const Variant value = row.info->get(ControlOf(control));
  switch (row.info->kind) {
    case PropertyKind::Boolean: return value.AsBool() ? "True" : "False";
    case PropertyKind::Double: return QString::fromStdString(RealText(value.AsR8()));
    case PropertyKind::Picture: return PictureText(value.AsPic());
    case PropertyKind::Color: return ColorText(static_cast<OLE_COLOR>(value.AsI4()));
    default: break;
  }
  // A value that matches no member falls through and shows as a bare number.
  if (const auto* members = EnumMembers(row.info->name))
    for (const EnumMember& m : *members)
      if (m.value == value.AsI4()) return QString("%1 - %2").arg(m.value).arg(m.name);
  return QString::number(value.AsI4());
}

// Control by control, each row compared with the first control's until one differs, so each
// control's state is read once in a row whatever the size of the selection. Values compare as
// the control holds them; the rows without one, and pictures, by their text.
void PropertyGrid::Refresh() {
  const std::vector<TintrailSlider*>& selection = m_editor.Canvas().Selection();
  if (selection.empty()) {
    RefreshForm();
    return;
  }
  ShowRows(m_controlRows);
  setEnabled(!m_editor.Canvas().UserMode());
  const std::vector<Row>& rows = m_controlRows;
  const auto byText = [](const Row& row) {
    return !row.info || row.info->kind == PropertyKind::Picture;
  };
  std::vector<bool> agree(rows.size());
  // Headings start as not agreeing, so they are never read and their text stays empty.
  for (size_t i = 0; i < rows.size(); ++i) agree[i] = rows[i].kind != RowKind::Category;
  std::vector<Variant> values(rows.size());
  std::vector<QString> texts(rows.size());
  for (size_t s = 0; s < selection.size(); ++s) {
    TintrailSlider& control = *selection[s];
    for (size_t i = 0; i < rows.size(); ++i) {
      // With values 10, 10 and 20 the third control ends the agreement; later ones are not read
      // for this row, and the cell ends up blank.
      if (!agree[i]) continue;
      const Row& row = rows[i];
      if (byText(row)) {
        QString text = ValueText(row, control);
        if (s == 0)
          texts[i] = std::move(text);
        else
          agree[i] = text == texts[i];
      } else {
        Variant value = row.info->get(ControlOf(control));
        if (s == 0)
          values[i] = std::move(value);
        else
          agree[i] = value == values[i];
      }
    }
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    QString text;
    // For typed rows the text is made only now, once, from the first control, which stands for all
    // when they agree.
    if (agree[i]) text = byText(row) ? texts[i] : ValueText(row, *selection[0]);
    QTableWidgetItem* value = item(static_cast<int>(i), 1);
    // The name is a control's own; several controls show none and offer none to edit.
    if (row.kind == RowKind::Name) {
      if (selection.size() > 1) text.clear();
      value->setFlags(selection.size() == 1 ? value->flags() | Qt::ItemIsEditable
                                            : value->flags() & ~Qt::ItemIsEditable);
    }
    value->setText(text);
    // A blank colour row loses its swatch too; otherwise it would keep the last single colour.
    if (row.kind == RowKind::Color)
      value->setIcon(text.isEmpty() ? QIcon() : Swatch(RowColor(text)));
  }
  if (m_shown) m_shown();
}

// Reads the cell and not the control, so the result is the value last refreshed: empty for a mixed
// selection or an unknown property.
QString PropertyGrid::Text(const QString& property) const {
  const int row = RowOf(property);
  return row < 0 ? QString() : item(row, 1)->text();
}

// The order is a contract with CommitChoice, which gets only the index: system colours by number,
// True before False, and members as EnumMembers lists them.
QStringList PropertyGrid::Choices(const QString& property) const {
  const Row* row = Find(property);
  QStringList choices;
  if (!row) return choices;
  // Tested before info, because the form's BackColor is a colour row without a table entry.
  if (row->kind == RowKind::Color) {
    for (int n = 0; n < kSystemColorCount; ++n) choices << SystemColorName(n);
    choices << kOtherColor;
  } else if (!row->info) {
    return choices;
  } else if (row->info->kind == PropertyKind::Boolean) {
    choices << "True"
            << "False";
  } else if (const auto* members = EnumMembers(row->info->name)) {
    for (const EnumMember& m : *members) choices << QString("%1 - %2").arg(m.value).arg(m.name);
  }
  return choices;
}

// The refresh follows a refusal as well, so the cell returns to the value in force.
bool PropertyGrid::Put(const Row& row, const Variant& value) {
  const bool changed = m_editor.SetProperty(row.info->name, value);
  Refresh();
  return changed;
}

bool PropertyGrid::CommitText(const QString& property, const QString& text) {
  const Row* row = Find(property);
  // Text equal to the cell's is no edit. Leaving the blank line of a mixed selection therefore
  // does not overwrite the differing values. m_committing stops a second commit that arrives while
  // an error box has taken the focus from the line.
  if (!row || row->kind == RowKind::Category || m_committing || text == Text(property))
    return false;
  m_committing = true;
  bool changed = false;
  if (row->kind == RowKind::Name) {
    QString error;
    changed = m_editor.Rename(text.trimmed(), error);
    if (!error.isEmpty()) ShowErrorBox(this, error);
    Refresh();
  } else if (row->kind == RowKind::Caption) {
    changed = PutFrame([&](io::FormFrame& f) { f.caption = text.toStdString(); });
  } else {
    double number = 0.0;
    Variant whole;
    // The number is parsed first and then converted to a 32-bit integer. The two results are kept
    // apart, so that text which is no number and a number out of range get different messages.
    const bool numeric = IsNumericText(text.toStdString(), number);
    const bool fits = numeric && SUCCEEDED(ChangeType(Variant::R8(number), VarType::I4, whole));
    if (!numeric) {
      ShowErrorBox(this, pages::kNotNumeric);
    } else if (row->kind == RowKind::Real) {
      // A real number needs no integer form, so fits is not asked for here.
      changed = Put(*row, Variant::R8(number));
    } else if (row->kind == RowKind::Geometry) {
      // A place may be 0, a size must be at least 1: typing 0 for Width gives the message for 1 to
      // 32767.
      const bool place = row->field == GeometryField::Left || row->field == GeometryField::Top;
      const int lo = place ? 0 : 1;
      const int hi = place ? kMaxPlace : kLargestSide;
      // The conversion is tested first, because whole holds a usable number only if it succeeded.
      if (!fits || whole.AsI4() < lo || whole.AsI4() > hi)
        ShowErrorBox(this, RangeMessage(lo, hi));
      else if (row->ofForm)
        changed = PutFrame([&](io::FormFrame& f) {
          (row->field == GeometryField::Width ? f.width : f.height) = whole.AsI4();
        });
      else
        changed = m_editor.SetGeometry(row->field, whole.AsI4());
    } else if (!fits) {
      ShowErrorBox(this, RangeMessage(INT32_MIN, INT32_MAX));
    } else {
      changed = Put(*row, whole);
    }
    // Needed for refused input as well, which would otherwise leave the cell out of step with the
    // control.
    Refresh();
  }
  // Each path after the flag is set must reach this line; an early return would block all later
  // text commits.
  m_committing = false;
  return changed;
}

// Takes the index of an entry from Choices. The entry for another colour is not handled here: the
// delegate sends it to Choose, and for the form's colour row this returns false.
bool PropertyGrid::CommitChoice(const QString& property, int index) {
  const Row* row = Find(property);
  if (row && row->ofForm && row->kind == RowKind::Color && index >= 0 &&
      index < kSystemColorCount)
    return PutFrame([&](io::FormFrame& f) { f.backColor = SystemColor(index); });
  if (!row || !row->info || index < 0) return false;
  if (row->kind == RowKind::Color && index < kSystemColorCount)
    return Put(*row, Variant::I4(static_cast<int32_t>(SystemColor(index))));
  if (row->info->kind == PropertyKind::Boolean) return Put(*row, Variant::Bool(index == 0));
  const auto* members = EnumMembers(row->info->name);
  // Negative indexes were refused above, so the cast is sound, and an index past the last member
  // changes nothing.
  if (!members || static_cast<size_t>(index) >= members->size()) return false;
  return Put(*row, Variant::I4((*members)[static_cast<size_t>(index)].value));
}

bool PropertyGrid::CommitColor(const QString& property, const QColor& color) {
  const Row* row = Find(property);
  if (!row || row->kind != RowKind::Color) return false;
  // RGB puts red in the lowest byte, so pure red is stored as 255 and shown as 0x000000FF. Alpha
  // is dropped.
  const COLORREF rgb = RGB(color.red(), color.green(), color.blue());
  if (row->ofForm) return PutFrame([&](io::FormFrame& f) { f.backColor = rgb; });
  return Put(*row, Variant::I4(static_cast<int32_t>(rgb)));
}

// Called from the event loop after the editor has closed, so it looks the value up again by name.
void PropertyGrid::Choose(const QString& property, RowKind kind) {
  if (kind == RowKind::Color) {
    const QString text = Text(property);
    // A mixed selection has no common colour to start from, so the chooser opens on white.
    const QColor initial = text.isEmpty() ? QColor(Qt::white) : RowColor(text);
    const QColor color = m_dialogs.color(initial, this);
    // Cancelling the chooser gives an invalid colour, and the property keeps its value.
    if (color.isValid()) CommitColor(property, color);
  } else {
    const QString path = m_dialogs.picture(this);
    // This test matters: cancelling gives an empty path, which CommitPicture would take as a
    // request to clear the picture.
    if (!path.isEmpty()) CommitPicture(property, path);
  }
}

// An empty path puts no picture in the property. A file that cannot be loaded shows its error and
// leaves the old picture in place.
bool PropertyGrid::CommitPicture(const QString& property, const QString& path) {
  const Row* row = Find(property);
  if (!row || row->kind != RowKind::Picture) return false;
  PictureRef picture;
  if (!path.isEmpty()) {
    std::string error;
    picture = io::LoadPictureFile(path.toStdString(), error);
    if (!picture) {
      ShowErrorBox(this, InJapanese(error));
      return false;
    }
  }
  return Put(*row, Variant::Pic(std::move(picture)));
}

}  // namespace tintrail::qt
