// The automation conversions that the bag and the by-name access rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/propertybag.h"
#include "platform/variant.h"

namespace tintrail {
namespace {

// Checks how values change type and how the property bag builds on that. A table of conversions
// runs through ChangeType, each row giving the input, the target type, the result code and the
// value expected on success. The bag tests then show which writes are kept and how a read either
// falls back to the default or converts what is stored. In both parts a failed conversion must
// leave the caller's output as it was.
struct ConversionCase {
  const char* name;
  Variant in;
  VarType to;
  HRESULT result;
  Variant out;  // expected on success
};

TEST(ChangeType, ConvertsAsAutomationDoes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Halves go to the even neighbour, so 2.5 and 1.5 both give 2. By the same rule 2147483647.5
  // would become 2147483648, one more than a Long holds, and is an overflow. Text that is no
  // number gives a type mismatch, while a number too large for the target gives an overflow. The
  // rows that fail leave the last field empty, since it is not compared.
  const ConversionCase cases[] = {
      {"ties go to even upward", Variant::R8(2.5), VarType::I4, S_OK, Variant::I4(2)},
      {"ties go to even", Variant::R8(1.5), VarType::I4, S_OK, Variant::I4(2)},
      {"negative ties", Variant::R8(-0.5), VarType::I4, S_OK, Variant::I4(0)},
      {"negative ties to even", Variant::R8(-1.5), VarType::I4, S_OK, Variant::I4(-2)},
      {"the largest Long", Variant::R8(2147483647.0), VarType::I4, S_OK,
       Variant::I4(INT32_MAX)},
      {"one beyond it overflows", Variant::R8(2147483647.5), VarType::I4, DISP_E_OVERFLOW, {}},
      {"NaN overflows", Variant::R8(nan), VarType::I4, DISP_E_OVERFLOW, {}},
      {"infinity overflows", Variant::R8(HUGE_VAL), VarType::R8, S_OK, Variant::R8(HUGE_VAL)},
      {"16 bits end at 32767", Variant::I4(32768), VarType::I2, DISP_E_OVERFLOW, {}},
      {"16 bits take -32768", Variant::I4(-32768), VarType::I2, S_OK, Variant::I2(-32768)},
      {"a numeric string", Variant::Str("12.5"), VarType::I4, S_OK, Variant::I4(12)},
      {"spaces, sign, exponent", Variant::Str(" \t-1.5e2 "), VarType::R8, S_OK,
       Variant::R8(-150.0)},
      {"a leading point", Variant::Str(".5"), VarType::R8, S_OK, Variant::R8(0.5)},
      {"a trailing point", Variant::Str("5."), VarType::R8, S_OK, Variant::R8(5.0)},
      {"a huge numeric string overflows a real", Variant::Str("1e400"), VarType::R8,
       DISP_E_OVERFLOW, {}},
      {"a tiny numeric string is zero", Variant::Str("1e-400"), VarType::R8, S_OK,
       Variant::R8(0.0)},
      {"letters are no number", Variant::Str("abc"), VarType::I4, DISP_E_TYPEMISMATCH, {}},
      {"a bare exponent is no number", Variant::Str("1e"), VarType::I4, DISP_E_TYPEMISMATCH,
       {}},
      {"grouping is no number", Variant::Str("1,000"), VarType::I4, DISP_E_TYPEMISMATCH, {}},
      {"hexadecimal is no number", Variant::Str("0x10"), VarType::I4, DISP_E_TYPEMISMATCH, {}},
      {"an empty string is no number", Variant::Str(""), VarType::I4, DISP_E_TYPEMISMATCH, {}},
      {"True is minus one", Variant::Bool(true), VarType::I4, S_OK, Variant::I4(-1)},
      {"any nonzero number is True", Variant::I4(7), VarType::Bool, S_OK, Variant::Bool(true)},
      {"the word True", Variant::Str(" true "), VarType::Bool, S_OK, Variant::Bool(true)},
      {"a Boolean as text is its number", Variant::Bool(true), VarType::Str, S_OK,
       Variant::Str("-1")},
      {"a real as text is shortest", Variant::R8(0.1), VarType::Str, S_OK, Variant::Str("0.1")},
      {"nothing is zero", Variant(), VarType::I4, S_OK, Variant::I4(0)},
      {"nothing is no picture", Variant(), VarType::Picture, S_OK, Variant::Pic(nullptr)},
      {"a number is no picture", Variant::I4(1), VarType::Picture, DISP_E_TYPEMISMATCH, {}},
      {"a picture is no number", Variant::Pic(nullptr), VarType::R8, DISP_E_TYPEMISMATCH, {}},
  };
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The marker is text that no row expects as a result, so a failing conversion that writes to
    // its output shows up.
    Variant out = Variant::Str("untouched");
    EXPECT_EQ(ChangeType(c.in, c.to, out), c.result);
    // Compares type as well as value where the conversion succeeds; otherwise the marker must
    // still be there.
    EXPECT_EQ(out, SUCCEEDED(c.result) ? c.out : Variant::Str("untouched"));
  }
}

TEST(PropertyBag, LeavesOutValuesEqualToTheirDefaultNumerically) {
  PropertyBag bag;
  // Writing takes the key, the value and its default, and a value equal to the default leaves no
  // key behind. The four writes try this for a Long, a real, a 16-bit number and a null picture.
  bag.Write("A", Variant::I4(10), Variant::I4(10));
  bag.Write("B", Variant::R8(1.0), Variant::R8(1.0));
  bag.Write("C", Variant::I2(0), Variant::I2(0));
  bag.Write("D", Variant::Pic(nullptr), Variant::Pic(nullptr));
  EXPECT_TRUE(bag.Keys().empty());
  // 11 differs from the default of 10, so the key now stays.
  bag.Write("A", Variant::I4(11), Variant::I4(10));
  EXPECT_EQ(bag.Keys(), std::vector<std::string>{"A"});
  // A later write of the default takes an earlier value out again.
  bag.Write("A", Variant::I4(10), Variant::I4(10));
  EXPECT_TRUE(bag.Keys().empty());
}

TEST(PropertyBag, ReadsTheDefaultForAnAbsentKeyAndConvertsAPresentOne) {
  PropertyBag bag;
  bag.Set("Zoom", Variant::I4(2));
  Variant out;
  // The default also decides the type of the result: the stored Long 2 comes back as the real 2.0
  // because the default is a real.
  EXPECT_EQ(bag.Read("Zoom", Variant::R8(1.0), out), S_OK);
  EXPECT_EQ(out, Variant::R8(2.0));
  // An absent key is no error; the caller gets S_OK and the default.
  EXPECT_EQ(bag.Read("Absent", Variant::I4(5), out), S_OK);
  EXPECT_EQ(out, Variant::I4(5));
  bag.Set("Bad", Variant::Str("x"));
  // 9 differs from the default of 0, so the last check can tell an untouched output from one that
  // was filled with the default after the failure.
  out = Variant::I4(9);
  EXPECT_EQ(bag.Read("Bad", Variant::I4(0), out), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(out, Variant::I4(9));
}

}  // namespace
}  // namespace tintrail
