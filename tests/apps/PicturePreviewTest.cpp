// The picture page's preview shows a picture as the control draws it: the control keeps no
// alpha, so a transparent PNG pixel previews as the colour the control draws, not as the page.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "OrvoTintrail/TintrailSlider.h"
#include "QtHostTesting.h"
#include "apps/designer/PicturePreview.h"
#include "apps/designer/PropertyDialog.h"
#include "apps/designer/StockPages.h"
#include "apps/io/PictureFile.h"
#include "apps/qt/SliderAccess.h"
#include "control/Tintrail.h"

namespace tintrail::qt {
namespace {

TEST(PicturePreviewTest, ATransparentPngPreviewsAsTheControlDrawsIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath("clear.png");
  QImage clear(8, 8, QImage::Format_ARGB32);
  clear.fill(qRgba(200, 40, 40, 0));  // every pixel transparent
  clear.setPixel(0, 0, qRgba(0, 0, 255, 255));
  ASSERT_TRUE(clear.save(path));

  std::string error;
  const PictureRef picture = io::LoadPictureFile(path.toStdString(), error);
  ASSERT_NE(picture, nullptr) << error;
  // The control stretches the background picture over its whole client area.
  TintrailSlider slider;
  slider.resize(8, 8);
  ControlOf(slider).putref_BackgroundPicture(picture);
  ControlOf(slider).put_TickStyle(tsNone);
  const QImage drawn = slider.grab().toImage();
  const QImage preview = PictureAsDrawn(picture);
  ASSERT_EQ(preview.size(), QSize(8, 8));
  EXPECT_EQ(preview.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(preview.pixel(0, 7), drawn.pixel(0, 7));

  // The page shows that image, enlarged by whole pixels.
  PropertyDialog dialog(ControlOf(slider));
  ASSERT_TRUE(dialog.Pictures().ChooseFile(path));
  const auto labels = dialog.Pictures().findChildren<QLabel*>();
  QImage shown;
  for (const QLabel* label : labels)
    if (!label->pixmap().isNull()) shown = label->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  // Opaque, as drawn: a preview that kept the alpha would let the page show through.
  const QRgb corner = shown.pixel(0, shown.height() - 1);
  EXPECT_EQ(qAlpha(corner), 255);
  EXPECT_EQ(corner, drawn.pixel(0, 7));
  EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace tintrail::qt
