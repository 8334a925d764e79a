/*
 * Translates a message by running an ordered table of regular expressions over it, each replacing
 * its English phrase wherever it occurs. The table is built on the first call and shared by later
 * ones. Every replacement works on the text the earlier ones left, so a message made of a place, a
 * fault and a system reason is translated piece by piece, and the order of the entries is part of
 * the logic: some entries match Japanese that an earlier entry has put in.
 */
#include "apps/designer/JapaneseMessages.h"

#include <vector>

#include <QRegularExpression>

namespace tintrail::qt {

namespace {

struct Phrase {
  QRegularExpression english;
  QString japanese;  // \1, \2, … stand for what the English caught
};

// The places first (they lead a message), then the faults; a phrase that holds another is
// listed before it.
const std::vector<Phrase>& Phrases() {
  // A function-local static is initialised once, on first use, even when several threads call at
  // the same time; the patterns are not built again for each message.
  static const std::vector<Phrase> phrases = [] {
    // The ~ in the raw string delimiters is needed because many patterns hold a parenthesis
    // followed by a quote, which would end a plain raw string. In the English column, literal
    // parentheses are escaped, as bare ones make a capture group and would shift the numbers used
    // in the Japanese.
    const std::pair<const char*, const char*> table[] = {
        // Places.
        {R"~(control (\d+) \(([^)]*)\), property ([^:]+):)~", R"~(コントロール \1 (\2)、プロパティ \3:)~"},
        {R"~(control (\d+) \(([^)]*)\):)~", R"~(コントロール \1 (\2):)~"},
        {R"~(control (\d+):)~", R"~(コントロール \1:)~"},
        {R"~(: the form: )~", R"~(: フォーム: )~"},
        {R"~(not JSON, or cut short: (.*) at line (\d+), column (\d+))~",
         R"~(JSON ではないか、途中で切れています: \2 行 \3 列目: \1)~"},
        {R"~(not a form file: no "format": "([^"]*)")~",
         R"~(フォーム ファイルではありません: "format": "\1" がありません)~"},
        {R"~(not a form file: no controls list)~",
         R"~(フォーム ファイルではありません: controls の一覧がありません)~"},
        {R"~(form version: only versions 1 and 2 are known)~",
         R"~(フォームのバージョン: 読めるのはバージョン 1 と 2 だけです)~"},
        // A control's and the form's fields.
        {R"~(left, top, width and height must be whole numbers, the size 0 to 32767)~",
         R"~(left、top、width、height は整数で、幅と高さは 0 ～ 32767 にしてください)~"},
        {R"~(tabIndex must be a whole number from 0 to 32767)~",
         R"~(tabIndex は 0 ～ 32767 の整数にしてください)~"},
        {R"~(locked must be true or false)~", R"~(locked は true か false にしてください)~"},
        {R"~(no properties object)~", R"~(properties オブジェクトがありません)~"},
        {R"~(not an object)~", R"~(オブジェクトではありません)~"},
        {R"~(: no name$)~", R"~(: 名前がありません)~"},
        {R"~(the caption must be a string)~", R"~(caption は文字列にしてください)~"},
        {R"~(width and height must be whole numbers from 1 to 32767)~",
         R"~(width と height は 1 ～ 32767 の整数にしてください)~"},
        {R"~(backColor must be an RGB value \(0 to 0xFFFFFF\) or a system colour \(0x80000000 to 0x80000018\))~",
         R"~(backColor は RGB 値 (0 ～ 0xFFFFFF) かシステム カラー (0x80000000 ～ 0x80000018) にしてください)~"},
        // Values.
        {R"~(no such property; kept as it is for the next save)~",
         R"~(そのようなプロパティはありません。次の保存でもそのまま残します)~"},
        {R"~(a property must be an object with a type)~",
         R"~(プロパティは type を持つオブジェクトにしてください)~"},
        {R"~(the value does not fit its type "([^"]*)")~", R"~(値が型 "\1" に合いません)~"},
        {R"~(the (\w+) ("[^"]*") does not fit a (\w+))~", R"~(\1 型の値 \2 は \3 型に収まりません)~"},
        {R"~(the (\w+) ("[^"]*") cannot be read as a (\w+))~", R"~(\1 型の値 \2 は \3 型として読めません)~"},
        {R"~(the (\w+) cannot be read as a (\w+))~", R"~(\1 型の値は \2 型として読めません)~"},
        // Pictures.
        {R"~(the picture's data is not base64)~", R"~(ピクチャのデータが base64 ではありません)~"},
        {R"~(pictures are BMP, ICO or PNG, not "([^"]*)")~",
         R"~(ピクチャは BMP、ICO、PNG のどれかです ("\1" は読めません))~"},
        {R"~(the (\w+) picture is cut short: a chunk runs past its end)~",
         R"~(\1 ピクチャが途中で切れています: チャンクが終わりを越えています)~"},
        {R"~(the (\w+) picture does not decode: (.*))~", R"~(\1 ピクチャを読み取れません: \2)~"},
        {R"~(the (\w+ picture|image) is (\d+) x (\d+) pixels, more than (.*))~",
         R"~(\1 は \2 × \3 ピクセルで、\4)~"},
        {R"~(the (\d+) pixels left of the limit of (\d+) pixels for all pictures of a form \((\w+)\))~",
         R"~(フォームのすべてのピクチャの上限 \2 ピクセル (\3) の残り \1 ピクセルを超えています)~"},
        {R"~(the limit of (\d+) pixels per picture \((\w+)\))~",
         R"~(1 枚のピクチャの上限 \1 ピクセル (\2) を超えています)~"},
        {R"~(a picture of none cannot be kept; leave the key out)~",
         R"~(ピクチャなしは保存できません。キーを省いてください)~"},
        {R"~(a picture made in memory can be kept only as a bitmap)~",
         R"~(メモリ上で作ったピクチャはビットマップとしてだけ保存できます)~"},
        {R"~(the (picture|image) cannot be written as PNG)~", R"~(ピクチャを PNG として書けません)~"},
        {R"~(a string that is not UTF-8 cannot be kept)~", R"~(UTF-8 でない文字列は保存できません)~"},
        {R"~(the control name "([^"]*)" is not UTF-8)~", R"~(コントロール名 "\1" が UTF-8 ではありません)~"},
        {R"~(the form's caption is not UTF-8)~", R"~(フォームの caption が UTF-8 ではありません)~"},
        // Files.
        {R"~(: not saved: )~", R"~(: 保存されませんでした: )~"},
        {R"~(the file is more than the limit of (\d+) bytes \((\w+)\))~",
         R"~(ファイルが上限 \1 バイト (\2) を超えています)~"},
        {R"~(cannot be read: )~", R"~(読み込めません: )~"},
        {R"~(is a folder, not a file)~", R"~(ファイルではなくフォルダーです)~"},
        {R"~(cannot be written to the disk)~", R"~(ディスクに書き込めません)~"},
        {R"~(cannot be written: )~", R"~(書き込めません: )~"},
        {R"~(cannot replace the file)~", R"~(ファイルを置き換えられません)~"},
        // Limits set by the environment.
        {R"~( is too large for a limit; the limit of (\d+) (\w+) is used)~",
         R"~( は上限として大きすぎます。上限 \1 \2 を使います)~"},
        {R"~( is not a whole number; the limit of (\d+) (\w+) is used)~",
         R"~( は整数ではありません。上限 \1 \2 を使います)~"},
        {R"~( is not a positive number; the limit of (\d+) (\w+) is used)~",
         R"~( は正の数ではありません。上限 \1 \2 を使います)~"},
        {R"~( is more than the raster draws; the limit of (\d+) (\w+) is used)~",
         R"~( はラスターが描ける大きさを超えています。上限 \1 \2 を使います)~"},
        {R"~(上限 (\d+) bytes)~", R"~(上限 \1 バイト)~"},
        {R"~(上限 (\d+) pixels)~", R"~(上限 \1 ピクセル)~"},
        // The system's reasons.
        {R"~(No such file or directory)~", R"~(ファイルもフォルダーもありません)~"},
        {R"~(Permission denied)~", R"~(アクセスが拒否されました)~"},
        {R"~(No space left on device)~", R"~(ディスクに空きがありません)~"},
        {R"~(Read-only file system)~", R"~(読み取り専用のファイル システムです)~"},
        {R"~(Is a directory)~", R"~(フォルダーです)~"},
    };
    std::vector<Phrase> made;
    // Both columns are decoded as UTF-8, so the literals must be compiled as UTF-8. A malformed
    // pattern does not stop the program here: QString::replace later logs a warning for it and
    // leaves the text unchanged, so a mistyped entry shows up as English left in a message.
    for (const auto& [english, japanese] : table)
      made.push_back({QRegularExpression(QString::fromUtf8(english)), QString::fromUtf8(japanese)});
    return made;
  }();
  return phrases;
}

}  // namespace

QString InJapanese(const std::string& message) {
  QString text = QString::fromStdString(message);
  // Table order matters here. "is not a whole number; the limit of 500 bytes is used" first
  // becomes a sentence holding "上限 500 bytes", and the later entry for that mixed text turns bytes
  // into バイト. Likewise the entry for a picture's size in pixels passes on what follows "more than"
  // as \4, still in English, for the two limit entries after it to translate; placed before it,
  // they would change the text it carries over, not the final wording alone.
  for (const Phrase& p : Phrases()) text.replace(p.english, p.japanese);
  return text;
}

}  // namespace tintrail::qt
