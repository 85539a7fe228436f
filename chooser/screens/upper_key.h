// A key as the chooser compares it: one character, upper-cased.
#pragma once

#include <string>

#include "chooser/console/console.h"

namespace chooser::screens {

// The upper case of the key's character in the code page; a key without a
// character (0x00) stays 0x00 and equals no letter.
inline char upper_key(char key) {
  const std::string upper = console::to_upper(console::char_to_text(key));
  return upper.empty() ? '\0' : upper.front();
}

}  // namespace chooser::screens
