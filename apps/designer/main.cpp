// The designer. With a form file it opens that form; without one it shows the sample form.
//   tintrail_designer [FORM]
//   tintrail_designer --save-sample FILE     writes the sample form to FILE
//   tintrail_designer --screenshots DIR      saves the designer and each property page as PNG
#include <QApplication>
#include <QStringList>

#include "apps/designer/DesignerWindow.h"
#include "apps/designer/Fonts.h"
#include "apps/designer/SampleForm.h"
#include "apps/designer/Screenshots.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tintrail::qt::UseJapaneseFont(app);
  const QStringList args = app.arguments();

  if (args.size() == 3 && args[1] == "--save-sample") {
    std::string error;
    if (tintrail::io::SaveForm(args[2].toStdString(), tintrail::qt::MakeSampleForm(), error))
      return 0;
    qCritical("%s", error.c_str());
    return 1;
  }
  if (args.size() == 3 && args[1] == "--screenshots")
    return tintrail::qt::SaveScreenshots(args[2]) ? 0 : 1;

  tintrail::qt::DesignerWindow window;
  if (args.size() >= 2) {
    window.ShowForm(tintrail::qt::MakeSampleForm(), QString());
    window.OpenFile(args[1]);
  } else {
    window.ShowForm(tintrail::qt::MakeSampleForm(), QString());
  }
  window.show();
  return app.exec();
}
