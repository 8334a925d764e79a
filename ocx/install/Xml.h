// Text for the build's XML files: a value as an attribute takes it.
#pragma once

#include <string>

namespace tintrail::ocx {

std::wstring XmlAttribute(const std::wstring& text);  // &, <, > and " escaped

}  // namespace tintrail::ocx
