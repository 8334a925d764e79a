// A property page shown with Qt widgets: every field, label and group frame of the page's
// layout at its place and size in twips (1440 to the inch, at the screen's resolution), each
// widget bound to its field of the page model.
#pragma once

#include <vector>

#include <QWidget>

#include "pages/PropertyPage.h"

class QLineEdit;

namespace tintrail::qt {

class PageWidget final : public QWidget {
 public:
  PageWidget(pages::PropertyPage& page, QWidget* parent = nullptr);
  ~PageWidget() override;

  pages::PropertyPage& Page() { return m_page; }
  // The widget that shows a field, named as the field; null for another name.
  QWidget* FieldWidget(const QString& name) const;

 private:
  struct Validated {
    QLineEdit* edit;
    pages::TextBox* model;
  };

  int ToPixelsX(int twips) const;
  int ToPixelsY(int twips) const;
  QRect ToPixels(const pages::TwipRect& rect) const;
  void AddFrames();
  void AddLabels();
  void AddFields();
  void TieLabels();
  QWidget* AddTextBox(pages::TextBox& model);
  QWidget* AddList(pages::DropDownList& model);
  QWidget* AddCheckBox(pages::CheckBox& model);
  // The focus is about to leave a box that checks its text for another field of this page.
  void OnFocusChanged(QWidget* old, QWidget* now);

  pages::PropertyPage& m_page;
  std::vector<Validated> m_validated;
  bool m_validating = false;
  QMetaObject::Connection m_focusWatch;
};

}  // namespace tintrail::qt
