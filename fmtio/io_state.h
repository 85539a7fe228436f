// The I/O state of one run: console streams and carriage-control state, the
// file units, the command-line words and the record buffers.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fmtio/fmtio.h"
#include "fmtio/output_file.h"

namespace fmtio {

// Characters kept of one typed line; the rest of a longer line is ignored.
inline constexpr std::size_t console_record_length = 132;
// Characters kept of an answer in the file-name dialogue.
inline constexpr std::size_t name_answer_length = 80;
// Unit numbers run from 0 (the console) to max_unit.
inline constexpr int max_unit = 99;

struct ConsoleState {
  bool line_end_pending = false;  // a record was finished, its line end not yet written
  bool fresh_line = true;         // the cursor stands at the start of an unused line
};

struct Unit {
  bool open = false;
  bool console = false;  // connected to the keyboard and screen
  OpenMode mode = OpenMode::old_file;
  std::string name;                    // as shown in the error report
  std::unique_ptr<std::filebuf> file;  // input side of a file opened old
  OutputFile output;                   // output side of a file opened new
  int line_number = 0;
  bool end_mark_seen = false;  // a file's end-of-file mark (Ctrl-Z) was read
};

struct Io::State {
  State(std::istream& keyboard_in, std::ostream& screen_out, const std::vector<std::string>& words,
        std::filesystem::path dir, std::ostream* diagnostics_out);
  ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  std::istream& keyboard;
  std::ostream& screen;
  std::ostream* diagnostics;               // may be null
  std::vector<std::string> command_words;  // split at blanks and commas
  std::size_t next_word = 0;
  std::filesystem::path directory;
  int directory_lock = -1;  // descriptor holding the directory's lock
  ConsoleState console;
  std::array<Unit, max_unit + 1> units;
  std::string record;  // output record being built
  std::string line;    // input record being read
};

}  // namespace fmtio
