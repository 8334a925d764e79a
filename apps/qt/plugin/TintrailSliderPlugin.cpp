/*
 * Presents the slider to Qt Designer: the texts and icon of its widget box entry, the header that
 * generated code includes, the XML a new slider starts from and the factory for live widgets. The
 * class attribute in domXml() must stay equal to name(), because Designer matches the two.
 */
#include "apps/qt/plugin/TintrailSliderPlugin.h"

#include <QIcon>
#include <QPixmap>

#include "OrvoTintrail/TintrailSlider.h"

namespace tintrail::qt {

TintrailSliderPlugin::TintrailSliderPlugin(QObject* parent) : QObject(parent) {}

QString TintrailSliderPlugin::name() const { return QStringLiteral("tintrail::TintrailSlider"); }
QString TintrailSliderPlugin::group() const { return QStringLiteral("Orvo_Tintrail"); }
QString TintrailSliderPlugin::toolTip() const { return QStringLiteral("Tintrail slider"); }

QString TintrailSliderPlugin::whatsThis() const {
  return QStringLiteral("A slider whose every part can be styled; Value lies between Min and Max.");
}

QString TintrailSliderPlugin::includeFile() const {
  return QStringLiteral("OrvoTintrail/TintrailSlider.h");
}

QIcon TintrailSliderPlugin::icon() const {
  return QIcon(QPixmap(QStringLiteral(":/OrvoTintrail/Toolbox.bmp")));
}

bool TintrailSliderPlugin::isContainer() const { return false; }

QWidget* TintrailSliderPlugin::createWidget(QWidget* parent) {
  // Under Qt's object tree the parent owns the new widget; with a null parent the caller does.
  return new TintrailSlider(parent);
}

bool TintrailSliderPlugin::isInitialized() const { return m_initialized; }
void TintrailSliderPlugin::initialize(QDesignerFormEditorInterface*) { m_initialized = true; }

// A slider placed new has the size the widget suggests for itself.
QString TintrailSliderPlugin::domXml() const {
  // A temporary slider is built only to be asked its size, so a QApplication must already exist,
  // as for every QWidget.
  const QSize size = TintrailSlider().sizeHint();
  return QStringLiteral(
             "<ui language=\"c++\">"
             "<widget class=\"tintrail::TintrailSlider\" name=\"slider\">"
             "<property name=\"geometry\"><rect><x>0</x><y>0</y>"
             "<width>%1</width><height>%2</height></rect></property>"
             "</widget></ui>")
      .arg(size.width())
      .arg(size.height());
}

}  // namespace tintrail::qt
