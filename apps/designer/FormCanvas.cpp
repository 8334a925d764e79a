#include "apps/designer/FormCanvas.h"
#include "apps/qt/QtToolHint.h"
#include "apps/qt/SliderAccess.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <QApplication>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tintrail::qt {

namespace {

constexpr int kSelectionGap = 3;  // pixels between a selected control and its frame
constexpr int kHandleSize = 6;
constexpr int kFormMargin = 16;  // empty form beyond the last control
constexpr int kMinSide = 1;
constexpr int kLargestSide = 32767;  // the longest side the form file holds
// One bit for each edge, so a corner handle combines two: right and bottom give 10.
constexpr int kLeft = 1, kRight = 2, kTop = 4, kBottom = 8;

QRect FrameOf(const QRect& r) {
  // drawRect puts its right and bottom lines one pixel past the rectangle's last pixel, so the
  // frame is made one shorter there. A control over x 100 to 199 gets lines at 97 and 202, three
  // pixels off on both sides.
  return r.adjusted(-kSelectionGap, -kSelectionGap, kSelectionGap - 1, kSelectionGap - 1);
}

// Rounds down where plain division rounds toward zero: -5 by 8 gives -1, not 0. Coordinates left
// of or above the form then snap like the others. The divisor must be positive.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

bool SameBag(const PropertyBag& a, const PropertyBag& b) {
  // With equal counts, finding each key of one bag in the other is enough; the order of the keys
  // does not matter.
  if (a.Keys().size() != b.Keys().size()) return false;
  for (const std::string& key : a.Keys()) {
    const Variant* other = b.Find(key);
    if (!other || !(*other == *a.Find(key))) return false;
  }
  return true;
}

// A child above every control that paints what lies over them.
class FormCanvas::Overlay final : public QWidget {
 public:
  explicit Overlay(FormCanvas& canvas) : QWidget(&canvas), m_canvas(canvas) {
    setObjectName("overlay");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    m_canvas.PaintOverlay(painter);
  }

 private:
  FormCanvas& m_canvas;
};

FormCanvas::FormCanvas(QWidget* parent) : QWidget(parent), m_overlay(new Overlay(*this)) {
  setObjectName("form");
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
}

// Holds only the position in range; the size passes through unchanged.
QRect FormCanvas::Clamped(const QRect& rect) {
  return QRect(std::clamp(rect.x(), 0, kMaxPlace), std::clamp(rect.y(), 0, kMaxPlace), rect.width(),
               rect.height());
}

QWidget* FormCanvas::StashWithRoom() {
  for (auto it = m_stashes.rbegin(); it != m_stashes.rend(); ++it)
    if (static_cast<size_t>((*it)->children().size()) < kStashSize) return *it;
  auto* stash = new QWidget(this);
  stash->setObjectName("stash");
  stash->hide();
  m_stashes.push_back(stash);
  return stash;
}

void FormCanvas::Stash(TintrailSlider* control) {
  QWidget* stash = StashWithRoom();
  control->setParent(stash);  // hidden by the move
  control->hide();
}

void FormCanvas::DropIfEmpty(QWidget* stash) {
  if (stash == this || !stash->children().isEmpty()) return;
  std::erase(m_stashes, stash);
  delete stash;
}

TintrailSlider* FormCanvas::Make(const io::FormControl& entry) {
  auto* control = new TintrailSlider(StashWithRoom());
  control->hide();
  // The designer shows the classic scheme, as the form's other programs paint it.
  control->setSystemColorsFromPalette(false);
  control->setObjectName(QString::fromStdString(entry.name));
  control->SetUserMode(m_userMode);
  control->setGeometry(entry.left, entry.top, entry.width, entry.height);
  if (FAILED(ControlOf(*control).ReadProperties(entry.bag))) {
    Discard(control);
    return nullptr;
  }
  m_extra[control] =
      Extra{entry.tabIndex, entry.locked, entry.unknownFields, entry.unknownProperties};
  connect(control, &TintrailSlider::changed, this, [this, control] {
    if (m_onEvent) m_onEvent(*control, "Change");
  });
  connect(control, &TintrailSlider::clicked, this, [this, control] {
    if (m_onEvent) m_onEvent(*control, "Click");
  });
  connect(control, &TintrailSlider::propertyChanged, this, [this, control](const QString& name) {
    if (m_onPropertyChanged) m_onPropertyChanged(*control, name.toStdString());
  });
  return control;
}

void FormCanvas::Discard(TintrailSlider* control) {
  std::erase(m_selection, control);
  Destroy(control);
}

void FormCanvas::Destroy(TintrailSlider* control) {
  if (m_pressed == control) m_pressed = nullptr;
  if (m_tabbed == control) m_tabbed = nullptr;
  m_extra.erase(control);
  QWidget* parent = control->parentWidget();
  delete control;
  DropIfEmpty(parent);
}

bool FormCanvas::Load(const io::Form& form, const std::string& source, std::string& error) {
  for (const io::FormControl& entry : form.controls) {
    if (entry.left < 0 || entry.left > kMaxPlace || entry.top < 0 || entry.top > kMaxPlace) {
      error = source + ": " + entry.name + ": 位置 (left " + std::to_string(entry.left) + ", top " +
              std::to_string(entry.top) + ") がフォームの範囲 (0 ～ " + std::to_string(kMaxPlace) +
              ") の外にあります";
      return false;
    }
  }
  std::vector<TintrailSlider*> made;
  made.reserve(form.controls.size());
  for (const io::FormControl& entry : form.controls) {
    TintrailSlider* control = Make(entry);
    if (!control) {
      for (TintrailSlider* m : made) Discard(m);
      // The form file's own check names the property; a bag it passes that still does not
      // read is told by the control's name alone.
      io::Form one;
      one.controls.push_back(entry);
      if (io::CheckFormReads(one, source, error))
        error = source + ": コントロール " + entry.name + " のプロパティを読み込めません";
      return false;
    }
    made.push_back(control);
  }
  CancelDrag();
  WhileHidden([&] {
    for (TintrailSlider* control : m_controls) Discard(control);
    m_controls = std::move(made);
    m_frame = form.frame;
    m_unknownKeys = form.unknownKeys;
    m_selection.clear();
    ShowNearView();
  });
  Grow();
  SelectionChanged();
  return true;
}

io::FormControl FormCanvas::Entry(size_t index) {
  TintrailSlider* control = m_controls.at(index);
  io::FormControl entry;
  entry.name = control->objectName().toStdString();
  entry.left = control->x();
  entry.top = control->y();
  entry.width = control->width();
  entry.height = control->height();
  ControlOf(*control).WriteProperties(entry.bag);
  const Extra& extra = m_extra.at(control);
  entry.tabIndex = extra.tabIndex;
  entry.locked = extra.locked;
  entry.unknownFields = extra.fields;
  entry.unknownProperties = extra.properties;
  return entry;
}

io::Form FormCanvas::Save() {
  io::Form form;
  form.controls.reserve(m_controls.size());
  const std::unordered_map<const TintrailSlider*, QRect> dragged(m_dragStart.begin(),
                                                                  m_dragStart.end());
  for (size_t i = 0; i < m_controls.size(); ++i) {
    io::FormControl entry = Entry(i);
    if (const auto it = dragged.find(m_controls[i]); it != dragged.end()) {
      entry.left = it->second.x();
      entry.top = it->second.y();
      entry.width = it->second.width();
      entry.height = it->second.height();
    }
    form.controls.push_back(std::move(entry));
  }
  form.frame = m_frame;
  form.unknownKeys = m_unknownKeys;
  return form;
}

// The new controls merged into the form in one pass; shown, if near the view, by Grow once the
// edit is done.
std::vector<TintrailSlider*> FormCanvas::Insert(const std::vector<IndexedEntry>& items) {
  CancelDrag();
  std::vector<TintrailSlider*> made;
  std::vector<size_t> at;
  made.reserve(items.size());
  for (const IndexedEntry& item : items)
    if (TintrailSlider* control = Make(item.entry)) {  // a bag taken from a control reads back
      made.push_back(control);
      at.push_back(item.index);
    }
  std::vector<TintrailSlider*> merged;
  merged.reserve(m_controls.size() + made.size());
  size_t old = 0;
  for (size_t next = 0; next < made.size(); ++next) {
    while (merged.size() < at[next] && old < m_controls.size()) merged.push_back(m_controls[old++]);
    merged.push_back(made[next]);
  }
  merged.insert(merged.end(), m_controls.begin() + static_cast<std::ptrdiff_t>(old),
                m_controls.end());
  m_controls = std::move(merged);
  return made;
}

void FormCanvas::Remove(const std::vector<size_t>& indices) {
  CancelDrag();
  std::vector<bool> going(m_controls.size(), false);
  for (size_t index : indices) going.at(index) = true;
  std::unordered_set<const TintrailSlider*> gone;
  std::vector<TintrailSlider*> kept;
  kept.reserve(m_controls.size() - std::min(indices.size(), m_controls.size()));
  for (size_t i = 0; i < m_controls.size(); ++i) {
    if (going[i])
      gone.insert(m_controls[i]);
    else
      kept.push_back(m_controls[i]);
  }
  std::erase_if(m_selection, [&](const TintrailSlider* c) { return gone.contains(c); });
  for (size_t i = 0; i < m_controls.size(); ++i)
    if (going[i]) Destroy(m_controls[i]);
  m_controls = std::move(kept);
}

void FormCanvas::Restore(size_t index, const io::FormControl& entry) {
  CancelDrag();
  TintrailSlider* control = m_controls.at(index);
  const io::FormControl now = Entry(index);
  if (!SameBag(now.bag, entry.bag)) {
    TintrailSlider* fresh = Make(entry);
    if (!fresh) return;  // a bag taken from a control always reads back
    if (Shown(control)) {
      fresh->setParent(this);
      fresh->stackUnder(control);
      fresh->show();
    }
    std::ranges::replace(m_selection, control, fresh);
    m_controls[index] = fresh;
    Discard(control);
    control = fresh;
  }
  control->setObjectName(QString::fromStdString(entry.name));
  control->setGeometry(entry.left, entry.top, entry.width, entry.height);
  Extra& extra = m_extra.at(control);
  extra.tabIndex = entry.tabIndex;
  extra.locked = entry.locked;
}

void FormCanvas::Reorder(const std::vector<size_t>& order) {
  CancelDrag();
  std::vector<TintrailSlider*> placed;
  placed.reserve(order.size());
  for (size_t index : order) placed.push_back(m_controls.at(index));
  m_controls = std::move(placed);
  for (TintrailSlider* control : m_controls)
    if (Shown(control)) control->raise();
  RaiseOverlay();
  update();
  SelectionChanged();
}

void FormCanvas::EditsDone() {
  Grow();
  SelectionChanged();
}

// Returns no index for null or for a control that is not on the form.
std::optional<size_t> FormCanvas::IndexOf(const TintrailSlider* control) const {
  const auto it = std::ranges::find(m_controls, control);
  if (it == m_controls.end()) return std::nullopt;
  return static_cast<size_t>(it - m_controls.begin());
}

std::vector<size_t> FormCanvas::IndicesOf(const std::vector<TintrailSlider*>& controls) const {
  std::unordered_map<const TintrailSlider*, size_t> index;
  index.reserve(m_controls.size());
  for (size_t i = 0; i < m_controls.size(); ++i) index.emplace(m_controls[i], i);
  std::vector<size_t> indices;
  indices.reserve(controls.size());
  for (const TintrailSlider* control : controls)
    if (const auto it = index.find(control); it != index.end()) indices.push_back(it->second);
  return indices;
}

// Qt handles each child shown or repainted on a visible form on its own: a posted request
// compared with all queued before it, a region cut by every sibling. So a change to every
// control is made while the form is hidden, and the form is then shown and painted once.
void FormCanvas::WhileHidden(const std::function<void()>& change) {
  // A form that was not visible stays hidden, so the change never brings it up by itself.
  const bool visible = isVisible();
  if (visible) hide();
  change();
  if (visible) show();
}

void FormCanvas::SetFrame(const io::FormFrame& frame) {
  CancelDrag();
  m_frame = frame;
  Grow();
  update();
}

std::vector<TintrailSlider*> FormCanvas::TabOrder() const {
  std::vector<TintrailSlider*> order = m_controls;
  std::ranges::stable_sort(order, {}, [this](const TintrailSlider* c) { return TabIndexOf(c); });
  return order;
}

int FormCanvas::NextTabIndex() const {
  int next = 0;
  for (const auto& [control, extra] : m_extra) next = std::max(next, extra.tabIndex + 1);
  return std::min(next, kLargestSide);
}

void FormCanvas::SetUserMode(bool userMode) {
  if (userMode == m_userMode) return;
  CancelDrag();
  m_userMode = userMode;
  WhileHidden([&] {
    for (TintrailSlider* control : m_controls) control->SetUserMode(userMode);
  });
  if (userMode) {
    m_selection.clear();
    SelectionChanged();
  }
  setFocusPolicy(userMode ? Qt::NoFocus : Qt::StrongFocus);
  m_tabbed = nullptr;
  // A running form starts with the focus on the first control in tab order.
  if (userMode) FocusInTabOrder(1);
  update();
}

void FormCanvas::Select(TintrailSlider* control) {
  // Null clears the selection.
  SetSelection(control ? std::vector<TintrailSlider*>{control} : std::vector<TintrailSlider*>{});
}

void FormCanvas::SetSelection(std::vector<TintrailSlider*> controls) {
  m_selection = std::move(controls);
  SelectionChanged();
}

void FormCanvas::SelectNext(int step) {
  if (m_controls.empty()) return;
  const auto n = static_cast<long long>(m_controls.size());
  // With nothing selected the start lies just outside the list, so Tab finds the first control and
  // Shift+Tab the last.
  long long at = -1;
  if (const auto index = IndexOf(Selected()))
    at = static_cast<long long>(*index);
  else if (step < 0)
    at = n;
  // The second remainder brings a negative result back into range. With three controls, one step
  // on from 2 gives 0, and one step back from 0 gives -1, then 2.
  const long long next = ((at + step) % n + n) % n;
  Select(m_controls[static_cast<size_t>(next)]);
}

void FormCanvas::SelectionChanged() {
  update();
  if (m_onSelectionChanged) m_onSelectionChanged();
}

void FormCanvas::SetGridStep(int step) {
  // Snapping and painting divide by the step, so it is kept at 1 or more.
  m_gridStep = std::max(1, step);
  update();
}

void FormCanvas::SetGridShown(bool shown) {
  m_gridShown = shown;
  update();
}

int FormCanvas::Snapped(int coordinate) const {
  if (!m_snap || m_gridStep <= 1) return coordinate;
  // Goes to the nearest multiple, with a half going up. At step 8, 11 becomes 8, 12 becomes 16 and
  // -5 becomes -8.
  return FloorDiv(coordinate + m_gridStep / 2, m_gridStep) * m_gridStep;
}

void FormCanvas::SetTool(CanvasTool tool) {
  m_tool = tool;
  setCursor(tool == CanvasTool::Tintrail ? Qt::CrossCursor
            : tool == CanvasTool::TabOrder ? Qt::PointingHandCursor
                                           : Qt::ArrowCursor);
  UpdateOverlay();
}

void FormCanvas::UpdateOverlay() {
  m_overlay->setVisible(m_tool == CanvasTool::TabOrder || !m_snapLines.empty());
  m_overlay->update();
}

// The form reaches past its last control by a margin; the extent is summed in 64 bits and
// kept within what a widget can be.
void FormCanvas::Grow() {
  int64_t right = 0;
  int64_t bottom = 0;
  for (const TintrailSlider* control : m_controls) {
    right = std::max(right, int64_t{control->x()} + control->width());
    bottom = std::max(bottom, int64_t{control->y()} + control->height());
  }
  const auto fit = [](int64_t v) {
    return static_cast<int>(std::min<int64_t>(v + kFormMargin, QWIDGETSIZE_MAX));
  };
  setMinimumSize(fit(std::max<int64_t>(right, m_frame.width)),
                 fit(std::max<int64_t>(bottom, m_frame.height)));
  ShowNearView();
}

void FormCanvas::ShowArea(const QRect& area) {
  m_shownArea = area;
  ShowNearView();
}

// Qt repaints each child shown or updated on its own and cuts its region by every sibling
// above it, so only the controls near the view are shown, and no more than kMostShown: the
// topmost. The others wait in the stashes until the view comes near them, or the form paints
// them (see paintEvent). The shown ones are stacked in form order, as ControlAt finds them.
void FormCanvas::ShowNearView() {
  std::unordered_set<const TintrailSlider*> near;
  for (auto it = m_controls.rbegin(); it != m_controls.rend() && near.size() < kMostShown; ++it)
    if (m_shownArea.isNull() || m_shownArea.intersects((*it)->geometry())) near.insert(*it);
  if (m_pressed) near.insert(m_pressed);
  if (m_tabbed) near.insert(m_tabbed);
  bool came = false;
  for (TintrailSlider* control : m_controls) {
    const bool wanted = near.contains(control);
    if (wanted == Shown(control)) continue;
    if (wanted) {
      control->setParent(this);
      came = true;
    } else {
      Stash(control);
    }
  }
  if (!came) return;
  for (TintrailSlider* control : m_controls)
    if (Shown(control)) {
      control->raise();
      control->show();
    }
  RaiseOverlay();
}

TintrailSlider* FormCanvas::ControlAt(const QPoint& point) const {
  // Later controls lie on top, so the search runs from the end and finds the one the user sees.
  for (auto it = m_controls.rbegin(); it != m_controls.rend(); ++it)
    if ((*it)->geometry().contains(point)) return *it;
  return nullptr;
}

std::vector<FormCanvas::Handle> FormCanvas::HandlesOf(TintrailSlider* control, bool locked) {
  std::vector<Handle> handles;
  if (locked) return handles;
  const QRect f = FrameOf(control->geometry());
  const int xs[] = {f.left(), f.center().x(), f.right()};
  const int ys[] = {f.top(), f.center().y(), f.bottom()};
  const int xEdges[] = {kLeft, 0, kRight};
  const int yEdges[] = {kTop, 0, kBottom};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int edges = xEdges[i] | yEdges[j];
      if (edges == 0) continue;
      handles.push_back(
          {control, edges,
           QRect(xs[i] - kHandleSize / 2, ys[j] - kHandleSize / 2, kHandleSize, kHandleSize)});
    }
  return handles;
}

std::optional<FormCanvas::Handle> FormCanvas::HandleAt(const QPoint& point) const {
  for (TintrailSlider* control : m_selection)
    for (const Handle& h : HandlesOf(control, Locked(control)))
      if (h.rect.contains(point)) return h;
  return std::nullopt;
}

void FormCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  // The form at its size on its colour, its edge drawn; beyond it the canvas's own background.
  const QRect form(0, 0, m_frame.width, m_frame.height);
  painter.fillRect(form & area, ToQColor(TranslateColor(m_frame.backColor)));
  if (!m_userMode) {
    painter.setPen(palette().dark().color());
    painter.drawLine(form.topRight() + QPoint(1, 0), form.bottomRight() + QPoint(1, 1));
    painter.drawLine(form.bottomLeft() + QPoint(0, 1), form.bottomRight() + QPoint(1, 1));
  }
  if (m_gridShown && !m_userMode && m_gridStep >= 4) {
    painter.setPen(palette().mid().color());
    const int x0 = FloorDiv(area.left(), m_gridStep) * m_gridStep;
    const int y0 = FloorDiv(area.top(), m_gridStep) * m_gridStep;
    for (int y = y0; y <= area.bottom(); y += m_gridStep)
      for (int x = x0; x <= area.right(); x += m_gridStep) painter.drawPoint(x, y);
  }
  // The controls in the stashes, each as it paints itself, in form order: all lie beneath the
  // shown ones (see ShowNearView).
  for (TintrailSlider* control : m_controls)
    if (!Shown(control) && control->geometry().intersects(area))
      control->render(&painter, control->pos(), QRegion(), QWidget::DrawChildren);
  // Only the frames in the area painted: a selection may hold every control of a large form.
  const QPen frame(palette().highlight().color(), 1, Qt::DashLine);
  for (TintrailSlider* control : m_selection) {
    const QRect f = FrameOf(control->geometry());
    if (!f.adjusted(-kHandleSize, -kHandleSize, kHandleSize, kHandleSize).intersects(area))
      continue;
    // A locked control's frame is solid and has no handles.
    const bool locked = Locked(control);
    painter.setPen(locked ? QPen(palette().highlight().color(), 1) : frame);
    painter.drawRect(f);
    for (const Handle& h : HandlesOf(control, locked))
      painter.fillRect(h.rect, control == Selected() ? palette().text() : palette().highlight());
  }
  if (m_drag == Drag::Band || m_drag == Drag::Place) {
    painter.setPen(QPen(palette().text().color(), 1, Qt::DotLine));
    painter.drawRect(m_band.normalized());
  }
}

void FormCanvas::BeginDrag(Drag drag, const QPoint& at) {
  m_drag = drag;
  m_pressAt = at;
  m_band = QRect(at, at);
  m_dragStart.clear();
  m_neighbours.clear();
  if (drag != Drag::Move && drag != Drag::Resize) return;
  for (TintrailSlider* control : m_selection)
    if (!Locked(control)) m_dragStart.emplace_back(control, control->geometry());
  if (m_dragStart.empty()) m_drag = Drag::None;
  if (m_drag != Drag::Move) return;
  std::unordered_set<const TintrailSlider*> taken;
  m_dragBox = QRect();
  for (const auto& [control, start] : m_dragStart) {
    taken.insert(control);
    m_dragBox |= start;
  }
  for (TintrailSlider* control : m_controls)
    if (!taken.contains(control)) m_neighbours.push_back(control->geometry());
}

void FormCanvas::MoveDragged(const QPoint& delta) {
  const QRect lead = m_dragStart.front().second;
  QPoint step(Snapped(lead.x() + delta.x()) - lead.x(), Snapped(lead.y() + delta.y()) - lead.y());
  // A neighbour's edge within reach of where the mouse takes the selection wins when it is
  // nearer than the grid's point; with snapping off the mouse's place is nearest.
  const NeighbourSnap snap = SnapToNeighbours(m_dragBox.translated(delta), m_neighbours);
  if (snap.dx && std::abs(*snap.dx) < std::abs(step.x() - delta.x()))
    step.setX(delta.x() + *snap.dx);
  if (snap.dy && std::abs(*snap.dy) < std::abs(step.y() - delta.y()))
    step.setY(delta.y() + *snap.dy);
  QRect box;
  for (auto& [control, start] : m_dragStart) {
    control->setGeometry(Clamped(start.translated(step)));
    box |= control->geometry();
  }
  m_snapLines = SnapLinesOf(box, m_neighbours);
  UpdateOverlay();
}

QRect FormCanvas::Resized(const QRect& start, int edges, QPoint delta) const {
  int left = start.left(), top = start.top();
  // Right and bottom here are one past the last pixel, unlike QRect's own. At step 8, a control at
  // x 10, 100 wide, with its right edge dragged by 5 goes from 110 through 115 to 112 and ends 102
  // wide.
  int right = start.left() + start.width(), bottom = start.top() + start.height();
  // A dragged edge stops one pixel short of the opposite one, so a control cannot turn inside out.
  if (edges & kLeft) left = std::min(Snapped(left + delta.x()), right - kMinSide);
  if (edges & kRight) right = std::max(Snapped(right + delta.x()), left + kMinSide);
  if (edges & kTop) top = std::min(Snapped(top + delta.y()), bottom - kMinSide);
  if (edges & kBottom) bottom = std::max(Snapped(bottom + delta.y()), top + kMinSide);
  left = std::max(left, 0);
  top = std::max(top, 0);
  return QRect(left, top, std::min(right - left, kLargestSide),
               std::min(bottom - top, kLargestSide));
}

void FormCanvas::DragTo(const QPoint& at) {
  const QPoint delta = at - m_pressAt;
  // Back where it was pressed, nothing moves: a click leaves a control off the grid as it is.
  if ((m_drag == Drag::Move || m_drag == Drag::Resize) && delta.isNull()) {
    for (auto& [control, start] : m_dragStart) control->setGeometry(start);
    m_snapLines.clear();
    UpdateOverlay();
    update();
    return;
  }
  switch (m_drag) {
    // The control pressed lands on the grid; the others keep their distance to it.
    case Drag::Move: MoveDragged(delta); break;
    case Drag::Resize:
      for (auto& [control, start] : m_dragStart)
        control->setGeometry(Resized(start, m_resizeEdges, delta));
      break;
    case Drag::Band:
    case Drag::Place: m_band = QRect(m_pressAt, at); break;
    case Drag::None: return;
  }
  if ((m_drag == Drag::Move || m_drag == Drag::Resize) && m_onDragGeometry)
    m_onDragGeometry(m_dragStart.front().first->geometry());
  update();
}

std::vector<std::pair<TintrailSlider*, QRect>> FormCanvas::DropDrag() {
  m_drag = Drag::None;
  m_neighbours.clear();
  m_snapLines.clear();
  UpdateOverlay();
  update();
  return std::exchange(m_dragStart, {});
}

void FormCanvas::CancelDrag() {
  if (m_drag == Drag::None) return;
  for (const auto& [control, start] : DropDrag()) control->setGeometry(start);
}

void FormCanvas::EndDrag() {
  const Drag drag = m_drag;
  const auto dragged = DropDrag();
  if (drag == Drag::Move || drag == Drag::Resize) {
    std::vector<TintrailSlider*> moved;
    std::vector<QRect> starts;
    for (const auto& [control, start] : dragged)
      if (control->geometry() != start) {
        moved.push_back(control);
        starts.push_back(start);
      }
    const std::vector<size_t> indices = IndicesOf(moved);
    std::vector<GeometryChange> changes;
    for (size_t i = 0; i < indices.size(); ++i)  // every control dragged is on the form
      changes.push_back({indices[i], starts[i], moved[i]->geometry()});
    Grow();
    if (!changes.empty() && m_onGeometryEdited) m_onGeometryEdited(changes);
  } else if (drag == Drag::Place) {
    const QRect band = m_band.normalized();
    QRect place(Snapped(band.x()), Snapped(band.y()), kNewControlWidth, kNewControlHeight);
    // A drag of a few pixels is a click: the control gets the default size.
    if (band.width() > 4 && band.height() > 4)
      place.setBottomRight(QPoint(Snapped(band.right() + 1) - 1, Snapped(band.bottom() + 1) - 1));
    SetTool(CanvasTool::Pointer);
    if (place.width() >= kMinSide && place.height() >= kMinSide && m_onPlace)
      m_onPlace(Clamped(place));
  }
}

bool FormCanvas::Forward(QMouseEvent* event) {
  if (!m_userMode) return false;
  // A press the control ignores comes back to its parent, the form: it is not sent again.
  if (m_forwarding) return true;
  const QPoint p = event->position().toPoint();
  if (event->type() == QEvent::MouseButtonPress) {
    TintrailSlider* control = ControlAt(p);
    if (!control) return true;
    m_pressed = control;
    if (!Shown(control)) ShowNearView();
  }
  if (!m_pressed) return true;
  QMouseEvent forwarded(event->type(), p - m_pressed->pos(), event->scenePosition(),
                        event->globalPosition(), event->button(), event->buttons(),
                        event->modifiers());
  m_forwarding = true;
  QApplication::sendEvent(m_pressed, &forwarded);
  m_forwarding = false;
  if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
    m_pressed = nullptr;  // shown until the view moves on
  return true;
}

// In design mode the controls pass their presses on to the form, which selects and drags.
void FormCanvas::mousePressEvent(QMouseEvent* event) {
  if (Forward(event) || event->button() != Qt::LeftButton) return;
  setFocus(Qt::MouseFocusReason);
  const QPoint p = event->position().toPoint();
  if (m_tool == CanvasTool::Tintrail) {
    BeginDrag(Drag::Place, p);
    return;
  }
  if (m_tool == CanvasTool::TabOrder) {
    if (TintrailSlider* control = ControlAt(p); control && m_onTabOrderClick)
      m_onTabOrderClick(*control);
    return;
  }
  const bool adding = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
  if (const auto handle = HandleAt(p); handle && !adding) {
    m_resizeEdges = handle->edges;
    BeginDrag(Drag::Resize, p);
    return;
  }
  TintrailSlider* control = ControlAt(p);
  if (!control) {
    if (!adding) SetSelection({});
    BeginDrag(Drag::Band, p);
    return;
  }
  std::vector<TintrailSlider*> selection = m_selection;
  const auto found = std::ranges::find(selection, control);
  if (adding && found != selection.end()) {
    selection.erase(found);
    SetSelection(std::move(selection));
    return;
  }
  if (found == selection.end()) {
    if (!adding) selection.clear();
    selection.push_back(control);
  } else {
    // The control pressed leads the drag and the align commands.
    std::rotate(selection.begin(), found, found + 1);
  }
  SetSelection(std::move(selection));
  // A locked control pressed moves nothing: it would lead the drag.
  if (!Locked(control)) BeginDrag(Drag::Move, p);
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (Forward(event)) return;
  if (m_drag != Drag::None) DragTo(event->position().toPoint());
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (Forward(event)) return;
  if (m_drag == Drag::Band) {
    const QRect band = m_band.normalized();
    std::vector<TintrailSlider*> selection = m_selection;
    for (TintrailSlider* control : m_controls)
      if (band.intersects(control->geometry()) &&
          std::ranges::find(selection, control) == selection.end())
        selection.push_back(control);
    m_drag = Drag::None;
    SetSelection(std::move(selection));
    return;
  }
  if (m_drag != Drag::None) DragTo(event->position().toPoint());
  EndDrag();
}

// Qt sends this in place of the second press, so no new drag starts under the property dialog.
void FormCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  if (m_userMode) return;
  if (TintrailSlider* control = ControlAt(event->position().toPoint())) {
    Select(control);
    if (m_onOpenProperties) m_onOpenProperties(*control);
  }
}

void FormCanvas::contextMenuEvent(QContextMenuEvent* event) {
  if (m_userMode || m_drag != Drag::None) return;
  TintrailSlider* control = ControlAt(event->pos());
  // A right click inside the selection keeps it, so the menu acts on all of it; on another control
  // it selects that one alone.
  if (control && std::ranges::find(m_selection, control) == m_selection.end()) Select(control);
  if (m_onContextMenu) m_onContextMenu(event->globalPos());
}

// The arrow keys move the selection a grid step, or one pixel with Ctrl; with Shift they
// resize it; Escape cancels a drag. Enter places or opens (below).
void FormCanvas::keyPressEvent(QKeyEvent* event) {
  const int step = (event->modifiers() & Qt::ControlModifier) ? 1 : m_gridStep;
  int dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    case Qt::Key_Escape:
      if (m_drag == Drag::None) QWidget::keyPressEvent(event);
      CancelDrag();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m_userMode) return;
      // With the toolbox's control chosen, Enter places one at the top left of the view;
      // else it opens the pages of the selected control, as a double click does.
      if (m_tool == CanvasTool::Tintrail) {
        const QPoint corner = visibleRegion().boundingRect().topLeft();
        SetTool(CanvasTool::Pointer);
        if (m_onPlace)
          m_onPlace(Clamped(QRect(Snapped(corner.x() + m_gridStep),
                                  Snapped(corner.y() + m_gridStep), kNewControlWidth,
                                  kNewControlHeight)));
      } else if (Selected() && m_onOpenProperties) {
        m_onOpenProperties(*Selected());
      }
      return;
    default: QWidget::keyPressEvent(event); return;
  }
  const ArrowAction action =
      (event->modifiers() & Qt::ShiftModifier) ? ArrowAction::Resize : ArrowAction::Move;
  if (!m_userMode && !m_selection.empty() && m_onArrowKey) m_onArrowKey(action, dx, dy);
}

// A drag the form no longer has the focus for (a question, another window, the grid) is
// cancelled: its release may never come here.
void FormCanvas::focusOutEvent(QFocusEvent* event) {
  CancelDrag();
  QWidget::focusOutEvent(event);
}

// Tab and Shift+Tab select the next and the previous control while the form has the focus;
// in run mode they move the focus along the tab order.
bool FormCanvas::focusNextPrevChild(bool next) {
  // Hiding the form (WhileHidden) asks it too; the focus then goes where Qt sends it.
  if (m_userMode && isVisible()) return FocusInTabOrder(next ? 1 : -1);
  if (m_userMode) return QWidget::focusNextPrevChild(next);
  if (!hasFocus()) return QWidget::focusNextPrevChild(next);
  SelectNext(next ? 1 : -1);
  return true;
}

// The control after the one with the focus in tab order (round the form) that can take the
// focus, shown if it waits in a stash.
bool FormCanvas::FocusInTabOrder(int step) {
  const std::vector<TintrailSlider*> order = TabOrder();
  if (order.empty()) return QWidget::focusNextPrevChild(step > 0);
  const auto n = static_cast<long long>(order.size());
  const auto found = std::ranges::find(order, QApplication::focusWidget());
  long long at = found == order.end() ? (step > 0 ? -1 : n) : found - order.begin();
  for (long long tried = 0; tried < n; ++tried) {
    at = ((at + step) % n + n) % n;
    TintrailSlider* control = order[static_cast<size_t>(at)];
    if (!control->isControlEnabled()) continue;
    m_tabbed = control;
    if (!Shown(control)) ShowNearView();
    control->setFocus(Qt::TabFocusReason);
    return true;
  }
  return true;  // none takes the focus: it stays where it is
}

void FormCanvas::RaiseOverlay() { m_overlay->raise(); }

void FormCanvas::resizeEvent(QResizeEvent* event) {
  m_overlay->setGeometry(rect());
  QWidget::resizeEvent(event);
}

// The tab-order view's numbers, over the controls.
void FormCanvas::PaintOverlay(QPainter& painter) {
  painter.setPen(QPen(QColor(kSnapLineColor), 1));
  for (const SnapLine& line : m_snapLines) {
    if (line.orientation == Qt::Vertical)
      painter.drawLine(line.at, line.from, line.at, line.to);
    else
      painter.drawLine(line.from, line.at, line.to, line.at);
  }
  if (m_tool != CanvasTool::TabOrder) return;
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  for (TintrailSlider* control : m_controls) {
    const QString text = QString::number(TabIndexOf(control));
    const QRect badge(control->pos(), QSize(metrics.horizontalAdvance(text) + 8,
                                            metrics.height() + 2));
    painter.fillRect(badge, QColor(0, 0, 128));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
  }
}

}  // namespace tintrail::qt
