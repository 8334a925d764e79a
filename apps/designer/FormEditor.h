// Every edit of the form goes through here and onto the undo stack: placing, deleting, the
// clipboard, moves and resizes, the align and same-size commands, and property changes from the
// grid and the pages. The stack's clean state is the form's saved state. An edit made while
// the mouse still drags cancels the drag before it reads the form, so it acts on the form as
// it was before the press and its undo gives that form back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QUndoStack>

#include "apps/designer/FormCanvas.h"
#include "platform/variant.h"

namespace tintrail::qt {

// The clipboard's format for controls: the form file's JSON document.
inline constexpr const char* kFormMimeType = "application/x-orvo-tintrail-form";

enum class AlignEdge { Left, Center, Right, Top, Middle, Bottom };
enum class SizeMatch { Width, Height, Both };
enum class GeometryField { Left, Top, Width, Height };

class FormEditor {
 public:
  explicit FormEditor(FormCanvas& canvas);

  QUndoStack& Stack() { return m_stack; }
  FormCanvas& Canvas() { return m_canvas; }

  // A new control with the properties of a control placed new, named Tintrail1, Tintrail2, …,
  // moved on by a grid step while it would lie exactly on another control's place.
  void AddControl(const QRect& place);
  void DeleteSelection();
  // The selected controls as a form file's JSON document, and onto the clipboard.
  QByteArray SelectionAsJson();
  void Copy();
  void Cut();
  // Adds the controls of the clipboard's form; false when it holds none, with error saying why
  // when it holds something the form reader refuses.
  bool Paste(std::string& error);
  // Adds the controls of a form, renamed where a name is taken and moved on by a grid step
  // while they would cover controls at the same place; they become the selection.
  void AddForm(const io::Form& form, const QString& text);
  void Duplicate();

  // The arrow keys' move and resize; a locked control stays as it is.
  void MoveSelection(int dx, int dy);
  // Moves the right and bottom edges; each side stays within 1 to 32767.
  void ResizeSelection(int dw, int dh);
  // The selection to the end of the form's order (over every other control) or to its start,
  // in the order it had.
  void BringToFront();
  void SendToBack();
  // Locks or unlocks every selected control.
  void SetLocked(bool locked);
  // The tab-order view's click: the control takes the place at the given position of the tab
  // order, the others keep theirs in turn, and the tab indices become 0, 1, 2, …
  void PlaceInTabOrder(TintrailSlider& control, size_t position);
  // The form itself; one step of the undo history when it changed.
  bool SetFrame(const io::FormFrame& frame);
  void Align(AlignEdge edge);
  // The selection moved as one so that it is centred in the form along the axis.
  void CentreInForm(Qt::Orientation along);
  // Three or more selected controls spaced equally along the axis, the outermost staying.
  void SpaceEqually(Qt::Orientation along);
  void MakeSameSize(SizeMatch match);
  // A move or resize the canvas has made with the mouse.
  void RecordGeometry(const std::vector<GeometryChange>& changes);

  // Puts the value into the property of every selected control; the controls run their own
  // checks. True when a control changed.
  bool SetProperty(const std::string& name, const Variant& value);
  bool SetGeometry(GeometryField field, int value);
  // False with a message when the name is not a name or is taken by another control.
  bool Rename(const QString& name, QString& error);

  // The selected controls' state, before an edit made elsewhere (the pages); Commit then puts
  // what changed onto the stack.
  std::vector<std::pair<size_t, io::FormControl>> Snapshot();
  void Commit(const QString& text, const std::vector<std::pair<size_t, io::FormControl>>& before);

  QString FreeName(const QString& wanted) const;

 private:
  std::vector<size_t> SelectedIndices() const;
  std::vector<QRect> SelectionRects() const;
  void Change(const QString& text, const std::function<void()>& change);
  enum class Locks { Hold, Ignore };
  void SetRects(const QString& text, const std::function<QRect(size_t, const QRect&)>& place,
                Locks locks = Locks::Ignore);
  void MoveInOrder(const QString& text, bool toFront);

  FormCanvas& m_canvas;
  QUndoStack m_stack;
};

// A name a control may bear: a letter, then letters, digits or underscores.
bool IsControlName(const QString& name);

}  // namespace tintrail::qt
