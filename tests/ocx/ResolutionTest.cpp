// The control converts HIMETRIC by the screen's own pixels per inch. Wine takes that figure
// from the user's registry when a process starts, so the test runs its second half in a new
// process of this program with the display at 120 pixels per inch.
#include <gtest/gtest.h>

#include <string>

#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {
namespace {

constexpr const wchar_t* kChildVariable = L"TINTRAIL_TEST_PIXELS_PER_INCH";
constexpr const wchar_t* kDesktopKey = L"Control Panel\\Desktop";

// The user's LogPixels for the time it lives; the earlier setting (or none) comes back after.
class LogPixelsSetting {
 public:
  explicit LogPixelsSetting(DWORD pixelsPerInch) {
    RegCreateKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                    &m_key, nullptr);
    DWORD size = sizeof m_before;
    m_had = RegQueryValueExW(m_key, L"LogPixels", nullptr, nullptr,
                             reinterpret_cast<BYTE*>(&m_before), &size) == ERROR_SUCCESS;
    Write(pixelsPerInch);
  }
  ~LogPixelsSetting() {
    if (m_had) {
      Write(m_before);
    } else {
      RegDeleteValueW(m_key, L"LogPixels");
    }
    RegCloseKey(m_key);
  }
  LogPixelsSetting(const LogPixelsSetting&) = delete;
  LogPixelsSetting& operator=(const LogPixelsSetting&) = delete;

 private:
  void Write(DWORD value) {
    RegSetValueExW(m_key, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                   sizeof value);
  }
  HKEY m_key = nullptr;
  DWORD m_before = 0;
  bool m_had = false;
};

// This program again with one test, the variable set; its exit code.
DWORD RunChild(const std::wstring& filter) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=" + filter;
  SetEnvironmentVariableW(kChildVariable, L"120");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                                      nullptr, nullptr, &startup, &process);
  SetEnvironmentVariableW(kChildVariable, nullptr);
  if (!started) return ~DWORD{0};
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code;
}

bool InChild() { return GetEnvironmentVariableW(kChildVariable, nullptr, 0) != 0; }

TEST(Resolution, At120PixelsPerInch) {
  if (InChild()) GTEST_SKIP() << "the second process runs the other half";
  DWORD code = 0;
  {
    const LogPixelsSetting setting(120);
    code = RunChild(L"Resolution.InAProcessAt120PixelsPerInch");
  }
  EXPECT_EQ(code, 0u);
  // Every run of the program removes the registration at its end; this one goes on.
  EXPECT_EQ(Library().Register(), S_OK);
}

TEST(Resolution, InAProcessAt120PixelsPerInch) {
  if (!InChild()) GTEST_SKIP() << "runs in a process of its own";
  HDC screen = GetDC(nullptr);
  const int ppi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  ASSERT_EQ(ppi, 120);
  ComPtr<IDispatch> control = CreateControl();
  ASSERT_TRUE(control);
  ComPtr<IOleObject> ole = control.As<IOleObject>();
  SIZEL extent{};
  ASSERT_EQ(ole->GetExtent(DVASPECT_CONTENT, &extent), S_OK);
  EXPECT_EQ(extent.cx, 6773) << "320 pixels";
  EXPECT_EQ(extent.cy, 5080) << "240 pixels";
  SIZEL inch{2540, 1270};
  ASSERT_EQ(ole->SetExtent(DVASPECT_CONTENT, &inch), S_OK);
  VARIANT handle;
  ASSERT_EQ(GetProperty(control.Get(), L"hWnd", handle), S_OK);
  RECT client{};
  GetClientRect(reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle.lVal)), &client);
  EXPECT_EQ(client.right, 120) << "an inch";
  EXPECT_EQ(client.bottom, 60) << "half an inch";
}

}  // namespace
}  // namespace tintrail::ocxtest
