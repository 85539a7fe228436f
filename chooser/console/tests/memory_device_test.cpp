#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "chooser/console/console.h"

namespace chooser::console {
namespace {

using Kind = DeviceKey::Kind;

TEST(MemoryDevice, ScriptedKeysWaitForAWaitingRead) {
  MemoryDevice device;
  device.push_keys("a");
  device.push_extended(0x47);
  device.push_end_of_input();
  EXPECT_EQ(device.next_key(false), std::nullopt);  // typed later, at the prompt
  auto key = device.next_key(true);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->kind, Kind::character);
  EXPECT_EQ(key->code, 'a');
  key = device.next_key(true);
  EXPECT_EQ(key->kind, Kind::extended);
  EXPECT_EQ(key->code, 0x47);
  EXPECT_EQ(device.next_key(true)->kind, Kind::end_of_input);
  // Used up: a waiting read gets end of input, a look gets nothing.
  EXPECT_EQ(device.next_key(true)->kind, Kind::end_of_input);
  EXPECT_EQ(device.next_key(false), std::nullopt);
}

TEST(MemoryDevice, TypedAheadKeysAndBreaksAreSeenByALook) {
  MemoryDevice device;
  device.push_typed_ahead("x");
  device.push_user_break();
  device.push_keys("y");
  EXPECT_EQ(device.next_key(false)->code, 'x');
  EXPECT_EQ(device.next_key(false)->kind, Kind::user_break);
  EXPECT_EQ(device.next_key(false), std::nullopt);
  EXPECT_EQ(device.next_key(true)->code, 'y');
}

TEST(MemoryDevice, KeepsWhatItWasShown) {
  MemoryDevice device;
  EXPECT_EQ(device.row_text(3), std::string(80, ' '));
  Screen screen{};
  screen[3][0] = Cell{'A', 0x70};
  screen[3][79] = Cell{0xC4, 0x07};
  device.show(screen, RowSet{}.set(3), 1, 1, true);
  screen[4][0] = Cell{'B', 0x07};  // not named as changed: not looked at
  device.show(screen, RowSet{}.set(3), 3, 1, true);
  device.bell();
  EXPECT_EQ(device.row_text(3), "A" + std::string(78, ' ') + "\xC4");
  EXPECT_EQ(device.shown()[3][0].attr, 0x70);
  EXPECT_EQ(device.row_text(4), std::string(80, ' '));
  EXPECT_EQ(device.show_count(), 2);
  EXPECT_EQ(device.bell_count(), 1);
  EXPECT_TRUE(device.cursor_visible());
  EXPECT_EQ(device.cursor_row(), 3);
  EXPECT_EQ(device.cursor_col(), 1);
}

TEST(MemoryDevice, TakesExactlyTheRowsNamed) {
  // Rows named one after another are taken together: runs at either end of
  // the screen, runs of one, gaps of one.
  Screen screen{};
  for (int row = 0; row < screen_rows; ++row) {
    screen[row].fill(Cell{static_cast<std::uint8_t>('A' + row), 0x70});
  }
  std::vector<int> every_row(screen_rows);
  std::iota(every_row.begin(), every_row.end(), 0);
  const std::vector<std::vector<int>> cases = {
      {}, {0}, {24}, {0, 1, 2}, {22, 23, 24}, {3, 5, 7}, {0, 2, 3, 4, 6, 24}, every_row};
  for (const std::vector<int>& rows : cases) {
    MemoryDevice device;
    RowSet named;
    for (const int row : rows) named.set(static_cast<std::size_t>(row));
    device.show(screen, named, 0, 0, false);
    for (int row = 0; row < screen_rows; ++row) {
      const char expected =
          named.test(static_cast<std::size_t>(row)) ? static_cast<char>('A' + row) : ' ';
      EXPECT_EQ(device.row_text(row), std::string(80, expected))
          << "row " << row << " of " << named.to_string();
    }
  }
}

}  // namespace
}  // namespace chooser::console
