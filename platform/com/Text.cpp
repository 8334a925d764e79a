/*
 * Converts text in two passes, one to measure and one to fill, and copies results into memory that
 * COM receivers can free.
 */
#include "platform/com/Text.h"

#include <oleauto.h>

#include <algorithm>

namespace tintrail::com {

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  // The explicit length keeps a terminator out of n: the two UTF-8 bytes of "é" give n = 1.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                    nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

BSTR NewBstr(std::string_view utf8) {
  const std::wstring wide = Widen(utf8);
  // Passing the length keeps embedded nulls, and empty text asks for a zero-length BSTR, not a
  // null one.
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

LPOLESTR NewTaskText(std::wstring_view text) {
  // The extra element holds the terminator: "abc" takes (3 + 1) * 2 = 8 bytes.
  auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
  if (!copy) return nullptr;
  std::copy(text.begin(), text.end(), copy);
  copy[text.size()] = L'\0';
  return copy;
}

}  // namespace tintrail::com
