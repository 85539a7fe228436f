#include "testing/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {

// In the child, between fork and exec: only async-signal-safe calls. Exit
// statuses 120 to 124 name the step that failed; 127, the exec.
[[noreturn]] void exec_child(const char* work, const ChildOptions& options,
                             const std::vector<char*>& argv) {
  if (::chdir(work) != 0) ::_exit(120);
  for (const Redirect& r : options.redirects) {
    switch (r.kind) {
      case Redirect::Kind::close:
        ::close(r.fd);
        break;
      case Redirect::Kind::from_fd:
        // dup2 onto itself would keep close-on-exec: clear it instead.
        if (r.from == r.fd ? ::fcntl(r.fd, F_SETFD, 0) < 0 : ::dup2(r.from, r.fd) < 0) {
          ::_exit(121);
        }
        break;
      case Redirect::Kind::open_path: {
        const int fd = ::open(r.path.c_str(), r.flags, 0600);
        if (fd < 0 || ::dup2(fd, r.fd) < 0) ::_exit(122);
        if (fd != r.fd) ::close(fd);
        break;
      }
    }
  }
  if (options.file_size_limit >= 0) {
    const auto bytes = static_cast<rlim_t>(options.file_size_limit);
    const rlimit limit{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(123);
  }
  if (options.drop_root && ::geteuid() == 0) {
    constexpr uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
      ::_exit(ChildOptions::cannot_drop_rights);
    }
    // A build in a directory closed to other users (a clone in mktemp -d)
    // cannot be started by nobody: that, too, is no run as another user.
    if (::access(argv[0], X_OK) != 0) ::_exit(ChildOptions::cannot_drop_rights);
  }
  for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(s, SIG_DFL);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

ChildEnd end_of(int wait_status) {
  ChildEnd end;
  if (WIFEXITED(wait_status)) {
    end.status = WEXITSTATUS(wait_status);
  } else if (WIFSIGNALED(wait_status)) {
    end.signalled = true;
    end.status = 128 + WTERMSIG(wait_status);
  }
  return end;
}

}  // namespace

ChildProcess::ChildProcess(const ChildOptions& options) {
  // Everything the child needs is made before the fork.
  const std::string program = options.program.string();
  const std::string work = options.work.string();
  std::vector<std::string> words{program};
  words.insert(words.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) exec_child(work.c_str(), options, argv);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

ChildEnd ChildProcess::wait_until(std::chrono::steady_clock::time_point deadline) {
  if (pid_ <= 0) return end_;
  int wait_status = 0;
  bool timed_out = false;
  for (;;) {
    const pid_t done = ::waitpid(pid_, &wait_status, WNOHANG);
    if (done == pid_) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      timed_out = true;
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &wait_status, 0);
      break;
    }
    ::usleep(1000);
  }
  pid_ = -1;
  end_ = end_of(wait_status);
  end_.timed_out = timed_out;
  return end_;
}
