// Format: a FORMAT text parsed at run time, and the message of a fault.
#include <string>

#include "fmtio/format_parsed.h"

namespace fmtio {

void fail_format(std::string_view text, int position, std::string_view what) {
  std::string message = "invalid FORMAT \"";
  message.append(text);
  message.append("\" at position ");
  message.append(std::to_string(position));
  message.append(": ");
  message.append(what);
  throw FormatError(message);
}

Format::Format(std::string_view text) : parsed_(std::make_unique<Parsed>()) {
  parsed_->text = std::string(text);
  parse_format(parsed_->text, *parsed_);
}

Format::Format() noexcept = default;
Format::~Format() = default;
Format::Format(Format&&) noexcept = default;
Format& Format::operator=(Format&&) noexcept = default;

const std::string& Format::text() const {
  return parsed_->text;
}

}  // namespace fmtio
