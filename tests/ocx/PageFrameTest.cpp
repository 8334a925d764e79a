// Each page in the system's own property frame (OleCreatePropertyFrame), drawn into a bitmap
// through WM_PRINT and saved as a picture of the frame as the library shows it.
#include <wincodec.h>

#include <atomic>
#include <thread>

#include "platform/com/Text.h"
#include "tests/ocx/Canvas.h"
#include "tests/ocx/PageFixture.h"

namespace tintrail::ocxtest {
namespace {

// Each window paints itself into a surface of its own size, which starts as the picture beneath
// it and is copied back at the window's place, as far as its parent shows it; then its
// children, from the bottom of their order up. (The system's PrintWindow leaves the children out, and a control that clips itself
// misplaces its clip on a surface with a moved origin.)
void PrintTree(HWND window, HDC picture, POINT origin, const RECT& clip) {
  RECT rc{};
  GetWindowRect(window, &rc);
  RECT shown{};
  if (!IntersectRect(&shown, &rc, &clip)) return;  // a window shows only inside its parent's
  const int w = rc.right - rc.left;
  const int h = rc.bottom - rc.top;
  HDC dc = CreateCompatibleDC(picture);
  HBITMAP bitmap = CreateCompatibleBitmap(picture, w, h);
  HGDIOBJ old = SelectObject(dc, bitmap);
  BitBlt(dc, 0, 0, w, h, picture, rc.left - origin.x, rc.top - origin.y, SRCCOPY);
  SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc),
               PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
  BitBlt(picture, shown.left - origin.x, shown.top - origin.y, shown.right - shown.left,
         shown.bottom - shown.top, dc, shown.left - rc.left, shown.top - rc.top, SRCCOPY);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  IntersectRect(&client, &client, &shown);
  HWND child = GetWindow(window, GW_CHILD);
  for (child = child ? GetWindow(child, GW_HWNDLAST) : nullptr; child;
       child = GetWindow(child, GW_HWNDPREV)) {
    if (IsWindowVisible(child)) PrintTree(child, picture, origin, client);
  }
}

// The client area of the window as it paints itself and its children, opaque BGRA from the top
// row. (Under the null graphics driver nothing paints the window's frame.)
Image Print(HWND window) {
  RECT rc{};
  GetClientRect(window, &rc);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rc), 2);
  const Canvas canvas(rc.right - rc.left, rc.bottom - rc.top);
  PrintTree(window, canvas.dc(), {rc.left, rc.top}, rc);
  Image capture = canvas.Pixels();
  for (uint32_t& px : capture.pixels) px |= 0xFF000000u;
  return capture;
}

bool SavePng(const Image& capture, const std::wstring& path) {
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, factory.ReceiveVoid())) ||
      FAILED(factory->CreateStream(stream.Receive())) ||
      FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) ||
      FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Receive())) ||
      FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(frame.Receive(), nullptr)) ||
      FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(static_cast<UINT>(capture.width), static_cast<UINT>(capture.height)))) {
    return false;
  }
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  const UINT stride = static_cast<UINT>(capture.width) * 4;
  return SUCCEEDED(frame->SetPixelFormat(&format)) &&
         SUCCEEDED(frame->WritePixels(
             static_cast<UINT>(capture.height), stride, stride * static_cast<UINT>(capture.height),
             reinterpret_cast<BYTE*>(const_cast<uint32_t*>(capture.pixels.data())))) &&
         SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

struct Found {
  HWND frame = nullptr;
  HWND page = nullptr;
};

BOOL CALLBACK FindPageWindow(HWND w, LPARAM lp) {
  wchar_t cls[64] = {};
  GetClassNameW(w, cls, 64);
  if (std::wstring(cls) != L"Orvo_Tintrail.PropertyPage" || !IsWindowVisible(w)) return TRUE;
  reinterpret_cast<Found*>(lp)->page = w;
  return FALSE;
}

BOOL CALLBACK FindFrame(HWND w, LPARAM lp) {
  DWORD process = 0;
  GetWindowThreadProcessId(w, &process);
  if (process != GetCurrentProcessId() || !IsWindowVisible(w)) return TRUE;
  auto* found = reinterpret_cast<Found*>(lp);
  EnumChildWindows(w, &FindPageWindow, lp);
  if (!found->page) return TRUE;
  found->frame = w;
  return FALSE;
}

// A frame that never showed the page is closed all the same, so the modal call returns.
BOOL CALLBACK CloseDialog(HWND w, LPARAM) {
  DWORD process = 0;
  GetWindowThreadProcessId(w, &process);
  wchar_t cls[16] = {};
  GetClassNameW(w, cls, 16);
  if (process == GetCurrentProcessId() && IsWindowVisible(w) && std::wstring(cls) == L"#32770") {
    PostMessageW(w, WM_COMMAND, IDCANCEL, 0);
    PostMessageW(w, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

using PageFrameTest = ControlTest;

// The frame is modal: a watcher finds it with the page shown, takes its picture and closes it.
TEST_F(PageFrameTest, EachPageShowsInTheSystemsPropertyFrame) {
  const std::vector<CLSID> listed = ListedPages(control.Get());
  ASSERT_GE(listed.size(), 3u);
  const char* const names[] = {"page-appearance", "page-centerline", "page-tick"};
  CreateDirectoryW(WindowsPath(TINTRAIL_BINARY_DIR "/screenshots").c_str(), nullptr);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    std::atomic<bool> shown{false};
    Image capture;
    RECT pageRect{};
    std::thread watcher([&] {
      for (int tries = 0; tries < 2000 && !shown; ++tries) {
        Found found;
        EnumWindows(&FindFrame, reinterpret_cast<LPARAM>(&found));
        if (found.frame) {
          Sleep(200);  // the frame finishes painting
          capture = Print(found.frame);
          GetWindowRect(found.page, &pageRect);
          shown = true;
          PostMessageW(found.frame, WM_COMMAND, IDCANCEL, 0);
          PostMessageW(found.frame, WM_CLOSE, 0, 0);
        }
        Sleep(10);
      }
      if (!shown) EnumWindows(&CloseDialog, 0);
    });
    IUnknown* objects[] = {control.Get()};
    const HRESULT hr = OleCreatePropertyFrame(nullptr, 0, 0, L"Tintrail", 1, objects, 1,
                                              const_cast<CLSID*>(&listed[i]),
                                              MAKELCID(0x411, SORT_DEFAULT), 0, nullptr);
    watcher.join();
    EXPECT_EQ(hr, S_OK);
    ASSERT_TRUE(shown) << "the frame showed no page window of the library";
    PROPPAGEINFO info{};
    ComPtr<IPropertyPage> page;
    ASSERT_EQ(CoCreateInstance(listed[i], nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                               page.ReceiveVoid()),
              S_OK);
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    CoTaskMemFree(info.pszTitle);
    EXPECT_GE(pageRect.right - pageRect.left, info.size.cx);
    EXPECT_GE(pageRect.bottom - pageRect.top, info.size.cy);
    EXPECT_TRUE(SavePng(capture, WindowsPath(std::string(TINTRAIL_BINARY_DIR "/screenshots/") +
                                             names[i] + ".png")));
  }
}

}  // namespace
}  // namespace tintrail::ocxtest
