// Registration and the type library, as a container or a designer reads them.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleauto.h>

#include "Version.h"
#include "control/PropertyTable.h"
#include "platform/com/Registration.h"
#include "platform/com/Text.h"
#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {
namespace {

// Where a registration writes: the classes root of the machine (as HKEY_CLASSES_ROOT shows
// it) or of the current user alone.
struct ClassesRoot {
  HKEY root;
  std::wstring prefix;

  // The default or named value of a key; "(missing)" when absent.
  std::wstring Read(const std::wstring& key, const wchar_t* name = nullptr) const {
    // Room for 1023 characters and the terminator. A longer value makes the call fail and so reads
    // as "(missing)". The size passed along counts bytes, not characters.
    wchar_t text[1024] = {};
    DWORD size = sizeof text;
    // The flag admits strings only, so a number under the same name also reads as "(missing)". A
    // value that exists but is empty comes back as an empty string and can be told from an absent
    // one.
    const LONG rc = RegGetValueW(root, (prefix + key).c_str(), name, RRF_RT_REG_SZ, nullptr,
                                 text, &size);
    return rc == ERROR_SUCCESS ? std::wstring(text) : L"(missing)";
  }
  bool Has(const std::wstring& key) const {
    HKEY handle = nullptr;
    // A key that can't be opened for reading counts as absent, whatever the reason for the
    // failure.
    if (RegOpenKeyExW(root, (prefix + key).c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
      return false;
    }
    RegCloseKey(handle);
    return true;
  }
};

// These keys carry no root, so that the same constants serve both the machine and the user. They
// stay in this order because the category keys below are built from kClass, and objects of one
// source file are initialized from top to bottom.
const std::wstring kClass = L"CLSID\\" + com::GuidText(CLSID_Tintrail);
const std::wstring kLibrary = L"TypeLib\\" + com::GuidText(LIBID_Orvo_Tintrail);
const std::wstring kInterface = L"Interface\\" + com::GuidText(IID__Tintrail);
const std::wstring kEvents = L"Interface\\" + com::GuidText(DIID___Tintrail);
// The component categories a container reads before it scripts or initializes the control.
const std::wstring kSafeForScripting =
    kClass + L"\\Implemented Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}";
const std::wstring kSafeForInitializing =
    kClass + L"\\Implemented Categories\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}";
// The subkey follows the pointer size of this test program: 8 bytes look for win64, 4 bytes for
// win32, both under version 1.0 and language 0.
const wchar_t* const kPlatform = sizeof(void*) == 8 ? L"\\1.0\\0\\win64" : L"\\1.0\\0\\win32";

// Every value a registration writes for the control, its type library and its interfaces.
void ExpectRegistered(const ClassesRoot& at) {
  struct Case {
    const char* name;
    std::wstring key;
    // Null reads the key's default value.
    const wchar_t* valueName;
    std::wstring expected;
  };
  // Paths are compared with Library::Path(), so a registration that points at another copy of the
  // control fails here.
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
      {"safe for scripting", kSafeForScripting, nullptr, L""},
      {"safe for initializing", kSafeForInitializing, nullptr, L""},
      {"library", kLibrary + L"\\1.0", nullptr, L"Orvo_Tintrail"},
      {"library's file", kLibrary + kPlatform, nullptr, Library::Path()},
      {"library's flags", kLibrary + L"\\1.0\\FLAGS", nullptr, L"0"},
      {"dual interface's proxy", kInterface + L"\\ProxyStubClsid32", nullptr,
       L"{00020424-0000-0000-C000-000000000046}"},
      {"dual interface's library", kInterface + L"\\TypeLib", L"Version", L"1.0"},
      {"events' proxy", kEvents + L"\\ProxyStubClsid32", nullptr,
       L"{00020420-0000-0000-C000-000000000046}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An EXPECT lets the loop go on, so one run reports all the wrong values, each under its case
    // name.
    EXPECT_EQ(com::Narrow(at.Read(c.key, c.valueName)), com::Narrow(c.expected));
  }
}

// Looks for the keys themselves, not their values: a key left behind empty still fails. Subkeys
// such as InprocServer32 need no check of their own, since a registry key can't outlive its
// parent.
void ExpectUnregistered(const ClassesRoot& at) {
  for (const std::wstring& key :
       {kClass, std::wstring(L"Orvo_Tintrail.Tintrail"), kLibrary, kInterface, kEvents,
        kSafeForScripting, kSafeForInitializing}) {
    SCOPED_TRACE(com::Narrow(key));
    EXPECT_FALSE(at.Has(key));
  }
}

// regsvr32's registration, which the test program made for its run.
TEST(Registration, MachineWideWritesTheControlClassAndRemovesItAgain) {
  // On Windows this root merges the machine's classes with the current user's. A per-user
  // registration left behind would therefore show up here after the machine's own had been
  // removed.
  const ClassesRoot machine{HKEY_CLASSES_ROOT, L""};
  ExpectRegistered(machine);

  const Library library;
  // Stops the test at a failure, since the checks that follow mean nothing while the keys are
  // still there.
  ASSERT_EQ(library.Unregister(), S_OK);
  ExpectUnregistered(machine);
  EXPECT_EQ(library.Unregister(), S_OK) << "a second unregistration finds nothing to remove";
  // Puts back what the test took away, because the type library tests load the library through its
  // registration. The checks since the removal are EXPECTs, so a failure among them still reaches
  // this line.
  ASSERT_EQ(library.Register(), S_OK);
}

// regsvr32 /n /i:user: the same keys below the user's own classes, and removed again.
TEST(Registration, PerUserWritesTheSameKeysForTheUserAlone) {
  const ClassesRoot user{HKEY_CURRENT_USER, L"Software\\Classes\\"};
  const Library library;
  // The first argument chooses between installing (true) and removing (false), the second says for
  // whom.
  ASSERT_EQ(library.Install(true, L"user"), S_OK);
  ExpectRegistered(user);
  ASSERT_EQ(library.Install(false, L"user"), S_OK);
  ExpectUnregistered(user);
  // The capital letter is deliberate input: the word is accepted in either case, while an unknown
  // one is refused below.
  EXPECT_EQ(library.Install(false, L"User"), S_OK) << "a second removal finds nothing to remove";
  EXPECT_EQ(library.Install(true, L"everyone"), E_INVALIDARG);
  // The refused word must not have written anything for the user either.
  ExpectUnregistered(user);
}

// The registered library's _Tintrail lists the property table's properties, in its order, at
// its dispatch identifiers: get, then put or putref, except the read-only hWnd.
TEST(TypeLibrary, DescribesThePropertyTableInItsOrder) {
  ComPtr<ITypeLib> library;
  // Finds the library by its identifier and version 1.0 in the registry, so the control has to be
  // registered when this runs.
  ASSERT_EQ(LoadRegTypeLib(LIBID_Orvo_Tintrail, 1, 0, 0, library.Receive()), S_OK);
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(library->GetTypeInfoOfGuid(IID__Tintrail, info.Receive()), S_OK);
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
  std::vector<std::string> described;
  for (UINT i = 0; i < attr->cFuncs; ++i) {
    FUNCDESC* func = nullptr;
    // A function that can't be read is left out of the list and then shows as a difference in the
    // final comparison.
    if (FAILED(info->GetFuncDesc(i, &func))) continue;
    BSTR name = nullptr;
    info->GetDocumentation(func->memid, &name, nullptr, nullptr, nullptr);
    // Functions inherited from IDispatch come first in a dual interface's own description.
    if (func->memid >= 0x60000000 && func->memid < 0x60020000) {
      SysFreeString(name);
      info->ReleaseFuncDesc(func);
      continue;
    }
    // Whatever is neither a get nor a putref is called "put", a plain method included; such a
    // method would have no partner in the expected list.
    const char* kind = func->invkind == INVOKE_PROPERTYGET      ? "get"
                       : func->invkind == INVOKE_PROPERTYPUTREF ? "putref"
                                                                : "put";
    described.push_back(std::string(kind) + " " + com::Narrow(name ? name : L"") + " " +
                        DispidText(func->memid));
    SysFreeString(name);
    info->ReleaseFuncDesc(func);
  }
  // Released only after the loop, which reads its bound from attr.
  info->ReleaseTypeAttr(attr);

  std::vector<std::string> expected;
  // Builds the same texts from the table: a Handle property gives one entry, a Picture property
  // "get" and "putref", any other kind "get" and "put". A table of three properties with one
  // Handle among them gives five entries.
  for (const PropertyInfo& p : PropertyTable::All()) {
    expected.push_back(std::string("get ") + p.name + " " + DispidText(p.dispid));
    if (p.kind == PropertyKind::Handle) continue;
    const char* put = p.kind == PropertyKind::Picture ? "putref " : "put ";
    expected.push_back(put + std::string(p.name) + " " + DispidText(p.dispid));
  }
  // Compares length, order and text, so a property moved in only one of the two places fails as
  // well.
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
  // MAKEINTRESOURCEW(1) is the number 1 in the shape of a pointer, not a text. It can be compared,
  // as below, but never read or printed, which is why each case has a separate name.
  const Case cases[] = {
      {"toolbox", MAKEINTRESOURCEW(1)}, {"IDB_TOP", L"IDB_TOP"},       {"IDB_BOTTOM", L"IDB_BOTTOM"},
      {"IDB_LEFT", L"IDB_LEFT"},        {"IDB_RIGHT", L"IDB_RIGHT"},   {"IDB_VBOTH1", L"IDB_VBOTH1"},
      {"IDB_VBOTH2", L"IDB_VBOTH2"},    {"IDB_HBOTH1", L"IDB_HBOTH1"}, {"IDB_HBOTH2", L"IDB_HBOTH2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Size 0 by 0 without LR_DEFAULTSIZE loads the image at its own size. LR_CREATEDIBSECTION
    // keeps its own color depth; otherwise the bitmap would take the screen's and the check for 24
    // bits would measure the display.
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageW(library.Handle(), c.resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    // Only the toolbox image has a fixed size here; the pick images are checked for color depth
    // alone.
    if (c.resource == MAKEINTRESOURCEW(1)) {
      EXPECT_EQ(info.bmWidth, 16);
      EXPECT_EQ(info.bmHeight, 15);
    }
    EXPECT_EQ(info.bmBitsPixel, 24);
    DeleteObject(bitmap);
  }
}

// The version resource, as a file's properties and an installer read it: the project's version
// in the numbers and the texts, and OLESelfRegister present.
TEST(Resources, TheVersionReadsBackThroughTheVersionCalls) {
  const std::wstring path = Library::Path();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The query returns a pointer into block, as do those for the texts below, so block has to
  // outlive them and nothing is freed separately.
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const WORD numbers[] = {TINTRAIL_VERSION_NUMBERS};
  // MAKELONG takes the low word first, hence the swapped indexes: version 1, 2, 3, 4 gives
  // 0x00010002 here and 0x00030004 in the lower half.
  EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(numbers[1], numbers[0])));
  EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(numbers[3], numbers[2])));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

  struct Case {
    const char* name;
    std::string expected;
  };
  const Case cases[] = {
      {"FileVersion", TINTRAIL_VERSION_TEXT},
      {"ProductVersion", TINTRAIL_VERSION_TEXT},
      {"ProductName", "Orvo_Tintrail"},
      {"FileDescription", "Tintrail slider control (ActiveX)"},
      {"OriginalFilename", "Orvo_Tintrail.ocx"},
      {"LegalCopyright", TINTRAIL_COPYRIGHT},
      {"CompanyName", TINTRAIL_PUBLISHER},
      {"OLESelfRegister", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder name is the language 0409 and the code page 04B0 in hexadecimal; texts stored
    // under another pair would not be found.
    const std::wstring query = L"\\StringFileInfo\\040904B0\\" + com::Widen(c.name);
    wchar_t* text = nullptr;
    length = 0;
    // A missing text ends the test here, before the pointer is read.
    ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&text),
                               &length));
    EXPECT_EQ(com::Narrow(text), c.expected);
  }
}

}  // namespace
}  // namespace tintrail::ocxtest
