#include "chooser/report/text_layout.h"

#include <cmath>

#include "text/number_text.h"

namespace chooser::report {

std::vector<std::string> fill(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    std::size_t i = 0;
    bool any = false;
    while (i < paragraph.size()) {
      while (i < paragraph.size() && paragraph[i] == ' ') ++i;
      if (i >= paragraph.size()) break;
      const std::size_t word_end = std::min(paragraph.find(' ', i), paragraph.size());
      const std::string_view word = paragraph.substr(i, word_end - i);
      if (!line.empty() && line.size() + 1 + word.size() > width) {
        lines.push_back(std::move(line));
        line.clear();
      }
      if (!line.empty()) line += ' ';
      line += word;
      any = true;
      i = word_end;
    }
    if (any || end < text.size()) lines.push_back(std::move(line));
    if (end >= text.size()) break;
    start = end + 1;
  }
  return lines;
}

std::string number(double value, int digits) {
  if (!std::isfinite(value)) return "-";
  return text::rounded_text(value == 0.0 ? 0.0 : value, digits);  // no "-0"
}

std::string count(std::size_t value) {
  const std::string digits = std::to_string(value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace chooser::report
