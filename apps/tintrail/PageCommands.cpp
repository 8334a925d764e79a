// The property pages in a script: `page N` opens one on the current control, and the other
// lines edit its fields as a user would, printing what the page does.
#include <string>
#include <vector>

#include "apps/tintrail/Script.h"
#include "control/Tintrail.h"
#include "pages/PropertyPage.h"
#include "host/RecordingHost.h"

namespace tintrail {

namespace {

// The open page's frame: the current control is the one selected object, a change mark prints
// `changed`, and a message box is the control host's, so it prints as the control's do.
class ScriptPageSite final : public pages::PageSite {
 public:
  explicit ScriptPageSite(ScriptSession& session) : m_session(session) {}

  // Asks the session on every call, so the page gets whichever control is current at that moment,
  // and an empty list when there is none.
  std::vector<AutomationObject*> SelectedObjects() override {
    if (!m_session.Control()) return {};
    return {m_session.Control()};
  }
  void MarkChanged() override { m_session.Out() << "changed\n"; }
  void ShowMessageBox(std::string_view text, UINT style) override {
    m_session.Host()->ShowMessageBox(text, style);
  }

 private:
  ScriptSession& m_session;
};

// Owns a page together with its site. The page is made with a reference to the site, so site must
// stay declared before page: members are destroyed in reverse order, and the page then goes first.
struct OpenPage final : ScriptSession::Extension {
  explicit OpenPage(ScriptSession& session) : site(session) {}
  ScriptPageSite site;
  std::unique_ptr<pages::PropertyPage> page;
};

constexpr const char* kExtension = "page";

// Gives null and sets error when no page was opened; the commands below return false on null and
// leave that message as it is. The pointer stays owned by the extension, so it must not be kept
// across another page command.
pages::PropertyPage* CurrentPage(ScriptSession& session, std::string& error) {
  const auto it = session.Extensions().find(kExtension);
  if (it != session.Extensions().end()) return static_cast<OpenPage&>(*it->second).page.get();
  error = "no page is open";
  return nullptr;
}

bool WantArgs(const std::vector<std::string>& args, size_t count, const char* usage,
              std::string& error) {
  if (args.size() == count) return true;
  error = std::string("usage: ") + usage;
  return false;
}

bool Page(ScriptSession& session, const std::vector<std::string>& args, std::string& error) {
  long long number = 0;
  if (!WantArgs(args, 1, "page 1|2|3", error)) return false;
  // Text that is no number and a number outside 1 to kOwnPageCount get the same message.
  if (!ParseNumber(args[0], number) || number < 1 || number > pages::kOwnPageCount) {
    error = "no page " + args[0];
    return false;
  }
  if (!NeedControl(session, error)) return false;
  auto open = std::make_unique<OpenPage>(session);
  open->page = pages::MakePropertyPage(static_cast<int>(number), open->site);
  // The reference is taken before the move, which leaves open null. The object itself stays where
  // it is on the heap, so both this reference and the page's reference to its site remain valid.
  OpenPage& opened = *open;
  // Storing the new page destroys the one opened before, along with any field edits held only
  // there. LoadPage runs after this, once the page is the session's current one.
  session.Extensions()[kExtension] = std::move(open);
  opened.page->LoadPage();
  return true;
}

// The text is every word after the field's name, one space between them; none is an empty box.
bool Type(ScriptSession& session, const std::vector<std::string>& args, std::string& error) {
  pages::PropertyPage* page = CurrentPage(session, error);
  if (!page) return false;
  if (args.empty()) {
    error = "usage: type FIELD [TEXT]";
    return false;
  }
  pages::TextBox* txt = page->Fields().FindTextBox(args[0]);
  if (!txt) {
    error = "no text box " + args[0];
    return false;
  }
  std::string text;
  for (size_t i = 1; i < args.size(); ++i) text += (i > 1 ? " " : "") + args[i];
  txt->Type(text);
  return true;
}

bool Leave(ScriptSession& session, const std::vector<std::string>& args, std::string& error) {
  pages::PropertyPage* page = CurrentPage(session, error);
  if (!page || !WantArgs(args, 1, "leave FIELD", error)) return false;
  pages::TextBox* txt = page->Fields().FindTextBox(args[0]);
  if (!txt) {
    error = "no text box " + args[0];
    return false;
  }
  // A field that keeps the focus is a result to print, not a failed command, so the script line
  // still succeeds.
  if (!txt->LeaveFocus()) session.Out() << "focus stays " << args[0] << '\n';
  return true;
}

bool Select(ScriptSession& session, const std::vector<std::string>& args, std::string& error) {
  pages::PropertyPage* page = CurrentPage(session, error);
  if (!page || !WantArgs(args, 2, "select FIELD INDEX", error)) return false;
  pages::DropDownList* cmb = page->Fields().FindList(args[0]);
  long long index = 0;
  if (!cmb) {
    error = "no list " + args[0];
  } else if (!ParseNumber(args[1], index) || index < 0 ||
             index >= static_cast<long long>(cmb->Entries().size())) {
    error = "no entry " + args[1] + " in " + args[0];
  } else {
    cmb->SetListIndex(static_cast<int>(index));
    return true;
  }
  // Reached only from the two branches that set error; a valid choice has already returned true.
  return false;
}

bool Check(ScriptSession& session, const std::vector<std::string>& args, std::string& error) {
  pages::PropertyPage* page = CurrentPage(session, error);
  if (!page || !WantArgs(args, 2, "check FIELD 0|1", error)) return false;
  pages::CheckBox* chk = page->Fields().FindCheckBox(args[0]);
  if (!chk) {
    error = "no check box " + args[0];
  } else if (args[1] != "0" && args[1] != "1") {
    error = "a check box is 0 or 1, not " + args[1];
  } else {
    // Only the two states 0 and 1 can be set from a script.
    chk->SetValue(args[1] == "1" ? pages::CheckState::Checked : pages::CheckState::Unchecked);
    return true;
  }
  return false;
}

bool Apply(ScriptSession& session, const std::vector<std::string>& args, std::string& error) {
  pages::PropertyPage* page = CurrentPage(session, error);
  if (!page || !WantArgs(args, 0, "apply", error)) return false;
  page->ApplyPage();
  return true;
}

bool Show(ScriptSession& session, const std::vector<std::string>& args, std::string& error) {
  pages::PropertyPage* page = CurrentPage(session, error);
  if (!page || !WantArgs(args, 1, "show FIELD", error)) return false;
  const pages::PageFields& fields = page->Fields();
  std::ostream& out = session.Out();
  // The field kinds are tried in turn, text box, list, then check box, so the first kind that
  // knows the name supplies the value.
  if (const pages::TextBox* txt = fields.FindTextBox(args[0])) {
    out << args[0] << " = " << txt->Text() << '\n';
  } else if (const pages::DropDownList* cmb = fields.FindList(args[0])) {
    // Prints the position in the list, the same number that select takes, not the entry's text.
    out << args[0] << " = " << cmb->ListIndex() << '\n';
  } else if (const pages::CheckBox* chk = fields.FindCheckBox(args[0])) {
    // The cast prints the state as its enumerator's number.
    out << args[0] << " = " << static_cast<int>(chk->Value()) << '\n';
  } else {
    error = "no field " + args[0];
    return false;
  }
  return true;
}

}  // namespace

void AddPageCommands(CommandTable& table) {
  table["page"] = Page;
  table["type"] = Type;
  table["leave"] = Leave;
  table["select"] = Select;
  table["check"] = Check;
  table["apply"] = Apply;
  table["show"] = Show;
}

}  // namespace tintrail
