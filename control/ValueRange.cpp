// Value, Min and Max with their cross checks, and the two events.
#include "control/Tintrail.h"
#include "control/mduComProperty.h"

namespace tintrail {

LONG Tintrail::get_Value() const { return Value; }

void Tintrail::put_Value(LONG v) {
  if (v < Min) v = Min;
  if (v > Max) v = Max;
  if (!mduComProperty::SetLongProperty(m_host, "Value", Value, v, kValueRange)) return;
  UpdatePickPosition();
  m_host.RaiseEvent(kDispidChange, "Change");
  NotifyPropertyChanged("Value");
}

LONG Tintrail::get_Max() const { return Max; }

void Tintrail::put_Max(LONG v) {
  if (v <= Min) {
    m_host.RefusePut("Max", "Minプロパティよりも大きい数値を設定してください");
    return;
  }
  if (!mduComProperty::SetLongProperty(m_host, "Max", Max, v, kValueRange)) return;
  if (Value > Max) put_Value(Max);
  CalcTicks();
  PlacePick(Value);
  RequestRedraw();
  NotifyPropertyChanged("Max");
}

LONG Tintrail::get_Min() const { return Min; }

void Tintrail::put_Min(LONG v) {
  if (v >= Max) {
    m_host.RefusePut("Min", "Maxプロパティよりも小さい数値を設定してください");
    return;
  }
  if (!mduComProperty::SetLongProperty(m_host, "Min", Min, v, kValueRange)) return;
  if (Value < Min) put_Value(Min);
  CalcTicks();
  PlacePick(Value);
  RequestRedraw();
  NotifyPropertyChanged("Min");
}

void Tintrail::Click() { m_host.RaiseEvent(kDispidClick, "Click"); }

// A double click has no event of its own; the host's clicks already raised Click.
void Tintrail::DblClick() {}

}  // namespace tintrail
