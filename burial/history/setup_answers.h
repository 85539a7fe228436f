// The set-up of a run, decoded once from the answers of the set-up dialogue,
// and the tests made on single-character answers.
#pragma once

#include <string>
#include <string_view>

namespace burial {

// Where the stratigraphic history comes from: menu choice 1 or 2.
enum class EntrySource { keyboard, file };

struct SetupChoices {
  std::string title = std::string(72, ' ');  // project title, blank-padded to 72
  EntrySource source = EntrySource::keyboard;
  bool metric = true;        // thicknesses in kilometres, else in feet
  bool shale_known = false;  // every interval has a shale value
};

inline bool is_yes(std::string_view answer) {
  return !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
}

inline bool is_no(std::string_view answer) {
  return !answer.empty() && (answer[0] == 'N' || answer[0] == 'n');
}

}  // namespace burial
