// The form of the designer: several hosted controls, each with its name, place and size. In
// design mode a press selects a control and drags it; in run mode the controls take the input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "OrvoTintrail/TintrailSlider.h"
#include "control/Tintrail.h"
#include "apps/io/FormFile.h"

namespace tintrail::qt {

class FormCanvas final : public QWidget {
 public:
  explicit FormCanvas(QWidget* parent = nullptr);

  // Replaces every control with those of the form; each reads its properties from its bag.
  void Load(const io::Form& form);
  // Every control's name, place, size and the bag its WriteProperties fills.
  io::Form Save();

  void SetUserMode(bool userMode);
  bool UserMode() const { return m_userMode; }

  const std::vector<TintrailSlider*>& Controls() const { return m_controls; }
  TintrailSlider* Selected() const { return m_selected; }
  void Select(TintrailSlider* control);

  // A control's Change or Click, and a double click on a control in design mode.
  void OnEvent(std::function<void(TintrailSlider&, std::string_view)> handler) {
    m_onEvent = std::move(handler);
  }
  void OnOpenProperties(std::function<void(TintrailSlider&)> handler) {
    m_onOpenProperties = std::move(handler);
  }
  // Any change the form file would keep: a property, a place or a size.
  void OnModified(std::function<void()> handler) { m_onModified = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TintrailSlider* ControlAt(const QPoint& point) const;
  void Modified();

  std::vector<TintrailSlider*> m_controls;  // children of this widget
  TintrailSlider* m_selected = nullptr;
  bool m_userMode = false;
  bool m_dragging = false;
  QPoint m_dragOffset;
  std::function<void(TintrailSlider&, std::string_view)> m_onEvent;
  std::function<void(TintrailSlider&)> m_onOpenProperties;
  std::function<void()> m_onModified;
};

}  // namespace tintrail::qt
