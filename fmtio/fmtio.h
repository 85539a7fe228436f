// Formatted console and record I/O of the burial program: logical units,
// FORMAT-driven writing and reading, list-directed reading, the stop action
// and the error report.
//
// The public signatures below are relied on by the rest of the program.
// Implementation details (private members, internal headers) are free.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fmtio/format_syntax.h"

namespace fmtio {

// The console is the unit written `*`.
inline constexpr int console_unit = 0;

enum class OpenMode {
  new_file,  // create the file; an existing file of that name is emptied
  old_file,  // the file must exist; it is read
};

// Kinds of I/O error, numbered as in the error report.
enum class ErrorKind : int {
  hard_data = 1,
  device_name = 2,
  operation = 3,
  file_system = 4,
  device_offline = 5,
  lost_file = 6,
  file_name = 7,
  device_full = 8,
  unknown_device = 9,
  file_not_found = 10,
  protected_file = 11,
  file_in_use = 12,
  file_not_open = 13,
  data_format = 14,
  line_too_long = 15,
  blocking = 16,
  list_directed = 17,
};

// Thrown to end the program: by stop_program (status 0) and by the error
// report (non-zero status). main() catches it and returns the status, so the
// whole program can also run in-process (tests, fuzzing).
struct ProgramExit {
  int status;
};

// A malformed FORMAT text. This is a programming error; the message names
// the format text and the position of the fault.
class FormatError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A FORMAT text of the program, checked by the parser while the program is
// compiled: a malformed text does not compile (the compiler stops at the
// parser's fault, whose message names it). Converts to the text itself.
class FormatText {
 public:
  template <std::size_t N>
  // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions): written as a literal
  consteval FormatText(const char (&text)[N]) : text_(text, N - 1) {
    FormatProgram checked;
    parse_format(text_, checked);
  }
  constexpr std::string_view text() const { return text_; }
  // NOLINTNEXTLINE(google-explicit-constructor, hicpp-explicit-conversions): used as its text
  constexpr operator std::string_view() const { return text_; }

 private:
  std::string_view text_;
};

// A parsed FORMAT text. Parse once (for instance into a table of formats
// built at start-up) and use it for every statement.
class Format {
 public:
  explicit Format(std::string_view text);  // throws FormatError
  // No format yet, as after a move: it may only be assigned or destroyed.
  Format() noexcept;
  ~Format();
  Format(Format&&) noexcept;
  Format& operator=(Format&&) noexcept;
  Format(const Format&) = delete;
  Format& operator=(const Format&) = delete;

  const std::string& text() const;

  struct Parsed;
  const Parsed& parsed() const { return *parsed_; }

 private:
  std::unique_ptr<Parsed> parsed_;
};

// An output list item: a 32-bit real or a text value.
using OutItem = std::variant<float, std::string_view>;

// Optional branches of one READ statement, armed for that statement only.
struct Branches {
  bool on_error = false;  // a value that does not read goes back as ReadOutcome::error
  bool on_end = false;    // end of file goes back as ReadOutcome::end
};

enum class ReadOutcome { ok, error, end };

// The I/O state of one run: the console streams, the open file units, the
// console's carriage-control state and the command-line words.
class Io {
 public:
  // keyboard/screen: the console. command_words: the words of the command
  // line (without the program name), used for blank file names. directory:
  // where files are created and looked up. diagnostics: where the error
  // report also goes when the screen has failed (none: nowhere).
  Io(std::istream& keyboard, std::ostream& screen,
     const std::vector<std::string>& command_words = {}, std::filesystem::path directory = ".",
     std::ostream* diagnostics = nullptr);
  ~Io();
  Io(const Io&) = delete;
  Io& operator=(const Io&) = delete;

  struct State;
  State& state() { return *state_; }
  const State& state() const { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

// Opens a file unit (9 to 12). The name's trailing blanks are ignored; it is
// a DOS file name: an optional drive letter and colon (the drive means the
// Io's directory), a name of 1 to 8 characters and an optional extension of
// up to 3; CON and USER are the console. New files are created with the
// upper-case name; an old file is looked up by the name as typed, then by
// the same name in any case. A blank name is taken from the command-line
// words, else asked at the keyboard. Errors end the program with the report.
void open_unit(Io& io, int unit, std::string_view name, OpenMode mode);

// Takes the lock of the Io's directory for the whole run (until the Io
// goes), so that two runs never write the same files at once. When another
// run holds it, says so on the console and ends the program with status 1
// before any file is touched. Where the directory cannot be locked (a file
// system without locks), the run goes on without it.
void lock_directory(Io& io);

// Finishes the file and leaves it on disk. Closing a unit that is not open
// does nothing.
void close_unit(Io& io, int unit);

// Writes the items through the format to the unit.
void write_formatted(Io& io, int unit, const Format& format, std::span<const OutItem> items);
inline void write_formatted(Io& io, int unit, const Format& format,
                            std::initializer_list<OutItem> items = {}) {
  write_formatted(io, unit, format, std::span<const OutItem>(items.begin(), items.size()));
}

// Reads text items with A editing. Each string's size() is the length of the
// text variable; it is filled to exactly that length (blank-padded).
void read_formatted(Io& io, int unit, const Format& format, std::span<std::string* const> items);
inline void read_formatted(Io& io, int unit, const Format& format,
                           std::initializer_list<std::string*> items) {
  read_formatted(io, unit, format, std::span<std::string* const>(items.begin(), items.size()));
}

// List-directed READ of 32-bit reals. Without the matching branch armed, an
// error or end of file ends the program through the error report.
ReadOutcome read_list(Io& io, int unit, std::span<float* const> items, Branches branches = {});
inline ReadOutcome read_list(Io& io, int unit, std::initializer_list<float*> items,
                             Branches branches = {}) {
  return read_list(io, unit, std::span<float* const>(items.begin(), items.size()), branches);
}

// Number of the last line (record) read from the unit, counting from 1; 0
// before the first read.
int last_line_number(const Io& io, int unit);

// The stop action: pending console line end, "Stop - Program terminated.",
// then throws ProgramExit{0}.
[[noreturn]] void stop_program(Io& io);

// For the program's main(): SIGINT, SIGTERM and SIGHUP (unless ignored at
// the start) cut every file open for writing back to its last whole record,
// then end the process as the signal does by default.
void cut_files_on_signals();

// The two-line error report on the console (and to the diagnostics stream
// when the screen has failed), then throws ProgramExit with a non-zero
// status. Files open for writing keep their whole records.
[[noreturn]] void error_report(Io& io, ErrorKind kind, int error_number,
                               std::string_view file_name);

}  // namespace fmtio
