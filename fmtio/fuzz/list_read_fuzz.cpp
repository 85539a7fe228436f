// Fuzzes list-directed reading on arbitrary bytes, from the keyboard and from
// a file unit.
//
// Input: one control byte, then the bytes of the keyboard or the file. The
// control byte chooses the unit (bit 0: file unit 9), the armed branches
// (bit 1: error, bit 2: end) and the number of items per READ (bits 3-4).
// READ statements follow each other until the input ends or the program is
// ended by the error report.
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "fmtio/fmtio.h"
#include "fmtio/list_value.h"

namespace {

// A scratch directory of this process for the input file, made once.
const std::filesystem::path& scratch_dir() {
  static const std::filesystem::path dir = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "list-read-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return std::filesystem::path(pattern);
  }();
  return dir;
}

// Every value that reads is a finite 32-bit real.
void check_tokens(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of(" \t,/\r\n", pos);
    const std::string_view token = text.substr(pos, end - pos);
    if (!token.empty()) {
      float value = 0.0f;
      if (fmtio::parse_real(token, value) == fmtio::ValueStatus::ok && !std::isfinite(value)) {
        std::abort();
      }
      const fmtio::ListValue v = fmtio::parse_list_value(token);
      if (v.status == fmtio::ValueStatus::ok && (v.repeat < 1 || !std::isfinite(v.value))) {
        std::abort();
      }
    }
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t control = data[0];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  check_tokens(text);

  const bool from_file = (control & 1) != 0;
  const fmtio::Branches branches{.on_error = (control & 2) != 0, .on_end = (control & 4) != 0};
  const int item_count = 1 + (control >> 3) % 3;

  std::istringstream keyboard(from_file ? std::string("1\n2\n") : text);
  std::ostringstream screen;
  fmtio::Io io(keyboard, screen, {}, scratch_dir());
  const int unit = from_file ? 9 : fmtio::console_unit;
  try {
    if (from_file) {
      std::ofstream(scratch_dir() / "IN.TXT", std::ios::binary | std::ios::trunc) << text;
      fmtio::open_unit(io, 9, "in.txt", fmtio::OpenMode::old_file);
    }
    float items[3] = {1.0f, 2.0f, 3.0f};
    for (;;) {
      fmtio::ReadOutcome outcome;
      if (item_count == 1) {
        outcome = fmtio::read_list(io, unit, {&items[0]}, branches);
      } else if (item_count == 2) {
        outcome = fmtio::read_list(io, unit, {&items[0], &items[1]}, branches);
      } else {
        outcome = fmtio::read_list(io, unit, {&items[0], &items[1], &items[2]}, branches);
      }
      for (const float item : items) {
        if (!std::isfinite(item)) std::abort();
      }
      if (outcome == fmtio::ReadOutcome::end) break;
      if (outcome == fmtio::ReadOutcome::error && !branches.on_error) std::abort();
    }
    if (!branches.on_end) std::abort();  // end of input without a branch must end the program
    fmtio::close_unit(io, 9);
  } catch (const fmtio::ProgramExit& exit) {
    if (exit.status == 0) std::abort();  // the error report never ends with success
  }
  return 0;
}
