// A console on the scripted keyboard, with helpers to read its screen.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "chooser/console/console.h"
#include "chooser/console/tests/scripted_keyboard.h"

namespace chooser::console {

class ConsoleTest : public ::testing::Test {
 protected:
  testing::ScriptedKeyboard device;
  Console con{device};

  // The characters of a screen row from a column, as many as asked.
  std::string text(int row, int col = 0, int count = screen_cols) const {
    std::string out;
    for (int c = col; c < col + count && c < screen_cols; ++c) {
      out.push_back(static_cast<char>(con.screen()[row][c].ch));
    }
    return out;
  }
  Attr attr(int row, int col) const { return con.screen()[row][col].attr; }
  std::string blank(int count) const { return std::string(count, ' '); }
};

}  // namespace chooser::console
