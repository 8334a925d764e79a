// The designer. With a form file it opens that form; without one it shows the sample form.
//   tintrail_designer [FORM]
//   tintrail_designer --save-sample FILE     writes the sample form to FILE
//   tintrail_designer --screenshots DIR      saves the designer and each property page as PNG
//   tintrail_designer --help                 prints this usage
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

#include "apps/designer/DesignerWindow.h"
#include "apps/designer/Fonts.h"
#include "apps/designer/SampleForm.h"
#include "apps/designer/Screenshots.h"
#include "apps/designer/Translations.h"
#include "apps/io/Limits.h"

namespace {

constexpr const char* kUsage =
    "使い方:\n"
    "  tintrail_designer [FORM]                  フォームを開きます (省略時はサンプル フォーム)\n"
    "  tintrail_designer --save-sample FILE      サンプル フォームを FILE に書き出します\n"
    "  tintrail_designer --screenshots DIR       デザイナーと各プロパティ ページを PNG で保存します\n"
    "  tintrail_designer --help                  この説明を表示します\n"
    "終了コード: 0 成功、1 ファイルの失敗、2 引数の誤り\n";

}  // namespace

int main(int argc, char** argv) {
  // Usage needs no display, so it is answered before the application starts.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  QApplication app(argc, argv);
  app.setOrganizationName("Orvo_Tintrail");
  app.setApplicationName("tintrail_designer");
  tintrail::qt::UseJapaneseFont(app);
  tintrail::qt::LoadQtTranslations(app);
  const QStringList args = app.arguments();

  if (args.size() == 3 && args[1] == "--save-sample") {
    std::string error;
    if (tintrail::io::SaveForm(args[2].toStdString(), tintrail::qt::MakeSampleForm(), error))
      return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (args.size() == 3 && args[1] == "--screenshots")
    return tintrail::qt::SaveScreenshots(args[2]) ? 0 : 1;
  if (args.size() > 2 || (args.size() == 2 && args[1].startsWith("--"))) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  tintrail::qt::DesignerWindow window;
  window.ShowForm(tintrail::qt::MakeSampleForm(), QString());
  for (const std::string& problem : tintrail::io::LimitProblems()) {
    std::fprintf(stderr, "tintrail_designer: warning: %s\n", problem.c_str());
    window.Log().appendPlainText("警告: " + QString::fromStdString(problem));
  }
  window.show();
  // Work a designer left unsaved when it stopped is offered first, over the window.
  QTimer::singleShot(0, &window, [&window] { window.OfferRecovery(); });
  if (args.size() == 2) window.OpenWhenShown(args[1]);
  return app.exec();
}
