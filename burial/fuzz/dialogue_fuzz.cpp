// Fuzzes the whole burial dialogue in-process: the console on memory
// streams, the files in a scratch directory of this process.
//
// Input: the keyboard text, a NUL, the content of the input file IN.TXT
// (the keyboard chooses whether and under which name it is opened).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "burial/program.h"
#include "fmtio/fmtio.h"

namespace {

namespace fs = std::filesystem;

// The directory the dialogue runs in, made once for this process.
const fs::path& scratch_dir() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "burial-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

std::string content_of(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Whatever ended the run, every record of an output file is complete and,
// where the file has fixed fields, exactly as long as they are.
void check_output_file(const fs::path& path, std::size_t record_length) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  const std::string text = content_of(path);
  if (text.empty()) return;
  if (!text.ends_with("\r\n")) std::abort();
  if (record_length == 0) return;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = text.find("\r\n", begin);
    if (end - begin != record_length) std::abort();
    begin = end + 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\0');
  const std::string keyboard_text(bytes.substr(0, split));
  const std::string_view file_text =
      split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);

  const fs::path& dir = scratch_dir();
  for (const char* name : {"BURIAL.DAT", "MATURE.DAT", "MONI.DAT"}) {
    std::error_code ec;
    fs::remove(dir / name, ec);
  }
  std::ofstream(dir / "IN.TXT", std::ios::binary | std::ios::trunc) << file_text;

  std::istringstream keyboard(keyboard_text);
  std::ostringstream screen;
  int status = -1;
  try {
    fmtio::Io io(keyboard, screen, {}, dir);
    burial::run_program(io);
  } catch (const fmtio::ProgramExit& exit) {
    status = exit.status;
  }
  if (status < 0) std::abort();
  const std::string shown = screen.str();
  // Success comes only with the stop message, a failure with the error report.
  if (status == 0 && shown.find("Stop - Program terminated.") == std::string::npos) std::abort();
  if (status != 0 && shown.find("? Error: ") == std::string::npos) std::abort();
  check_output_file(dir / "BURIAL.DAT", 22);  // (1x,f10.2,1x,f10.4)
  check_output_file(dir / "MATURE.DAT", 26);  // (f10.2,1x,e15.4)
  check_output_file(dir / "MONI.DAT", 0);
  // Whatever the names typed, the program creates only its three files.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name != "BURIAL.DAT" && name != "MATURE.DAT" && name != "MONI.DAT" && name != "IN.TXT") {
      std::abort();
    }
  }
  return 0;
}
