/*
 * Implements the fakes that let page tests run without a real control or message box. Puts on the
 * fake control and messages on the fake site go to the log they were given, in call order, while
 * reads leave no trace.
 */
#include "PageFakes.h"

namespace tintrail::pages::testing {

// The type of each starting value matters as much as the value: PutProperty converts to it, so an
// entry given another type here would change what every later put stores.
FakeControl::FakeControl(std::string name, Log& log)
    : m_name(std::move(name)),
      m_log(log),
      m_values{
          {"FocusRect", Variant::Bool(true)},       {"Enabled", Variant::Bool(true)},
          {"ToolHint", Variant::Bool(true)},        {"TopMargin", Variant::I4(10)},
          {"RightMargin", Variant::I4(10)},         {"LeftMargin", Variant::I4(10)},
          {"BottomMargin", Variant::I4(10)},        {"ToolHintMargin", Variant::I4(0)},
          {"Alignment", Variant::I4(1)},            {"Orientation", Variant::I4(0)},
          {"FrameStyle", Variant::I4(0)},           {"BackgroundHatchMode", Variant::I4(6)},
          {"PickZoom", Variant::R8(1.0)},           {"CenterLineWidth", Variant::I4(5)},
          {"CenterLineFrameStyle", Variant::I4(4)}, {"CenterLinePictureStyle", Variant::I4(0)},
          {"PickMode", Variant::I4(0)},             {"PickDefaultStyle", Variant::I4(0)},
          {"Value", Variant::I4(50)},               {"Min", Variant::I4(0)},
          {"Max", Variant::I4(100)},                {"TickFrequency", Variant::I4(10)},
          {"ChangeMouse", Variant::I4(5)},          {"ChangeArrowKey", Variant::I4(5)},
          {"ChangePageKey", Variant::I4(5)},        {"TickStyle", Variant::I4(1)},
      } {}

HRESULT FakeControl::GetProperty(std::string_view name, Variant& out) {
  const auto it = m_values.find(name);
  if (it == m_values.end()) return DISP_E_MEMBERNOTFOUND;
  out = it->second;
  return S_OK;
}

// An unknown name fails before anything is logged. A known one is logged with the value as the
// caller passed it, before conversion, so the log shows the caller's type and includes puts that
// then fail. A failed conversion keeps the old value.
HRESULT FakeControl::PutProperty(std::string_view name, const Variant& value) {
  const auto it = m_values.find(name);
  if (it == m_values.end()) return DISP_E_MEMBERNOTFOUND;
  m_log.push_back(m_name + " put " + std::string(name) + " " + Describe(value));
  Variant converted;
  const HRESULT hr = ChangeType(value, it->second.Type(), converted);
  if (SUCCEEDED(hr)) it->second = converted;
  return hr;
}

void FakeSite::ShowMessageBox(std::string_view text, UINT style) {
  // The style must equal MB_ICONERROR exactly; an added flag also gives the "wrong icon" text and
  // makes a comparison of logs fail.
  m_log.push_back((style == MB_ICONERROR ? "msgbox " : "msgbox (wrong icon) ") +
                  std::string(text));
}

std::string Describe(const Variant& v) {
  switch (v.Type()) {
    case VarType::Str:
      return "\"" + v.AsStr() + "\"";
    case VarType::I2:
      return "I2 " + std::to_string(v.AsI2());
    case VarType::Bool:
      return v.AsBool() ? "True" : "False";
    default:
      // I4, R8, pictures and empty values all end here, so the log cannot tell them or their
      // values apart.
      return "other";
  }
}

}  // namespace tintrail::pages::testing
