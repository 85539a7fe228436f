#include "output/output_set.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include "output/file_sink.h"
#include "output/output_error.h"
#include "output/pending_paths.h"

namespace output {

namespace fs = std::filesystem;

namespace {

std::string failure(const fs::path& path, const std::string& what, int error) {
  return path.string() + ": " + what + " (" + std::strerror(error) + ")";
}

// The mode a file made by open(2) gets: 0666 less the umask.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// A hidden name beside the target that no file has yet: ".NAME.TAG.XXXXXX".
std::string free_name(const fs::path& target, std::string_view tag, std::random_device& random) {
  static constexpr std::string_view letters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string suffix(6, ' ');
  for (char& c : suffix) c = letters[random() % letters.size()];
  return (target.parent_path() / ("." + target.filename().string() + "." + std::string(tag) +
                                  (tag.empty() ? "" : ".") + suffix))
      .string();
}

// Signals blocked in this thread while a path is made and noted, so that
// none is made that a signal would not remove.
class BlockedSignals {
 public:
  BlockedSignals() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int s : {SIGINT, SIGTERM, SIGHUP}) ::sigaddset(&set, s);
    ::pthread_sigmask(SIG_BLOCK, &set, &previous_);
  }
  ~BlockedSignals() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  BlockedSignals(const BlockedSignals&) = delete;
  BlockedSignals& operator=(const BlockedSignals&) = delete;

 private:
  sigset_t previous_{};
};

void refuse_directory(const fs::path& target) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    throw OutputError(failure(target, "cannot be replaced", EISDIR));
  }
}

// A hard link to the old file (to a link itself, not what it points to)
// under a free name, so that the set can be undone after a later rename
// fails; empty where there is no old file, or no hard links.
std::string second_name(const fs::path& target, std::random_device& random) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0) return {};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = free_name(target, "old", random);
    if (::link(target.c_str(), name.c_str()) == 0) return name;
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace

struct OutputSet::File {
  fs::path target;
  std::string temporary;
  int fd = -1;
  int slot = -1;
  std::unique_ptr<FileSink> sink;
  std::unique_ptr<std::ostream> stream;

  ~File() {
    if (fd >= 0) ::close(fd);
  }
};

OutputSet::OutputSet() {
  remove_pending_on_signals();
}

OutputSet::~OutputSet() {
  if (!committed_) discard();
}

void OutputSet::discard() noexcept {
  for (const std::unique_ptr<File>& file : files_) {
    if (file->fd >= 0) {
      ::close(file->fd);
      file->fd = -1;
    }
    if (!file->temporary.empty()) ::unlink(file->temporary.c_str());
    drop_pending(file->slot);
  }
  files_.clear();
  for (auto made = made_directories_.rbegin(); made != made_directories_.rend(); ++made) {
    ::rmdir(made->first.c_str());
    drop_pending(made->second);
  }
  made_directories_.clear();
}

void OutputSet::make_directory(const fs::path& directory) {
  // The directories to make, outermost first.
  std::vector<fs::path> missing;
  for (fs::path p = directory; !p.empty(); p = p.parent_path()) {
    struct stat status {};
    if (::lstat(p.c_str(), &status) == 0) {
      if (S_ISLNK(status.st_mode) && ::stat(p.c_str(), &status) != 0) {
        std::error_code ec;
        throw OutputError(p.string() + ": a symbolic link to " + fs::read_symlink(p, ec).string() +
                          ", which does not exist");
      }
      if (!S_ISDIR(status.st_mode)) throw OutputError(p.string() + ": not a directory");
      break;
    }
    missing.insert(missing.begin(), p);
    if (p == p.parent_path()) break;
  }
  for (const fs::path& p : missing) {
    BlockedSignals blocked;
    if (::mkdir(p.c_str(), 0777) != 0) {
      if (errno == EEXIST) continue;  // made meanwhile by another
      throw OutputError(failure(p, "the output directory cannot be made", errno));
    }
    made_directories_.emplace_back(p, add_pending(p.string(), PendingKind::directory));
  }
}

void OutputSet::lock_directory(const fs::path& directory) {
  const LockAttempt attempt = try_lock_directory(directory);
  if (attempt.busy) {
    throw OutputError(directory.string() + ": another run is writing in this directory");
  }
  locks_.emplace_back(attempt);
}

void OutputSet::add_file(const fs::path& target, bool for_child) {
  refuse_directory(target);
  auto file = std::make_unique<File>();
  file->target = target;
  std::random_device random;
  for (int attempt = 0; attempt < 100 && file->fd < 0; ++attempt) {
    BlockedSignals blocked;
    std::string name = free_name(target, "", random);
    // A child's file is open for reading too: what it wrote can be checked.
    const int access = for_child ? O_RDWR : O_WRONLY;
    const int fd = ::open(name.c_str(), access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      throw OutputError(failure(target, "cannot be written", errno));
    }
    file->fd = fd;
    file->temporary = std::move(name);
    file->slot = add_pending(file->temporary, PendingKind::file);
  }
  if (file->fd < 0) throw OutputError(failure(target, "cannot be written", EEXIST));
  if (!for_child) {
    file->sink = std::make_unique<FileSink>(file->fd, target.string());
    file->stream = std::make_unique<std::ostream>(file->sink.get());
    file->stream->exceptions(std::ios::badbit);
  }
  files_.push_back(std::move(file));
}

std::ostream& OutputSet::add(const fs::path& target) {
  add_file(target, false);
  return *files_.back()->stream;
}

int OutputSet::add_for_child(const fs::path& target) {
  add_file(target, true);
  return files_.back()->fd;
}

std::vector<fs::path> OutputSet::targets() const {
  std::vector<fs::path> names;
  for (const std::unique_ptr<File>& file : files_) names.push_back(file->target);
  return names;
}

void OutputSet::commit() {
  const mode_t mode = new_file_mode();
  for (const std::unique_ptr<File>& file : files_) {
    if (file->sink) file->sink->flush_all();
    if (::fchmod(file->fd, mode) != 0 || ::fsync(file->fd) != 0) {
      throw OutputError(failure(file->target, "cannot be written", errno));
    }
    const int fd = file->fd;
    file->fd = -1;
    if (::close(fd) != 0) throw OutputError(failure(file->target, "cannot be written", errno));
  }
  for (const std::unique_ptr<File>& file : files_) refuse_directory(file->target);

  // Second names of the old files, removed by a signal like the
  // temporaries: the old files keep their own names meanwhile.
  std::random_device random;
  std::vector<std::pair<std::string, int>> olds;
  for (const std::unique_ptr<File>& file : files_) {
    BlockedSignals blocked;
    std::string name = second_name(file->target, random);
    const int slot = name.empty() ? -1 : add_pending(name, PendingKind::file);
    olds.emplace_back(std::move(name), slot);
  }
  const auto forget_old = [&](std::size_t k) {
    drop_pending(olds[k].second);
    olds[k].first.clear();
  };

  HeldSignals held;
  for (std::size_t i = 0; i < files_.size(); ++i) {
    File& file = *files_[i];
    if (std::rename(file.temporary.c_str(), file.target.c_str()) == 0) continue;
    const int error = errno;
    // The files renamed so far go back: each old file under its own name
    // again (where that fails it stays under its second name, not lost), or
    // the new one removed where there was none.
    for (std::size_t k = 0; k < i; ++k) {
      const fs::path& target = files_[k]->target;
      if (olds[k].first.empty()) {
        ::unlink(target.c_str());
      } else {
        ::rename(olds[k].first.c_str(), target.c_str());
      }
      forget_old(k);
      drop_pending(files_[k]->slot);
      files_[k]->temporary.clear();
    }
    for (std::size_t k = i; k < files_.size(); ++k) {
      if (!olds[k].first.empty()) ::unlink(olds[k].first.c_str());
      forget_old(k);
    }
    throw OutputError(failure(file.target, "cannot be replaced", error));
  }
  for (std::size_t k = 0; k < files_.size(); ++k) {
    drop_pending(files_[k]->slot);
    files_[k]->slot = -1;
    files_[k]->temporary.clear();
    if (!olds[k].first.empty()) ::unlink(olds[k].first.c_str());
    forget_old(k);
  }
  for (const auto& made : made_directories_) drop_pending(made.second);
  made_directories_.clear();
  committed_ = true;
}

}  // namespace output
