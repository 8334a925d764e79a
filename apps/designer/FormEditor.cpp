/*
 * Turns the designer's commands into steps on the undo stack, in two ways. Edits that keep the
 * controls in place (geometry, properties, names, locks) go through Change: it records the
 * selected entries, lets the command alter the canvas directly, then pushes the entries that
 * differ. Edits that add, remove or reorder controls, or change the form's frame, leave the canvas
 * alone and push an object that makes the change. Toolbox placement, paste and duplicate meet in
 * AddForm, which settles names, places and tab order. The canvas holds the controls and the
 * selection throughout, and an index in an edit is a position in its control list.
 */
#include "apps/designer/FormEditor.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>

#include "apps/designer/FormEdits.h"
#include "apps/io/FormFile.h"
#include "apps/qt/SliderAccess.h"
#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/host.h"

namespace tintrail::qt {

namespace {

constexpr int kLargestSide = 32767;  // the longest side the form file holds

// The names the form's controls bear, and for each stem the number below which every name of
// it is taken, so that naming n controls, each after the last, takes time linear in n.
class NameBook {
 public:
  // The names are read once, here. A rename or insert on the canvas afterwards is not seen, so a
  // book serves one command and is built afresh for the next.
  explicit NameBook(const FormCanvas& canvas) {
    m_taken.reserve(static_cast<qsizetype>(canvas.Controls().size()));
    for (const TintrailSlider* control : canvas.Controls()) m_taken.insert(control->objectName());
  }
  bool Contains(const QString& name) const { return m_taken.contains(name); }

  // The wanted name when it is free, else its stem (without trailing digits) numbered from 1;
  // the name is then taken.
  QString Take(const QString& wanted) {
    QString name = wanted;
    if (!IsControlName(wanted) || m_taken.contains(wanted)) {
      // With A1 and A2 in the form, Take("A2") cuts the stem to A, tries A1 and A2, and returns
      // A3; the next clash on that stem starts at A4. A name of digits alone leaves an empty stem,
      // which is no control name, so the class name stands in.
      QString stem = wanted;
      while (!stem.isEmpty() && stem.back().isDigit()) stem.chop(1);
      if (!IsControlName(stem)) stem = kControlClassName;  // named after its class
      int& next = m_next[stem];  // names are only taken, so every number below it stays taken
      do name = stem + QString::number(++next);
      while (m_taken.contains(name));
    }
    m_taken.insert(name);
    return name;
  }

 private:
  QSet<QString> m_taken;
  QHash<QString, int> m_next;
};

// A control as the toolbox places it: InitProperties, then the bag WriteProperties fills.
io::FormControl NewEntry(const QString& name, const QRect& place) {
  // The control lives just long enough to fill the bag, which has to happen before Terminate. The
  // host is declared first so that it outlives the control built on it.
  RecordingHost host(place.width(), place.height());
  Tintrail control(host);
  control.Initialize();
  control.InitProperties();
  io::FormControl entry;
  entry.name = name.toStdString();
  entry.left = place.x();
  entry.top = place.y();
  entry.width = place.width();
  entry.height = place.height();
  control.WriteProperties(entry.bag);
  control.Terminate();
  return entry;
}

QRect RectOf(const io::FormControl& e) { return QRect(e.left, e.top, e.width, e.height); }

// Whether an edit left the entry as it was, in everything the designer edits.
bool SameEntry(const io::FormControl& a, const io::FormControl& b) {
  // The bags are compared last, so their keys are walked only when all the plain fields agree.
  return a.name == b.name && RectOf(a) == RectOf(b) && a.tabIndex == b.tabIndex &&
         a.locked == b.locked && SameBag(a.bag, b.bag);
}

}  // namespace

bool IsControlName(const QString& name) {
  // Letters and digits are ASCII only, and at least one letter is required, so an empty name
  // fails; NameBook::Take relies on that for its fallback.
  static const QRegularExpression pattern("^[A-Za-z][A-Za-z0-9_]*$");
  return pattern.match(name).hasMatch();
}

FormEditor::FormEditor(FormCanvas& canvas) : m_canvas(canvas) {}

// Nothing is reserved: the book goes away with the call, and a second call before the name is used
// gives the same answer.
QString FormEditor::FreeName(const QString& wanted) const {
  return NameBook(m_canvas).Take(wanted);
}

// The indices follow the order of the selection, not of the form. Callers that need them ascending
// sort them.
std::vector<size_t> FormEditor::SelectedIndices() const {
  return m_canvas.IndicesOf(m_canvas.Selection());
}

std::vector<std::pair<size_t, io::FormControl>> FormEditor::Snapshot() {
  // A drag under way is undone first, so that its half-made move is neither recorded as the old
  // state nor mixed into the command's own change.
  m_canvas.CancelDrag();
  std::vector<std::pair<size_t, io::FormControl>> state;
  for (size_t index : SelectedIndices()) state.emplace_back(index, m_canvas.Entry(index));
  return state;
}

// Entries are looked up again by index, not by pointer, because a control may have been replaced
// during the change. Those that came out equal are dropped, and when none is left no step is
// pushed, so a command without effect adds nothing to undo.
void FormEditor::Commit(const QString& text,
                        const std::vector<std::pair<size_t, io::FormControl>>& before) {
  std::vector<RestoreEdit::Change> changes;
  for (const auto& [index, old] : before) {
    if (index >= m_canvas.Controls().size()) continue;
    io::FormControl now = m_canvas.Entry(index);
    if (SameEntry(now, old)) continue;
    changes.push_back({index, old, std::move(now)});
  }
  if (!changes.empty()) m_stack.push(new RestoreEdit(m_canvas, text, std::move(changes)));
}

// The change must leave the controls at their indices, since Commit compares by the index Snapshot
// took. Adding, removing and reordering therefore have edits of their own.
void FormEditor::Change(const QString& text, const std::function<void()>& change) {
  const auto before = Snapshot();
  change();
  Commit(text, before);
}

void FormEditor::AddControl(const QRect& place) {
  // Named, numbered in the tab order and kept off another control's place as a paste is.
  io::Form form;
  form.controls.push_back(NewEntry(io::kFirstControlName, place));
  AddForm(form, "コントロールの追加");
}

void FormEditor::DeleteSelection() {
  m_canvas.CancelDrag();
  std::vector<size_t> indices = SelectedIndices();
  if (indices.empty()) return;
  // FormCanvas::Insert and Remove both want ascending indices. Each whole entry is kept with its
  // index, so undo can put the control back where it was in the z-order.
  std::ranges::sort(indices);
  std::vector<InsertEdit::Item> items;
  for (size_t index : indices) items.push_back({index, m_canvas.Entry(index)});
  m_stack.push(new InsertEdit(m_canvas, "削除", InsertEdit::Direction::Remove, std::move(items)));
}

QByteArray FormEditor::SelectionAsJson() {
  std::vector<size_t> indices = SelectedIndices();
  // Form order, not selection order, so that the copies keep their z-order among themselves.
  std::ranges::sort(indices);
  io::Form form;
  for (size_t index : indices) form.controls.push_back(m_canvas.Entry(index));
  QByteArray json;
  std::string error;
  io::FormToJson(form, json, error);
  return json;
}

void FormEditor::Copy() {
  if (m_canvas.Selection().empty()) return;
  const QByteArray json = SelectionAsJson();
  // The clipboard takes ownership of the data. The same JSON is also offered as text, which Paste
  // accepts when the form's own format is absent.
  auto* data = new QMimeData;
  data->setData(kFormMimeType, json);
  data->setText(QString::fromUtf8(json));
  QApplication::clipboard()->setMimeData(data);
}

void FormEditor::Cut() {
  // Cancelled before the copy, not just by DeleteSelection, so that the copied and the deleted
  // entries come from the same state.
  m_canvas.CancelDrag();
  Copy();
  DeleteSelection();
}

// False with an empty error means there was nothing to paste; false with a message means a form
// was expected and did not read. The text "hello" gives the first, while text starting with a
// brace keeps the message ParseForm gave.
bool FormEditor::Paste(std::string& error) {
  error.clear();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (!data) return false;
  const bool ours = data->hasFormat(kFormMimeType);
  const QByteArray json = ours ? data->data(kFormMimeType) : data->text().toUtf8();
  io::Form form;
  if (json.isEmpty() || !io::ParseForm(json, "clipboard", form, error)) {
    // Plain text that is no form at all is not a failed paste, only nothing to paste.
    if (!ours && !json.trimmed().startsWith('{')) error.clear();
    return false;
  }
  if (form.controls.empty()) return false;
  AddForm(form, "貼り付け");
  return true;
}

void FormEditor::AddForm(const io::Form& form, const QString& text) {
  m_canvas.CancelDrag();
  NameBook names(m_canvas);
  std::set<std::pair<int, int>> places;
  for (const TintrailSlider* control : m_canvas.Controls())
    places.insert({control->x(), control->y()});
  // Moved on together while any of them would lie exactly on a control of the form.
  QPoint shift;
  // At least 1, or the loop below would never advance. With a step of 8, a copy of a control at
  // (16, 16) goes to (24, 24), or to (32, 32) when that corner is taken too. Only top left corners
  // are compared, not sizes.
  const int step = std::max(m_canvas.GridStep(), 1);
  const auto covers = [&] {
    return std::ranges::any_of(form.controls, [&](const io::FormControl& e) {
      return places.contains({e.left + shift.x(), e.top + shift.y()});
    });
  };
  while (covers() && shift.x() < kMaxPlace) shift += QPoint(step, step);
  std::vector<InsertEdit::Item> items;
  size_t index = m_canvas.Controls().size();
  // After every control of the form in tab order, in their own.
  std::vector<size_t> tabOrder(form.controls.size());
  std::iota(tabOrder.begin(), tabOrder.end(), size_t{0});
  std::ranges::stable_sort(tabOrder, {}, [&](size_t i) { return form.controls[i].tabIndex; });
  // Tab indices by position in the pasted form. If the next free index is 5 and the entries carry
  // 7, 2, 2, the sorted order is 1, 2, 0 and they receive 7, 5, 6. Past the cap they share 32767,
  // and ties fall back to form order.
  std::vector<int> tabIndexOf(form.controls.size());
  const int first = m_canvas.NextTabIndex();
  for (size_t i = 0; i < tabOrder.size(); ++i)
    tabIndexOf[tabOrder[i]] = static_cast<int>(std::min<size_t>(first + i, kLargestSide));
  for (io::FormControl entry : form.controls) {
    // The canvas does not change until the push, so its size is constant here and the difference
    // is the entry's position in the pasted form.
    entry.tabIndex = tabIndexOf[index - m_canvas.Controls().size()];
    // Take also reserves the name, so two entries of one paste cannot end up with the same one.
    entry.name = names.Take(QString::fromStdString(entry.name)).toStdString();
    const QRect place = FormCanvas::Clamped(RectOf(entry).translated(shift));
    entry.left = place.x();
    entry.top = place.y();
    items.push_back({index++, std::move(entry)});
  }
  // The indices run on from the last control, ascending as Insert requires, which puts the new
  // controls at the front of the z-order.
  m_stack.push(new InsertEdit(m_canvas, text, InsertEdit::Direction::Add, std::move(items)));
}

// Goes through the same JSON as copy and paste, but leaves the clipboard untouched.
void FormEditor::Duplicate() {
  m_canvas.CancelDrag();
  io::Form form;
  std::string error;
  if (m_canvas.Selection().empty() || !io::ParseForm(SelectionAsJson(), "clipboard", form, error))
    return;
  AddForm(form, "複製");
}

// The place function receives the position in the selection, not the form index, and the current
// rectangle. Skipped locked controls still count, so lists computed beforehand from SelectionRects
// stay aligned.
void FormEditor::SetRects(const QString& text,
                          const std::function<QRect(size_t, const QRect&)>& place, Locks locks) {
  Change(text, [&] {
    const std::vector<TintrailSlider*> selection = m_canvas.Selection();
    for (size_t i = 0; i < selection.size(); ++i)
      if (locks == Locks::Ignore || !m_canvas.Locked(selection[i]))
        selection[i]->setGeometry(FormCanvas::Clamped(place(i, selection[i]->geometry())));
    m_canvas.Grow();
  });
}

void FormEditor::MoveSelection(int dx, int dy) {
  SetRects("移動", [&](size_t, const QRect& r) { return r.translated(dx, dy); }, Locks::Hold);
}

void FormEditor::ResizeSelection(int dw, int dh) {
  SetRects(
      "サイズ変更",
      [&](size_t, QRect r) {
        // The top left corner stays and the right edge moves. A width of 5 with dw of -8 stops at
        // 1, so a control never shrinks to nothing.
        r.setWidth(std::clamp(r.width() + dw, 1, kLargestSide));
        r.setHeight(std::clamp(r.height() + dh, 1, kLargestSide));
        return r;
      },
      Locks::Hold);
}

void FormEditor::MoveInOrder(const QString& text, bool toFront) {
  std::vector<size_t> chosen = SelectedIndices();
  if (chosen.empty()) return;
  // Sorted so that the chosen controls keep their order among themselves. Of five controls with 1
  // and 3 chosen, to front gives 0, 2, 4, 1, 3 and to back gives 1, 3, 0, 2, 4.
  std::ranges::sort(chosen);
  std::vector<bool> isChosen(m_canvas.Controls().size(), false);
  for (size_t index : chosen) isChosen[index] = true;
  std::vector<size_t> order;
  order.reserve(isChosen.size());
  if (!toFront) order = chosen;
  for (size_t i = 0; i < isChosen.size(); ++i)
    if (!isChosen[i]) order.push_back(i);
  if (toFront) order.insert(order.end(), chosen.begin(), chosen.end());
  // The order is a permutation, so it is sorted only when no control would move, as when 3 and 4
  // of five are brought to the front.
  if (std::ranges::is_sorted(order)) return;  // already there
  m_stack.push(new ReorderEdit(m_canvas, text, std::move(order)));
}

void FormEditor::BringToFront() { MoveInOrder("最前面へ移動", true); }
void FormEditor::SendToBack() { MoveInOrder("最背面へ移動", false); }

void FormEditor::SetLocked(bool locked) {
  Change(locked ? "コントロールのロック" : "ロックの解除", [&] {
    for (TintrailSlider* control : m_canvas.Selection()) m_canvas.SetLocked(control, locked);
  });
}

// The position counts in the order without the control, and one past the end means last. All
// controls are then numbered from 0 without gaps: with A, B, C, D at 0 to 3, moving C to 0 gives C
// 0, A 1, B 2, while D keeps 3 and is not recorded.
void FormEditor::PlaceInTabOrder(TintrailSlider& control, size_t position) {
  m_canvas.CancelDrag();
  std::vector<TintrailSlider*> order = m_canvas.TabOrder();
  std::erase(order, &control);
  order.insert(order.begin() + static_cast<std::ptrdiff_t>(std::min(position, order.size())),
               &control);
  std::vector<RestoreEdit::Change> changes;
  const std::vector<size_t> indices = m_canvas.IndicesOf(order);
  for (size_t i = 0; i < order.size(); ++i) {
    const int tabIndex = static_cast<int>(std::min<size_t>(i, kLargestSide));
    if (m_canvas.TabIndexOf(order[i]) == tabIndex) continue;
    // Read before SetTabIndex below, so that it holds the old index. IndicesOf keeps the order it
    // is given, which is why indices[i] belongs to order[i].
    io::FormControl before = m_canvas.Entry(indices[i]);
    io::FormControl after = before;
    after.tabIndex = tabIndex;
    m_canvas.SetTabIndex(order[i], tabIndex);
    changes.push_back({indices[i], std::move(before), std::move(after)});
  }
  // SetTabIndex merely stores the number; the repaint is what brings the new ones into view.
  m_canvas.update();
  if (!changes.empty()) m_stack.push(new RestoreEdit(m_canvas, "タブ オーダーの変更", std::move(changes)));
}

bool FormEditor::SetFrame(const io::FormFrame& frame) {
  // A copy, because the pushed edit changes the frame that Frame refers to.
  const io::FormFrame before = m_canvas.Frame();
  if (before.caption == frame.caption && before.width == frame.width &&
      before.height == frame.height && before.backColor == frame.backColor)
    return false;
  m_stack.push(new FrameEdit(m_canvas, "フォームの変更", before, frame));
  return true;
}

void FormEditor::Align(AlignEdge edge) {
  m_canvas.CancelDrag();
  if (m_canvas.Selection().size() < 2) return;
  // Read after the drag is cancelled, so the lead's settled place is used. The lead is the control
  // selected first and aligns to itself, so it stays put.
  const QRect lead = m_canvas.Selected()->geometry();
  SetRects("整列", [&](size_t, QRect r) {
    switch (edge) {
      case AlignEdge::Left: r.moveLeft(lead.left()); break;
      case AlignEdge::Center: r.moveLeft(lead.x() + (lead.width() - r.width()) / 2); break;
      // Computed from x plus width because QRect::right() is one less. With a lead at 100, 80
      // wide, a control 50 wide goes to 130 here and to 115 for Center.
      case AlignEdge::Right: r.moveLeft(lead.x() + lead.width() - r.width()); break;
      case AlignEdge::Top: r.moveTop(lead.top()); break;
      case AlignEdge::Middle: r.moveTop(lead.y() + (lead.height() - r.height()) / 2); break;
      case AlignEdge::Bottom: r.moveTop(lead.y() + lead.height() - r.height()); break;
    }
    return r;
  });
}

void FormEditor::CentreInForm(Qt::Orientation along) {
  m_canvas.CancelDrag();
  const io::FormFrame& frame = m_canvas.Frame();
  // All places are computed from the original rectangles before the first control moves.
  const std::vector<QRect> placed =
      CentredInForm(SelectionRects(), QSize(frame.width, frame.height), along);
  SetRects("フォームの中央に", [&](size_t i, const QRect&) { return placed[i]; });
}

void FormEditor::SpaceEqually(Qt::Orientation along) {
  m_canvas.CancelDrag();
  // Two controls have a single gap between them, so there is nothing to even out.
  if (m_canvas.Selection().size() < 3) return;
  const std::vector<QRect> placed = EquallySpaced(SelectionRects(), along);
  SetRects("間隔を均等に", [&](size_t i, const QRect&) { return placed[i]; });
}

std::vector<QRect> FormEditor::SelectionRects() const {
  std::vector<QRect> rects;
  for (const TintrailSlider* control : m_canvas.Selection()) rects.push_back(control->geometry());
  return rects;
}

void FormEditor::MakeSameSize(SizeMatch match) {
  m_canvas.CancelDrag();
  if (m_canvas.Selection().size() < 2) return;
  const QSize lead = m_canvas.Selected()->size();
  SetRects("同じサイズに", [&](size_t, QRect r) {
    // Each test excludes the opposite case, so a match that is neither Width nor Height sets both
    // sides.
    if (match != SizeMatch::Height) r.setWidth(lead.width());
    if (match != SizeMatch::Width) r.setHeight(lead.height());
    return r;
  });
}

// The mouse has already moved the controls, so the canvas holds the state after the edit, and the
// earlier one is rebuilt from it with the old rectangle. One changed size is enough to label the
// whole step a resize.
void FormEditor::RecordGeometry(const std::vector<GeometryChange>& changes) {
  std::vector<RestoreEdit::Change> edits;
  bool resized = false;
  for (const GeometryChange& c : changes) {
    io::FormControl after = m_canvas.Entry(c.index);
    io::FormControl before = after;
    before.left = c.before.x();
    before.top = c.before.y();
    before.width = c.before.width();
    before.height = c.before.height();
    resized |= c.before.size() != c.after.size();
    edits.push_back({c.index, std::move(before), std::move(after)});
  }
  m_stack.push(new RestoreEdit(m_canvas, resized ? "サイズ変更" : "移動", std::move(edits)));
}

bool FormEditor::SetProperty(const std::string& name, const Variant& value) {
  // The index grows only if Commit pushes, so it tells whether an entry really changed. With five
  // steps and one undone the index is 4 and the count 5; a push makes the index 5 while the count
  // remains 5.
  const int step = m_stack.index();
  Change("プロパティ " + QString::fromStdString(name) + " の変更", [&] {
    // The controls may be replaced while the first one shows a message; take them first.
    const std::vector<TintrailSlider*> selection = m_canvas.Selection();
    for (TintrailSlider* control : selection) ControlOf(*control).PutProperty(name, value);
  });
  return m_stack.index() != step;  // a push after an undo keeps the count
}

bool FormEditor::SetGeometry(GeometryField field, int value) {
  const int step = m_stack.index();
  // The value goes to the whole selection. Setting left or top keeps the size, and setting width
  // or height keeps the top left corner.
  SetRects("サイズ変更", [&](size_t, QRect r) {
    switch (field) {
      case GeometryField::Left: r.moveLeft(value); break;
      case GeometryField::Top: r.moveTop(value); break;
      case GeometryField::Width: r.setWidth(value); break;
      case GeometryField::Height: r.setHeight(value); break;
    }
    return r;
  });
  return m_stack.index() != step;  // a push after an undo keeps the count
}

bool FormEditor::Rename(const QString& name, QString& error) {
  TintrailSlider* control = m_canvas.Selected();
  if (!control || m_canvas.Selection().size() != 1) return false;
  // Tested before the check for taken names, which would find the control's own name. The returns
  // of false up to here leave error untouched: there is nothing to rename or nothing to report.
  if (name == control->objectName()) return false;
  if (!IsControlName(name)) {
    error = "名前 \"" + name + "\" は使えません: 英字で始め、英数字と _ だけを使ってください";
    return false;
  }
  if (NameBook(m_canvas).Contains(name)) {
    error = "名前 \"" + name + "\" はすでに使われています";
    return false;
  }
  Change("名前の変更", [&] { control->setObjectName(name); });
  return true;
}

}  // namespace tintrail::qt
