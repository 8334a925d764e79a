// The widget in Qt Designer's world: a .ui file that uses it builds with uic and sets its
// properties by their names, and the Designer plugin offers it with the toolbox image.
#include <gtest/gtest.h>

#include <memory>

#include <QMetaProperty>
#include <QPluginLoader>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "control/PropertyTable.h"
#include "ui_SliderForm.h"

#ifdef TINTRAIL_DESIGNER_PLUGIN
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#endif

namespace tintrail {
namespace {

// The expected values repeat those set in the form that uic compiled, so a change there has to be
// made here too.
TEST(DesignerFormTest, AFormBuiltWithUicSetsTheSlidersPropertiesByTheirNames) {
  QWidget form;
  Ui::SliderForm ui;
  ui.setupUi(&form);
  EXPECT_EQ(ui.sldVolume->max(), 40);
  EXPECT_EQ(ui.sldVolume->value(), 30);
  EXPECT_EQ(ui.sldVolume->tickStyle(), TintrailSlider::tsBoth);
  EXPECT_EQ(ui.sldVolume->tickColor(), QColor(255, 0, 0));
  EXPECT_DOUBLE_EQ(ui.sldVolume->pickZoom(), 1.5);
  EXPECT_FALSE(ui.sldVolume->focusRect());
  EXPECT_EQ(ui.lblVolume->buddy(), ui.sldVolume);
  EXPECT_EQ(ui.sldBalance->orientation(), TintrailSlider::otVertical);
  // Disabling has to show both in the control's own property and in QWidget's state.
  EXPECT_FALSE(ui.sldBalance->isControlEnabled());
  EXPECT_FALSE(ui.sldBalance->isEnabled());
}

#ifdef TINTRAIL_DESIGNER_PLUGIN
TEST(DesignerFormTest, ThePluginOffersTheSliderWithItsToolboxImageAndEditableProperties) {
  QPluginLoader loader(QStringLiteral(TINTRAIL_DESIGNER_PLUGIN));
  ASSERT_TRUE(loader.load()) << loader.errorString().toStdString();
  auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(plugin->name(), "tintrail::TintrailSlider");
  EXPECT_EQ(plugin->includeFile(), "OrvoTintrail/TintrailSlider.h");
  EXPECT_FALSE(plugin->isContainer());
  EXPECT_TRUE(plugin->domXml().contains("class=\"tintrail::TintrailSlider\""));

  // Images of different formats never compare equal, so both are brought to RGB32, which also
  // leaves alpha out of the comparison.
  const QImage toolbox =
      QImage(TINTRAIL_SOURCE_DIR "/res/Toolbox.bmp").convertToFormat(QImage::Format_RGB32);
  const QImage icon =
      plugin->icon().pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_RGB32);
  // A file that failed to load gives a null image, and two null images would compare equal; the
  // size check rules that out.
  ASSERT_EQ(toolbox.size(), QSize(16, 15));
  EXPECT_EQ(icon, toolbox);

  // Designer's property editor lists and writes what the meta-object declares.
  QWidget form;
  // Declared after form, the slider is deleted first and leaves its parent's list of children, so
  // form does not delete it again.
  std::unique_ptr<QWidget> slider(plugin->createWidget(&form));
  ASSERT_NE(slider, nullptr);
  const QMetaObject* meta = slider->metaObject();
  EXPECT_STREQ(meta->className(), "tintrail::TintrailSlider");
  for (const PropertyInfo& info : PropertyTable::All()) {
    SCOPED_TRACE(info.name);
    // An unknown name gives index -1 and an invalid property, which the next check catches.
    const QMetaProperty p = meta->property(meta->indexOfProperty(info.name));
    ASSERT_TRUE(p.isValid());
    EXPECT_TRUE(p.isDesignable());
    // An entry without a put function has to be read-only in the meta-object as well.
    EXPECT_EQ(p.isWritable(), info.put != nullptr);
  }
  // setProperty returns true only for a declared property that takes the value; an undeclared name
  // would become a dynamic property and return false.
  EXPECT_TRUE(slider->setProperty("TickStyle", TintrailSlider::tsNone));
  EXPECT_EQ(slider->property("TickStyle").toInt(), TintrailSlider::tsNone);
}
#endif

}  // namespace
}  // namespace tintrail
