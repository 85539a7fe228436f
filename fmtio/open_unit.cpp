// open_unit and close_unit: connecting units to files in the Io's directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "fmtio/error_codes.h"
#include "fmtio/file_name.h"
#include "fmtio/io_state.h"
#include "fmtio/name_dialogue.h"
#include "fmtio/record_io.h"

namespace fmtio {

namespace {

namespace fs = std::filesystem;

bool same_letters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// The existing file for a name opened old: the name as typed, else the first
// (in sorted order) whose name differs only in case.
std::optional<fs::path> find_old(const fs::path& directory, const std::string& file) {
  std::error_code ec;
  const fs::path typed = directory / file;
  if (fs::exists(fs::symlink_status(typed, ec))) return typed;
  std::optional<fs::path> found;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (same_letters(entry, file) && (!found || entry < found->filename().string())) {
      found = it->path();
    }
  }
  return found;
}

// A file to read that is one of the files open for writing: it would be read
// while it is being written (BURIAL.DAT, emptied at the start).
bool open_for_writing(const Io::State& s, const fs::path& path) {
  struct stat in {};
  if (::stat(path.c_str(), &in) != 0) return false;
  for (const Unit& unit : s.units) {
    struct stat out {};
    if (unit.open && unit.output.is_open() && ::fstat(unit.output.fd(), &out) == 0 &&
        out.st_dev == in.st_dev && out.st_ino == in.st_ino) {
      return true;
    }
  }
  return false;
}

void open_old(Io& io, Unit& u, const DosName& dos) {
  // The keyboard is no file to read a history from: only the end of input
  // would end it.
  if (dos.console) error_report(io, error_code::protected_file, dos.shown);
  const std::optional<fs::path> path = find_old(io.state().directory, dos.file);
  if (!path) error_report(io, error_code::file_not_found, dos.shown);
  std::error_code ec;
  const fs::file_status status = fs::status(*path, ec);
  if (!fs::exists(status)) error_report(io, error_code::file_not_found, dos.shown);
  // Directories, pipes and devices are no files to read (and a pipe would
  // block the open).
  if (!fs::is_regular_file(status)) error_report(io, error_code::protected_file, dos.shown);
  auto file = std::make_unique<std::filebuf>();
  errno = 0;
  if (file->open(*path, std::ios::in | std::ios::binary) == nullptr) {
    error_report(io, errno == ENOENT ? error_code::file_not_found : error_code::protected_file,
                 dos.shown);
  }
  if (open_for_writing(io.state(), *path)) {
    error_report(io, error_code::file_in_use, dos.shown);
  }
  u.file = std::move(file);
}

// Why a file could not be created: no room, or it may not be made there.
ErrorCode create_error(int error_number) {
  constexpr std::array no_room = {ENOSPC, EFBIG, EDQUOT};
  return std::find(no_room.begin(), no_room.end(), error_number) != no_room.end()
             ? error_code::cannot_create
             : error_code::create_protected;
}

// Opens the file to write, emptied. A name that is a symbolic link, or a
// file with other names (hard links), is replaced by a new file of its own:
// whatever it shared its contents with is left as it was.
int create_file(const fs::path& path) {
  constexpr int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  constexpr mode_t mode = 0666;  // less the umask, as for any new file
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return ::open(path.c_str(), flags | O_EXCL, mode);
  if (S_ISFIFO(st.st_mode)) {
    errno = ENXIO;  // a pipe would block the open
    return -1;
  }
  if (S_ISLNK(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink > 1)) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return ::open(path.c_str(), flags | O_EXCL, mode);
  }
  return ::open(path.c_str(), flags | O_TRUNC, mode);
}

void open_new(Io& io, Unit& u, const DosName& dos) {
  const fs::path path = io.state().directory / dos.upper;
  const int fd = create_file(path);
  if (fd < 0) error_report(io, create_error(errno), dos.shown);
  u.output = OutputFile(fd);
}

}  // namespace

void open_unit(Io& io, int unit, std::string_view name, OpenMode mode) {
  Io::State& s = io.state();
  if (unit <= console_unit || unit > max_unit) {
    error_report(io, error_code::bad_unit, "UNIT " + std::to_string(unit));
  }
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  std::string asked;
  if (name.empty()) {
    asked = blank_name_dialogue(io, unit);
    name = asked;
  }
  const DosName dos = check_dos_name(name);
  if (dos.error) error_report(io, *dos.error, dos.shown);
  close_unit(io, unit);

  // A reopened unit starts afresh: no line count or end mark of its last file.
  Unit& u = s.units[static_cast<std::size_t>(unit)];
  u = Unit{};
  if (mode == OpenMode::old_file) {
    open_old(io, u, dos);
  } else if (dos.console) {
    u.console = true;
  } else {
    open_new(io, u, dos);
  }
  u.open = true;
  u.mode = mode;
  u.name = dos.console ? "USER" : dos.shown;
}

void close_unit(Io& io, int unit) {
  Io::State& s = io.state();
  if (unit <= console_unit || unit > max_unit) return;
  Unit& u = s.units[static_cast<std::size_t>(unit)];
  if (!u.open) return;
  u.open = false;
  u.console = false;
  u.file.reset();
  if (!u.output.close()) error_report(io, error_code::write_failed, u.name);
}

}  // namespace fmtio
