#include "chooser/console/leave_sequence.h"

#include <gtest/gtest.h>

#include <string>

namespace chooser::console {
namespace {

// A signal handler sends the bytes as they are, so a delay left in would
// reach the terminal as text.
TEST(LeaveSequence, DelaysAreDroppedAndEverythingElseKept) {
  struct Case {
    std::string capability;
    std::string plain;
  };
  const Case cases[] = {
      {"\x1b[?1049l", "\x1b[?1049l"},
      {"\x1b[m\x0f$<2>", "\x1b[m\x0f"},
      {"$<5>\x1b[H$<1.5*/>x", "\x1b[Hx"},
      {"$<>", "$<>"},
      {"$<x>", "$<x>"},
      {"a$<3", "a$<3"},
      {"$$<2>", "$"},
  };
  for (const Case& c : cases) EXPECT_EQ(without_padding(c.capability), c.plain) << c.capability;
}

}  // namespace
}  // namespace chooser::console
