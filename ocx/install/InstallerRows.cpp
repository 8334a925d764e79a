#include "ocx/install/InstallerRows.h"

#include "ocx/install/Xml.h"

namespace tintrail::ocx {

std::wstring InstallerRegistryRows(const com::RegistryRows& rows) {
  std::wstring out = L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Include>\n";
  for (const com::RegistryRow& row : rows.values) {
    out += L"  <RegistryValue Root=\"HKLM\" Key=\"" +
           XmlAttribute(L"Software\\Classes\\" + row.key) + L"\"";
    if (!row.name.empty()) out += L" Name=\"" + XmlAttribute(row.name) + L"\"";
    out += L" Type=\"string\" Value=\"" + XmlAttribute(row.text) + L"\"/>\n";
  }
  return out + L"</Include>\n";
}

}  // namespace tintrail::ocx
