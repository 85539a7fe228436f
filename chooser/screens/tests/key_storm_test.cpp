// The whole chooser on the in-memory console under keys it does not expect:
// a keyboard that ends at any point, and storms of random keys (typed while
// it waits and typed ahead while it writes, more than the type-ahead buffer
// holds) at the introduction pages and the monitor question.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "chooser/console/console.h"
#include "chooser/screens/run_chooser.h"

namespace chooser::screens {
namespace {

// Three pages, colour, "polygonal", a restart to "polynomial trend
// surface", and leaving.
const std::string whole_run = "\r\r\rcynrnnyx";

bool screen_shows(const console::MemoryDevice& device, const std::string& text) {
  for (int row = 0; row < console::screen_rows; ++row) {
    if (device.row_text(row).find(text) != std::string::npos) return true;
  }
  return false;
}

std::string random_keys(std::mt19937& random, int count, const std::string& from) {
  std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
  std::string keys;
  for (int k = 0; k < count; ++k) keys += from[pick(random)];
  return keys;
}

TEST(KeyStorm, EndOfInputAtAnyPointEndsTheProgram) {
  for (std::size_t cut = 0; cut <= whole_run.size(); ++cut) {
    SCOPED_TRACE("keys used up after " + whole_run.substr(0, cut));
    console::MemoryDevice device;
    device.push_keys(whole_run.substr(0, cut));
    EXPECT_EQ(console::run_in_memory(device, run_chooser), 0);
  }
}

TEST(KeyStorm, StormsAtThePagesAndTheMonitorQuestionLeaveTheChooserWorking) {
  std::mt19937 random(2024);
  const std::string printable =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,:;!?()+=_-'\"";
  // Every key but C and M, control keys among them (Backspace, Tab, Ctrl-S
  // pausing the output, Ctrl-P the printer echo), rings the bell and asks
  // the monitor question again.
  const std::string no_monitor_answer =
      "abdefghijklnopqrstuvwxyzABDEFGHIJKLNOPQRSTUVWXYZ0123456789 .,:!?\b\t\r";
  const std::string control = "\x10\x13";  // typed while it waits: no pause

  console::MemoryDevice device;
  device.push_keys(random_keys(random, 3000, printable + "\b"));
  device.push_keys("\r");
  // Typed ahead while the next page is drawn: more than the buffer holds.
  device.push_typed_ahead(random_keys(random, 1000, printable));
  device.push_keys("\r\r");
  for (int round = 0; round < 10; ++round) {
    device.push_keys(random_keys(random, 400, no_monitor_answer + control));
    device.push_extended(0x48);  // cursor up: 0x00, then its scan code
    device.push_typed_ahead(random_keys(random, 300, no_monitor_answer));
  }
  device.push_keys("cyn");

  // The recommendation must be on the screen when the restart prompt finds
  // the keys used up.
  bool polygonal_shown = false;
  const int status = console::run_in_memory(device, [&](console::Console& con) {
    try {
      run_chooser(con);
    } catch (const console::ProgramEnd&) {
      polygonal_shown = screen_shows(device, "We suggest you use the polygonal gridding algorithm");
      throw;
    }
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(polygonal_shown);
  EXPECT_GT(device.bell_count(), 3000);
}

}  // namespace
}  // namespace chooser::screens
