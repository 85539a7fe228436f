/*
 * Runs the program once per call in a scratch directory and hands back its exit status, screen
 * text and output files as strings. The given files and the keyboard text are written first, the
 * child then runs with its standard streams tied to files, and these are read only after the wait
 * has returned. Two helpers take the screen text apart for the tests.
 */
#include "burial/tests/run_burial.h"

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

#include "testing/child_process.h"
#include "testing/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Then the program is taken to hang, and killed.
constexpr int run_seconds = 60;

void write_file(const fs::path& path, std::string_view content) {
  std::ofstream file(path, std::ios::binary);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

// Leaves content as it was when there is no text to return, so the caller's flag tells a missing
// file from an empty one.
bool read_file(const fs::path& path, std::string& content) {
  std::optional<std::string> text = read_whole_file(path);
  if (!text) return false;
  content = std::move(*text);
  return true;
}

}  // namespace

RunResult run_burial(std::string_view stdin_text,
                     const std::vector<std::pair<std::string, std::string>>& files,
                     const std::vector<std::string>& args) {
  const ScratchDir scratch("burial-run");
  const fs::path& root = scratch.path();
  // The stream files stay in root, outside the program's working directory, so they cannot mix
  // with its own files.
  const fs::path work = root / "work";
  fs::create_directory(work);
  for (const auto& [name, content] : files) write_file(work / name, content);
  write_file(root / "stdin", stdin_text);

  ChildOptions options{BURIAL_EXE,
                       args,
                       work,
                       {Redirect::to_file(0, root / "stdin", O_RDONLY),
                        Redirect::to_file(1, root / "stdout", O_WRONLY | O_CREAT | O_TRUNC),
                        Redirect::to_file(2, root / "stderr", O_WRONLY | O_CREAT | O_TRUNC)}};
  ChildProcess child(options);
  RunResult result{};
  result.status = child.wait_for(std::chrono::seconds(run_seconds)).status;
  read_file(root / "stdout", result.out);
  result.has_burial = read_file(work / "BURIAL.DAT", result.burial_dat);
  result.has_mature = read_file(work / "MATURE.DAT", result.mature_dat);
  result.has_moni = read_file(work / "MONI.DAT", result.moni_dat);
  return result;
}

std::vector<std::string> screen_lines(std::string_view out) {
  // Starting with one line means that empty text gives one empty entry and "a\r\nb\n" gives "a",
  // "b" and "".
  std::vector<std::string> lines(1);
  for (const char c : out) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

int count_of(std::string_view text, std::string_view needle) {
  int count = 0;
  // The search resumes behind each match, so "aa" is counted twice in "aaaa", not three times;
  // needle must not be empty.
  for (auto at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}
