// The drawing side of the command: `tintrail render` and `tintrail gallery`, and the script
// lines paint, snapshot, layout and size.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>

#include <QString>

#include "apps/io/Files.h"
#include "apps/io/FormFile.h"
#include "apps/io/Png.h"
#include "apps/io/PrimitivesGallery.h"
#include "apps/tintrail/Script.h"
#include "control/Tintrail.h"
#include "host/Gallery.h"
#include "host/RecordingHost.h"
#include "platform/raster/gdi_host.h"
#include "platform/window/window_host.h"

namespace tintrail {

namespace {

// The control window's pixels, as a paint left them.
gdi::BitmapPixels WindowPixels(RecordingHost& host) {
  // This reads whatever bitmap the window's DC currently holds and paints nothing itself, so a
  // caller that wants the present state calls PaintOnce first.
  gdi::BitmapPixels pixels;
  gdi::ReadBitmapPixels(gdi::CurrentBitmap(host.WindowDC()), pixels);
  return pixels;
}

// One paint, as a host does it for an invalid window: paint, then the window is valid.
void PaintOnce(Tintrail& control, RecordingHost& host) {
  control.Paint();
  win::Validate(host.Window());
}

// Two whole numbers of pixels from low to 100000.
bool ParseSize(const std::string& w, const std::string& h, long long low, double& width,
               double& height, std::string& error) {
  // low is 0 for the script's `size` and 1 for `--size`. width and height are already written when
  // CheckClientSize refuses them, so a caller must not use them after false.
  long long x = 0;
  long long y = 0;
  if (!ParseNumber(w, x) || !ParseNumber(h, y) || x < low || y < low || x > 100000 ||
      y > 100000) {
    error = "a size is two whole numbers of pixels from " + std::to_string(low) +
            " to 100000, not " + w + " " + h;
    return false;
  }
  width = static_cast<double>(x);
  height = static_cast<double>(y);
  return CheckClientSize(width, height, error);
}

// A client loaded from a form may still be more than the raster draws.
bool CheckHostSize(RecordingHost& host, const char* command, std::string& error) {
  // CheckClientSize supplies the reason, and the command's name is put in front of it here:
  // "paint: " or "snapshot: ".
  if (CheckClientSize(host.ClientWidth(), host.ClientHeight(), error)) return true;
  error = std::string(command) + ": " + error;
  return false;
}

bool Paint(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!args.empty()) {
    error = "usage: paint";
    return false;
  }
  // NeedControl is tested first, so the host is dereferenced just when the session has a control.
  if (!NeedControl(s, error) || !CheckHostSize(*s.Host(), "paint", error)) return false;
  PaintOnce(*s.Control(), *s.Host());
  return true;
}

// A snapshot paints first, so it shows the control's state at this line.
bool Snapshot(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 1) {
    error = "usage: snapshot FILE.png";
    return false;
  }
  if (!NeedControl(s, error) || !CheckHostSize(*s.Host(), "snapshot", error))
    return false;
  PaintOnce(*s.Control(), *s.Host());
  // The pixels are read straight after the paint, before another script line can change the
  // window.
  return io::WritePng(WindowPixels(*s.Host()), args[0], error);
}

// The order is left, top, right, bottom, so a rectangle over a whole 320 x 240 client prints as
// (0, 0, 320, 240).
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
  // The values are printed as the control holds them now; nothing is painted or recalculated
  // first. As nothing is drawn, this command does without the size check that `paint` and
  // `snapshot` make.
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
  // The ticks follow on the label's own line, each after a space; with no ticks the line ends at
  // the equals sign.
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
  // Parsing is finished before the host is touched, so a refused size leaves the control's size
  // and layout alone.
  if (!ParseSize(args[0], args[1], 0, width, height, error)) return false;
  // Resize takes no arguments, so the host must hold the new size before the control is told of
  // it.
  s.Host()->SetClientSize(width, height);
  s.Control()->Resize();
  return true;
}

// form and out are required. An empty control means the whole form, and width and height count
// just when sized is true.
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

constexpr const char* kRenderUsage =
    "usage: tintrail render FORM --out FILE.png [--size W H] [--control NAME] [--focus] "
    "[--design]";
constexpr const char* kRenderHelp =
    "Draws the form (every control in its place) or one control into a PNG file.\n"
    "  --out FILE.png    the picture; a pipe or a device such as /dev/stdout is written as it is\n"
    "  --size W H        the picture's size, 1 to 100000 pixels a side (the form's, or with\n"
    "                    --control the control's client size)\n"
    "  --control NAME    only that control\n"
    "  --focus           the first control (or NAME) has the focus\n"
    "  --design          drawn in design mode\n"
    "Exit codes: 0 success, 1 the form or the picture failed, 2 bad arguments.\n";

// False for arguments that do not make a render command; error says which.
bool ParseRenderOptions(const std::vector<std::string>& args, RenderOptions& o,
                        std::string& error) {
  // An option that takes values moves i past them itself, and the loop's own step then goes to the
  // next argument. A repeated option overwrites the earlier one.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // This counts the arguments after the current one: for FORM --size 10 20, i is 1 at --size and
    // left is 4 - 1 - 1 = 2, just enough. The checks on it keep the reads of args[i + 1] and
    // args[i + 2] in range.
    const size_t left = args.size() - i - 1;
    if ((a == "--out" || a == "--control") && left < 1) {
      error = a + " needs a " + (a == "--out" ? "file name" : "control name");
      return false;
    }
    if (a == "--size" && left < 2) {
      error = "--size needs a width and a height";
      return false;
    }
    if (a == "--out") {
      // The next argument is taken as it stands, even one that begins with "--".
      o.out = args[++i];
    } else if (a == "--control") {
      o.control = args[++i];
    } else if (a == "--size") {
      // A picture of no pixels is no picture.
      if (!ParseSize(args[i + 1], args[i + 2], 1, o.width, o.height, error)) return false;
      o.sized = true;
      i += 2;
    } else if (a == "--focus") {
      o.focus = true;
    } else if (a == "--design") {
      o.design = true;
    } else if (a.rfind("--", 0) != 0 && o.form.empty()) {
      // The first argument without a leading "--" is the form. A second one, or an unknown option,
      // ends up in the error branch.
      o.form = a;
    } else {
      error = "unexpected argument " + a;
      return false;
    }
  }
  if (o.form.empty() || o.out.empty()) {
    error = o.form.empty() ? "no form to render" : "no --out FILE.png";
    return false;
  }
  // Only PNG is written, and never under another format's name.
  const std::string extension = std::filesystem::path(o.out).extension().string();
  // The comparison ignores case, so FILE.PNG passes and FILE.jpg does not. /dev/stdout has no
  // extension and gets through by way of WrittenInPlace.
  if (QString::fromStdString(extension).compare(".png", Qt::CaseInsensitive) != 0 &&
      !io::WrittenInPlace(o.out)) {
    error = "--out " + o.out + ": only PNG is written; name the file FILE.png";
    return false;
  }
  return true;
}

// Whether path is the file standard output writes to (/dev/stdout, or the file it is sent to).
bool IsStandardOutput(const std::string& path) {
  struct stat file {};
  struct stat output {};
  // Device and inode are compared instead of names, so a link or another spelling of the path
  // still matches, as does `--out a.png > a.png`. A path that cannot be examined counts as a
  // different file, so RunRender asks after the picture is written.
  return ::stat(path.c_str(), &file) == 0 && ::fstat(STDOUT_FILENO, &output) == 0 &&
         file.st_dev == output.st_dev && file.st_ino == output.st_ino;
}

// One control of the form painted at the given client size, as a form shows it.
bool PaintControl(const io::FormControl& c, double width, double height,
                  const RenderOptions& o, bool focus, gdi::BitmapPixels& out,
                  std::string& error) {
  // The check precedes the host, which is built at this very size.
  if (!CheckClientSize(width, height, error)) {
    error = o.form + ": control " + c.name + ": " + error;
    return false;
  }
  // The host is declared before the control that is built on it, so it is destroyed after it.
  RecordingHost host(width, height);
  // The mode is set before the control is initialized, read or painted, so each of those steps
  // runs in the mode asked for.
  host.SetUserMode(!o.design);
  Tintrail control(host);
  control.Initialize();
  // The form file's reader has checked that every bag reads whole.
  const HRESULT hr = control.ReadProperties(c.bag);
  // Focus is given after the properties are read and before the single paint, so that the picture
  // shows it.
  if (SUCCEEDED(hr) && focus) control.GotFocus();
  if (SUCCEEDED(hr)) PaintOnce(control, host);
  // The pixels are copied out while the host still exists. After a failed read they are an
  // unpainted window's, and the false result tells the caller to drop them.
  out = WindowPixels(host);
  // Terminate runs whether or not the read succeeded, which is why a failure is carried in hr down
  // to the end and does not return early.
  control.Terminate();
  if (FAILED(hr)) error = o.form + ": the properties of " + c.name + " could not be read";
  return SUCCEEDED(hr);
}

// Copies a control's pixels onto the form's at (left, top), clipped to the form.
void PlaceOnForm(const gdi::BitmapPixels& control, int left, int top,
                 gdi::BitmapPixels& form) {
  for (int y = 0; y < control.height; ++y) {
    // The sum is made in 64 bits because a position from the file may be near the limit of int:
    // 2147483647 + 1 would overflow there, while here it is simply outside the form.
    const int64_t fy = int64_t{top} + y;
    if (fy < 0 || fy >= form.height) continue;
    for (int x = 0; x < control.width; ++x) {
      const int64_t fx = int64_t{left} + x;
      if (fx < 0 || fx >= form.width) continue;
      // Pixels lie row by row without padding, so on a form 100 wide the point (5, 2) is at 2 *
      // 100 + 5 = 205. The copy replaces what was there, so a later control covers an earlier one.
      form.pixels[static_cast<size_t>(fy * form.width + fx)] =
          control.pixels[static_cast<size_t>(y) * static_cast<size_t>(control.width) +
                         static_cast<size_t>(x)];
    }
  }
}

// The whole form at its size (a file without one: the controls' far edges) or the given one:
// the controls in place, in file order, on the form's background colour; the first has the
// focus.
bool PaintForm(const io::Form& form, const RenderOptions& o, gdi::BitmapPixels& out,
               std::string& error) {
  int64_t width = form.frame.width;
  int64_t height = form.frame.height;
  // `--size` changes the canvas alone. The controls keep their own sizes and places, so a smaller
  // picture cuts them off and a larger one shows more background.
  if (o.sized) {
    width = static_cast<int64_t>(o.width);
    height = static_cast<int64_t>(o.height);
  }
  if (!CheckClientSize(static_cast<double>(width), static_cast<double>(height), error)) {
    error = o.form + ": the form: " + error;
    return false;
  }
  gdi::BitmapPixels canvas;
  canvas.width = static_cast<int>(width);
  canvas.height = static_cast<int>(height);
  // The size check above has to come first, as it bounds this allocation. Filling the canvas gives
  // pixels that no control covers the form's colour.
  canvas.pixels.assign(static_cast<size_t>(width * height), TranslateColor(form.frame.backColor));
  for (size_t i = 0; i < form.controls.size(); ++i) {
    const io::FormControl& c = form.controls[i];
    gdi::BitmapPixels pixels;
    // One control that cannot be painted fails the whole form, and out is left as it was because
    // the drawing goes on in the local canvas.
    if (!PaintControl(c, c.width, c.height, o, o.focus && i == 0, pixels, error)) return false;
    PlaceOnForm(pixels, c.left, c.top, canvas);
  }
  out = std::move(canvas);
  return true;
}

bool Render(const RenderOptions& o, std::ostream& err, std::string& error) {
  io::Form form;
  if (!io::LoadForm(o.form, form, error)) return false;
  // Warnings go to the error stream, which keeps them out of a PNG written to standard output.
  for (const std::string& warning : form.warnings) err << "tintrail: warning: " << warning << '\n';
  if (form.controls.empty()) {
    error = o.form + ": the form holds no control";
    return false;
  }
  gdi::BitmapPixels pixels;
  if (o.control.empty()) {
    if (!PaintForm(form, o, pixels, error)) return false;
  } else {
    // The first control of that name in file order is drawn, the same choice that the script's
    // `load NAME` makes.
    const auto chosen = std::find_if(form.controls.begin(), form.controls.end(),
                                     [&](const io::FormControl& c) { return c.name == o.control; });
    if (chosen == form.controls.end()) {
      error = o.form + ": no control named " + o.control + "; the form holds";
      for (const io::FormControl& c : form.controls) error += " " + c.name;
      return false;
    }
    // Here `--size` is the control's client size, so the control lays itself out for it instead of
    // being clipped. Focus goes to the named control wherever it stands in the file.
    if (!PaintControl(*chosen, o.sized ? o.width : chosen->width,
                      o.sized ? o.height : chosen->height, o, o.focus, pixels, error))
      return false;
  }
  return io::WritePng(pixels, o.out, error);
}

}  // namespace

void AddRenderCommands(CommandTable& table) {
  table["paint"] = Paint;
  table["snapshot"] = Snapshot;
  table["layout"] = Layout;
  table["size"] = Size;
}

int RunRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Help is given just when it is the sole argument; "--help" beside others is refused as an
  // unexpected argument.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kRenderUsage << '\n' << kRenderHelp;
    return kExitSuccess;
  }
  RenderOptions options;
  std::string error;
  // Bad arguments repeat the usage line and exit with 2; a failure in Render prints its reason
  // alone and exits with 1.
  if (!ParseRenderOptions(args, options, error)) {
    err << "tintrail render: " << error << '\n' << kRenderUsage << '\n';
    return kExitBadArguments;
  }
  if (!Render(options, err, error)) {
    err << "tintrail: " << error << '\n';
    return kExitFailed;
  }
  // The picture's path, unless the picture went to standard output itself.
  if (!IsStandardOutput(options.out)) out << options.out << '\n';
  return kExitSuccess;
}

int RunGallery(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: tintrail gallery DIR\n";
    return kExitBadArguments;
  }
  const std::filesystem::path dir(args[0]);
  std::error_code ec;
  // A folder that already exists is no error, so the gallery can be drawn again into the same
  // place.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    err << "tintrail: " << dir.string() << ": cannot create the folder: " << ec.message() << '\n';
    return kExitFailed;
  }
  // The first picture that cannot be written ends the run, and those written before it stay in the
  // folder.
  for (const render::GalleryStyle& style : render::GalleryStyles()) {
    const std::string path = (dir / (style.name + ".png")).string();
    std::string error;
    if (!io::WritePng(render::RenderStyle(style), path, error)) {
      err << "tintrail: " << error << '\n';
      return kExitFailed;
    }
  }
  std::string error;
  if (!io::WritePrimitivesGallery(dir.string(), error)) {
    err << "tintrail: " << error << '\n';
    return kExitFailed;
  }
  // The number counts the styles, one PNG each; the primitives sheet comes on top of it.
  out << render::GalleryStyles().size() << " control styles and the raster's primitives sheet in "
      << dir.string() << '\n';
  return kExitSuccess;
}

}  // namespace tintrail
