// The test container's program: one OLE apartment on the main thread, the library registered
// for the whole run.
#include <gtest/gtest.h>
#include <ole2.h>

#include "tests/ocx/Container.h"

namespace {

// The library is loaded only to register it, so the tests can see it unloaded.
class Registered : public ::testing::Environment {
 public:
  void SetUp() override {
    const tintrail::ocxtest::Library library;
    ASSERT_NE(library.Handle(), nullptr) << "the library is not beside the test program";
    ASSERT_EQ(library.Register(), S_OK);
  }
  void TearDown() override { tintrail::ocxtest::Library().Unregister(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (FAILED(OleInitialize(nullptr))) return 1;
  ::testing::AddGlobalTestEnvironment(new Registered);
  const int result = RUN_ALL_TESTS();
  OleUninitialize();
  return result;
}
