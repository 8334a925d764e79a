// The form of the designer: several hosted controls, each with its name, place and size. In
// design mode a press selects controls (Shift or Ctrl adds to the selection, a drag on the
// empty form draws a rubber band), a drag moves them and the handles of a selection resize
// them, snapped to the grid; with the toolbox's tool a click or a drag places a new control. In
// run mode the controls take the input. The canvas grows with its content.
//
// Qt paints the shown children of a widget recursively, one level a child over the area it
// paints, so tens of thousands of controls shown side by side overflow the stack. At most
// kMostShown controls are shown, as children of the form: the topmost near the view. The
// others wait hidden in stashes (hidden widgets of at most kStashSize controls each) and the
// form paints those in the area it paints itself, beneath the shown ones.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QRect>
#include <QWidget>

class QPainter;

#include "OrvoTintrail/TintrailSlider.h"
#include "apps/designer/LayoutHelp.h"
#include "apps/io/FormFile.h"
#include "control/Tintrail.h"

namespace tintrail::qt {

// The place of every control: left and top from 0 to kMaxPlace, so every edge and the extent
// of the form stay far inside 32 bits.
inline constexpr int kMaxPlace = 1000000;
// The size of a control the toolbox places with a click.
inline constexpr int kNewControlWidth = 320;
inline constexpr int kNewControlHeight = 240;
inline constexpr size_t kMostShown = 1000;
inline constexpr size_t kStashSize = 500;

// A control's place and size before and after an edit by the mouse or the keys.
// A control's entry and its index in the form.
struct IndexedEntry {
  size_t index;
  io::FormControl entry;
};

struct GeometryChange {
  size_t index;
  QRect before;
  QRect after;
};

// Pointer selects, Tintrail places a control, TabOrder shows each control's tab index and a
// click gives the control the next one.
enum class CanvasTool { Pointer, Tintrail, TabOrder };
enum class ArrowAction { Move, Resize };

class FormCanvas final : public QWidget {
 public:
  explicit FormCanvas(QWidget* parent = nullptr);

  // Replaces every control with those of the form. All or nothing: when a control's place is
  // outside the form or its bag does not read, nothing changes and error names the source (a
  // file), the control and the property.
  bool Load(const io::Form& form, const std::string& source, std::string& error);
  // Every control's name, place, size and the bag its WriteProperties fills. A drag still under
  // way is no edit yet: the controls it takes are saved where they were before it (a save or a
  // recovery copy meanwhile holds the form as edited).
  io::Form Save();
  io::FormControl Entry(size_t index);

  // The edits the undo stack replays, by the index of a control in Controls(). A batch of
  // them ends with EditsDone, so the form grows and tells of the selection once.
  // Insert adds a control for each entry at its index (ascending, indices of the form with them
  // all) and gives those made; Remove takes the controls at the indices (ascending). Each is one
  // pass over the form, whatever the number of controls.
  std::vector<TintrailSlider*> Insert(const std::vector<IndexedEntry>& items);
  void Remove(const std::vector<size_t>& indices);
  // Gives the control at index the state of the entry: its name and geometry in place, and
  // when the properties differ, a control read afresh from the entry's bag.
  void Restore(size_t index, const io::FormControl& entry);
  void EditsDone();
  // Puts the controls in a new order, which is the z-order: order[i] is the index of the
  // control to place at i.
  void Reorder(const std::vector<size_t>& order);
  std::optional<size_t> IndexOf(const TintrailSlider* control) const;
  // The indices of the controls of the form among them, in their order, in time linear in
  // the form's size.
  std::vector<size_t> IndicesOf(const std::vector<TintrailSlider*>& controls) const;
  // Makes the form reach past its last control and shows the controls near the view; the
  // edits that move controls call it.
  void Grow();
  // The part of the form in view and around it; the controls outside it are hidden until it
  // comes near them. A null area shows every control.
  void ShowArea(const QRect& area);
  // Left and top kept within 0..kMaxPlace.
  static QRect Clamped(const QRect& rect);

  // The form itself: caption, size and background colour.
  const io::FormFrame& Frame() const { return m_frame; }
  void SetFrame(const io::FormFrame& frame);

  // The controls in tab order: by tab index, ties in form order.
  std::vector<TintrailSlider*> TabOrder() const;
  // One past the highest tab index, for a control added after all others (at most 32767).
  int NextTabIndex() const;
  int TabIndexOf(const TintrailSlider* control) const { return m_extra.at(control).tabIndex; }
  void SetTabIndex(const TintrailSlider* control, int index) { m_extra.at(control).tabIndex = index; }
  // A locked control is not moved or resized by the mouse or the arrow keys.
  bool Locked(const TintrailSlider* control) const { return m_extra.at(control).locked; }
  void SetLocked(const TintrailSlider* control, bool locked) { m_extra.at(control).locked = locked; }

  void SetUserMode(bool userMode);
  bool UserMode() const { return m_userMode; }

  // Ends a drag of the mouse without its effect: the controls it moved or resized go back to
  // where they were, a band goes, and the rest of the drag does nothing. Escape and a loss of
  // the focus cancel a drag, and so does every change of the form's controls above (Load,
  // Insert, Remove, Restore, Reorder, SetFrame, SetUserMode) before it is made: a drag never
  // holds a control an edit has removed or made afresh, nor moves one after the edit.
  void CancelDrag();

  const std::vector<TintrailSlider*>& Controls() const { return m_controls; }
  // The selection in the order it was made; its first control leads the align commands.
  const std::vector<TintrailSlider*>& Selection() const { return m_selection; }
  TintrailSlider* Selected() const { return m_selection.empty() ? nullptr : m_selection[0]; }
  void Select(TintrailSlider* control);
  void SetSelection(std::vector<TintrailSlider*> controls);
  // Tab: the control after the first selected one, in form order, or the first.
  void SelectNext(int step);

  void SetGridStep(int step);
  int GridStep() const { return m_gridStep; }
  void SetSnapToGrid(bool snap) { m_snap = snap; }
  bool SnapToGrid() const { return m_snap; }
  void SetGridShown(bool shown);
  int Snapped(int coordinate) const;
  void SetTool(CanvasTool tool);
  CanvasTool Tool() const { return m_tool; }

  // A control's Change or Click, and a double click on a control (or Enter with one selected)
  // in design mode.
  void OnEvent(std::function<void(TintrailSlider&, std::string_view)> handler) {
    m_onEvent = std::move(handler);
  }
  void OnOpenProperties(std::function<void(TintrailSlider&)> handler) {
    m_onOpenProperties = std::move(handler);
  }
  void OnPropertyChanged(std::function<void(TintrailSlider&, std::string_view)> handler) {
    m_onPropertyChanged = std::move(handler);
  }
  void OnSelectionChanged(std::function<void()> handler) {
    m_onSelectionChanged = std::move(handler);
  }
  // A move or resize by the mouse that changed something, after it is done.
  void OnGeometryEdited(std::function<void(const std::vector<GeometryChange>&)> handler) {
    m_onGeometryEdited = std::move(handler);
  }
  // While a drag moves or resizes the selection, the place and size of the control pressed,
  // at each step.
  void OnDragGeometry(std::function<void(const QRect&)> handler) {
    m_onDragGeometry = std::move(handler);
  }
  // While a drag moves the selection, the lines where its edges meet its neighbours' (drawn
  // over the controls); none otherwise.
  const std::vector<SnapLine>& SnapLines() const { return m_snapLines; }
  // In the tab-order view, a click on a control.
  void OnTabOrderClick(std::function<void(TintrailSlider&)> handler) {
    m_onTabOrderClick = std::move(handler);
  }
  // The toolbox's tool placed a control there.
  void OnPlace(std::function<void(const QRect&)> handler) { m_onPlace = std::move(handler); }
  // A right click in design mode, at a global position, after the control under it is
  // selected.
  void OnContextMenu(std::function<void(const QPoint&)> handler) {
    m_onContextMenu = std::move(handler);
  }
  // The arrow keys: a move of the selection by the given distance, or with Shift a resize by
  // it (the right and bottom edges move).
  void OnArrowKey(std::function<void(ArrowAction, int dx, int dy)> handler) {
    m_onArrowKey = std::move(handler);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Overlay;
  // What a press began: a move of the selection, a resize by a handle, a rubber band of the
  // pointer or of the toolbox's tool.
  enum class Drag { None, Move, Resize, Band, Place };
  // Handle edges: bit 0 left, 1 right, 2 top, 3 bottom.
  struct Handle {
    TintrailSlider* control;
    int edges;
    QRect rect;
  };

  // A new control, hidden in a stash.
  TintrailSlider* Make(const io::FormControl& entry);
  QWidget* StashWithRoom();
  void Stash(TintrailSlider* control);
  void DropIfEmpty(QWidget* stash);
  bool Shown(const TintrailSlider* control) const { return control->parentWidget() == this; }
  // In run mode, a press on the form over a control (one not shown) shows it and hands it the
  // press; the moves and the release of that press follow it.
  bool Forward(QMouseEvent* event);
  void WhileHidden(const std::function<void()>& change);
  void ShowNearView();
  // Discard takes a control out of the selection and destroys it; Destroy leaves the selection
  // to the caller.
  void Discard(TintrailSlider* control);
  void Destroy(TintrailSlider* control);
  TintrailSlider* ControlAt(const QPoint& point) const;
  static std::vector<Handle> HandlesOf(TintrailSlider* control, bool locked);
  bool FocusInTabOrder(int step);
  void RaiseOverlay();
  // The overlay shows in the tab-order view and while snap lines are drawn.
  void UpdateOverlay();
  // The controls pressed land on the grid, or on a neighbour's edge within reach.
  void MoveDragged(const QPoint& delta);
  void PaintOverlay(QPainter& painter);
  std::optional<Handle> HandleAt(const QPoint& point) const;
  void BeginDrag(Drag drag, const QPoint& at);
  void DragTo(const QPoint& at);
  void EndDrag();
  // Ends the drag and what it draws; gives the controls it took and their places before it.
  std::vector<std::pair<TintrailSlider*, QRect>> DropDrag();
  QRect Resized(const QRect& start, int edges, QPoint delta) const;
  void SelectionChanged();

  Overlay* m_overlay;
  std::vector<TintrailSlider*> m_controls;  // in form order
  std::vector<QWidget*> m_stashes;          // hidden children of this widget
  // What a control's entry holds beside its name, geometry and bag: its tab index, its lock,
  // and what the form file held that this version does not know, written back as it was.
  struct Extra {
    int tabIndex = 0;
    bool locked = false;
    QJsonObject fields;
    QJsonObject properties;
  };
  std::unordered_map<const TintrailSlider*, Extra> m_extra;  // of every control
  io::FormFrame m_frame;
  QJsonObject m_unknownKeys;
  TintrailSlider* m_pressed = nullptr;      // shown by a press in run mode (see Forward)
  bool m_forwarding = false;                // a press is being handed to m_pressed
  TintrailSlider* m_tabbed = nullptr;       // shown by Tab in run mode to take the focus
  std::vector<TintrailSlider*> m_selection;
  bool m_userMode = false;
  int m_gridStep = 8;
  bool m_snap = true;
  bool m_gridShown = true;
  CanvasTool m_tool = CanvasTool::Pointer;
  QRect m_shownArea;

  Drag m_drag = Drag::None;
  QPoint m_pressAt;
  int m_resizeEdges = 0;
  std::vector<std::pair<TintrailSlider*, QRect>> m_dragStart;  // of a move or resize
  QRect m_dragBox;                   // around m_dragStart's rectangles
  std::vector<QRect> m_neighbours;   // of the controls a move does not take along
  std::vector<SnapLine> m_snapLines;
  QRect m_band;

  std::function<void(TintrailSlider&, std::string_view)> m_onEvent;
  std::function<void(TintrailSlider&)> m_onOpenProperties;
  std::function<void(TintrailSlider&, std::string_view)> m_onPropertyChanged;
  std::function<void()> m_onSelectionChanged;
  std::function<void(const std::vector<GeometryChange>&)> m_onGeometryEdited;
  std::function<void(const QRect&)> m_onPlace;
  std::function<void(const QRect&)> m_onDragGeometry;
  std::function<void(TintrailSlider&)> m_onTabOrderClick;
  std::function<void(ArrowAction, int, int)> m_onArrowKey;
  std::function<void(const QPoint&)> m_onContextMenu;
};

// True when the two bags hold the same keys with the same values.
bool SameBag(const PropertyBag& a, const PropertyBag& b);

}  // namespace tintrail::qt
