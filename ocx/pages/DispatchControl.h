// A selected control as a property page reaches it: its properties by name through its
// IDispatch, as any automation client reaches them.
#pragma once

#include <oaidl.h>

#include "platform/automation.h"
#include "platform/com/ComPtr.h"

namespace tintrail::ocx {

class DispatchControl final : public AutomationObject {
 public:
  explicit DispatchControl(com::ComPtr<IDispatch> object) : m_object(std::move(object)) {}

  HRESULT GetProperty(std::string_view name, Variant& out) override;
  HRESULT PutProperty(std::string_view name, const Variant& value) override;

 private:
  HRESULT DispidOf(std::string_view name, DISPID& id) const;

  com::ComPtr<IDispatch> m_object;
};

}  // namespace tintrail::ocx
