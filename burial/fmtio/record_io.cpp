#include "fmtio/record_io.h"

#include <cstdint>
#include <fstream>
#include <system_error>

#include "fmtio/console.h"
#include "fmtio/error_codes.h"

namespace fmtio {

namespace {

Unit& open_unit_state(Io& io, int unit) {
  Io::State& s = io.state();
  if (unit < 0 || unit > max_unit)
    error_report(io, error_code::bad_unit, "UNIT " + std::to_string(unit));
  Unit& u = s.units[static_cast<std::size_t>(unit)];
  if (!u.open) error_report(io, error_code::not_open, "UNIT " + std::to_string(unit));
  return u;
}

}  // namespace

Unit& unit_for_write(Io& io, int unit) {
  Unit& u = open_unit_state(io, unit);
  if (!u.console && u.mode != OpenMode::new_file)
    error_report(io, error_code::wrong_direction, u.name);
  return u;
}

Unit& unit_for_read(Io& io, int unit) {
  Unit& u = open_unit_state(io, unit);
  if (!u.console && u.mode != OpenMode::old_file)
    error_report(io, error_code::wrong_direction, u.name);
  return u;
}

void emit_record(Io& io, Unit& unit, std::string_view record, bool keep_open) {
  if (unit.console) {
    console_write_record(io.state(), record, keep_open);
    return;
  }
  const auto n = static_cast<std::streamsize>(record.size());
  bool ok = unit.file->sputn(record.data(), n) == n;
  if (ok && !keep_open) ok = unit.file->sputn("\r\n", 2) == 2;
  if (!ok) error_report(io, error_code::write_failed, unit.name);
}

const Unit* flush_units(Io::State& s) {
  const Unit* failed = nullptr;
  for (const Unit& unit : s.units) {
    if (unit.open && unit.file && unit.mode == OpenMode::new_file && unit.file->pubsync() != 0 &&
        failed == nullptr) {
      failed = &unit;
    }
  }
  if (s.screen.good()) s.screen.flush();
  return failed;
}

void drop_partial_record(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size == 0) return;
  std::ifstream file(path, std::ios::binary);
  std::uintmax_t keep = size;
  char block[4096];
  while (keep > 0) {
    const std::uintmax_t from = keep > sizeof block ? keep - sizeof block : 0;
    const auto length = static_cast<std::streamsize>(keep - from);
    if (!file.seekg(static_cast<std::streamoff>(from)) || !file.read(block, length)) return;
    std::streamsize k = length;
    while (k > 0 && block[k - 1] != '\n') --k;
    if (k > 0) {
      keep = from + static_cast<std::uintmax_t>(k);
      break;
    }
    keep = from;
  }
  if (keep < size) std::filesystem::resize_file(path, keep, ec);
}

}  // namespace fmtio
