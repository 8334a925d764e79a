// A host we did not write: the system's ATL control-hosting window creates the control by its
// ProgID, activates it in place, connects our event sink, and shows what the control draws.
#include <gtest/gtest.h>

#include "tests/ocx/Canvas.h"
#include "tests/ocx/Container.h"

namespace tintrail::ocxtest {
namespace {

using AtlAxWinInitFn = BOOL(WINAPI*)();
using AtlAxCreateControlExFn = HRESULT(WINAPI*)(LPCOLESTR, HWND, IStream*, IUnknown**,
                                                IUnknown**, REFIID, IUnknown*);
using AtlAdviseFn = HRESULT(WINAPI*)(IUnknown*, IUnknown*, const IID*, DWORD*);

// Hosts the control in ATL's own container window, with the three ATL entry points looked up at
// run time. SetUp loads the library, initialises its window class and builds a visible frame with
// a 200 by 40 child that serves as the host. The test then creates the control in that child,
// connects a sink, changes a property and compares the painted window with what the control draws
// through IViewObject. The journal collects what the sink receives.
class AtlHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_atl = LoadLibraryW(L"atl.dll");
    // Skipping leaves every later member null, and TearDown still runs after a skip, hence its
    // tests of frame and m_atl.
    if (!m_atl) GTEST_SKIP() << "no atl.dll on this system";
    init = reinterpret_cast<AtlAxWinInitFn>(
        reinterpret_cast<void*>(GetProcAddress(m_atl, "AtlAxWinInit")));
    create = reinterpret_cast<AtlAxCreateControlExFn>(
        reinterpret_cast<void*>(GetProcAddress(m_atl, "AtlAxCreateControlEx")));
    advise = reinterpret_cast<AtlAdviseFn>(
        reinterpret_cast<void*>(GetProcAddress(m_atl, "AtlAdvise")));
    ASSERT_TRUE(init && create && advise);
    ASSERT_TRUE(init());
    // The frame is created visible because the test reads pixels back from a window inside it.
    frame = CreateWindowExW(0, L"STATIC", L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                            300, nullptr, nullptr, nullptr, nullptr);
    host = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 40, frame,
                           nullptr, nullptr, nullptr);
  }
  // The order matters: the interfaces are released while their windows exist, and the library is
  // unloaded last because the container's code lives in it. Destroying the frame also destroys the
  // host, its child.
  void TearDown() override {
    control.Reset();
    container.Reset();
    if (frame) DestroyWindow(frame);
    if (m_atl) FreeLibrary(m_atl);
  }

  AtlAxWinInitFn init = nullptr;
  AtlAxCreateControlExFn create = nullptr;
  AtlAdviseFn advise = nullptr;
  HWND frame = nullptr;
  HWND host = nullptr;
  ComPtr<IUnknown> container;
  ComPtr<IUnknown> control;
  Journal journal;

 private:
  HMODULE m_atl = nullptr;
};

// The host window's pixels as 0x00RRGGBB.
std::vector<uint32_t> WindowPixels(HWND window, int width, int height) {
  const Canvas canvas(width, height);
  HDC dc = GetDC(window);
  BitBlt(canvas.dc(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
  ReleaseDC(window, dc);
  return canvas.Pixels().pixels;
}

// Asks the object to draw itself into an off-screen canvas of the given size, without its window
// taking part. An object without IViewObject leaves the canvas as it was created.
std::vector<uint32_t> ViewPixels(IUnknown* object, int width, int height) {
  ComPtr<IViewObject> view = ComPtr<IUnknown>(object).As<IViewObject>();
  const Canvas canvas(width, height);
  RECTL bounds{0, 0, width, height};
  if (view) view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds,
                       nullptr, nullptr, 0);
  return canvas.Pixels().pixels;
}

TEST_F(AtlHostTest, HostsTheControlInPlaceWithItsEventsAndPixels) {
  ComPtr<EventSink> sink = ComPtr<EventSink>::Adopt(new EventSink(journal));
  // The null IUnknown at the end means that no sink is connected during creation. The container
  // and the control come back as separate references, and the fixture holds both until TearDown.
  ASSERT_EQ(create(L"Orvo_Tintrail.Tintrail", host, nullptr, container.Receive(),
                   control.Receive(), IID_NULL, nullptr),
            S_OK);
  ASSERT_TRUE(control);
  // Under wine 8 no event reaches a sink handed to AtlAxCreateControlEx itself, so the sink is
  // connected through ATL's AtlAdvise.
  DWORD cookie = 0;
  ASSERT_EQ(advise(control.Get(), static_cast<IDispatch*>(sink.Get()), &DIID___Tintrail, &cookie),
            S_OK);

  // In place: the control's window is a child of the host window.
  ComPtr<IOleWindow> window = control.As<IOleWindow>();
  HWND controlWindow = nullptr;
  ASSERT_EQ(window->GetWindow(&controlWindow), S_OK);
  EXPECT_EQ(GetParent(controlWindow), host);

  ComPtr<IDispatch> dispatch = control.As<IDispatch>();
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = 40;
  ASSERT_EQ(PutProperty(dispatch.Get(), L"Value", v), S_OK);
  const std::vector<std::string> lines = journal.Take();
  // The line is searched for rather than the whole journal compared, since the put may leave other
  // lines beside the event.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Change"), lines.end());

  RECT rc{};
  GetClientRect(controlWindow, &rc);
  // An empty client area would make both pixel lists empty and so equal, and the comparison below
  // would prove nothing.
  ASSERT_GT(rc.right, 0);
  // RDW_UPDATENOW has the window painted before the call returns, so the pixels read next show the
  // value 40.
  RedrawWindow(controlWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(WindowPixels(controlWindow, rc.right, rc.bottom),
            ViewPixels(control.Get(), rc.right, rc.bottom));
}

}  // namespace
}  // namespace tintrail::ocxtest
