// IViewObject::Draw of the Windows library against the GDI calls of its paint made directly, in
// the same process and in turn, on the same 32-bit DIB section's surface: the ratio of Draw's
// time to the direct sequence's, at 320 x 240 and 200 x 40. Runs under Wine
// (scripts/bench-draw.sh) or Windows; the library is loaded from beside the program, not
// registered.
// Usage: bench_draw [REPETITIONS] [MILLISECONDS]
#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Orvo_Tintrail_h.h"
#include "platform/com/ComPtr.h"
#include "tests/ocx/Canvas.h"

namespace {

using tintrail::com::ComPtr;
using tintrail::ocxtest::Canvas;

// The control's paint as its GDI calls, written out once for the control the benchmark draws
// (the defaults, with a sunken frame): the off-screen surface and bitmap compatible with the
// target; the background fill; the frame's edge; the center line's fill and sunken edge; eleven
// ticks with a pen; the pick buffer taken from the surface, the pick image stretched into it
// through a surface of its own, and the masked transfer (two monochrome surfaces, a colour one,
// six transfers); the one transfer into the target.
class DirectPaint {
 public:
  DirectPaint(int width, int height) : m_width(width), m_height(height) {
    HDC screen = GetDC(nullptr);
    m_pick = CreateCompatibleBitmap(screen, kPickWidth, kPickHeight);
    ReleaseDC(nullptr, screen);
  }
  ~DirectPaint() { DeleteObject(m_pick); }
  DirectPaint(const DirectPaint&) = delete;
  DirectPaint& operator=(const DirectPaint&) = delete;

  void operator()(HDC target) const {
    HDC buffer = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, m_width, m_height);
    HGDIOBJ old = SelectObject(buffer, bitmap);
    const RECT client{0, 0, m_width, m_height};
    Fill(buffer, client, GetSysColor(COLOR_BTNFACE));
    RECT frame = client;
    DrawEdge(buffer, &frame, EDGE_SUNKEN, BF_RECT);
    const int middle = m_height / 2;
    const RECT line{kMargin, middle - 2, m_width - kMargin, middle + 3};
    Fill(buffer, line, GetSysColor(COLOR_BTNFACE));
    RECT edge = line;
    DrawEdge(buffer, &edge, EDGE_SUNKEN, BF_RECT);
    Ticks(buffer, line);
    const int oldMode = SetBkMode(buffer, TRANSPARENT);
    Pick(buffer, kMargin, middle - kPickHeight / 2);
    SetBkMode(buffer, oldMode);
    BitBlt(target, 0, 0, m_width, m_height, buffer, 0, 0, SRCCOPY);
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
  }

 private:
  static constexpr int kMargin = 10;
  static constexpr int kPickWidth = 11;
  static constexpr int kPickHeight = 21;
  static constexpr int kTicks = 11;

  static void Fill(HDC dc, const RECT& rc, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
  }

  static void Ticks(HDC dc, const RECT& line) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    const int span = line.right - line.left - 1;
    for (int i = 0; i < kTicks; ++i) {
      const int x = line.left + span * i / (kTicks - 1);
      const int length = i == 0 || i == kTicks - 1 ? 5 : 3;
      MoveToEx(dc, x, line.top - 8, nullptr);
      LineTo(dc, x, line.top - 8 - length);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
  }

  static HDC Surface(HDC reference, HBITMAP bitmap, HGDIOBJ& old) {
    HDC dc = CreateCompatibleDC(reference);
    old = SelectObject(dc, bitmap);
    return dc;
  }
  static void Release(HDC dc, HGDIOBJ old, HBITMAP bitmap) {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }

  void Pick(HDC dc, int x, int y) const {
    const int w = kPickWidth;
    const int h = kPickHeight;
    HGDIOBJ oldBuffer = nullptr;
    HBITMAP bufferBitmap = CreateCompatibleBitmap(dc, w, h);
    HDC buffer = Surface(dc, bufferBitmap, oldBuffer);
    BitBlt(buffer, 0, 0, w, h, dc, x, y, SRCCOPY);
    HDC image = CreateCompatibleDC(buffer);
    HGDIOBJ oldImage = SelectObject(image, m_pick);
    const int oldStretch = SetStretchBltMode(buffer, COLORONCOLOR);
    StretchBlt(buffer, 0, 0, w, h, image, 0, 0, w, h, SRCCOPY);
    SetStretchBltMode(buffer, oldStretch);
    SelectObject(image, oldImage);
    DeleteDC(image);
    HGDIOBJ oldM = nullptr;
    HGDIOBJ oldN = nullptr;
    HGDIOBJ oldC = nullptr;
    HBITMAP mBitmap = CreateBitmap(w, h, 1, 1, nullptr);
    HDC m = Surface(buffer, mBitmap, oldM);
    HBITMAP nBitmap = CreateBitmap(w, h, 1, 1, nullptr);
    HDC n = Surface(buffer, nBitmap, oldN);
    const COLORREF oldKey = SetBkColor(buffer, RGB(0, 0, 255));
    BitBlt(m, 0, 0, w, h, buffer, 0, 0, SRCCOPY);
    BitBlt(n, 0, 0, w, h, m, 0, 0, NOTSRCCOPY);
    SetBkColor(buffer, oldKey);
    BitBlt(buffer, 0, 0, w, h, n, 0, 0, SRCAND);
    HBITMAP cBitmap = CreateCompatibleBitmap(buffer, w, h);
    HDC c = Surface(buffer, cBitmap, oldC);
    BitBlt(c, 0, 0, w, h, m, 0, 0, SRCCOPY);
    BitBlt(dc, x, y, w, h, c, 0, 0, SRCAND);
    BitBlt(dc, x, y, w, h, buffer, 0, 0, SRCPAINT);
    Release(c, oldC, cBitmap);
    Release(n, oldN, nBitmap);
    Release(m, oldM, mBitmap);
    Release(buffer, oldBuffer, bufferBitmap);
  }

  int m_width;
  int m_height;
  HBITMAP m_pick = nullptr;
};

// A new control of the library beside this program, at the given size in pixels, with a sunken
// frame, as a form in run mode shows it.
ComPtr<IViewObject> MakeControl(HMODULE library, int width, int height) {
  using GetClassObject = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
  const auto get = reinterpret_cast<GetClassObject>(
      reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
  ComPtr<IClassFactory> factory;
  ComPtr<IViewObject> view;
  if (!get || FAILED(get(CLSID_Tintrail, IID_IClassFactory, factory.ReceiveVoid())) ||
      FAILED(factory->CreateInstance(nullptr, IID_IViewObject, view.ReceiveVoid()))) {
    return view;
  }
  view.As<IPersistStreamInit>()->InitNew();
  SIZEL extent{MulDiv(width, 2540, 96), MulDiv(height, 2540, 96)};
  view.As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent);
  ComPtr<IDispatch> control = view.As<IDispatch>();
  auto* name = const_cast<LPOLESTR>(L"FrameStyle");
  DISPID id = 0;
  control->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
  VARIANT sunken;
  VariantInit(&sunken);
  sunken.vt = VT_I4;
  sunken.lVal = 4;
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS params{&sunken, &put, 1, 1};
  control->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                  nullptr, nullptr);
  return view;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  static const double frequency = [] {
    LARGE_INTEGER f{};
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  return static_cast<double>(to.QuadPart - from.QuadPart) / frequency;
}

// Runs op n times and gives the seconds it took.
template <class Op>
double Timed(int n, Op&& op) {
  LARGE_INTEGER t0{};
  LARGE_INTEGER t1{};
  QueryPerformanceCounter(&t0);
  for (int i = 0; i < n; ++i) op();
  GdiFlush();
  QueryPerformanceCounter(&t1);
  return Seconds(t0, t1);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One size: repetitions of a turn of Draw and a turn of the direct sequence, each turn as many
// calls as fill the given milliseconds; prints the median ratio and the median times.
bool Run(HMODULE library, int width, int height, int repetitions, double turnSeconds) {
  ComPtr<IViewObject> view = MakeControl(library, width, height);
  if (!view) {
    std::fprintf(stderr, "bench_draw: the control cannot be made\n");
    return false;
  }
  const Canvas canvas(width, height);
  const DirectPaint direct(width, height);
  const RECTL bounds{0, 0, width, height};
  const auto draw = [&] {
    view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, canvas.dc(), &bounds, nullptr,
               nullptr, 0);
  };
  const auto paint = [&] { direct(canvas.dc()); };
  draw();
  paint();
  const int n = std::max(1, static_cast<int>(turnSeconds / std::max(Timed(1, draw), 1e-6)));
  std::vector<double> ratios, drawTimes, directTimes;
  for (int r = 0; r < repetitions; ++r) {
    const double d = Timed(n, draw) / n;
    const double b = Timed(n, paint) / n;
    drawTimes.push_back(d);
    directTimes.push_back(b);
    ratios.push_back(d / b);
  }
  std::printf("%d x %d: Draw / direct %.2f (%d repetitions of %d calls; Draw %.0f us, "
              "direct %.0f us)\n",
              width, height, Median(ratios), repetitions, n, Median(drawTimes) * 1e6,
              Median(directTimes) * 1e6);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const double turnSeconds = (argc > 2 ? std::max(1, std::atoi(argv[2])) : 200) / 1000.0;
  if (FAILED(OleInitialize(nullptr))) return 1;
  HMODULE library = LoadLibraryW(L"Orvo_Tintrail.ocx");
  bool ok = library != nullptr;
  if (!ok) std::fprintf(stderr, "bench_draw: Orvo_Tintrail.ocx is not beside the program\n");
  ok = ok && Run(library, 320, 240, repetitions, turnSeconds) &&
       Run(library, 200, 40, repetitions, turnSeconds);
  OleUninitialize();
  return ok ? 0 : 1;
}
