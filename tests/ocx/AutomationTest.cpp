// Every property through IDispatch, with the conversions automation does and the message box
// that answers a value out of range.
#include <bit>
#include <functional>

#include "control/PropertyTable.h"
#include "platform/com/Text.h"
#include "tests/ocx/Fixture.h"

namespace tintrail::ocxtest {
namespace {

using AutomationTest = ControlTest;

// Each of the 41 properties is reachable by name; putting back what a get gave changes
// nothing and shows no message.
TEST_F(AutomationTest, EveryPropertyTakesBackWhatItGives) {
  // The loop runs over the property table itself, so a property added there is covered without a
  // change here.
  for (const PropertyInfo& p : PropertyTable::All()) {
    SCOPED_TRACE(p.name);
    const std::wstring name = com::Widen(p.name);
    VARIANT v;
    ASSERT_EQ(GetProperty(control.Get(), name.c_str(), v), S_OK);
    // The text holds the variant's type number and its value, as in "3:30" for a VT_I4 of 30, so a
    // changed type shows up as well as a changed value.
    const std::string before = VariantText(v);
    // The window handle is only read; every other kind is put back as it came.
    if (p.kind != PropertyKind::Handle) {
      EXPECT_EQ(Put(name.c_str(), v), S_OK);
    }
    VariantClear(&v);
    EXPECT_EQ(Get(name.c_str()), before);
  }
  journal.Take();  // the notifications of the puts
  // The handle differs from run to run, so only its type is checked: 3 is VT_I4.
  EXPECT_EQ(Get(L"hWnd").substr(0, 2), "3:");
}

// Runs a table of puts by name and checks three things for each: the result, the value read back
// and the journal lines. A value that cannot be converted fails with DISP_E_TYPEMISMATCH and shows
// no message, while one that converts but is out of range returns S_OK, shows a message box and
// keeps the old value.
TEST_F(AutomationTest, PutsConvertAsAutomationDoesAndRangesAreChecked) {
  struct Case {
    const char* name;
    const wchar_t* property;
    VARIANT value;
    HRESULT result;
    std::string got;
    std::vector<std::string> journal;
  };
  const std::string dispidMax = "OnChanged " + DispidText(0x68030013);
  // The cases share one control and depend on their order. Max becomes 30, then 40 since 40.5
  // rounds to the even neighbour, and the two refused puts that follow must both still find 40.
  const Case cases[] = {
      {"a numeric string converts", L"Max", Text(L"30"), S_OK, "3:30", {dispidMax}},
      {"a real rounds to even", L"Max", Real(40.5), S_OK, "3:40", {dispidMax}},
      {"a non-numeric string is refused", L"Max", Text(L"abc"), DISP_E_TYPEMISMATCH, "3:40", {}},
      {"an enumeration out of range keeps its value", L"Alignment", Long(5), S_OK, "3:1",
       {"msgbox 0\u3000\uFF5E\u3000""2 の数字を設定してください (icon)"}},
      {"Max below Min is refused", L"Max", Long(-5), S_OK, "3:40",
       {"msgbox Minプロパティよりも大きい数値を設定してください (icon)"}},
      {"a colour is its bit pattern", L"FrameColor", Long(0xFF), S_OK, "19:255",
       {"OnChanged " + DispidText(0x68030016)}},
      {"a Boolean from a number", L"FocusRect", Long(0), S_OK, "11:0",
       {"OnChanged " + DispidText(0x68030017)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Put(c.property, c.value), c.result);
    EXPECT_EQ(Get(c.property), c.got);
    // Taking the lines in each case keeps them from counting towards the next one.
    EXPECT_EQ(journal.Take(), c.journal);
  }
}

TEST_F(AutomationTest, AValuePutRaisesChangeThenNotifiesAndMakesTheObjectDirty) {
  ComPtr<IPersistStreamInit> persist = control.As<IPersistStreamInit>();
  // A control that has just been created must start out clean, otherwise the S_OK after the put
  // would prove nothing.
  EXPECT_EQ(persist->IsDirty(), S_FALSE);
  EXPECT_EQ(Put(L"Value", Long(7)), S_OK);
  // The order is part of the check: the Change event comes first, then the property notification.
  EXPECT_EQ(journal.Take(),
            (std::vector<std::string>{"Change", "OnChanged " + DispidText(0x68030028)}));
  EXPECT_EQ(persist->IsDirty(), S_OK);
  // Value treats its range differently from Max and the enumerations: 500 is accepted and stored
  // as 100, where they refuse the value and keep the old one.
  EXPECT_EQ(Put(L"Value", Long(500)), S_OK);
  EXPECT_EQ(Get(L"Value"), "3:100") << "clamped to Max";
}

// The vtable's procedures call the control's typed get and put: the same checks, messages and
// notifications as the road by name, a Boolean stored as VARIANT_TRUE whatever nonzero value it
// came as, an enumeration as its 32-bit value.
TEST_F(AutomationTest, TheInterfacesProceduresAnswerAsTheRoadByName) {
  ComPtr<_Tintrail> slider = control.As<_Tintrail>();
  ASSERT_TRUE(slider);
  struct Case {
    const char* name;
    // Each case carries its own call, because the typed puts differ in parameter type and cannot
    // share one VARIANT as the puts by name do.
    std::function<HRESULT(_Tintrail*)> call;
    const wchar_t* property;
    std::string got;
    std::vector<std::string> journal;
  };
  // The order matters for FocusRect: 5 reads back as -1 (VARIANT_TRUE) with an empty journal, as
  // the property already was True, and only the following False is a change that notifies.
  const Case cases[] = {
      {"an enumeration in range", [](_Tintrail* c) { return c->put_TickStyle(tsBoth); },
       L"TickStyle", "3:3", {"OnChanged " + DispidText(0x68030007)}},
      {"an enumeration out of range keeps its value",
       // A client may pass any 32 bits, also beyond the enumeration's members.
       [](_Tintrail* c) { return c->put_MousePointer(std::bit_cast<enmMousePointer>(16)); },
       L"MousePointer", "3:0", {"msgbox 0\u3000\uFF5E\u3000""15 の数字を設定してください (icon)"}},
      {"Max below Min is refused", [](_Tintrail* c) { return c->put_Max(-5); }, L"Max", "3:100",
       {"msgbox Minプロパティよりも大きい数値を設定してください (icon)"}},
      {"a real out of range", [](_Tintrail* c) { return c->put_PickZoom(5.01); }, L"PickZoom",
       "5:1", {"msgbox 0.1\u3000\uFF5E\u3000""5 の数字を設定してください (icon)"}},
      {"any nonzero Boolean is True", [](_Tintrail* c) { return c->put_FocusRect(5); },
       L"FocusRect", "11:-1", {}},
      {"False", [](_Tintrail* c) { return c->put_FocusRect(VARIANT_FALSE); }, L"FocusRect",
       "11:0", {"OnChanged " + DispidText(0x68030017)}},
      {"a colour", [](_Tintrail* c) { return c->put_TickColor(0xFF); }, L"TickColor", "19:255",
       {"OnChanged " + DispidText(0x68030009)}},
      {"no picture", [](_Tintrail* c) { return c->putref_PickPicture(nullptr); }, L"PickPicture",
       "9:nothing", {"OnChanged " + DispidText(0x6803000D)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refused values return S_OK here too; the refusal shows only in the value kept and in the
    // message box line.
    EXPECT_EQ(c.call(slider.Get()), S_OK);
    EXPECT_EQ(Get(c.property), c.got);
    EXPECT_EQ(journal.Take(), c.journal);
  }
  // The getters are checked against what the loop left behind: tsBoth, False and no picture.
  enmTickStyle tick{};
  EXPECT_EQ(slider->get_TickStyle(&tick), S_OK);
  EXPECT_EQ(tick, tsBoth);
  // The variable starts as 1, neither VARIANT_TRUE nor VARIANT_FALSE, so the check passes only if
  // the getter writes to it.
  VARIANT_BOOL focus = 1;
  EXPECT_EQ(slider->get_FocusRect(&focus), S_OK);
  EXPECT_EQ(focus, VARIANT_FALSE);
  // A non-null start value shows that the getter really stores null for "no picture"; the pointer
  // is never followed.
  IPictureDisp* picture = reinterpret_cast<IPictureDisp*>(1);
  EXPECT_EQ(slider->get_PickPicture(&picture), S_OK);
  EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(slider->get_Value(nullptr), E_POINTER);
  EXPECT_EQ(slider->get_PickPicture(nullptr), E_POINTER);
}

// A container can list the outgoing interfaces and the connections of each.
TEST_F(AutomationTest, TheConnectionPointsAndTheirConnectionsCanBeListed) {
  ComPtr<IConnectionPointContainer> points = control.As<IConnectionPointContainer>();
  ComPtr<IEnumConnectionPoints> list;
  ASSERT_EQ(points->EnumConnectionPoints(list.Receive()), S_OK);
  std::vector<IID> iids;
  IConnectionPoint* point = nullptr;
  // Each successful Next hands over a reference in a raw pointer, which the Release at the end of
  // the loop body gives back.
  while (list->Next(1, &point, nullptr) == S_OK) {
    IID iid{};
    point->GetConnectionInterface(&iid);
    iids.push_back(iid);
    ComPtr<IEnumConnections> connections;
    ASSERT_EQ(point->EnumConnections(connections.Receive()), S_OK);
    CONNECTDATA data[4] = {};
    ULONG fetched = 0;
    // Four are asked for and one exists, so the enumerator answers S_FALSE with a count of 1; S_OK
    // would mean that all four slots were filled.
    EXPECT_EQ(connections->Next(4, data, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 1u) << "the fixture's sink";
    // Every CONNECTDATA filled in carries a reference to its sink that the caller has to release.
    for (ULONG i = 0; i < fetched; ++i) data[i].pUnk->Release();
    point->Release();
  }
  // The order is checked as well: the event interface comes first, then the property
  // notifications.
  ASSERT_EQ(iids.size(), 2u);
  EXPECT_TRUE(IsEqualIID(iids[0], DIID___Tintrail));
  EXPECT_TRUE(IsEqualIID(iids[1], IID_IPropertyNotifySink));
}

}  // namespace
}  // namespace tintrail::ocxtest
