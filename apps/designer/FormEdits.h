// The edits of a form as undo commands. Each names controls by their index in the form, which
// the stack's order keeps valid, and holds whole entries (name, place, size, bag), so undoing
// gives back every control exactly as it was.
#pragma once

#include <vector>

#include <QUndoCommand>

#include "apps/designer/FormCanvas.h"

namespace tintrail::qt {

// Controls whose state changed: a move, a resize, a rename or properties.
class RestoreEdit final : public QUndoCommand {
 public:
  struct Change {
    size_t index;
    io::FormControl before;
    io::FormControl after;
  };
  // The changes are already made when the command is pushed, so its first redo does nothing.
  RestoreEdit(FormCanvas& canvas, const QString& text, std::vector<Change> changes);
  void undo() override;
  void redo() override;

 private:
  FormCanvas& m_canvas;
  std::vector<Change> m_changes;
  bool m_done = true;
};

// Controls added (a placed control, a paste, a duplicate) or removed (delete, cut).
class InsertEdit final : public QUndoCommand {
 public:
  enum class Direction { Add, Remove };
  using Item = IndexedEntry;  // indices ascending
  InsertEdit(FormCanvas& canvas, const QString& text, Direction direction, std::vector<Item> items);
  void undo() override;
  void redo() override;

 private:
  void Add();
  void Remove();

  FormCanvas& m_canvas;
  Direction m_direction;
  std::vector<Item> m_items;
};

// The form's order, which is the z-order, changed (bring to front, send to back).
class ReorderEdit final : public QUndoCommand {
 public:
  // order[i]: the index before the edit of the control placed at i.
  ReorderEdit(FormCanvas& canvas, const QString& text, std::vector<size_t> order);
  void undo() override;
  void redo() override;

 private:
  FormCanvas& m_canvas;
  std::vector<size_t> m_order;
};

// The form itself changed: its caption, size or colour.
class FrameEdit final : public QUndoCommand {
 public:
  FrameEdit(FormCanvas& canvas, const QString& text, io::FormFrame before, io::FormFrame after);
  void undo() override;
  void redo() override;

 private:
  FormCanvas& m_canvas;
  io::FormFrame m_before;
  io::FormFrame m_after;
};

}  // namespace tintrail::qt
