// The designer. With a form file it opens that form; without one it shows the sample form.
//   tintrail_designer [FORM]
//   tintrail_designer --save-sample FILE     writes the sample form to FILE
//   tintrail_designer --screenshots DIR      saves the designer and each property page as PNG
//   tintrail_designer --help                 prints this usage
#include <cstdio>
#include <cstring>
#include <vector>

#include <QApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

#include "apps/designer/JapaneseMessages.h"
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

// Qt's own options that take a value; they and their values are not the designer's arguments.
bool QtOptionWithValue(const char* arg) {
  for (const char* option : {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                             "-qwindowgeometry", "-qwindowtitle", "-qwindowicon", "-style",
                             "-stylesheet", "-session", "-display", "-geometry", "-title", "-name"})
    if (std::strcmp(arg, option) == 0) return true;
  return false;
}

// The arguments checked before the application starts, so that usage and a mistake are told
// without a display: -1 to go on, else the exit code.
int CheckArguments(int argc, char** argv) {
  std::vector<const char*> own;
  for (int i = 1; i < argc; ++i) {
    if (QtOptionWithValue(argv[i])) {
      ++i;
      continue;
    }
    own.push_back(argv[i]);
  }
  const auto is = [&](size_t i, const char* text) { return std::strcmp(own[i], text) == 0; };
  if (!own.empty() && (is(0, "--help") || is(0, "-h"))) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const bool withFile = own.size() == 2 && (is(0, "--save-sample") || is(0, "--screenshots"));
  const bool form = own.size() == 1 && own[0][0] != '-';
  if (own.empty() || withFile || form) return -1;
  if (own.size() > 2 || own[0][0] != '-')
    std::fputs("tintrail_designer: 引数が多すぎます\n", stderr);
  else
    std::fprintf(stderr, "tintrail_designer: %s は使えないオプションか、引数が足りません\n", own[0]);
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int code = CheckArguments(argc, argv); code >= 0) return code;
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

  tintrail::qt::DesignerWindow window;
  window.ShowForm(tintrail::qt::MakeSampleForm(), QString());
  for (const std::string& problem : tintrail::io::LimitProblems()) {
    std::fprintf(stderr, "tintrail_designer: warning: %s\n", problem.c_str());
    window.Log().appendPlainText("警告: " + tintrail::qt::InJapanese(problem));
  }
  window.show();
  // Work a designer left unsaved when it stopped is offered first, over the window.
  QTimer::singleShot(0, &window, [&window] { window.OfferRecovery(); });
  if (args.size() == 2) window.OpenWhenShown(args[1]);
  return app.exec();
}
