/*
 * Sets up and tears down the state behind one Io object. Construction splits the command arguments
 * into one flat word list and connects the console unit; destruction deals with the units' outputs
 * before it gives up the directory lock.
 */
#include "fmtio/io_state.h"

#include <unistd.h>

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
                 const std::vector<std::string>& words, std::filesystem::path dir,
                 std::ostream* diagnostics_out)
    : keyboard(keyboard_in),
      screen(screen_out),
      diagnostics(diagnostics_out),
      command_words(words_of(words)),
      directory(std::move(dir)) {
  // The console is marked open here, so it needs no open_unit call.
  Unit& console_unit_state = units[console_unit];
  console_unit_state.open = true;
  console_unit_state.console = true;
  console_unit_state.name = "USER";
}

// The lock goes with the run, after its files are closed.
Io::State::~State() {
  // This loop has to stand before the close: member destructors run only after this body, when the
  // lock would already be gone.
  for (Unit& unit : units) unit.output.abandon();
  if (directory_lock >= 0) ::close(directory_lock);
}

Io::Io(std::istream& keyboard, std::ostream& screen, const std::vector<std::string>& command_words,
       std::filesystem::path directory, std::ostream* diagnostics)
    : state_(std::make_unique<State>(keyboard, screen, command_words, std::move(directory),
                                     diagnostics)) {}

Io::~Io() = default;

}  // namespace fmtio
