#include "chooser/console/terminal_size.h"

#include <gtest/gtest.h>

namespace chooser::console {
namespace {

TEST(TerminalSize, ReportedSizeOverLinesAndColumnsWhichOnlyFillIn) {
  struct Case {
    const char* lines;
    const char* columns;
    std::optional<TerminalSize> reported;
    std::optional<TerminalSize> expected;
  };
  const TerminalSize real{25, 80};
  const Case cases[] = {
      {"20", "60", real, real},
      {nullptr, nullptr, real, real},
      {"30", "100", std::nullopt, TerminalSize{30, 100}},
      {nullptr, nullptr, std::nullopt, std::nullopt},
      {"25", nullptr, std::nullopt, std::nullopt},
      {nullptr, "80", std::nullopt, std::nullopt},
      {"0", "80", std::nullopt, std::nullopt},
      {"-25", "80", std::nullopt, std::nullopt},
      {"25x", "80", std::nullopt, std::nullopt},
      {"", "80", std::nullopt, std::nullopt},
      {"25", "99999999999", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(known_size(c.reported, c.lines, c.columns), c.expected)
        << (c.lines ? c.lines : "(unset)") << " x " << (c.columns ? c.columns : "(unset)");
  }
}

}  // namespace
}  // namespace chooser::console
