// The one list of the properties and of the enumerations (model/PropertyList.h,
// model/EnumerationList.h) against itself and against the type library's description
// res/Orvo_Tintrail.idl, which widl compiles for the Windows library.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/PropertyTable.h"
#include "model/Enums.h"

namespace tintrail {
namespace {

std::string IdlText() {
  std::ifstream in(TINTRAIL_SOURCE_DIR "/res/Orvo_Tintrail.idl", std::ios::binary);
  EXPECT_TRUE(in) << "res/Orvo_Tintrail.idl";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text between the first `opening` at or after `from` and the next `closing`; empty when
// either is missing. `from` moves past the closing.
std::string Between(const std::string& text, const std::string& opening,
                    const std::string& closing, size_t& from) {
  const size_t begin = text.find(opening, from);
  if (begin == std::string::npos) return {};
  const size_t end = text.find(closing, begin + opening.size());
  if (end == std::string::npos) return {};
  from = end + closing.size();
  return text.substr(begin + opening.size(), end - begin - opening.size());
}

std::string Between(const std::string& text, const std::string& opening,
                    const std::string& closing) {
  size_t from = 0;
  return Between(text, opening, closing, from);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Hex(DISPID id) {
  std::ostringstream text;
  text << "0x" << std::hex << static_cast<uint32_t>(id);
  return text.str();
}

// Each type names what the kind holds; an enumerated property defaults to one of its members.
TEST(PropertyList, EachTypeFitsItsKindAndEachEnumeratedDefaultIsAMember) {
  for (const PropertyInfo& p : PropertyTable::All()) {
    SCOPED_TRACE(p.name);
    const std::string type = p.type;
    const Enumeration* e = FindEnumeration(type);
    switch (p.kind) {
      case PropertyKind::Long: EXPECT_TRUE(type == "long" || e != nullptr); break;
      case PropertyKind::Color: EXPECT_EQ(type, "OLE_COLOR"); break;
      case PropertyKind::Boolean: EXPECT_EQ(type, "VARIANT_BOOL"); break;
      case PropertyKind::Double: EXPECT_EQ(type, "double"); break;
      case PropertyKind::Picture: EXPECT_EQ(type, "IPictureDisp"); break;
      case PropertyKind::Handle: EXPECT_EQ(type, "long"); break;
      case PropertyKind::MousePointer: EXPECT_EQ(type, "enmMousePointer"); break;
    }
    if (e == nullptr) continue;
    const LONG value = p.kind == PropertyKind::MousePointer ? p.bagDefault.AsI2()
                                                            : p.bagDefault.AsI4();
    bool member = false;
    for (const EnumerationMember& m : e->members) member = member || m.value == value;
    EXPECT_TRUE(member) << value;
  }
}

// The description is one short sentence or two, for a grid's description pane.
TEST(PropertyList, EveryPropertyHasAOneLineDescription) {
  for (const PropertyInfo& p : PropertyTable::All()) {
    SCOPED_TRACE(p.name);
    const std::string text = p.description;
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front())));
    EXPECT_EQ(text.back(), '.');
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_LE(text.size(), 200u);
  }
}

// The enumerations' members count up from 0 without a gap, each with a name of its own.
TEST(EnumerationList, MembersCountUpFromZero) {
  EXPECT_EQ(std::size(kEnumerations), 9u);
  for (const Enumeration& e : kEnumerations) {
    SCOPED_TRACE(e.name);
    ASSERT_FALSE(e.members.empty());
    for (size_t i = 0; i < e.members.size(); ++i) {
      EXPECT_EQ(e.members[i].value, static_cast<LONG>(i)) << e.members[i].name;
    }
  }
  EXPECT_EQ(FindEnumeration("enmTickStyle")->members[3].value, tsBoth);
  EXPECT_EQ(FindEnumeration("enmNone"), nullptr);
}

// _Tintrail of the IDL declares the list's properties in its order, each with its dispatch
// identifier and type: a get, then a put (a put by reference for a picture), hWnd a get only.
TEST(TypeLibraryDescription, TheInterfaceDeclaresThePropertyList) {
  const std::string body = Between(IdlText(), "interface _Tintrail : IDispatch {", "};");
  ASSERT_FALSE(body.empty());
  // Each line reads [id(ID), KIND...] HRESULT NAME([in] TYPE NAME); where a get passes a
  // pointer to what the put takes: ([out, retval] TYPE* NAME).
  std::vector<std::string> declared;
  for (const std::string& line : Lines(body)) {
    if (line.find("[id(") == std::string::npos) continue;
    std::string id = Between(line, "[id(", ")");
    for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string attributes = Between(line, "), ", "]");
    const std::string kind = attributes.substr(0, attributes.find(','));
    const std::string name = Between(line, "HRESULT ", "(");
    const std::string parameter = Between(line, name + "(", ")");
    std::string type = Between(parameter, "] ", " ");
    if (kind == "propget") type = type.ends_with('*') ? type.substr(0, type.size() - 1) : "?";
    declared.push_back(kind + " " + name + " " + id + " " + type);
  }
  std::vector<std::string> expected;
  for (const PropertyInfo& p : PropertyTable::All()) {
    const std::string type = std::string(p.type) + (p.kind == PropertyKind::Picture ? "*" : "");
    const std::string tail = std::string(" ") + p.name + " " + Hex(p.dispid) + " " + type;
    expected.push_back("propget" + tail);
    if (p.kind == PropertyKind::Handle) continue;
    expected.push_back((p.kind == PropertyKind::Picture ? "propputref" : "propput") + tail);
  }
  EXPECT_EQ(declared, expected);
}

// The IDL's enumerations are the list's, in its order, with the same members and values, each
// member's help string its own name.
TEST(TypeLibraryDescription, TheEnumerationsAreTheEnumerationList) {
  const std::string idl = IdlText();
  std::vector<std::string> declared;
  size_t from = 0;
  // Each enumeration reads enum NAME { MEMBER_HELP("MEMBER") MEMBER = VALUE, ... }
  for (std::string body; !(body = Between(idl, "enum ", "}", from)).empty();) {
    std::ostringstream text;
    text << body.substr(0, body.find(' ')) << ":";
    for (const std::string& line : Lines(body)) {
      const std::string help = Between(line, "MEMBER_HELP(\"", "\")");
      if (help.empty()) continue;
      const std::string name = Between(line, "\") ", " = ");
      EXPECT_EQ(help, name);
      text << " " << name << " " << Between(line + ",", " = ", ",");
    }
    declared.push_back(text.str());
  }
  std::vector<std::string> expected;
  for (const Enumeration& e : kEnumerations) {
    std::ostringstream text;
    text << e.name << ":";
    for (const EnumerationMember& m : e.members) text << " " << m.name << " " << m.value;
    expected.push_back(text.str());
  }
  EXPECT_EQ(declared, expected);
}

}  // namespace
}  // namespace tintrail
