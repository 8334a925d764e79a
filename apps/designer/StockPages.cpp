/*
 * Builds two Qt property pages that edit an automation object's colour and picture properties by
 * name. Choosing a value stores it in the page's map under the selected property name, redraws the
 * sample and calls the change callback; the control itself is written only in Apply. Shown looks
 * in that map first and asks the control second, so the sample follows unapplied choices even
 * after switching to another property and back.
 */
#include "apps/designer/StockPages.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "apps/designer/JapaneseMessages.h"
#include "apps/designer/PicturePreview.h"
#include "apps/qt/MessageBoxes.h"
#include "apps/qt/QtToolHint.h"
#include "apps/io/PictureFile.h"

namespace tintrail::qt {

namespace {

// These strings are both the list entries and the names passed to GetProperty and PutProperty, so
// they must match the control's property names. Keep them ASCII: they enter the list as Latin-1
// and come back as UTF-8.
constexpr const char* kColorProperties[] = {
    "BackgroundColor",  "BackgroundHatchColor", "CenterLineBackColor",  "CenterLineFrameColor",
    "FrameColor",       "PickDefaultColor",     "PickPictureMaskColor", "TickColor",
    "ToolHintBackColor", "ToolHintTextColor",
};
constexpr const char* kPictureProperties[] = {"BackgroundPicture", "CenterLinePicture",
                                              "PickPicture"};
}  // namespace

// The page keeps a reference to the control, which must outlive it. The callback is called without
// a check, so it must not be empty.
ColorPage::ColorPage(AutomationObject& control, std::function<void()> markChanged,
                     QWidget* parent)
    : QWidget(parent), m_control(control), m_markChanged(std::move(markChanged)) {
  setObjectName("カラー");
  m_property = new QComboBox(this);
  for (const char* name : kColorProperties) m_property->addItem(QString::fromLatin1(name));
  m_swatch = new QLabel(this);
  m_swatch->setFixedSize(64, 24);
  // Without this the label would not paint the palette's Window colour, which is how ShowSwatch
  // shows the colour.
  m_swatch->setAutoFillBackground(true);
  m_swatch->setFrameShape(QFrame::Box);
  auto* choose = new QPushButton("色の選択...", this);
  auto* form = new QFormLayout(this);
  form->addRow("プロパティ名", m_property);
  auto* row = new QHBoxLayout;
  row->addWidget(m_swatch);
  row->addWidget(choose);
  row->addStretch();
  form->addRow("色", row);
  // Connected after the list is filled: the first addItem already moves the current index from -1
  // to 0, when the swatch does not exist yet. The first display therefore needs the ShowSwatch
  // call below.
  QObject::connect(m_property, &QComboBox::currentIndexChanged, this, [this] { ShowSwatch(); });
  QObject::connect(choose, &QPushButton::clicked, this, [this] {
    const QColor color = QColorDialog::getColor(Shown(m_property->currentText().toStdString()),
                                                this);
    // A cancelled dialog returns an invalid colour, which leaves the earlier choice as it was.
    if (color.isValid()) ChooseColor(color);
  });
  ShowSwatch();
}

// Gives an invalid QColor when the property cannot be read or converted to a 32-bit integer.
QColor ColorPage::Shown(const std::string& property) const {
  const auto chosen = m_chosen.find(property);
  if (chosen != m_chosen.end()) return ToQColor(chosen->second);
  Variant value;
  Variant rgb;
  if (FAILED(m_control.GetProperty(property, value)) ||
      FAILED(ChangeType(value, VarType::I4, rgb)))
    return QColor();
  return ToQColor(static_cast<COLORREF>(rgb.AsI4()));
}

void ColorPage::ShowSwatch() {
  QPalette palette = m_swatch->palette();
  palette.setColor(QPalette::Window, Shown(m_property->currentText().toStdString()));
  m_swatch->setPalette(palette);
}

void ColorPage::ChooseColor(const QColor& color) {
  // RGB puts red in the lowest byte: red 255, green 128, blue 0 is stored as 0x000080FF.
  m_chosen[m_property->currentText().toStdString()] =
      RGB(color.red(), color.green(), color.blue());
  ShowSwatch();
  m_markChanged();
}

void ColorPage::Apply() {
  for (const auto& [property, color] : m_chosen)
    m_control.PutProperty(property, Variant::I4(static_cast<int32_t>(color)));
  // With the map empty, Shown reads the control again and a second Apply writes nothing.
  m_chosen.clear();
}

PicturePage::PicturePage(AutomationObject& control, std::function<void()> markChanged,
                         QWidget* parent)
    : QWidget(parent), m_control(control), m_markChanged(std::move(markChanged)) {
  setObjectName("ピクチャ");
  m_property = new QComboBox(this);
  for (const char* name : kPictureProperties) m_property->addItem(QString::fromLatin1(name));
  m_preview = new QLabel(this);
  m_preview->setFixedSize(160, 120);
  m_preview->setFrameShape(QFrame::Box);
  m_preview->setAlignment(Qt::AlignCenter);
  auto* browse = new QPushButton("参照...", this);
  auto* clear = new QPushButton("クリア", this);
  auto* form = new QFormLayout(this);
  form->addRow("プロパティ名", m_property);
  form->addRow("ピクチャ", m_preview);
  auto* row = new QHBoxLayout;
  row->addWidget(browse);
  row->addWidget(clear);
  row->addStretch();
  form->addRow("", row);
  QObject::connect(m_property, &QComboBox::currentIndexChanged, this, [this] { ShowPreview(); });
  QObject::connect(browse, &QPushButton::clicked, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      "ピクチャ (*.bmp *.ico *.png)");
    if (!path.isEmpty()) ChooseFile(path);
  });
  QObject::connect(clear, &QPushButton::clicked, this, [this] { Clear(); });
  ShowPreview();
}

PictureRef PicturePage::Shown(const std::string& property) const {
  const auto chosen = m_chosen.find(property);
  // The test is for an entry, not for a picture: a stored null means the picture was cleared, and
  // must hide the one the control still has.
  if (chosen != m_chosen.end()) return chosen->second;
  Variant value;
  if (FAILED(m_control.GetProperty(property, value)) || value.Type() != VarType::Picture)
    return nullptr;
  return value.AsPic();
}

void PicturePage::ShowPreview() {
  const PictureRef picture = Shown(m_property->currentText().toStdString());
  const QImage image = PictureAsDrawn(picture);
  // A picture that yields no image still gets a text of its own, to tell it from no picture at
  // all.
  if (image.isNull()) {
    m_preview->setText(picture ? "(ピクチャ)" : "(なし)");
  } else {
    // Whole pixels repeated or dropped, as the control stretches, never blended.
    const QImage fitted = image.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    // The image fits inside 160 by 120 with its proportions kept: 320 by 120 becomes 160 by 60,
    // and 64 by 64 grows to 120 by 120.
    m_preview->setPixmap(QPixmap::fromImage(fitted));
  }
}

void PicturePage::Choose(PictureRef picture) {
  m_chosen[m_property->currentText().toStdString()] = std::move(picture);
  ShowPreview();
  m_markChanged();
}

bool PicturePage::ChooseFile(const QString& path) {
  std::string error;
  PictureRef picture = io::LoadPictureFile(path.toStdString(), error);
  // A failed load returns before Choose, so the earlier choice stays and no change is reported.
  if (!picture) {
    ShowErrorBox(this, InJapanese(error));
    return false;
  }
  Choose(std::move(picture));
  return true;
}

// Null is stored as a choice like any other, so Apply writes an empty picture to the property.
void PicturePage::Clear() { Choose(nullptr); }

void PicturePage::Apply() {
  for (const auto& [property, picture] : m_chosen)
    m_control.PutProperty(property, Variant::Pic(picture));
  m_chosen.clear();
}

}  // namespace tintrail::qt
