// The script lines that reach the control's properties and life: new, load, save, put, get,
// usermode, click and dblclick.
#include <limits>
#include <optional>

#include "apps/io/FormFile.h"
#include "apps/io/PictureFile.h"
#include "apps/tintrail/Script.h"
#include "control/PropertyTable.h"
#include "control/Tintrail.h"
#include "host/RecordingHost.h"
#include "platform/rounding.h"

namespace tintrail {

namespace {

// Where the current control sits on its form, so that `save` writes it back in place.
struct FormPlace : ScriptSession::Extension {
  // A control made by `new` keeps this default name, and `save` writes it; `load` replaces it with
  // the name from the form.
  std::string name = io::kFirstControlName;
  int left = 0;
  int top = 0;
  int tabIndex = 0;
  bool locked = false;
  std::optional<io::FormFrame> frame;  // of the loaded form; a new control's fits it
  // What the loaded form held that this version does not know, written back as it was.
  QJsonObject unknownFields;
  QJsonObject unknownProperties;
  QJsonObject unknownKeys;
};

// The place lives in the session's extension map and is made on first use, so a caller gets a
// valid reference even before any `new` or `load`. The static_cast relies on the key "core.place"
// holding a FormPlace and nothing else.
FormPlace& PlaceOf(ScriptSession& s) {
  auto& slot = s.Extensions()["core.place"];
  if (!slot) slot = std::make_unique<FormPlace>();
  return static_cast<FormPlace&>(*slot);
}

// Both bounds are inclusive, and error is written just on refusal. Callers test this before
// NeedControl, so a wrong argument count is reported ahead of a missing control.
bool NeedArgs(const std::vector<std::string>& args, size_t low, size_t high,
              const char* usage, std::string& error) {
  if (args.size() >= low && args.size() <= high) return true;
  error = std::string("usage: ") + usage;
  return false;
}

// A code without its own words is shown as a signed decimal, so 0x80004005 reads "failure
// -2147467259".
std::string HresultText(HRESULT hr) {
  switch (hr) {
    case DISP_E_TYPEMISMATCH: return "type mismatch";
    case DISP_E_OVERFLOW: return "overflow";
    case DISP_E_MEMBERNOTFOUND: return "no such property or it is read only";
    default: return "failure " + std::to_string(hr);
  }
}

bool New(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (args.size() != 0 && args.size() != 2) {
    error = "usage: new [W H]";
    return false;
  }
  long long w = 320;
  long long h = 240;
  // The size test comes first in the chain, so args[0] and args[1] are not touched when `new`
  // stands alone and 320 x 240 stays.
  if (args.size() == 2 && (!ParseNumber(args[0], w) || !ParseNumber(args[1], h) || w < 0 ||
                           h < 0 || w > 32767 || h > 32767)) {
    error = "new: the size must be two numbers from 0 to 32767";
    return false;
  }
  // The size is settled before NewControl, so a refused `new` leaves the session's current control
  // in place.
  if (!CheckClientSize(static_cast<double>(w), static_cast<double>(h), error)) {
    error = "new: " + error;
    return false;
  }
  // The order matters: Control() must already give the fresh control when InitProperties runs.
  // Load calls ReadProperties at this point instead, because its values come from a bag.
  s.NewControl(static_cast<double>(w), static_cast<double>(h));
  s.Control()->InitProperties();
  // Resetting the place drops the name, position, frame and unknown entries of a form loaded
  // earlier; otherwise the next `save` would write them around this new control. The empty frame
  // also sends Save to FitFrame.
  PlaceOf(s) = FormPlace{};
  return true;
}

bool Load(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!NeedArgs(args, 1, 2, "load FORM [NAME]", error)) return false;
  // The reader refuses a form whose bags do not read whole, so a refused load leaves the
  // current control as it was.
  io::Form form;
  if (!io::LoadForm(args[0], form, error)) return false;
  // Warnings are printed before a control is chosen, so they appear even when the name turns out
  // not to be in the form.
  for (const std::string& warning : form.warnings) s.Out() << "warning " << warning << '\n';
  const io::FormControl* chosen = nullptr;
  for (const io::FormControl& c : form.controls) {
    // Without a name the first control in file order is taken. With one, the first match wins, so
    // a later control of the same name cannot be reached.
    if (args.size() == 1 || c.name == args[1]) {
      chosen = &c;
      break;
    }
  }
  if (chosen == nullptr) {
    error = args.size() == 1 ? args[0] + ": the form holds no control"
                             : args[0] + ": no control named " + args[1];
    return false;
  }
  // From here the previous control is gone. chosen points into the local form, which therefore has
  // to live until ReadProperties has used the bag.
  s.NewControl(chosen->width, chosen->height);
  // Each field of FormPlace is assigned below, so nothing of an earlier form survives. A field
  // added to the struct needs a line here and another in Save.
  FormPlace& place = PlaceOf(s);
  place.name = chosen->name;
  place.left = chosen->left;
  place.top = chosen->top;
  place.tabIndex = chosen->tabIndex;
  place.locked = chosen->locked;
  place.frame = form.frame;
  place.unknownFields = chosen->unknownFields;
  place.unknownProperties = chosen->unknownProperties;
  place.unknownKeys = form.unknownKeys;
  // This runs after the control and its place were replaced, so a failure is reported with the new
  // control already current.
  const HRESULT hr = s.Control()->ReadProperties(chosen->bag);
  if (FAILED(hr)) {
    error = "load: reading the properties stopped: " + HresultText(hr);
    return false;
  }
  return true;
}

// The form is built afresh around the one current control, taking the position and unknown entries
// from its FormPlace and the size and properties from the live objects.
bool Save(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!NeedArgs(args, 1, 1, "save FORM", error) || !NeedControl(s, error)) return false;
  const FormPlace& place = PlaceOf(s);
  io::FormControl control;
  control.name = place.name;
  control.left = place.left;
  control.top = place.top;
  // The size is read from the host and not from the place, because `size` can change it after a
  // load. The client size is a real, hence the rounding.
  control.width = RoundL(s.Host()->ClientWidth());
  control.height = RoundL(s.Host()->ClientHeight());
  control.tabIndex = place.tabIndex;
  control.locked = place.locked;
  s.Control()->WriteProperties(control.bag);
  control.unknownFields = place.unknownFields;
  control.unknownProperties = place.unknownProperties;
  io::Form form;
  // The control has to be in the form before FitFrame runs, since that call gets nothing but the
  // form to fit. It is moved, so the local must not be read afterwards.
  form.controls.push_back(std::move(control));
  if (place.frame)
    form.frame = *place.frame;
  else
    io::FitFrame(form);
  form.unknownKeys = place.unknownKeys;
  return io::SaveForm(args[0], form, error);
}

// A number for a put: an integer (hexadecimal is the 32-bit pattern) or a real.
bool ParsePutNumber(const std::string& text, Variant& value, std::string& error) {
  long long n = 0;
  double real = 0.0;
  // Integers are tried first, so "5" becomes an I4, while "5.5" falls through to the real-number
  // test below.
  if (ParseNumber(text, n)) {
    const bool hex = text.size() > 2 && (text[1] == 'x' || text[1] == 'X');
    // 0xFFFFFFFF is the largest pattern accepted; 0x100000000 is refused here instead of losing
    // its top bit in the cast.
    if (hex && n > 0xFFFFFFFFLL) {
      error = text + " is more than 32 bits";
      return false;
    }
    // A decimal beyond 32 bits goes on as a real, so the property's conversion reports it.
    const bool fits = n >= std::numeric_limits<int32_t>::min() &&
                      n <= std::numeric_limits<int32_t>::max();
    if (hex) {
      // Going through uint32_t keeps the bit pattern: 0xFFFFFFFF is stored as -1 and 0x80000000 as
      // -2147483648.
      value = Variant::I4(static_cast<int32_t>(static_cast<uint32_t>(n)));
    } else {
      // 3000000000 is above 2147483647, so it goes on as the real 3000000000.0.
      value = fits ? Variant::I4(static_cast<int32_t>(n)) : Variant::R8(static_cast<double>(n));
    }
    return true;
  }
  if (IsNumericText(text, real)) {
    value = Variant::R8(real);
    return true;
  }
  error = text + " is not a number (decimal, 0x hexadecimal or a real)";
  return false;
}

// A put value by the property's kind: a picture property takes none or a picture file's path;
// every other takes True, False or a number, and never a path.
bool ParsePutValue(const PropertyInfo& p, const std::string& text, Variant& value,
                   std::string& error) {
  // This is tested before the property's kind, so "none" gives a null picture for any property,
  // and PutProperty decides whether the property takes it. A picture file named exactly "none"
  // needs a path such as ./none.
  if (text == "none") {
    value = Variant::Pic(nullptr);
  } else if (p.kind == PropertyKind::Picture) {
    PictureRef picture = io::LoadPictureFile(text, error);
    if (!picture) return false;
    value = Variant::Pic(std::move(picture));
  } else if (text == "True" || text == "False") {
    // The match is exact and case-sensitive; "true" goes on to ParsePutNumber.
    value = Variant::Bool(text == "True");
  } else {
    return ParsePutNumber(text, value, error);
  }
  return true;
}

bool Put(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (args.size() < 2) {
    error = "usage: put NAME VALUE";
    return false;
  }
  if (!NeedControl(s, error)) return false;
  // The lookup comes before the value is read because the property's kind decides how the text is
  // understood.
  const PropertyInfo* p = PropertyTable::Find(args[0]);
  if (p == nullptr) {
    error = "put: no property " + args[0];
    return false;
  }
  // A picture path may hold spaces.
  std::string text = args[1];
  // The words are joined again with one space each: "my" and "thumb.bmp" become "my thumb.bmp".
  for (size_t i = 2; i < args.size(); ++i) text += " " + args[i];
  Variant value;
  if (!ParsePutValue(*p, text, value, error)) {
    error = "put " + args[0] + ": " + error;
    return false;
  }
  const HRESULT hr = s.Control()->PutProperty(args[0], value);
  if (FAILED(hr)) {
    error = "put " + args[0] + ": " + HresultText(hr);
    return false;
  }
  return true;
}

std::string PictureText(ScriptSession& s, const PictureRef& picture) {
  if (!picture) return "none";
  const char* type = picture->Type() == PICTYPE_BITMAP ? "bitmap"
                     : picture->Type() == PICTYPE_ICON ? "icon"
                                                       : "picture";
  // The control works out the size, which is why this helper needs the session as well as the
  // picture.
  const SIZE size = s.Control()->GetPictureSize(picture);
  return std::string(type) + " " + std::to_string(size.cx) + " x " + std::to_string(size.cy);
}

std::string ValueText(ScriptSession& s, PropertyKind kind, const Variant& v) {
  switch (kind) {
    // Colours are printed unsigned, so the stored pattern 0x80000005 reads 2147483653 and not
    // -2147483643.
    case PropertyKind::Color: return std::to_string(static_cast<uint32_t>(v.AsI4()));
    case PropertyKind::Boolean: return v.AsBool() != VARIANT_FALSE ? "True" : "False";
    case PropertyKind::Picture: return PictureText(s, v.AsPic());
    case PropertyKind::Double: {
      Variant text;
      // The variant's own conversion makes the text; std::to_string would pad 0.5 to 0.500000.
      ChangeType(v, VarType::Str, text);
      return text.AsStr();
    }
    default: return std::to_string(v.AsI4());
  }
}

bool Get(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!NeedArgs(args, 1, 1, "get NAME", error) || !NeedControl(s, error)) return false;
  const PropertyInfo* p = PropertyTable::Find(args[0]);
  Variant value;
  // The null test has to come first, as p is used below once this check is passed. An unknown name
  // and a failed read give the same message.
  if (p == nullptr || FAILED(s.Control()->GetProperty(args[0], value))) {
    error = "get: no property " + args[0];
    return false;
  }
  // The name printed is the table's spelling, not the one typed in the script.
  s.Out() << p->name << " = " << ValueText(s, p->kind, value) << '\n';
  return true;
}

bool UserMode(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!NeedArgs(args, 1, 1, "usermode 0|1", error) || !NeedControl(s, error)) return false;
  if (args[0] != "0" && args[0] != "1") {
    error = "usage: usermode 0|1";
    return false;
  }
  s.Host()->SetUserMode(args[0] == "1");
  return true;
}

bool Click(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!NeedArgs(args, 0, 0, "click", error) || !NeedControl(s, error)) return false;
  // The control's method is called directly: no mouse message is sent and the pointer stays where
  // it was.
  s.Control()->Click();
  return true;
}

bool DblClick(ScriptSession& s, const std::vector<std::string>& args, std::string& error) {
  if (!NeedArgs(args, 0, 0, "dblclick", error) || !NeedControl(s, error)) return false;
  s.Control()->DblClick();
  return true;
}

}  // namespace

// Entries are assigned by name, so a command already in the table under one of these names is
// replaced.
void AddCoreCommands(CommandTable& table) {
  table["new"] = New;
  table["load"] = Load;
  table["save"] = Save;
  table["put"] = Put;
  table["get"] = Get;
  table["usermode"] = UserMode;
  table["click"] = Click;
  table["dblclick"] = DblClick;
}

}  // namespace tintrail
