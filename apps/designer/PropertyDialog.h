// The property frame of the designer: the control's five pages in order (its own three, then
// colours and pictures) with OK, Cancel and Apply. Apply is enabled once a page marks itself
// changed, and applies the pages so marked.
#pragma once

#include <array>
#include <memory>

#include <QDialog>

#include "pages/PropertyPage.h"

class QPushButton;
class QTabWidget;

namespace tintrail::qt {

class ColorPage;
class PageWidget;
class PicturePage;

class PropertyDialog final : public QDialog {
 public:
  PropertyDialog(AutomationObject& control, QWidget* parent = nullptr);
  ~PropertyDialog() override;

  QTabWidget& Tabs() { return *m_tabs; }
  PageWidget& OwnPage(int number) { return *m_pageWidgets.at(static_cast<size_t>(number - 1)); }
  ColorPage& Colors() { return *m_colors; }
  PicturePage& Pictures() { return *m_pictures; }
  QPushButton& ApplyButton() { return *m_apply; }
  QPushButton& OkButton() { return *m_ok; }

  void Apply();

 private:
  class Site;
  void MarkChanged(int page);

  AutomationObject& m_control;
  static constexpr int kColorPage = pages::kOwnPageCount;  // counted from 0
  static constexpr int kPicturePage = kColorPage + 1;
  static constexpr int kPages = kPicturePage + 1;
  std::array<bool, kPages> m_changed{};
  std::array<std::unique_ptr<Site>, pages::kOwnPageCount> m_sites;
  std::array<std::unique_ptr<pages::PropertyPage>, pages::kOwnPageCount> m_pages;
  std::array<PageWidget*, pages::kOwnPageCount> m_pageWidgets{};
  ColorPage* m_colors = nullptr;
  PicturePage* m_pictures = nullptr;
  QTabWidget* m_tabs = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_apply = nullptr;
};

}  // namespace tintrail::qt
