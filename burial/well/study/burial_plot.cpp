#include "burial_plot.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "diagram_script.h"
#include "output/output_error.h"

namespace burial::well::study {

namespace fs = std::filesystem;

namespace {

// A private directory under TMPDIR, removed with its content.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "burial-well-plot-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct RunResult {
  int status = -1;  // exit status, -1 when it could not start or was killed
  std::string error;
};

// What gnuplot said when it failed, in a line: its last message, without
// the script's name and line that lead it.
std::string gnuplot_message(const std::string& log) {
  std::string last;
  std::size_t at = 0;
  while (at < log.size()) {
    const std::size_t end = std::min(log.find('\n', at), log.size());
    std::string line = log.substr(at, end - at);
    at = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.find_first_not_of(" ^") == std::string::npos) continue;
    if (line.starts_with('"')) {
      if (const std::size_t colon = line.find(": "); colon != std::string::npos)
        line.erase(0, colon + 2);
    }
    last = line;
  }
  return last;
}

// Runs gnuplot on plot.gp in the directory `work`, its output and messages
// into work/log, the descriptors given open in it as 3 and 4.
RunResult run_gnuplot(const std::string& program, const fs::path& work,
                      std::initializer_list<std::pair<int, int>> descriptors) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const fs::path log = work / "log";
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // Each descriptor by way of a copy above them all, so that dup2 always
  // makes a new one (a descriptor dup2'd onto itself keeps close-on-exec).
  std::vector<int> copies;
  for (const auto& [from, to] : descriptors) {
    const int copy = ::fcntl(from, F_DUPFD_CLOEXEC, 10);
    if (copy < 0) continue;
    copies.push_back(copy);
    posix_spawn_file_actions_adddup2(&actions, copy, to);
  }
  posix_spawn_file_actions_addchdir_np(&actions, work.c_str());
  std::string script_name = "plot.gp";
  char* argv[] = {const_cast<char*>(program.c_str()), script_name.data(), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  for (const int copy : copies) ::close(copy);
  if (spawned != 0) {
    if (spawned == ENOENT)
      return {-1, program + " not found; install it (Debian: apt install gnuplot-nox)"};
    return {-1, "cannot run " + program + ": " + std::strerror(spawned)};
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return {WEXITSTATUS(status), gnuplot_message(read_text(log))};
  return {-1, program + " was stopped by signal " + std::to_string(WTERMSIG(status))};
}

}  // namespace

bool display_named() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

PlotOutcome plot_burial_diagram(const BurialDiagram& diagram, const PlotRequest& request) {
  PlotOutcome outcome;
  TempDir work;
  if (work.path().empty()) {
    outcome.error = "cannot make a temporary directory for the plot";
    return outcome;
  }
  DiagramTarget target;
  target.screen = request.screen;
  target.svg = target.png = !request.screen;
  try {
    write_diagram_data(diagram, work.path());
    write_diagram_script(diagram, work.path());
    std::ofstream main_script(work.path() / "plot.gp", std::ios::binary);
    main_script << diagram_script(target);
    if (!main_script.flush()) throw std::runtime_error("cannot write the plot's script");
  } catch (const std::exception& e) {
    outcome.error = e.what();
    return outcome;
  }

  if (request.screen) {
    const RunResult run = run_gnuplot(request.gnuplot, work.path(), {});
    if (run.status == no_window_terminal_status) {
      outcome.no_window = true;
      outcome.error = "gnuplot has no window terminal (qt, wxt or x11)";
    } else if (run.status != 0) {
      outcome.error = run.error.empty() ? "gnuplot could not draw the diagram" : run.error;
    }
    return outcome;
  }

  // The pictures as new files of the set, which gnuplot writes through the
  // descriptors it is given.
  const std::string base = diagram_base_name;
  const fs::path svg = request.dir / (base + ".svg");
  const fs::path png = request.dir / (base + ".png");
  std::optional<output::OutputSet> own;
  output::OutputSet& files = request.files != nullptr ? *request.files : own.emplace();
  try {
    const int svg_fd = files.add_for_child(svg);
    const int png_fd = files.add_for_child(png);
    const RunResult run = run_gnuplot(request.gnuplot, work.path(),
                                      {{svg_fd, svg_descriptor}, {png_fd, png_descriptor}});
    if (run.status != 0) {
      outcome.error = run.status < 0 || run.error.empty()
                          ? (run.error.empty() ? "gnuplot could not draw the diagram" : run.error)
                          : "gnuplot could not draw it: " + run.error;
      return outcome;
    }
    if (own) own->commit();
  } catch (const output::OutputError& e) {
    outcome.error = e.what();
    return outcome;
  }
  outcome.written = {svg, png};
  return outcome;
}

}  // namespace burial::well::study
