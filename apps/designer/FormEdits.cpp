/*
 * Carries out form edits on the canvas, forwards and back. QUndoStack runs redo() while taking a
 * command in, so the insert, reorder and frame commands make their change there, whereas
 * RestoreEdit arrives with its change already made. Controls are found by index, so a command may
 * only run with the form in the order it left or met.
 */
#include "apps/designer/FormEdits.h"

namespace tintrail::qt {

RestoreEdit::RestoreEdit(FormCanvas& canvas, const QString& text, std::vector<Change> changes)
    : QUndoCommand(text), m_canvas(canvas), m_changes(std::move(changes)) {}

void RestoreEdit::undo() {
  for (const Change& c : m_changes) m_canvas.Restore(c.index, c.before);
  m_canvas.EditsDone();
}

void RestoreEdit::redo() {
  if (m_done) {
    // Cleared for good by the redo that push runs; a later redo follows an undo and must put the
    // after states back.
    m_done = false;
    return;
  }
  for (const Change& c : m_changes) m_canvas.Restore(c.index, c.after);
  m_canvas.EditsDone();
}

InsertEdit::InsertEdit(FormCanvas& canvas, const QString& text, Direction direction,
                       std::vector<Item> items)
    : QUndoCommand(text), m_canvas(canvas), m_direction(direction), m_items(std::move(items)) {}

void InsertEdit::Add() {
  std::vector<TintrailSlider*> added = m_canvas.Insert(m_items);
  m_canvas.Grow();
  m_canvas.SetSelection(std::move(added));
}

void InsertEdit::Remove() {
  std::vector<size_t> indices;
  indices.reserve(m_items.size());
  for (const Item& item : m_items) indices.push_back(item.index);
  m_canvas.Remove(indices);
  m_canvas.Grow();
  m_canvas.SetSelection({});
}

void InsertEdit::undo() { m_direction == Direction::Add ? Remove() : Add(); }
void InsertEdit::redo() { m_direction == Direction::Add ? Add() : Remove(); }

ReorderEdit::ReorderEdit(FormCanvas& canvas, const QString& text, std::vector<size_t> order)
    : QUndoCommand(text), m_canvas(canvas), m_order(std::move(order)) {}

void ReorderEdit::redo() { m_canvas.Reorder(m_order); }

void ReorderEdit::undo() {
  std::vector<size_t> back(m_order.size());
  // Inverts the permutation: order {1, 2, 0} turns A B C into B C A, and back becomes {2, 0, 1},
  // which gives A B C again.
  for (size_t i = 0; i < m_order.size(); ++i) back[m_order[i]] = i;
  m_canvas.Reorder(back);
}

FrameEdit::FrameEdit(FormCanvas& canvas, const QString& text, io::FormFrame before,
                     io::FormFrame after)
    : QUndoCommand(text), m_canvas(canvas), m_before(std::move(before)), m_after(std::move(after)) {}

void FrameEdit::undo() { m_canvas.SetFrame(m_before); }
void FrameEdit::redo() { m_canvas.SetFrame(m_after); }

}  // namespace tintrail::qt
