#include "apps/designer/PageWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "pages/PageLayout.h"

namespace tintrail::qt {

namespace {

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A QLineEdit holds at most its maximum length, so the longest text of the box applies only to
// what the user types; a longer value the page writes still shows whole.
void ShowText(QLineEdit& edit, const pages::TextBox& model) {
  const QString text = Q(model.Text());
  const int limit = model.MaxLength() > 0 ? model.MaxLength() : 32767;
  edit.setMaxLength(std::max(limit, static_cast<int>(text.size())));
  if (edit.text() != text) edit.setText(text);
}

}  // namespace

PageWidget::PageWidget(pages::PropertyPage& page, QWidget* parent)
    : QWidget(parent), m_page(page) {
  const pages::PageLayout& layout = page.Layout();
  setObjectName(Q(layout.caption));
  setFixedSize(ToPixelsX(layout.width), ToPixelsY(layout.height));
  AddFrames();
  AddLabels();
  AddFields();
  TieLabels();
  m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, this,
                                  [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
}

PageWidget::~PageWidget() {
  // The field widgets die after this destructor, in QWidget's, and may move the focus then.
  QObject::disconnect(m_focusWatch);
  // The models outlive this view; they must not call into its widgets any more.
  pages::PageFields& fields = m_page.Fields();
  for (const pages::FieldLayout& field : m_page.Layout().fields) {
    if (auto* t = fields.FindTextBox(field.name)) t->SetObserver({});
    if (auto* l = fields.FindList(field.name)) l->SetObserver({});
    if (auto* c = fields.FindCheckBox(field.name)) c->SetObserver({});
  }
}

int PageWidget::ToPixelsX(int twips) const {
  return pages::TwipsToPixels(twips, logicalDpiX());
}

int PageWidget::ToPixelsY(int twips) const {
  return pages::TwipsToPixels(twips, logicalDpiY());
}

QRect PageWidget::ToPixels(const pages::TwipRect& rect) const {
  return QRect(ToPixelsX(rect.left), ToPixelsY(rect.top), ToPixelsX(rect.width),
               ToPixelsY(rect.height));
}

QWidget* PageWidget::FieldWidget(const QString& name) const {
  return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void PageWidget::AddFrames() {
  for (const pages::FrameLayout& frame : m_page.Layout().frames) {
    auto* box = new QGroupBox(Q(frame.caption), this);
    box->setGeometry(ToPixels(frame.rect));
  }
}

void PageWidget::AddLabels() {
  const pages::PageLayout& layout = m_page.Layout();
  for (const pages::LabelLayout& label : layout.labels) {
    auto* text = new QLabel(Q(label.caption), this);
    const QRect place = ToPixels(pages::OnPage(layout, label.rect, label.frame));
    if (label.SizesItself()) {
      text->adjustSize();
      text->move(place.topLeft());
    } else {
      text->setWordWrap(true);
      text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      text->setGeometry(place);
    }
  }
}

// Each caption is its field's buddy, and the field is named by it (after its frame's caption,
// which groups it), so assistive technology reads what the box is for.
void PageWidget::TieLabels() {
  const pages::PageLayout& layout = m_page.Layout();
  const QList<QLabel*> texts = findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = 0; i < texts.size() && i < std::ssize(layout.labels); ++i) {
    const pages::LabelLayout& label = layout.labels[static_cast<size_t>(i)];
    QWidget* field = FieldWidget(Q(label.labels));
    if (!field) continue;
    texts[i]->setBuddy(field);
    const QString caption = Q(label.caption);
    field->setAccessibleName(label.frame == pages::kOnPage
                                 ? caption
                                 : Q(layout.frames[static_cast<size_t>(label.frame)].caption) +
                                       " " + caption);
  }
}

// The fields are made in the layout's order, which is the tab order.
void PageWidget::AddFields() {
  const pages::PageLayout& layout = m_page.Layout();
  pages::PageFields& fields = m_page.Fields();
  for (const pages::FieldLayout& field : layout.fields) {
    QWidget* widget = nullptr;
    if (auto* t = fields.FindTextBox(field.name)) widget = AddTextBox(*t);
    if (auto* l = fields.FindList(field.name)) widget = AddList(*l);
    if (auto* c = fields.FindCheckBox(field.name)) widget = AddCheckBox(*c);
    widget->setObjectName(Q(field.name));
    widget->setGeometry(ToPixels(pages::OnPage(layout, field.rect, field.frame)));
    widget->raise();  // above the group frames
  }
}

QWidget* PageWidget::AddTextBox(pages::TextBox& model) {
  auto* edit = new QLineEdit(this);
  ShowText(*edit, model);
  model.SetObserver([edit, &model] { ShowText(*edit, model); });
  // Only the user's edits go to the model; the model's own changes come back as above.
  QObject::connect(edit, &QLineEdit::textEdited, edit,
                   [&model](const QString& text) { model.Type(text.toStdString()); });
  if (model.Validates()) m_validated.push_back({edit, &model});
  return edit;
}

QWidget* PageWidget::AddList(pages::DropDownList& model) {
  auto* combo = new QComboBox(this);
  for (const std::string& entry : model.Entries()) combo->addItem(Q(entry));
  combo->setCurrentIndex(model.ListIndex());
  model.SetObserver([combo, &model] { combo->setCurrentIndex(model.ListIndex()); });
  QObject::connect(combo, &QComboBox::activated, combo,
                   [&model](int index) { model.SetListIndex(index); });
  return combo;
}

QWidget* PageWidget::AddCheckBox(pages::CheckBox& model) {
  auto* check = new QCheckBox(Q(model.Caption()), this);
  auto show = [check, &model] {
    check->setCheckState(model.Value() == pages::CheckState::Checked   ? Qt::Checked
                         : model.Value() == pages::CheckState::Grayed ? Qt::PartiallyChecked
                                                                      : Qt::Unchecked);
  };
  show();
  model.SetObserver(show);
  QObject::connect(check, &QCheckBox::clicked, check, [&model](bool checked) {
    model.SetValue(checked ? pages::CheckState::Checked : pages::CheckState::Unchecked);
  });
  return check;
}

// Qt has already moved the focus when it tells us; a failed check moves it back. The frame's
// own buttons lie outside the page, so pressing Apply runs no check here, only ApplyPage's.
void PageWidget::OnFocusChanged(QWidget* old, QWidget* now) {
  if (m_validating || !old || !now || now == old || !isAncestorOf(now)) return;
  for (const Validated& v : m_validated) {
    if (v.edit != old) continue;
    m_validating = true;
    const bool mayGo = v.model->LeaveFocus();
    if (!mayGo) v.edit->setFocus(Qt::OtherFocusReason);
    m_validating = false;
    return;
  }
}

}  // namespace tintrail::qt
