// The control, its host and its tool hint behind a TintrailSlider, for the programs of this tree
// (the designer, the tests) that drive the control's own interface. This header is not
// installed: an application speaks to the widget through its Qt properties and signals alone.
#pragma once

#include "OrvoTintrail/TintrailSlider.h"
#include "apps/qt/SliderHost.h"

namespace tintrail::qt {

class SliderAccess {
 public:
  static SliderHost& Host(TintrailSlider& widget) { return *widget.m_host; }
  static const SliderHost& Host(const TintrailSlider& widget) { return *widget.m_host; }
};

inline SliderHost& HostOf(TintrailSlider& widget) { return SliderAccess::Host(widget); }
inline Tintrail& ControlOf(TintrailSlider& widget) { return HostOf(widget).Control(); }
inline const Tintrail& ControlOf(const TintrailSlider& widget) {
  return SliderAccess::Host(widget).Control();
}
inline QtToolHint& HintOf(TintrailSlider& widget) { return HostOf(widget).Hint(); }

}  // namespace tintrail::qt
