#include "ocx/install/InstallerRows.h"

#include <utility>

#include "ocx/install/Xml.h"

namespace tintrail::ocx {

std::wstring InstallerRegistryRows(const com::RegistryRows& rows, bool shared) {
  std::wstring out = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Include>\n";
  bool keyPath = shared;
  for (const com::RegistryRow& row : rows.values) {
    if (row.shared != shared) continue;
    out += L"  <RegistryValue Root=\"HKLM\" Key=\"" +
           XmlAttribute(L"Software\\Classes\\" + row.key) + L"\"";
    if (!row.name.empty()) out += L" Name=\"" + XmlAttribute(row.name) + L"\"";
    out += L" Type=\"string\" Value=\"" + XmlAttribute(row.text) + L"\"";
    if (std::exchange(keyPath, false)) out += L" KeyPath=\"yes\"";
    out += L"/>\n";
  }
  return out + L"</Include>\n";
}

}  // namespace tintrail::ocx
