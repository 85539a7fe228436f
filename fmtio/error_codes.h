// The kind and error number reported for each I/O failure.
#pragma once

#include <string_view>

#include "fmtio/fmtio.h"

namespace fmtio {

struct ErrorCode {
  ErrorKind kind;
  int number;
};

namespace error_code {
inline constexpr ErrorCode list_asterisk{ErrorKind::list_directed, 1283};
inline constexpr ErrorCode not_a_number{ErrorKind::data_format, 1236};
inline constexpr ErrorCode file_not_found{ErrorKind::file_not_found, 1004};
// A file opened new that cannot be created: no room for it, or it may not
// be made there (permissions, a read-only file system, a directory or
// another thing that is no file in the way).
inline constexpr ErrorCode cannot_create{ErrorKind::device_full, 1003};
inline constexpr ErrorCode create_protected{ErrorKind::protected_file, 1003};
inline constexpr ErrorCode name_part{ErrorKind::file_name, 1005};
inline constexpr ErrorCode extension{ErrorKind::file_name, 1002};
inline constexpr ErrorCode bad_name{ErrorKind::file_name, 1007};
// A directory, device or unreadable file opened old, or the console (CON,
// USER) named as a file to read.
inline constexpr ErrorCode protected_file{ErrorKind::protected_file, 1004};
// A file opened old that is one of the files still open for writing.
inline constexpr ErrorCode file_in_use{ErrorKind::file_in_use, 1004};
// A record or the close of a file could not be written.
inline constexpr ErrorCode write_failed{ErrorKind::device_full, 1003};
// End of input where the read has no end branch.
inline constexpr ErrorCode end_of_file{ErrorKind::operation, 1297};
// Reading a file opened new, or writing a file opened old.
inline constexpr ErrorCode wrong_direction{ErrorKind::operation, 1012};
inline constexpr ErrorCode not_open{ErrorKind::file_not_open, 1013};
inline constexpr ErrorCode bad_unit{ErrorKind::unknown_device, 1001};
inline constexpr ErrorCode line_too_long{ErrorKind::line_too_long, 1241};  // file line
}  // namespace error_code

// The kind's text in the report ("Hard data", ...).
std::string_view kind_text(ErrorKind kind);

// The two report lines, without the leading new line.
std::string error_report_text(ErrorKind kind, int error_number, std::string_view file_name);

[[noreturn]] inline void error_report(Io& io, ErrorCode code, std::string_view file_name) {
  error_report(io, code.kind, code.number, file_name);
}

}  // namespace fmtio
