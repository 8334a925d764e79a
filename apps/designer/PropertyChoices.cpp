/*
 * Supplies the entries for the property grid's drop-downs: a lookup from property name to
 * enumeration members, built once from the property table, and the list of system colour names.
 */
#include "apps/designer/PropertyChoices.h"

#include <map>
#include <string>

#include "control/PropertyTable.h"
#include "model/Enums.h"

namespace tintrail::qt {

// Each property typed with an enumeration of the type library, with that enumeration's members.
const std::vector<EnumMember>* EnumMembers(std::string_view property) {
  // Filled at the first call and never altered after it, so the returned pointers stay valid. The
  // transparent comparison lets find take a string_view without making a string.
  static const std::map<std::string, std::vector<EnumMember>, std::less<>> table = [] {
    std::map<std::string, std::vector<EnumMember>, std::less<>> members;
    for (const PropertyInfo& p : PropertyTable::All()) {
      if (const Enumeration* e = FindEnumeration(p.type)) {
        members.emplace(p.name, std::vector<EnumMember>(e->members.begin(), e->members.end()));
      }
    }
    return members;
  }();
  const auto it = table.find(property);
  return it == table.end() ? nullptr : &it->second;
}

const char* SystemColorName(int index) {
  // The position is the system colour's number: index 5 is the window background. Reordering the
  // names would mislabel the colours.
  static const char* const names[kSystemColorCount] = {
      "スクロール バー",
      "デスクトップ",
      "アクティブ タイトル バー",
      "非アクティブ タイトル バー",
      "メニュー バー",
      "ウィンドウの背景",
      "ウィンドウ枠",
      "メニューのテキスト",
      "ウィンドウのテキスト",
      "アクティブ タイトル バーのテキスト",
      "アクティブな境界線",
      "非アクティブな境界線",
      "アプリケーション作業領域",
      "強調表示",
      "強調表示されたテキスト",
      "ボタンの表面",
      "ボタンの影",
      "淡色表示のテキスト",
      "ボタンのテキスト",
      "非アクティブ タイトル バーのテキスト",
      "ボタンの強調表示",
      "ボタンの濃い影",
      "3-D の明るい部分",
      "ヒントのテキスト",
      "ヒントの背景",
  };
  return index >= 0 && index < kSystemColorCount ? names[index] : "";
}

}  // namespace tintrail::qt
