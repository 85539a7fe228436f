#include "replace_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "input_error.h"

namespace burial::well {

namespace {

std::string failure(const std::filesystem::path& path, const std::string& what, int error) {
  return path.string() + ": " + what + " (" + std::strerror(error) + ")";
}

// The mode a file made by open(2) gets: 0666 less the umask.
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

bool write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Temporary files still to be renamed, removed when the set fails.
class Temporaries {
 public:
  Temporaries() = default;
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;
  ~Temporaries() {
    for (const std::string& name : names_) ::unlink(name.c_str());
  }
  void add(std::string name) { names_.push_back(std::move(name)); }
  const std::string& operator[](std::size_t i) const { return names_[i]; }
  void release() { names_.clear(); }
  void keep(std::size_t i) { names_[i].clear(); }  // left on disk

 private:
  std::vector<std::string> names_;
};

std::string write_temporary(const std::filesystem::path& target, std::string_view content,
                            mode_t mode) {
  std::string name =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw InputError(status_data, failure(target, "cannot be written", errno));
  const bool written = ::fchmod(fd, mode) == 0 && write_all(fd, content) && ::fsync(fd) == 0;
  const int error = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(name.c_str());
    throw InputError(status_data, failure(target, "cannot be written", written ? errno : error));
  }
  return name;
}

// The directories create_directories would make for directory, deepest
// first: those of its ancestors that are missing.
std::vector<std::filesystem::path> missing_directories(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  for (std::filesystem::path p = directory; !p.empty() && !std::filesystem::exists(p, ec);
       p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  return missing;
}

// A second name of each old file the set replaces, made before the first
// rename, so that when a later rename fails the earlier ones can be undone:
// each old file renamed back (or the new one removed where there was none),
// and the second names removed once the set is in place.
class OldFiles {
 public:
  // Refuses a target that is a directory before anything is renamed.
  void keep(const std::filesystem::path& target) {
    struct stat status {};
    std::string second;
    if (::lstat(target.c_str(), &status) == 0) {
      if (S_ISDIR(status.st_mode)) data_error(failure(target, "cannot be replaced", EISDIR));
      second = second_name(target);
    }
    targets_.push_back(target.string());
    second_names_.add(std::move(second));
  }
  // Puts back the old files of the first count targets (a second name put
  // back is gone, and removing it again does nothing).
  void undo(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (second_names_[i].empty()) {
        ::unlink(targets_[i].c_str());
      } else if (::rename(second_names_[i].c_str(), targets_[i].c_str()) != 0) {
        second_names_.keep(i);  // the old file is not lost: it stays under its second name
      }
    }
  }

 private:
  // A hard link to the old file (to a link itself, not what it points to)
  // under a free temporary name; none (empty) where the file system has no
  // hard links.
  static std::string second_name(const std::filesystem::path& target) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name =
          (target.parent_path() / ("." + target.filename().string() + ".old.XXXXXX")).string();
      const int fd = ::mkstemp(name.data());
      if (fd < 0) return {};
      ::close(fd);
      ::unlink(name.c_str());
      if (::link(target.c_str(), name.c_str()) == 0) return name;
      if (errno != EEXIST) return {};
    }
    return {};
  }
  std::vector<std::string> targets_;
  Temporaries second_names_;  // removed at the end: the old files they name are replaced
};

void replace_in(const std::filesystem::path& directory, std::span<const OutputFile> files) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  if (ec) {
    data_error(directory.string() + ": the output directory cannot be made (" + ec.message() + ")");
  }
  if (!std::filesystem::is_directory(directory, ec)) {
    data_error(directory.string() + ": not a directory");
  }
  const mode_t mode = new_file_mode();
  Temporaries temporaries;
  for (const OutputFile& file : files) {
    temporaries.add(write_temporary(directory / file.name, file.content, mode));
  }
  OldFiles olds;
  for (const OutputFile& file : files) olds.keep(directory / file.name);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::filesystem::path target = directory / files[i].name;
    if (std::rename(temporaries[i].c_str(), target.c_str()) != 0) {
      const int error = errno;
      olds.undo(i);
      data_error(failure(target, "cannot be replaced", error));
    }
  }
  temporaries.release();
}

}  // namespace

void replace_files(const std::filesystem::path& directory, std::span<const OutputFile> files) {
  const std::vector<std::filesystem::path> missing = missing_directories(directory);
  try {
    replace_in(directory, files);
  } catch (...) {
    // The directories made for the run go again (only while empty).
    std::error_code ec;
    for (const std::filesystem::path& made : missing) std::filesystem::remove(made, ec);
    throw;
  }
}

}  // namespace burial::well
