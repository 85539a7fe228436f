/*
 * Asks the set-up questions on the console in a fixed order and leaves the results in
 * SetupChoices. Short answers are read into one-character strings, so only the first character of
 * a line decides. The menu and the two yes/no questions loop until that character is accepted; the
 * help answer only steers the dialogue and is not kept.
 */
#include "burial/run_setup.h"

#include <string>

#include "burial/history/units.h"

namespace burial {

namespace {

void read_answer(fmtio::Io& io, const Formats& formats, std::string& answer) {
  fmtio::read_formatted(io, console, formats.read_a1, {&answer});
}

// A help page ends with a wait: one whole line read and ignored.
void show_page(fmtio::Io& io, const Formats& formats, const fmtio::Format& page) {
  std::string dummy(4, ' ');
  fmtio::write_formatted(io, console, page);
  fmtio::read_formatted(io, console, formats.read_a1, {&dummy});
}

void offer_help(fmtio::Io& io, const Formats& formats) {
  std::string answer = " ";
  fmtio::write_formatted(io, console, formats.help_question);
  read_answer(io, formats, answer);
  // Not repeated like the later questions: an empty line or any other letter counts as no.
  if (!is_yes(answer)) return;
  show_page(io, formats, formats.help_page_1);
  show_page(io, formats, formats.help_page_2);
}

EntrySource ask_menu(fmtio::Io& io, const Formats& formats) {
  std::string choice = " ";
  // An empty line reads as a blank, which is neither choice, so the menu is shown again.
  do {
    fmtio::write_formatted(io, console, formats.menu);
    read_answer(io, formats, choice);
  } while (choice != "1" && choice != "2");
  return choice == "1" ? EntrySource::keyboard : EntrySource::file;
}

bool ask_yes_no(fmtio::Io& io, const Formats& formats, const fmtio::Format& question) {
  std::string answer = " ";
  do {
    fmtio::write_formatted(io, console, question);
    read_answer(io, formats, answer);
  } while (!is_yes(answer) && !is_no(answer));
  return is_yes(answer);
}

}  // namespace

void run_setup(fmtio::Io& io, const Formats& formats, SetupChoices& setup) {
  fmtio::write_formatted(io, console, formats.banner);
  offer_help(io, formats);
  fmtio::write_formatted(io, console, formats.title_prompt);
  fmtio::read_formatted(io, console, formats.read_a72, {&setup.title});
  setup.source = ask_menu(io, formats);
  setup.metric = ask_yes_no(io, formats, formats.metric_question);
  setup.shale_known = ask_yes_no(io, formats, formats.shale_question);
}

}  // namespace burial
