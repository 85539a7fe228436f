#include "fmtio/io_state.h"

#include <utility>

#include "fmtio/words.h"

namespace fmtio {

namespace {

std::vector<std::string> words_of(const std::vector<std::string>& arguments) {
  std::vector<std::string> out;
  for (const std::string& argument : arguments) split_words(argument, out);
  return out;
}

}  // namespace

Io::State::State(std::istream& keyboard_in, std::ostream& screen_out,
                 const std::vector<std::string>& words, std::filesystem::path dir)
    : keyboard(keyboard_in),
      screen(screen_out),
      command_words(words_of(words)),
      directory(std::move(dir)) {
  Unit& console_unit_state = units[console_unit];
  console_unit_state.open = true;
  console_unit_state.console = true;
  console_unit_state.name = "USER";
}

Io::Io(std::istream& keyboard, std::ostream& screen, const std::vector<std::string>& command_words,
       std::filesystem::path directory)
    : state_(std::make_unique<State>(keyboard, screen, command_words, std::move(directory))) {}

Io::~Io() = default;

}  // namespace fmtio
