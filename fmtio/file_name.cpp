/*
 * Checks a typed name against the DOS rules in a fixed order, stopping at the first fault. The
 * three spellings of the name are filled in before any check, so a report can show a rejected name
 * too. A name that passes is then compared with the console names.
 */
#include "fmtio/file_name.h"

#include <array>

namespace fmtio {

namespace {

// Counts the drive too; 22 characters give bad_name even where the stem alone would give
// name_part.
constexpr std::size_t max_total = 21;
constexpr std::size_t max_name = 8;
constexpr std::size_t max_extension = 3;
// Besides control characters; the backslash is DOS's path separator.
constexpr std::string_view forbidden = " \"*+,/;=?\\";
constexpr std::array<std::string_view, 2> console_names = {"CON", "USER"};

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool is_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

DosName check_dos_name(std::string_view name) {
  DosName out;
  for (const char c : name) out.shown.push_back(upper(c));
  std::string_view file = name;
  if (file.size() >= 2 && file[1] == ':' && is_letter(file[0])) file.remove_prefix(2);
  out.file = std::string(file);
  for (const char c : file) out.upper.push_back(upper(c));

  if (name.size() > max_total) {
    out.error = error_code::bad_name;
    return out;
  }
  for (const char c : file) {
    // Without the cast, bytes from 128 up would be negative where char is signed and fail as
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || c == ':' || forbidden.find(c) != std::string_view::npos) {
      out.error = error_code::bad_name;
      return out;
    }
  }
  const std::size_t point = file.find('.');
  const std::string_view stem = file.substr(0, point);
  if (stem.empty() || stem.size() > max_name) {
    out.error = error_code::name_part;
    return out;
  }
  if (point != std::string_view::npos) {
    const std::string_view extension = file.substr(point + 1);
    if (extension.size() > max_extension || extension.find('.') != std::string_view::npos) {
      out.error = error_code::extension;
      return out;
    }
  }
  for (const std::string_view device : console_names) {
    // The extension counts: C:con matches, CON.TXT does not.
    if (out.upper == device) out.console = true;
  }
  return out;
}

}  // namespace fmtio
