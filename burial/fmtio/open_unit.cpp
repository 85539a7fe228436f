// open_unit and close_unit: connecting units to files in the Io's directory.
#include <algorithm>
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

// Folds ASCII letters only. The four-iterator form of equal also compares lengths, so a name never
// matches a longer one it begins.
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
  // symlink_status does not follow links, so a dangling link counts as found here; open_old then
  // follows it and reports file_not_found.
  if (fs::exists(fs::symlink_status(typed, ec))) return typed;
  std::optional<fs::path> found;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    // Directory order is unspecified, so the smallest name is kept: for "data.dat", "DATA.DAT"
    // wins over "Data.dat" in whatever order they appear.
    if (same_letters(entry, file) && (!found || entry < found->filename().string())) {
      found = it->path();
    }
  }
  return found;
}

void open_old(Io& io, Unit& u, const DosName& dos) {
  const std::optional<fs::path> path = find_old(io.state().directory, dos.file);
  if (!path) error_report(io, error_code::file_not_found, dos.shown);
  std::error_code ec;
  const fs::file_status status = fs::status(*path, ec);
  if (!fs::exists(status)) error_report(io, error_code::file_not_found, dos.shown);
  // Directories, pipes and devices are no files to read (and a pipe would
  // block the open).
  if (!fs::is_regular_file(status)) error_report(io, error_code::protected_file, dos.shown);
  auto file = std::make_unique<std::filebuf>();
  // A failed filebuf open returns only a null pointer, so the reason is read from errno; clearing
  // it first keeps a stale ENOENT from being reported.
  errno = 0;
  if (file->open(*path, std::ios::in | std::ios::binary) == nullptr) {
    error_report(io, errno == ENOENT ? error_code::file_not_found : error_code::protected_file,
                 dos.shown);
  }
  u.file = std::move(file);
}

void open_new(Io& io, Unit& u, const DosName& dos) {
  const fs::path path = io.state().directory / dos.upper;
  std::error_code ec;
  // Opening a pipe for writing would block until something reads from it.
  if (fs::is_fifo(fs::status(path, ec))) error_report(io, error_code::cannot_create, dos.shown);
  auto file = std::make_unique<std::filebuf>();
  if (file->open(path, std::ios::out | std::ios::trunc | std::ios::binary) == nullptr) {
    error_report(io, error_code::cannot_create, dos.shown);
  }
  u.file = std::move(file);
  // Kept so that close_unit can trim the file if its last write fails.
  u.path = path;
}

}  // namespace

void open_unit(Io& io, int unit, std::string_view name, OpenMode mode) {
  Io::State& s = io.state();
  if (unit <= console_unit || unit > max_unit) {
    error_report(io, error_code::bad_unit, "UNIT " + std::to_string(unit));
  }
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  // Declared outside the if because name becomes a view into it and is used further down.
  std::string asked;
  if (name.empty()) {
    asked = blank_name_dialogue(io, unit);
    name = asked;
  }
  const DosName dos = check_dos_name(name);
  if (dos.error) error_report(io, *dos.error, dos.shown);
  // The name is checked before this, so a bad one leaves the unit's present file connected.
  // Closing before the new open writes out buffered records, which matters when the same file is
  // reopened for reading.
  close_unit(io, unit);

  // A reopened unit starts afresh: no line count or end mark of its last file.
  Unit& u = s.units[static_cast<std::size_t>(unit)];
  u = Unit{};
  if (dos.console) {
    u.console = true;
  } else if (mode == OpenMode::old_file) {
    open_old(io, u, dos);
  } else {
    open_new(io, u, dos);
  }
  // Set only after the file is connected, so a failed open does not leave the unit marked open.
  u.open = true;
  u.mode = mode;
  u.name = dos.console ? "USER" : dos.shown;
}

void close_unit(Io& io, int unit) {
  Io::State& s = io.state();
  if (unit <= console_unit || unit > max_unit) return;
  Unit& u = s.units[static_cast<std::size_t>(unit)];
  if (!u.open) return;
  // The file is taken out and the unit marked closed before an error can be reported, so a
  // repeated close_unit finds nothing to do.
  std::unique_ptr<std::filebuf> file = std::move(u.file);
  u.open = false;
  u.console = false;
  // Closing flushes the buffer, so a full device may show up only here. A failed close of an input
  // file loses no data and is ignored.
  if (file && file->close() == nullptr && u.mode == OpenMode::new_file) {
    drop_partial_record(u.path);
    error_report(io, error_code::write_failed, u.name);
  }
}

}  // namespace fmtio
