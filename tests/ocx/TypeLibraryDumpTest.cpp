// The registered type library, written out as text and compared with the checked-in dump
// tests/ocx/typelib.txt: every type, member, dispatch identifier, parameter type and help
// string, as a property browser or an object viewer reads them.
//
// To renew the dump after a meant change of the library: run this test with
// TINTRAIL_RENEW_TYPELIB=1 and look at the difference in git.
#include <windows.h>
#include <oleauto.h>

#include <fstream>
#include <sstream>

#include "platform/com/Registration.h"
#include "platform/com/Text.h"
#include "tests/ocx/Container.h"
#include <gtest/gtest.h>

namespace tintrail::ocxtest {
namespace {

// Turns a type library into lines of text and compares them with a stored copy. Dump writes one
// line for the library, then for each type a heading followed by its variables, functions and
// implemented interfaces, in the library's own order, so reordering counts as a change. The
// helpers ask ITypeInfo for names, help and types and return plain strings. Names arrive as BSTRs
// that the caller owns; Bstr copies and frees them in one step, so a BSTR passed to it must not be
// used again. The test can also rewrite the stored copy before it compares.
std::string Bstr(BSTR s) {
  std::string text = s ? com::Narrow({s, SysStringLen(s)}) : std::string();
  SysFreeString(s);
  return text;
}

// Quotes make an empty help string visible as a pair of marks; quotes inside the text are not
// escaped.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Writes a type in the style of C. Pointers are followed by recursion, one star for each level: a
// pointer to a pointer to VT_I4 reads "long**".
std::string TypeText(ITypeInfo* info, const TYPEDESC& t) {
  switch (t.vt) {
    case VT_PTR:
      return TypeText(info, *t.lptdesc) + "*";
    case VT_USERDEFINED: {
      ComPtr<ITypeInfo> ref;
      if (FAILED(info->GetRefTypeInfo(t.hreftype, ref.Receive()))) return "?";
      BSTR name = nullptr;
      ref->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
      // A type of another library is named with its library's name.
      ComPtr<ITypeLib> library;
      UINT index = 0;
      BSTR libraryName = nullptr;
      if (SUCCEEDED(ref->GetContainingTypeLib(library.Receive(), &index))) {
        // Index -1 asks for the documentation of the library itself rather than of one of its
        // types.
        library->GetDocumentation(-1, &libraryName, nullptr, nullptr, nullptr);
      }
      const std::string owner = Bstr(libraryName);
      // The library's own types appear by bare name, those of stdole, say, with "stdole." in
      // front.
      return (owner == "Orvo_Tintrail" ? "" : owner + ".") + Bstr(name);
    }
    case VT_I2:
      return "short";
    case VT_I4:
      return "long";
    case VT_R8:
      return "double";
    case VT_BOOL:
      return "VARIANT_BOOL";
    case VT_BSTR:
      return "BSTR";
    case VT_VARIANT:
      return "VARIANT";
    case VT_DISPATCH:
      return "IDispatch*";
    case VT_UNKNOWN:
      return "IUnknown*";
    case VT_HRESULT:
      return "HRESULT";
    case VT_VOID:
      return "void";
    case VT_UINT:
      return "UINT";
    case VT_INT:
      return "int";
    case VT_UI4:
      return "unsigned long";
    default:
      // A type without a name here still leaves its number in the dump, so a change to or from it
      // is noticed: VT_DATE, which is 7, reads "vt7".
      return "vt" + std::to_string(t.vt);
  }
}

// MEMBERID_NIL as the identifier gives the help of the type itself.
std::string Help(ITypeInfo* info, MEMBERID id) {
  BSTR help = nullptr;
  info->GetDocumentation(id, nullptr, &help, nullptr, nullptr);
  return Quoted(Bstr(help));
}

const char* KindText(TYPEKIND kind) {
  switch (kind) {
    case TKIND_ENUM:
      return "enum";
    case TKIND_INTERFACE:
      return "interface";
    case TKIND_DISPATCH:
      return "dispinterface";
    case TKIND_COCLASS:
      return "coclass";
    case TKIND_ALIAS:
      return "alias";
    default:
      return "type";
  }
}

std::string InvokeText(INVOKEKIND kind) {
  switch (kind) {
    case INVOKE_PROPERTYGET:
      return "propget";
    case INVOKE_PROPERTYPUT:
      return "propput";
    case INVOKE_PROPERTYPUTREF:
      return "propputref";
    default:
      return "method";
  }
}

void DumpFunctions(std::ostream& out, ITypeInfo* info, const TYPEATTR& attr) {
  for (UINT i = 0; i < attr.cFuncs; ++i) {
    FUNCDESC* f = nullptr;
    if (FAILED(info->GetFuncDesc(i, &f))) continue;
    BSTR names[16] = {};
    UINT count = 0;
    // The first name is the function's own and the rest are its parameters'. Bstr frees the first;
    // the loop below frees the others, which the dump doesn't show.
    info->GetNames(f->memid, names, 16, &count);
    out << "  " << InvokeText(f->invkind) << " " << Bstr(names[0]) << " "
        << DispidText(f->memid) << " (";
    for (SHORT p = 0; p < f->cParams; ++p) {
      const ELEMDESC& e = f->lprgelemdescParam[p];
      if (p) out << ", ";
      // Marks the parameter that a script receives as the result, although the function itself may
      // return an HRESULT.
      if (e.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) out << "retval ";
      out << TypeText(info, e.tdesc);
    }
    for (UINT n = 1; n < count; ++n) SysFreeString(names[n]);
    out << ") -> " << TypeText(info, f->elemdescFunc.tdesc) << " help "
        << Help(info, f->memid) << "\n";
    info->ReleaseFuncDesc(f);
  }
}

void DumpVariables(std::ostream& out, ITypeInfo* info, const TYPEATTR& attr) {
  for (UINT i = 0; i < attr.cVars; ++i) {
    VARDESC* v = nullptr;
    if (FAILED(info->GetVarDesc(i, &v))) continue;
    BSTR name = nullptr;
    info->GetDocumentation(v->memid, &name, nullptr, nullptr, nullptr);
    out << "  " << Bstr(name);
    // lpvarValue holds a value only for constants, such as the members of an enum, so the kind is
    // checked before it is read.
    if (v->varkind == VAR_CONST && v->lpvarValue) {
      VARIANT value;
      VariantInit(&value);
      // Brings a constant of any integer width to a long for printing; a VT_I2 of 3 prints as 3.
      // The result owns no memory and needs no clearing.
      VariantChangeType(&value, v->lpvarValue, 0, VT_I4);
      out << " = " << value.lVal;
    }
    out << " help " << Help(info, v->memid) << "\n";
    info->ReleaseVarDesc(v);
  }
}

void DumpImplemented(std::ostream& out, ITypeInfo* info, const TYPEATTR& attr) {
  for (UINT i = 0; i < attr.cImplTypes; ++i) {
    HREFTYPE ref = 0;
    INT flags = 0;
    // The reference has a meaning only within this info, which must therefore also resolve it.
    info->GetRefTypeOfImplType(i, &ref);
    info->GetImplTypeFlags(i, &flags);
    ComPtr<ITypeInfo> impl;
    info->GetRefTypeInfo(ref, impl.Receive());
    BSTR name = nullptr;
    if (impl) impl->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    // For a coclass these flags tell its default interface from the events it sends: a line ending
    // in "default source" names its default event interface.
    out << "  implements " << Bstr(name) << ((flags & IMPLTYPEFLAG_FDEFAULT) ? " default" : "")
        << ((flags & IMPLTYPEFLAG_FSOURCE) ? " source" : "") << "\n";
  }
}

std::string Dump(ITypeLib* library) {
  std::ostringstream out;
  BSTR name = nullptr;
  BSTR help = nullptr;
  BSTR file = nullptr;
  library->GetDocumentation(-1, &name, &help, nullptr, &file);
  TLIBATTR* lib = nullptr;
  library->GetLibAttr(&lib);
  std::string fileName = Bstr(file);
  // Drops the folder, which differs between machines. Without a separator find_last_of returns
  // npos, and adding 1 wraps to 0, which keeps the whole name.
  fileName = fileName.substr(fileName.find_last_of("\\/") + 1);
  out << "library " << Bstr(name) << " " << com::Narrow(com::GuidText(lib->guid)) << " "
      << lib->wMajorVerNum << "." << lib->wMinorVerNum << " help " << Quoted(Bstr(help))
      << " file " << Quoted(fileName) << "\n";
  // The attributes belong to the library and are given back only once the heading has been written
  // from them.
  library->ReleaseTLibAttr(lib);
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    ComPtr<ITypeInfo> info;
    if (FAILED(library->GetTypeInfo(i, info.Receive()))) continue;
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    BSTR typeName = nullptr;
    info->GetDocumentation(MEMBERID_NIL, &typeName, nullptr, nullptr, nullptr);
    out << KindText(attr->typekind) << " " << Bstr(typeName) << " "
        << com::Narrow(com::GuidText(attr->guid)) << " flags " << attr->wTypeFlags << " help "
        << Help(info.Get(), MEMBERID_NIL) << "\n";
    DumpVariables(out, info.Get(), *attr);
    DumpFunctions(out, info.Get(), *attr);
    DumpImplemented(out, info.Get(), *attr);
    info->ReleaseTypeAttr(attr);
  }
  return out.str();
}

// The Japanese help strings decode right only with code page 932, as on a Japanese system;
// ctest runs this test so (ocx.typelib).
TEST(TypeLibraryDump, TheRegisteredLibraryReadsAsTheCheckedInDump) {
  if (GetACP() != 932) GTEST_SKIP() << "needs the ANSI code page 932 (a Japanese locale)";
  ComPtr<ITypeLib> library;
  ASSERT_EQ(LoadRegTypeLib(LIBID_Orvo_Tintrail, 1, 0, 0, library.Receive()), S_OK);
  const std::string actual = Dump(library.Get());
  const std::wstring expectedPath = WindowsPath(TINTRAIL_SOURCE_DIR "/tests/ocx/typelib.txt");
  if (GetEnvironmentVariableW(L"TINTRAIL_RENEW_TYPELIB", nullptr, 0) != 0) {
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // opened again for reading below.
    std::ofstream(expectedPath.c_str(), std::ios::binary) << actual;
  }
  // Binary on the way in and out, so line ends are compared as they stand and not translated.
  std::ifstream in(expectedPath.c_str(), std::ios::binary);
  const std::string expected((std::istreambuf_iterator<char>(in)), {});
  if (actual == expected) return;
  // Leaves the dump beside the build for a comparison by hand, since the failure below shows only
  // the first line that differs.
  std::ofstream(WindowsPath(TINTRAIL_BINARY_DIR "/typelib.actual.txt").c_str(), std::ios::binary)
      << actual;
  std::istringstream a(actual);
  std::istringstream e(expected);
  std::string lineA;
  std::string lineE;
  for (int n = 1;; ++n) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    if (!moreA && !moreE) break;
    // Comparing the flags as well catches a dump that ends early where the other has an empty
    // line: both lines are empty then, but only one was read.
    if (lineA != lineE || moreA != moreE) {
      FAIL() << "line " << n << " reads\n  " << lineA << "\ninstead of\n  " << lineE
             << "\n(the whole dump is in typelib.actual.txt of the build folder)";
    }
  }
}

}  // namespace
}  // namespace tintrail::ocxtest
