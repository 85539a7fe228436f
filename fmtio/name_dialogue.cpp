/*
 * Supplies a file name from the command words not yet used, one for each call through the shared
 * next_word, and otherwise prompts on the console until a line holds a word.
 */
#include "fmtio/name_dialogue.h"

#include "fmtio/console.h"
#include "fmtio/error_codes.h"
#include "fmtio/record_io.h"
#include "fmtio/words.h"

namespace fmtio {

namespace {

constexpr std::string_view missing_message = " File name missing or blank - Please enter name";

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
    std::vector<std::string> words;
    split_words(s.line, words);
    // Further words on the line are dropped; a line without words brings the message and prompt
    // again.
    if (!words.empty()) return words.front();
  }
}

}  // namespace fmtio
