#include "chooser/console/escape_keys.h"

#include <gtest/gtest.h>

namespace chooser::console {
namespace {

TEST(EscapeKeys, DelayFromEscdelayElseADelayThatHoldsOverARemoteLink) {
  EXPECT_GE(default_escape_delay_ms, 100);
  struct Case {
    const char* setting;
    int delay;
  };
  const Case cases[] = {
      {nullptr, default_escape_delay_ms},
      {"", default_escape_delay_ms},
      {"1000", 1000},
      {"0", 0},
      {"60000", 60000},
      {"60001", default_escape_delay_ms},
      {"-5", default_escape_delay_ms},
      {"25ms", default_escape_delay_ms},
      {" 25", default_escape_delay_ms},
      {"abc", default_escape_delay_ms},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(escape_delay_ms(c.setting), c.delay) << (c.setting ? c.setting : "(unset)");
  }
}

}  // namespace
}  // namespace chooser::console
