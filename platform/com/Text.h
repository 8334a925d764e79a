// UTF-8 (the core's strings) to UTF-16 (COM's) and back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tintrail::com {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A new BSTR of the text, which the receiver frees.
BSTR NewBstr(std::string_view utf8);

// A new copy of the text in task memory, which the receiver frees with CoTaskMemFree; null
// when there is no memory.
LPOLESTR NewTaskText(std::wstring_view text);

}  // namespace tintrail::com
