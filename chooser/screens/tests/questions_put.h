// The chooser's dialogue tests run on the scripted keyboard paced at waits;
// from the waits it records, the question lines put.
#pragma once

#include <string>
#include <vector>

#include "chooser/console/tests/scripted_keyboard.h"

namespace chooser::screens::testing {

using console::testing::Pacing;
using console::testing::ScriptedKeyboard;
using console::testing::Wait;

// The question lines put, in order, each as it stood while its answer was
// awaited in the Questions and Answers window.
inline std::vector<std::string> questions_put(const ScriptedKeyboard& device) {
  std::vector<std::string> put;
  for (const auto& wait : device.waits()) {
    const bool in_questions = wait.screen[7][2].ch == 0xDA && wait.row >= 8 && wait.row <= 12;
    if (!in_questions) continue;
    std::string line;
    for (int c = 3; c < 77; ++c) line += static_cast<char>(wait.screen[wait.row][c].ch);
    line.erase(line.find_last_not_of(' ') + 1);
    put.push_back(line);
  }
  return put;
}

}  // namespace chooser::screens::testing
