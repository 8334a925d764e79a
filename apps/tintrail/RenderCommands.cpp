// The drawing side of the command: `tintrail render` and `tintrail gallery`, and the script
// lines paint, snapshot, layout and size.
#include <filesystem>
#include <ostream>
#include <sstream>

#include "apps/io/FormFile.h"
#include "apps/io/Png.h"
#include "apps/io/PrimitivesGallery.h"
#include "apps/tintrail/Script.h"
#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"
#include "platform/window/window_host.h"
#include "host/Gallery.h"

namespace tintrail {

namespace {

// The control window's pixels, as a paint left them.
gdi::BitmapPixels WindowPixels(RecordingHost& host) {
  gdi::BitmapPixels pixels;
  gdi::ReadBitmapPixels(gdi::CurrentBitmap(host.WindowDC()), pixels);
  return pixels;
}

// One paint, as a host does it for an invalid window: paint, then the window is valid.
void PaintOnce(Tintrail& control, RecordingHost& host) {
  control.Paint();
  win::Validate(host.Window());
}

bool ParseSize(const std::string& w, const std::string& h, double& width, double& height,
               std::string& error) {
  long long x = 0;
  long long y = 0;
  if (!ParseNumber(w, x) || !ParseNumber(h, y) || x < 0 || y < 0 || x > 100000 || y > 100000) {
    error = "a size is two whole numbers of pixels from 0 to 100000, not " + w + " " + h;
    return false;
  }
  width = static_cast<double>(x);
  height = static_cast<double>(y);
  return true;
}

bool Paint(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!args.empty()) {
    error = "usage: paint";
    return false;
  }
  if (!NeedControl(s, error)) return false;
  PaintOnce(*s.Control(), *s.Host());
  return true;
}

// A snapshot paints first, so it shows the control's state at this line.
bool Snapshot(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 1) {
    error = "usage: snapshot FILE.png";
    return false;
  }
  if (!NeedControl(s, error)) return false;
  PaintOnce(*s.Control(), *s.Host());
  return io::WritePng(WindowPixels(*s.Host()), args[0], error);
}

std::string Rect(const RECT& r) {
  std::ostringstream out;
  out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
  return out.str();
}

bool Layout(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!args.empty()) {
    error = "usage: layout";
    return false;
  }
  if (!NeedControl(s, error)) return false;
  const TintrailState a = s.Control()->State();
  std::ostream& out = s.Out();
  out << "m_rcCenterLine = " << Rect(a.m_rcCenterLine) << '\n'
      << "m_nCenterLineThickness = " << a.m_nCenterLineThickness << '\n'
      << "m_nCenter = " << a.m_nCenter << '\n'
      << "m_rcActive = " << Rect(a.m_rcActive) << '\n'
      << "m_rcPick = " << Rect(a.m_rcPick) << '\n'
      << "m_nPosMin = " << a.m_nPosMin << '\n'
      << "m_nPosMax = " << a.m_nPosMax << '\n'
      << "m_nTickCount = " << a.m_nTickCount << '\n'
      << "m_aTicks =";
  for (const LONG t : a.m_aTicks) out << ' ' << t;
  out << '\n';
  return true;
}

bool Size(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 2) {
    error = "usage: size W H";
    return false;
  }
  if (!NeedControl(s, error)) return false;
  double width = 0;
  double height = 0;
  if (!ParseSize(args[0], args[1], width, height, error)) return false;
  s.Host()->SetClientSize(width, height);
  s.Control()->Resize();
  return true;
}

struct RenderOptions {
  std::string form;
  std::string out;
  std::string control;
  bool sized = false;
  double width = 0;
  double height = 0;
  bool focus = false;
  bool design = false;
};

bool ParseRenderOptions(const std::vector<std::string>& args, RenderOptions& o,
                        std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const size_t left = args.size() - i - 1;
    if (a == "--out" && left >= 1) {
      o.out = args[++i];
    } else if (a == "--control" && left >= 1) {
      o.control = args[++i];
    } else if (a == "--size" && left >= 2) {
      if (!ParseSize(args[i + 1], args[i + 2], o.width, o.height, error)) return false;
      o.sized = true;
      i += 2;
    } else if (a == "--focus") {
      o.focus = true;
    } else if (a == "--design") {
      o.design = true;
    } else if (a.rfind("--", 0) != 0 && o.form.empty()) {
      o.form = a;
    } else {
      error = "unexpected argument " + a;
      return false;
    }
  }
  if (o.form.empty() || o.out.empty()) {
    error = "usage: tintrail render FORM --out FILE.png [--size W H] [--control NAME] "
            "[--focus] [--design]";
    return false;
  }
  return true;
}

const io::FormControl* FindControl(const io::Form& form, const RenderOptions& o,
                                   std::string& error) {
  for (const io::FormControl& c : form.controls) {
    if (o.control.empty() || c.name == o.control) return &c;
  }
  error = o.control.empty() ? o.form + ": the form holds no control"
                            : o.form + ": no control named " + o.control;
  return nullptr;
}

bool Render(const RenderOptions& o, std::string& error) {
  io::Form form;
  if (!io::LoadForm(o.form, form, error)) return false;
  const io::FormControl* chosen = FindControl(form, o, error);
  if (chosen == nullptr) return false;
  RecordingHost host(o.sized ? o.width : chosen->width, o.sized ? o.height : chosen->height);
  host.SetUserMode(!o.design);
  Tintrail control(host);
  control.Initialize();
  const HRESULT hr = control.ReadProperties(chosen->bag);
  bool ok = SUCCEEDED(hr);
  if (!ok) error = o.form + ": the properties of " + chosen->name + " could not be read";
  if (ok && o.focus) control.GotFocus();
  if (ok) {
    PaintOnce(control, host);
    ok = io::WritePng(WindowPixels(host), o.out, error);
  }
  control.Terminate();
  return ok;
}

}  // namespace

void AddRenderCommands(CommandTable& table) {
  table["paint"] = Paint;
  table["snapshot"] = Snapshot;
  table["layout"] = Layout;
  table["size"] = Size;
}

int RunRender(const std::vector<std::string>& args, std::ostream& out) {
  RenderOptions options;
  std::string error;
  if (!ParseRenderOptions(args, options, error) || !Render(options, error)) {
    out << "error " << error << '\n';
    return 1;
  }
  out << options.out << '\n';
  return 0;
}

int RunGallery(const std::vector<std::string>& args, std::ostream& out) {
  if (args.size() != 1) {
    out << "error usage: tintrail gallery DIR\n";
    return 1;
  }
  const std::filesystem::path dir(args[0]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    out << "error " << dir.string() << ": cannot create the folder: " << ec.message() << '\n';
    return 1;
  }
  for (const render::GalleryStyle& style : render::GalleryStyles()) {
    const std::string path = (dir / (style.name + ".png")).string();
    std::string error;
    if (!io::WritePng(render::RenderStyle(style), path, error)) {
      out << "error " << error << '\n';
      return 1;
    }
  }
  std::string error;
  if (!io::WritePrimitivesGallery(dir.string(), error)) {
    out << "error " << error << '\n';
    return 1;
  }
  out << render::GalleryStyles().size() << " control styles and the raster's primitives sheet in "
      << dir.string() << '\n';
  return 0;
}

}  // namespace tintrail
