/*
 * Builds the tabbed property frame over one control and tracks which pages have unapplied edits. A
 * page reports an edit through its Site or callback to MarkChanged, which enables the Apply
 * button; Apply then runs the marked pages and clears the marks. The own pages are models shown by
 * PageWidgets that hold references to them, so the tabs are deleted before the member models go.
 */
#include "apps/designer/PropertyDialog.h"

#include <utility>

#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "apps/qt/MessageBoxes.h"
#include "apps/designer/PageWidget.h"
#include "apps/designer/StockPages.h"
#include "platform/host.h"

namespace tintrail::qt {

// Each own page sees the one control as its selection and reports its marks by its number.
class PropertyDialog::Site final : public pages::PageSite {
 public:
  // The page number counts from 0 here, as an index into m_changed.
  Site(PropertyDialog& dialog, int page) : m_dialog(dialog), m_page(page) {}
  std::vector<AutomationObject*> SelectedObjects() override { return {&m_dialog.m_control}; }
  void MarkChanged() override { m_dialog.MarkChanged(m_page); }
  void ShowMessageBox(std::string_view text, UINT) override {
    // A string_view need not end in a null, so its length goes along.
    ShowErrorBox(&m_dialog, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

 private:
  PropertyDialog& m_dialog;
  int m_page;
};

PropertyDialog::PropertyDialog(AutomationObject& control, QWidget* parent)
    : QDialog(parent), m_control(control) {
  setWindowTitle(QString::fromUtf8(kLibraryTitle));
  // The buttons come before the pages, because loading a page can call MarkChanged, which uses
  // m_apply.
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  m_apply = buttons->button(QDialogButtonBox::Apply);
  m_ok->setText("OK");
  buttons->button(QDialogButtonBox::Cancel)->setText("キャンセル");
  m_apply->setText("適用(&A)");
  QObject::connect(m_ok, &QPushButton::clicked, this, [this] {
    Apply();
    accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  QObject::connect(m_apply, &QPushButton::clicked, this, [this] { Apply(); });

  m_tabs = new QTabWidget(this);
  for (int i = 0; i < pages::kOwnPageCount; ++i) {
    const auto n = static_cast<size_t>(i);
    m_sites[n] = std::make_unique<Site>(*this, i);
    // The factory numbers the pages from 1, the arrays from 0.
    m_pages[n] = pages::MakePropertyPage(i + 1, *m_sites[n]);
    m_pageWidgets[n] = new PageWidget(*m_pages[n], m_tabs);
    m_tabs->addTab(m_pageWidgets[n], m_pageWidgets[n]->objectName());
    m_pages[n]->LoadPage();
  }
  m_colors = new ColorPage(control, [this] { MarkChanged(kColorPage); }, m_tabs);
  m_tabs->addTab(m_colors, m_colors->objectName());
  m_pictures = new PicturePage(control, [this] { MarkChanged(kPicturePage); }, m_tabs);
  m_tabs->addTab(m_pictures, m_pictures->objectName());

  // From any field: Ctrl+Tab and Ctrl+PgDn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to
  // the one before, round the pages.
  const auto turn = [this](int step) {
    const int n = m_tabs->count();
    // Adding n keeps the sum from going negative: with five tabs, back from the first is (0 - 1 +
    // 5) % 5 = 4, the last.
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + n) % n);
  };
  for (const auto& [keys, step] :
       {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
    // The context lets the keys work while a field inside the dialog has the focus.
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, this, [turn, by = step] { turn(by); });
  }

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(buttons);
  // Filling the fields ran their edit handling; the frame counts the pages unchanged until
  // the user edits one.
  m_changed.fill(false);
  m_apply->setEnabled(false);
}

// The page views go before the page models they are bound to.
PropertyDialog::~PropertyDialog() { delete m_tabs; }

void PropertyDialog::MarkChanged(int page) {
  m_changed[static_cast<size_t>(page)] = true;
  m_apply->setEnabled(true);
}

// OK runs this too, so with no page marked it changes nothing. The marks are cleared only after
// the pages have run, which also drops marks set while they apply.
void PropertyDialog::Apply() {
  for (int i = 0; i < pages::kOwnPageCount; ++i)
    if (m_changed[static_cast<size_t>(i)]) m_pages[static_cast<size_t>(i)]->ApplyPage();
  if (m_changed[kColorPage]) m_colors->Apply();
  if (m_changed[kPicturePage]) m_pictures->Apply();
  m_changed.fill(false);
  m_apply->setEnabled(false);
}

}  // namespace tintrail::qt
