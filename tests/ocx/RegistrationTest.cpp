// Registration and the type library, as a container or a designer reads them.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleauto.h>

#include "control/PropertyTable.h"
#include "platform/com/Registration.h"
#include "platform/com/Text.h"
#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {
namespace {

// The default or named value of a key below HKEY_CLASSES_ROOT; "(missing)" when absent.
std::wstring ReadKey(const std::wstring& key, const wchar_t* name = nullptr) {
  // RegGetValueW counts in bytes, hence sizeof. A text too long for the buffer makes the call fail
  // and reads as "(missing)" too.
  wchar_t text[1024] = {};
  DWORD size = sizeof text;
  // The flag admits only plain string values, so a value stored with another type is reported as
  // missing.
  const LONG rc = RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr,
                               text, &size);
  return rc == ERROR_SUCCESS ? std::wstring(text) : L"(missing)";
}

// This root and the next serve twice: as the start of the keys in the table and as keys that have
// to be gone after Unregister.
const std::wstring kClass = L"CLSID\\" + com::GuidText(CLSID_Tintrail);
const std::wstring kLibrary = L"TypeLib\\" + com::GuidText(LIBID_Orvo_Tintrail);

// The table is read before the test calls Register, so the library has to be registered when the
// test starts. The test then removes the registration and leaves it in place again for whatever
// runs next.
TEST(Registration, WritesTheControlClassAndRemovesItAgain) {
  struct Case {
    const char* name;
    std::wstring key;
    const wchar_t* valueName;
    std::wstring expected;
  };
  // A null valueName stands for the key's default value. The misc status is a set of OLEMISC bits
  // written as decimal text; 131473 is 0x20191.
  const Case cases[] = {
      {"class name", kClass, nullptr, L"Orvo_Tintrail.Tintrail"},
      {"server", kClass + L"\\InprocServer32", nullptr, Library::Path()},
      {"threading", kClass + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
      {"ProgID of the class", kClass + L"\\ProgID", nullptr, L"Orvo_Tintrail.Tintrail"},
      {"class of the ProgID", L"Orvo_Tintrail.Tintrail\\CLSID", nullptr,
       com::GuidText(CLSID_Tintrail)},
      {"control", kClass + L"\\Control", nullptr, L""},
      {"misc status", kClass + L"\\MiscStatus\\1", nullptr, L"131473"},
      {"toolbox", kClass + L"\\ToolboxBitmap32", nullptr, Library::Path() + L", 1"},
      {"type library", kClass + L"\\TypeLib", nullptr, com::GuidText(LIBID_Orvo_Tintrail)},
      {"version", kClass + L"\\Version", nullptr, L"1.0"},
      {"library", kLibrary + L"\\1.0", nullptr, L"Orvo_Tintrail"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides are narrowed so that a failure prints readable text.
    EXPECT_EQ(com::Narrow(ReadKey(c.key, c.valueName)), com::Narrow(c.expected));
  }

  const Library library;
  ASSERT_EQ(library.Unregister(), S_OK);
  for (const std::wstring& key : {kClass, std::wstring(L"Orvo_Tintrail.Tintrail"), kLibrary}) {
    SCOPED_TRACE(com::Narrow(key));
    HKEY handle = nullptr;
    // The key is opened instead of read with ReadKey, which would also say "(missing)" for a key
    // that exists without a default value.
    EXPECT_NE(RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle),
              ERROR_SUCCESS);
    // Only reached with an open handle when the key is still there, that is, when the expectation
    // above has failed.
    if (handle) RegCloseKey(handle);
  }
  EXPECT_EQ(library.Unregister(), S_OK) << "a second unregistration finds nothing to remove";
  // Puts the registration back: the type library tests load the library by its registered GUID and
  // would fail without it.
  ASSERT_EQ(library.Register(), S_OK);
}

// The registered library's _Tintrail lists the property table's properties, in its order, at
// its dispatch identifiers: get, then put or putref, except the read-only hWnd.
TEST(TypeLibrary, DescribesThePropertyTableInItsOrder) {
  ComPtr<ITypeLib> library;
  ASSERT_EQ(LoadRegTypeLib(LIBID_Orvo_Tintrail, 1, 0, 0, library.Receive()), S_OK);
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(library->GetTypeInfoOfGuid(IID__Tintrail, info.Receive()), S_OK);
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
  // One line is built for each function, kind, name and identifier, in the order of the library.
  // The same lines are then built from the property table.
  std::vector<std::string> described;
  for (UINT i = 0; i < attr->cFuncs; ++i) {
    FUNCDESC* func = nullptr;
    if (FAILED(info->GetFuncDesc(i, &func))) continue;
    BSTR name = nullptr;
    info->GetDocumentation(func->memid, &name, nullptr, nullptr, nullptr);
    // Functions inherited from IDispatch come first in a dual interface's own description.
    if (func->memid >= 0x60000000 && func->memid < 0x60020000) {
      // The skipped function's name and description have to be released here, since the continue
      // passes over the release at the end of the loop.
      SysFreeString(name);
      info->ReleaseFuncDesc(func);
      continue;
    }
    // Whatever is neither a get nor a putref is called "put", a plain method included; it would
    // then show up as a line the table does not expect.
    const char* kind = func->invkind == INVOKE_PROPERTYGET      ? "get"
                       : func->invkind == INVOKE_PROPERTYPUTREF ? "putref"
                                                                : "put";
    described.push_back(std::string(kind) + " " + com::Narrow(name ? name : L"") + " " +
                        DispidText(func->memid));
    SysFreeString(name);
    info->ReleaseFuncDesc(func);
  }
  // Released only now, because the loop bound reads cFuncs from it.
  info->ReleaseTypeAttr(attr);

  std::vector<std::string> expected;
  for (const PropertyInfo& p : PropertyTable::All()) {
    expected.push_back(std::string("get ") + p.name + " " + DispidText(p.dispid));
    // A handle property has only its get line, so no put line is expected for it.
    if (p.kind == PropertyKind::Handle) continue;
    const char* put = p.kind == PropertyKind::Picture ? "putref " : "put ";
    expected.push_back(put + std::string(p.name) + " " + DispidText(p.dispid));
  }
  // Comparing the whole lists catches a missing, an additional and a displaced function alike.
  EXPECT_EQ(described, expected);
}

// The toolbox image that ToolboxBitmap32 names is resource 1; the eight pick images are
// bitmap resources by name.
TEST(Resources, TheToolboxAndPickImagesAreBitmapsOfTheLibrary) {
  const Library library;
  struct Case {
    const char* name;
    const wchar_t* resource;
  };
  const Case cases[] = {
      {"toolbox", MAKEINTRESOURCEW(1)}, {"IDB_TOP", L"IDB_TOP"},       {"IDB_BOTTOM", L"IDB_BOTTOM"},
      {"IDB_LEFT", L"IDB_LEFT"},        {"IDB_RIGHT", L"IDB_RIGHT"},   {"IDB_VBOTH1", L"IDB_VBOTH1"},
      {"IDB_VBOTH2", L"IDB_VBOTH2"},    {"IDB_HBOTH1", L"IDB_HBOTH1"}, {"IDB_HBOTH2", L"IDB_HBOTH2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // LR_CREATEDIBSECTION keeps the colour depth of the resource. Without it the bitmap would be
    // converted to suit the display, and the check for 24 bits would test the screen.
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageW(library.Handle(), c.resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    // MAKEINTRESOURCEW packs the number 1 into a pointer, so comparing pointers is enough to
    // recognize the toolbox entry. Only that image has a prescribed size.
    if (c.resource == MAKEINTRESOURCEW(1)) {
      EXPECT_EQ(info.bmWidth, 16);
      EXPECT_EQ(info.bmHeight, 15);
    }
    EXPECT_EQ(info.bmBitsPixel, 24);
    DeleteObject(bitmap);
  }
}

}  // namespace
}  // namespace tintrail::ocxtest
