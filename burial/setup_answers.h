// The answers of the set-up dialogue, kept for the whole run, and the tests
// made on single-character answers.
#pragma once

#include <string>
#include <string_view>

namespace burial {

// Each answer is a blank-padded text variable of fixed length, read with A
// editing (its size() is its length).
struct SetupAnswers {
  std::string menu_choice = " ";             // "1" terminal, "2" file
  std::string metric = " ";                  // Y/y kilometres, N/n feet
  std::string shale_known = " ";             // Y/y every interval has a shale value
  std::string title = std::string(72, ' ');  // project title
  std::string exposed = " ";                 // answer to the exposure question
};

inline bool is_yes(std::string_view answer) {
  return !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
}

inline bool is_no(std::string_view answer) {
  return !answer.empty() && (answer[0] == 'N' || answer[0] == 'n');
}

}  // namespace burial
