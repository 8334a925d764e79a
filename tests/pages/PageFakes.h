// A page site and an automation object that write what happens to them into one log, so a
// test can compare the order of messages, change marks and writes with a literal list.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pages/PageSite.h"
#include "platform/automation.h"

namespace tintrail::pages::testing {

using Log = std::vector<std::string>;

// A control seen through automation only: a property of each type the pages edit, starting at
// a new control's values. A put converts to the stored type, as the control's own put does.
class FakeControl final : public AutomationObject {
 public:
  FakeControl(std::string name, Log& log);
  HRESULT GetProperty(std::string_view name, Variant& out) override;
  HRESULT PutProperty(std::string_view name, const Variant& value) override;
  // Sets a property without logging, as a property bag would.
  void Store(const std::string& name, Variant value) { m_values[name] = std::move(value); }
  const Variant& Stored(const std::string& name) { return m_values.at(name); }

 private:
  std::string m_name;
  Log& m_log;
  std::map<std::string, Variant, std::less<>> m_values;
};

// Logs "changed" for each mark and "msgbox TEXT" for each message.
class FakeSite final : public PageSite {
 public:
  explicit FakeSite(Log& log) : m_log(log) {}
  std::vector<AutomationObject*> SelectedObjects() override { return selected; }
  void MarkChanged() override { m_log.push_back("changed"); }
  void ShowMessageBox(std::string_view text, UINT style) override;

  std::vector<AutomationObject*> selected;

 private:
  Log& m_log;
};

// A written value as the log shows it: a string in quotes, a 16-bit integer with its type,
// a Boolean as True or False.
std::string Describe(const Variant& v);

}  // namespace tintrail::pages::testing
