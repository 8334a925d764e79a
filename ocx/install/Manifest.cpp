#include "ocx/install/Manifest.h"

#include <oleidl.h>

#include <stdexcept>

#include "ocx/install/Xml.h"

namespace tintrail::ocx {
namespace {

// The names a manifest gives the OLEMISC bits.
struct BitName {
  DWORD bit;
  const wchar_t* name;
};
constexpr BitName kBitNames[] = {
    {OLEMISC_RECOMPOSEONRESIZE, L"recomposeonresize"},
    {OLEMISC_ONLYICONIC, L"onlyiconic"},
    {OLEMISC_INSERTNOTREPLACE, L"insertnotreplace"},
    {OLEMISC_STATIC, L"static"},
    {OLEMISC_CANTLINKINSIDE, L"cantlinkinside"},
    {OLEMISC_CANLINKBYOLE1, L"canlinkbyole1"},
    {OLEMISC_ISLINKOBJECT, L"islinkobject"},
    {OLEMISC_INSIDEOUT, L"insideout"},
    {OLEMISC_ACTIVATEWHENVISIBLE, L"activatewhenvisible"},
    {OLEMISC_RENDERINGISDEVICEINDEPENDENT, L"renderingisdeviceindependent"},
    {OLEMISC_INVISIBLEATRUNTIME, L"invisibleatruntime"},
    {OLEMISC_ALWAYSRUN, L"alwaysrun"},
    {OLEMISC_ACTSLIKEBUTTON, L"actslikebutton"},
    {OLEMISC_ACTSLIKELABEL, L"actslikelabel"},
    {OLEMISC_NOUIACTIVATE, L"nouiactivate"},
    {OLEMISC_ALIGNABLE, L"alignable"},
    {OLEMISC_SIMPLEFRAME, L"simpleframe"},
    {OLEMISC_SETCLIENTSITEFIRST, L"setclientsitefirst"},
    {OLEMISC_IMEMODE, L"imemode"},
    {OLEMISC_IGNOREACTIVATEWHENVISIBLE, L"ignoreactivatewhenvisible"},
    {OLEMISC_WANTSTOMENUMERGE, L"wantstomenumerge"},
    {OLEMISC_SUPPORTSMULTILEVELUNDO, L"supportsmultilevelundo"},
};

std::wstring MiscStatusNames(DWORD bits) {
  std::wstring names;
  for (const BitName& m : kBitNames) {
    if (!(bits & m.bit)) continue;
    if (!names.empty()) names += L",";
    names += m.name;
    bits &= ~m.bit;
  }
  if (bits) throw std::invalid_argument("a MiscStatus bit without a manifest name");
  return names;
}

std::wstring Attribute(const wchar_t* name, const std::wstring& value) {
  return std::wstring(L" ") + name + L"=\"" + XmlAttribute(value) + L"\"";
}

std::wstring ClassElement(const com::ClassRegistration& c, const com::ServerRegistration& server,
                          const com::TypeLibraryRegistration& library) {
  std::wstring e = L"    <comClass" + Attribute(L"clsid", com::GuidText(c.clsid));
  if (c.progId) e += Attribute(L"progid", c.progId);
  e += Attribute(L"threadingModel", server.threadingModel);
  e += Attribute(L"tlbid", com::GuidText(library.guid));
  e += Attribute(L"description", c.name);
  if (c.kind == com::ClassKind::Control) {
    e += Attribute(L"miscStatus", L"");
    e += Attribute(L"miscStatusContent", MiscStatusNames(c.miscStatus));
  }
  return e + L"/>\n";
}

std::wstring TypeLibraryFlags(WORD flags) {
  std::wstring names;
  const BitName all[] = {{LIBFLAG_FRESTRICTED, L"RESTRICTED"},
                          {LIBFLAG_FCONTROL, L"CONTROL"},
                          {LIBFLAG_FHIDDEN, L"HIDDEN"}};
  for (const BitName& f : all) {
    if (!(flags & f.bit)) continue;
    if (!names.empty()) names += L",";
    names += f.name;
  }
  return names;
}

}  // namespace

std::wstring ComponentManifest(const AssemblyIdentity& identity,
                               const com::ServerRegistration& server,
                               const com::TypeLibraryRegistration& library) {
  std::wstring m =
      L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      L"<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n";
  m += L"  <assemblyIdentity type=\"win32\"" + Attribute(L"name", identity.name) +
       Attribute(L"version", identity.version) +
       Attribute(L"processorArchitecture", identity.architecture) + L"/>\n";
  m += L"  <file" + Attribute(L"name", identity.file) + L">\n";
  m += L"    <typelib" + Attribute(L"tlbid", com::GuidText(library.guid)) +
       Attribute(L"version", library.Version()) + Attribute(L"helpdir", L"") +
       Attribute(L"flags", TypeLibraryFlags(library.flags)) + L"/>\n";
  for (const com::ClassRegistration& c : server.classes) m += ClassElement(c, server, library);
  m += L"  </file>\n";
  for (const com::InterfaceRegistration& i : library.interfaces) {
    m += L"  <comInterfaceExternalProxyStub" + Attribute(L"name", i.name) +
         Attribute(L"iid", com::GuidText(i.iid)) +
         Attribute(L"proxyStubClsid32", com::GuidText(i.proxyStub)) +
         Attribute(L"tlbid", com::GuidText(library.guid)) + L"/>\n";
  }
  return m + L"</assembly>\n";
}

}  // namespace tintrail::ocx
