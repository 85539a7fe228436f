#include "chooser/screens/write_lines.h"

namespace chooser::screens {

void write_lines(console::Console& console, std::span<const std::string_view> lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    console.write_text(lines[i]);
    if (i + 1 < lines.size()) console.new_line();
  }
}

}  // namespace chooser::screens
