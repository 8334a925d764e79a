// A client of the library as an application ships it: it creates the control by its ProgID
// with whatever registration the system has, nothing of its own. Run with
// --registration=manifest beside the library and its side-by-side manifest, with nothing
// registered (the program's own manifest depends on the library's), or with
// --registration=installer from a folder of its own after the installer ran.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/com/Registration.h"
#include "platform/com/Text.h"
#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {
namespace {

bool g_installed = false;

std::wstring RegisteredServer() {
  wchar_t text[MAX_PATH] = {};
  DWORD size = sizeof text;
  const std::wstring key = L"CLSID\\" + com::GuidText(CLSID_Tintrail) + L"\\InprocServer32";
  const LONG rc = RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr,
                               text, &size);
  return rc == ERROR_SUCCESS ? std::wstring(text) : L"(not registered)";
}

std::wstring LoadedLibrary() {
  wchar_t path[MAX_PATH] = {};
  const HMODULE module = GetModuleHandleW(L"Orvo_Tintrail.ocx");
  if (module) GetModuleFileNameW(module, path, MAX_PATH);
  return path;
}

TEST(Client, CreatesTheControlByItsProgIdAndItAnswersItsProperties) {
  const ComPtr<IDispatch> control = CreateControl();
  ASSERT_TRUE(control) << "the class cannot be created by its ProgID";
  struct Case {
    const char* name;
    const wchar_t* property;
    LONG put;  // 0: only read
    std::string expected;  // "type:value", a Long is type 3
  };
  const Case cases[] = {
      {"Max holds its default", L"Max", 0, "3:100"},
      {"Min holds its default", L"Min", 0, "3:0"},
      {"a put Max reads back", L"Max", 30, "3:30"},
      {"Value is clamped to Max", L"Value", 500, "3:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.put) {
      VARIANT v;
      VariantInit(&v);
      v.vt = VT_I4;
      v.lVal = c.put;
      ASSERT_EQ(PutProperty(control.Get(), c.property, v), S_OK);
    }
    VARIANT got;
    ASSERT_EQ(GetProperty(control.Get(), c.property, got), S_OK);
    EXPECT_EQ(VariantText(got), c.expected);
    VariantClear(&got);
  }
}

// The library the system loaded is the one the registration names: the installed file, or
// the one beside the program with no class key at all.
TEST(Client, LoadsTheLibraryItsRegistrationNames) {
  ASSERT_TRUE(CreateControl());
  const std::wstring loaded = LoadedLibrary();
  if (g_installed) {
    EXPECT_EQ(com::Narrow(loaded), com::Narrow(RegisteredServer()));
    EXPECT_NE(loaded.find(L"\\Orvo_Tintrail\\Orvo_Tintrail.ocx"), std::wstring::npos);
  } else {
    EXPECT_EQ(com::Narrow(RegisteredServer()), "(not registered)");
    EXPECT_EQ(com::Narrow(loaded), com::Narrow(Library::Path()));
  }
}

// What a designer reads besides the class: its MiscStatus, its type library and its pages.
TEST(Client, TheMiscStatusTypeLibraryAndPagesAreTheRegistrations) {
  DWORD status = 0;
  EXPECT_EQ(OleRegGetMiscStatus(CLSID_Tintrail, DVASPECT_CONTENT, &status), S_OK);
  EXPECT_EQ(status, 131473u);
  ComPtr<ITypeLib> library;
  EXPECT_EQ(LoadRegTypeLib(LIBID_Orvo_Tintrail, 1, 0, 0, library.Receive()), S_OK);
  for (const CLSID* page : {&CLSID_AppearancePage, &CLSID_CenterLinePage, &CLSID_TickPage}) {
    SCOPED_TRACE(com::Narrow(com::GuidText(*page)));
    ComPtr<IPropertyPage> object;
    EXPECT_EQ(CoCreateInstance(*page, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                               object.ReceiveVoid()),
              S_OK);
  }
}

}  // namespace
}  // namespace tintrail::ocxtest

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--registration=installer") == 0) {
      tintrail::ocxtest::g_installed = true;
    } else if (std::strcmp(argv[i], "--registration=manifest") != 0) {
      std::fprintf(stderr, "usage: test_ocx_client --registration=manifest|installer\n");
      return 2;
    }
  }
  if (FAILED(OleInitialize(nullptr))) return 1;
  const int result = RUN_ALL_TESTS();
  OleUninitialize();
  return result;
}
