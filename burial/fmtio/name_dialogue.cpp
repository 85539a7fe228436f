#include "fmtio/name_dialogue.h"

#include "fmtio/console.h"
#include "fmtio/error_codes.h"
#include "fmtio/record_io.h"

namespace fmtio {

namespace {

constexpr std::string_view missing_message = " File name missing or blank - Please enter name";

std::string first_word(const std::string& line) {
  std::string word;
  for (const char c : line) {
    const bool separator = c == ' ' || c == ',' || c == '\t';
    if (separator && !word.empty()) break;
    if (!separator) word.push_back(c);
  }
  return word;
}

}  // namespace

std::string blank_name_dialogue(Io& io, int unit) {
  Io::State& s = io.state();
  if (s.next_word < s.command_words.size()) return s.command_words[s.next_word++];
  Unit& console = s.units[console_unit];
  const std::string prompt = " UNIT " + std::to_string(unit) + "? ";
  for (;;) {
    console_write_record(s, missing_message, false);
    console_write_record(s, prompt, true);
    console_begin_read(s);
    if (!read_line(s, console, s.line, name_answer_length)) {
      error_report(io, error_code::end_of_file, console.name);
    }
    console_end_read(s);
    std::string word = first_word(s.line);
    if (!word.empty()) return word;
  }
}

}  // namespace fmtio
