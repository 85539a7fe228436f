// Carriage control and lazy line ends on the console.
#include "io_fixture.h"

namespace fmtio::testing {
namespace {

using ConsoleOutput = IoTest;

TEST_F(ConsoleOutput, PromptKeepsCursorAfterEmptyLine) {
  Io& io = make_io();
  write_formatted(io, console_unit, Format("(/' More? ',$)"));
  EXPECT_EQ(screen(), "\nMore? ");
}

}  // namespace
}  // namespace fmtio::testing
