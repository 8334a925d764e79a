// A new control on a recording host, as a designer places it: Initialize, then
// InitProperties, with the lines of those two steps forgotten.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/Tintrail.h"
#include "host/RecordingHost.h"

namespace tintrail::test {

using Lines = std::vector<std::string>;

// The full-width pieces of the range message.
inline std::string RangeMessage(const std::string& low, const std::string& high) {
  return low + "\u3000\uFF5E\u3000" + high + " の数字を設定してください";
}

class ControlFixture : public ::testing::Test {
 protected:
  ControlFixture() {
    control.Initialize();
    control.InitProperties();
    host.ClearRecords();
  }
  ~ControlFixture() override { control.Terminate(); }

  // The lines since the last call.
  Lines Take() { return host.TakeLines(); }
  // One paint, with its lines forgotten: the layout is valid and the built-in pick loaded.
  void Settle() {
    control.Paint();
    host.ClearRecords();
  }

  RecordingHost host{320, 240};
  Tintrail control{host};
};

}  // namespace tintrail::test
