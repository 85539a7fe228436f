// Fuzzes the FORMAT parser and the formatted writer and reader.
//
// Input: the FORMAT text, a NUL, the output items, a NUL, the keyboard text.
// Any number of items are read from a tag byte each: an even tag takes the
// next 4 bytes as the bit pattern of a 32-bit real (NaN and infinities
// included), an odd tag takes a text of (tag / 2) % 32 bytes. The format is written with the items
// to the console and, as input, read with text variables from the keyboard:
// three of the program's lengths and one for each text item.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fmtio/fmtio.h"
#include "fmtio/format_parsed.h"
#include "fmtio/number_edit.h"

namespace {

// FORMAT texts are the program's own constants; one that expands to
// billions of nodes ("(32767(32767(32767('x'))))") is slow by design, not a
// fault. Formats whose one pass visits more nodes than this are skipped.
constexpr double max_visits = 20000.0;
// Items are not bounded, but a format that costs max_visits a pass takes
// only this many.
constexpr double max_items_at_full_cost = 16.0;

double visits_of_one_pass(const fmtio::Format::Parsed& p) {
  std::vector<double> factor{1.0};
  double visits = 0.0;
  for (const fmtio::Node& node : p.nodes) {
    if (node.op == fmtio::Op::group_open) {
      factor.push_back(factor.back() * node.count);
    } else if (node.op == fmtio::Op::group_close) {
      factor.pop_back();
    } else {
      const double width = node.op == fmtio::Op::skip ? node.count : node.count + node.length;
      visits += factor.back() * (1.0 + width);
    }
  }
  return visits;
}

struct Bytes {
  std::string_view rest;
  std::string_view take_until_nul() {
    const std::size_t end = rest.find('\0');
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return part;
  }
};

// Number editing always fills its field exactly.
void check_edit(float value, int width, int digits) {
  std::string out;
  fmtio::edit_fixed(value, width, digits, out);
  if (out.size() != static_cast<std::size_t>(width)) std::abort();
  out.clear();
  fmtio::edit_exponent(value, width, digits, out);
  if (out.size() != static_cast<std::size_t>(width)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in{std::string_view(reinterpret_cast<const char*>(data), size)};
  const std::string_view format_text = in.take_until_nul();
  const std::string_view item_bytes = in.take_until_nul();
  const std::string keyboard_text(in.rest);

  std::vector<std::string> texts;
  std::vector<fmtio::OutItem> items;
  texts.reserve(item_bytes.size());
  for (std::size_t k = 0; k < item_bytes.size();) {
    const auto tag = static_cast<std::uint8_t>(item_bytes[k++]);
    if (tag % 2 == 0) {
      if (item_bytes.size() - k < 4) break;
      float value;
      std::memcpy(&value, item_bytes.data() + k, 4);
      k += 4;
      items.emplace_back(value);
      check_edit(value, 1 + tag % 40, tag % 12);
    } else {
      const std::size_t length = std::min<std::size_t>((tag / 2) % 32, item_bytes.size() - k);
      texts.emplace_back(item_bytes.substr(k, length));
      k += length;
    }
  }
  for (const std::string& text : texts) items.emplace_back(std::string_view(text));

  try {
    const fmtio::Format format(format_text);
    // Each item left past the end of the format costs at most one more pass.
    const double passes = 1.0 + static_cast<double>(items.size());
    if (visits_of_one_pass(format.parsed()) * passes > max_visits * max_items_at_full_cost)
      return -1;
    std::istringstream keyboard(keyboard_text);
    std::ostringstream screen;
    fmtio::Io io(keyboard, screen);
    try {
      fmtio::write_formatted(io, fmtio::console_unit, format, items);
    } catch (const fmtio::FormatError&) {
      // An item the format cannot take: a programming error, reported.
    }
    try {
      // Three text variables of the program's lengths, then one per text item.
      std::vector<std::string> variables{std::string(4, '?'), std::string(14, '?'),
                                         std::string(72, '?')};
      for (const std::string& text : texts) variables.emplace_back(text.size(), '?');
      std::vector<std::string> wanted = variables;
      std::vector<std::string*> targets;
      targets.reserve(variables.size());
      for (std::string& variable : variables) targets.push_back(&variable);
      fmtio::read_formatted(io, fmtio::console_unit, format, targets);
      for (std::size_t k = 0; k < variables.size(); ++k)
        if (variables[k].size() != wanted[k].size()) std::abort();
    } catch (const fmtio::FormatError&) {
    } catch (const fmtio::ProgramExit& exit) {
      if (exit.status == 0) std::abort();  // an error report never ends with success
    }
  } catch (const fmtio::FormatError&) {
    // A malformed format is refused with a message, not a crash.
  }
  return 0;
}
