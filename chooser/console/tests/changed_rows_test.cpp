// The rows a console names to the device as changed: exactly the rows an
// operation wrote, so that a device looks at nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chooser/console/console.h"

namespace chooser::console {
namespace {

struct RecordingDevice : MemoryDevice {
  std::vector<RowSet> told;
  void show(const Screen& screen, RowSet changed, int cursor_row, int cursor_col,
            bool cursor_visible) override {
    told.push_back(changed);
    MemoryDevice::show(screen, changed, cursor_row, cursor_col, cursor_visible);
  }
};

RowSet rows(int first, int last) {
  RowSet set;
  for (int row = first; row <= last; ++row) set.set(static_cast<std::size_t>(row));
  return set;
}

struct Step {
  std::string what;
  std::function<void(Console&)> operation;
  std::vector<RowSet> told;  // one entry per show; none when nothing changed
};

TEST(ChangedRows, EachOperationNamesTheRowsItWrote) {
  RecordingDevice device;
  Console con(device);
  ASSERT_EQ(device.told, std::vector<RowSet>{rows(0, 24)});  // taking the screen over

  // Window 1: rows 5..8, text area rows 6..7. Window 2 covers rows 7..10.
  const std::vector<Step> steps = {
      {"make a framed window",
       [](Console& c) { c.make_window(1, 0x1F, 0x07, "", 5, 10, 4, 20); },
       {rows(5, 8)}},
      {"write on its first line", [](Console& c) { c.write_text("ab"); }, {rows(6, 6)}},
      {"a newline clears the rest of the line", [](Console& c) { c.new_line(); }, {rows(6, 6)}},
      {"a wrap and a scroll move the whole text area",
       [](Console& c) { c.write_text(std::string(20, 'x')); },
       {rows(6, 7)}},
      {"nothing written, nothing moved", [](Console& c) { c.write_text(""); }, {}},
      {"the cursor alone moves", [](Console& c) { c.set_cursor(0, 0); }, {RowSet{}}},
      {"a second window",
       [](Console& c) { c.make_window(2, 0x70, 0, "", 7, 0, 4, 40); },
       {rows(7, 10)}},
      {"raising the first puts back its own cells",
       [](Console& c) { c.raise_window(1); },
       {rows(5, 8)}},
      {"removing it brings back, whole, the base window it was made from",
       [](Console& c) { c.remove_window(); },
       {rows(0, 24)}},
  };
  for (const Step& step : steps) {
    device.told.clear();
    step.operation(con);
    EXPECT_EQ(device.told, step.told) << step.what;
    EXPECT_EQ(device.shown(), con.screen()) << step.what;
  }
}

}  // namespace
}  // namespace chooser::console
