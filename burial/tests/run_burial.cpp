#include "run_burial.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

#include "scratch_dir.h"

namespace fs = std::filesystem;

namespace {

void write_file(const fs::path& path, std::string_view content) {
  std::ofstream file(path, std::ios::binary);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

bool read_file(const fs::path& path, std::string& content) {
  std::optional<std::string> text = read_whole_file(path);
  if (!text) return false;
  content = std::move(*text);
  return true;
}

std::string quoted(const std::string& word) {
  std::string result = "'";
  for (const char c : word) {
    if (c == '\'') {
      result += "'\\''";
    } else {
      result += c;
    }
  }
  return result + "'";
}

int exit_status(int wait_status) {
  if (wait_status == -1) throw std::runtime_error("cannot start the shell");
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return -1;
}

}  // namespace

RunResult run_burial(std::string_view stdin_text,
                     const std::vector<std::pair<std::string, std::string>>& files,
                     const std::vector<std::string>& args) {
  const ScratchDir scratch("burial-run");
  const fs::path& root = scratch.path();
  const fs::path work = root / "work";
  fs::create_directory(work);
  for (const auto& [name, content] : files) write_file(work / name, content);
  write_file(root / "stdin", stdin_text);

  std::string command = "cd " + quoted(work.string()) + " && exec " + quoted(BURIAL_EXE);
  for (const auto& word : args) command += " " + quoted(word);
  command += " <" + quoted((root / "stdin").string()) + " >" + quoted((root / "stdout").string()) +
             " 2>" + quoted((root / "stderr").string());

  RunResult result{};
  result.status = exit_status(std::system(command.c_str()));
  read_file(root / "stdout", result.out);
  result.has_burial = read_file(work / "BURIAL.DAT", result.burial_dat);
  result.has_mature = read_file(work / "MATURE.DAT", result.mature_dat);
  result.has_moni = read_file(work / "MONI.DAT", result.moni_dat);
  return result;
}

std::vector<std::string> screen_lines(std::string_view out) {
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
  for (auto at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}
