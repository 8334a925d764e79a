/*
 * Builds a form of five sliders from a table of names, places and property settings. Each entry is
 * played into a live control on a recording host, and the control's written properties become the
 * entry's bag. The controls themselves are gone once their bags are filled; only the form data is
 * returned.
 */
#include "apps/designer/SampleForm.h"

#include "control/Tintrail.h"
#include "host/RecordingHost.h"

namespace tintrail::qt {

namespace {

struct Setting {
  const char* property;
  Variant value;
};

struct SampleControl {
  const char* name;
  int left, top, width, height;
  // Put in list order, so Min and Max stand before the Value that has to lie between them, as with
  // Max 1000 before Value 400.
  std::vector<Setting> settings;
};

// Each control is made new, given its settings through automation as a designer would, and
// saved, so the bags hold exactly what WriteProperties writes.
io::FormControl Make(const SampleControl& sample) {
  // The control refers to the host, so the host is declared first and destroyed last.
  RecordingHost host(sample.width, sample.height);
  Tintrail control(host);
  control.Initialize();
  control.InitProperties();
  for (const Setting& s : sample.settings) control.PutProperty(s.property, s.value);
  io::FormControl entry;
  entry.name = sample.name;
  entry.left = sample.left;
  entry.top = sample.top;
  entry.width = sample.width;
  entry.height = sample.height;
  // The bag is filled while the control is still live, before Terminate.
  control.WriteProperties(entry.bag);
  control.Terminate();
  return entry;
}

}  // namespace

io::Form MakeSampleForm() {
  // Gaps are 16 throughout: the second control starts at 16 + 60 + 16 = 92, and the right-hand
  // ones at 352 and 448. Both columns end at 248. The screenshots pick controls by their index
  // here, so reordering the entries changes what those pictures show.
  const SampleControl samples[] = {
      {"sldDefault", 16, 16, 320, 60, {{"Value", Variant::I4(30)}}},
      {"sldSunken",
       16,
       92,
       320,
       70,
       {{"FrameStyle", Variant::I4(esSunken)},
        {"TickStyle", Variant::I4(tsBoth)},
        {"TickFrequency", Variant::I4(5)},
        {"Value", Variant::I4(65)},
        {"PickDefaultColor", Variant::I4(static_cast<int32_t>(RGB(120, 170, 230)))}}},
      {"sldHatched",
       16,
       178,
       320,
       70,
       {{"BackgroundHatchMode", Variant::I4(hmDIAGCROSS)},
        {"BackgroundHatchColor", Variant::I4(static_cast<int32_t>(RGB(190, 190, 170)))},
        {"FrameStyle", Variant::I4(esBump)},
        {"TickStyle", Variant::I4(tsRiBo)},
        {"CenterLineWidth", Variant::I4(9)},
        {"Max", Variant::I4(1000)},
        {"TickFrequency", Variant::I4(100)},
        {"Value", Variant::I4(400)}}},
      {"sldVertical",
       352,
       16,
       80,
       232,
       {{"Orientation", Variant::I4(otVertical)},
        {"FrameStyle", Variant::I4(esRaised)},
        {"TickStyle", Variant::I4(tsLeTo)},
        {"Value", Variant::I4(75)},
        {"PickDefaultStyle", Variant::I4(pdRightBottom)}}},
      {"sldZoomed",
       448,
       16,
       90,
       232,
       {{"Orientation", Variant::I4(otVertical)},
        {"PickZoom", Variant::R8(1.5)},
        {"TickStyle", Variant::I4(tsNone)},
        {"CenterLineFrameStyle", Variant::I4(esBorder)},
        {"CenterLineBackColor", Variant::I4(static_cast<int32_t>(RGB(255, 255, 255)))},
        {"FrameStyle", Variant::I4(esEtched)},
        {"Min", Variant::I4(-50)},
        {"Max", Variant::I4(50)},
        {"Value", Variant::I4(20)}}},
  };
  io::Form form;
  for (const SampleControl& sample : samples) form.controls.push_back(Make(sample));
  return form;
}

}  // namespace tintrail::qt
