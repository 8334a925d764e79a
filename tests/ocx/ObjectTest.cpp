// What a designer asks of the object besides its properties: its class and event interface,
// its property pages, and the enabled state of its window.
#include "tests/ocx/Fixture.h"

#include <msstkppg.h>

namespace tintrail::ocxtest {
namespace {

using ObjectTest = ControlTest;

TEST_F(ObjectTest, TellsItsClassAndItsEventInterface) {
  ComPtr<IProvideClassInfo2> info = control.As<IProvideClassInfo2>();
  ASSERT_TRUE(info);
  GUID events{};
  // SendMessage aside, this is the type library's side of the object: the kind asks for the
  // default source dispinterface, the one an event sink connects to.
  ASSERT_EQ(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
  EXPECT_TRUE(IsEqualGUID(events, DIID___Tintrail));
  ComPtr<ITypeInfo> type;
  ASSERT_EQ(info->GetClassInfo(type.Receive()), S_OK);
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(type->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr->typekind, TKIND_COCLASS);
  EXPECT_TRUE(IsEqualGUID(attr->guid, CLSID_Tintrail));
  // The attributes belong to the type info and go back through it. The checks above are EXPECTs,
  // so a mismatch still reaches this release.
  type->ReleaseTypeAttr(attr);
}

TEST_F(ObjectTest, ListsItsThreePagesThenTheStockColourAndPicturePages) {
  ComPtr<ISpecifyPropertyPages> pages = control.As<ISpecifyPropertyPages>();
  ASSERT_TRUE(pages);
  CAUUID list{};
  ASSERT_EQ(pages->GetPages(&list), S_OK);
  const GUID expected[] = {CLSID_AppearancePage, CLSID_CenterLinePage, CLSID_TickPage,
                           CLSID_StockColorPage, CLSID_StockPicturePage};
  // The loop indexes expected by the control's count, so a longer list must stop here before it
  // reads past the array.
  ASSERT_EQ(list.cElems, std::size(expected));
  for (ULONG i = 0; i < list.cElems; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(IsEqualGUID(list.pElems[i], expected[i]));
  }
  // GetPages hands the array over to the caller.
  CoTaskMemFree(list.pElems);
}

TEST_F(ObjectTest, EnabledDecidesTheWindowsEnabledStateAndInput) {
  Activate();
  ASSERT_EQ(Put(L"Enabled", Long(0)), S_OK);
  EXPECT_FALSE(IsWindowEnabled(hwnd));
  // SendMessage reaches the window procedure even while the window is disabled, so the control
  // itself has to ignore the key. Value stays 0 here; once enabled, the same key takes it to 100.
  SendMessageW(hwnd, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(Get(L"Value"), "3:0");
  ASSERT_EQ(Put(L"Enabled", Long(-1)), S_OK);
  EXPECT_TRUE(IsWindowEnabled(hwnd));
  SendMessageW(hwnd, WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(Get(L"Value"), "3:100");
}

}  // namespace
}  // namespace tintrail::ocxtest
