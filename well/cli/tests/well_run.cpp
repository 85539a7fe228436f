#include "well/cli/tests/well_run.h"

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "testing/child_process.h"

namespace fs = std::filesystem;

void write_file(const fs::path& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

WellRun run_well_in(const fs::path& dir, const std::vector<std::string>& args) {
  const ScratchDir streams("burial-well-streams");
  ChildOptions options{
      BURIAL_WELL_EXE,
      args,
      dir,
      {Redirect::to_file(0, "/dev/null", O_RDONLY),
       Redirect::to_file(1, streams.path() / "out", O_WRONLY | O_CREAT | O_TRUNC),
       Redirect::to_file(2, streams.path() / "err", O_WRONLY | O_CREAT | O_TRUNC)}};
  ChildProcess child(options);
  WellRun run;
  run.status = child.wait_for(std::chrono::seconds(60)).status;
  run.out = streams.read("out");
  run.err = streams.read("err");
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(entry.path(), dir).string();
    if (entry.is_directory()) {
      run.files[name + "/"] = "";
    } else if (entry.is_regular_file()) {
      run.files[name] = read_whole_file(entry.path()).value_or("");
    }
  }
  return run;
}

WellRun run_well(const std::vector<std::string>& args, const Files& files) {
  const ScratchDir scratch("burial-well");
  for (const auto& [name, content] : files) write_file(scratch.path() / name, content);
  return run_well_in(scratch.path(), args);
}
