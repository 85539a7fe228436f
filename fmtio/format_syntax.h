// The syntax of FORMAT texts: the node list a text parses into and the
// parser itself. The parser is constexpr so that the program's own texts are
// checked while it is compiled (see FormatText in fmtio.h); at run time it
// builds the Format of any text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fmtio {

enum class Op : std::uint8_t {
  literal,      // copies literals[offset, offset + length)
  skip,         // nX: count columns
  slash,        // ends the record
  dollar,       // keeps the last record open
  text,         // Aw (width 0: the item's length)
  fixed,        // Fw.d
  exponent,     // Ew.d
  group_open,   // count repetitions; match is the index of the close node
  group_close,  // match is the index of the open node
};

struct Node {
  Op op;
  int count = 1;  // repeat count (data descriptors, groups) or columns (skip)
  int width = 0;
  int digits = 0;
  std::uint32_t offset = 0;  // literal text in FormatProgram::literals
  std::uint32_t length = 0;
  std::size_t match = 0;
  int position = 0;  // 1-based position in the format text, for messages
};

constexpr bool is_data(Op op) {
  return op == Op::text || op == Op::fixed || op == Op::exponent;
}

// A parsed FORMAT: a flat list of nodes in which groups are bracketed by
// open and close nodes that point at each other.
struct FormatProgram {
  std::vector<char> literals;
  std::vector<Node> nodes;          // inside the outer parentheses
  std::size_t reversion = 0;        // where a used-up format starts again
  bool reversion_has_data = false;  // a data descriptor lies at or after it
};

// Throws FormatError naming the format text and the 1-based position.
[[noreturn]] void fail_format(std::string_view text, int position, std::string_view what);

namespace syntax {

// Parenthesis levels allowed, the outer pair included.
inline constexpr int max_nesting = 8;
// Largest repeat count, width or column count accepted.
inline constexpr int max_number = 32767;

class Parser {
 public:
  constexpr Parser(std::string_view text, FormatProgram& out) : t_(text), out_(out) {}

  constexpr void parse() {
    if (peek() != '(') fail("'(' expected");
    ++i_;
    parse_list(1);
    if (peek() != '\0') fail("text after the closing parenthesis");
    find_reversion();
  }

 private:
  // The next character that is not a blank, or '\0' at the end.
  constexpr char peek() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t')) ++i_;
    return i_ < t_.size() ? t_[i_] : '\0';
  }
  constexpr char peek_upper() {
    const char c = peek();
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  constexpr int position() const { return static_cast<int>(i_) + 1; }
  // Not constexpr: a fault found while compiling stops the compilation here.
  [[noreturn]] void fail(std::string_view what) { fail_at(position(), what); }
  [[noreturn]] void fail_at(int pos, std::string_view what) { fail_format(t_, pos, what); }

  static constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

  constexpr int parse_number() {
    if (!is_digit(peek())) fail("digits expected");
    int value = 0;
    while (is_digit(peek())) {
      value = value * 10 + (t_[i_] - '0');
      if (value > max_number) fail("number too large");
      ++i_;
    }
    return value;
  }

  // A field width; at is the position of its descriptor, for the message.
  constexpr int parse_width(int at) {
    const int width = parse_number();
    if (width == 0) fail_at(at, "field width must be at least 1");
    return width;
  }

  constexpr void add(Node node) { out_.nodes.push_back(node); }

  constexpr void parse_list(int depth) {
    enum class Prev { start, comma, item, separator };
    Prev prev = Prev::start;
    for (;;) {
      const char c = peek();
      if (c == '\0') fail("')' expected");
      if (c == ')') {
        if (prev == Prev::comma) fail("item expected after ','");
        ++i_;
        return;
      }
      if (c == ',') {
        if (prev == Prev::start || prev == Prev::comma) fail("item expected before ','");
        ++i_;
        prev = Prev::comma;
        continue;
      }
      if (c == '/' || c == '$') {
        add({.op = c == '/' ? Op::slash : Op::dollar, .position = position()});
        ++i_;
        prev = Prev::separator;
        continue;
      }
      if (prev == Prev::item) fail("',' expected");
      parse_item(depth);
      prev = Prev::item;
    }
  }

  constexpr void parse_item(int depth) {
    const int start = position();
    const bool counted = is_digit(peek());
    const int count = counted ? parse_number() : 1;
    if (count == 0) fail_at(start, "repeat count must be at least 1");
    const char c = peek_upper();
    const int at = position();
    switch (c) {
      case '\'':
        if (counted) fail_at(start, "repeat count before a text literal");
        parse_literal();
        return;
      case '/':
      case '$':
        fail_at(start, "repeat count before '/' or '$'");
      case 'X':
        ++i_;
        add({.op = Op::skip, .count = count, .position = start});
        return;
      case '(':
        if (depth >= max_nesting) fail("parentheses nested deeper than 8 levels");
        ++i_;
        parse_group(count, depth + 1, start);
        return;
      case 'A': {
        ++i_;
        const int width = is_digit(peek()) ? parse_width(at) : 0;
        add({.op = Op::text, .count = count, .width = width, .position = start});
        return;
      }
      case 'F':
      case 'E': {
        ++i_;
        const int width = parse_width(at);
        if (peek() != '.') fail("'.' expected");
        ++i_;
        const int digits = parse_number();
        add({.op = c == 'F' ? Op::fixed : Op::exponent,
             .count = count,
             .width = width,
             .digits = digits,
             .position = start});
        return;
      }
      default:
        fail(c == '\0' ? "item expected" : "unknown descriptor");
    }
  }

  constexpr void parse_literal() {
    const int start = position();
    ++i_;  // opening apostrophe
    const std::size_t offset = out_.literals.size();
    for (;;) {
      if (i_ >= t_.size()) fail_at(start, "unterminated text literal");
      const char c = t_[i_++];
      if (c == '\'') {
        if (i_ < t_.size() && t_[i_] == '\'') {
          out_.literals.push_back('\'');
          ++i_;
          continue;
        }
        break;
      }
      out_.literals.push_back(c);
    }
    add({.op = Op::literal,
         .offset = static_cast<std::uint32_t>(offset),
         .length = static_cast<std::uint32_t>(out_.literals.size() - offset),
         .position = start});
  }

  constexpr void parse_group(int count, int depth, int start) {
    const std::size_t open = out_.nodes.size();
    add({.op = Op::group_open, .count = count, .position = start});
    parse_list(depth);
    if (out_.nodes.size() == open + 1) {
      out_.nodes.pop_back();  // an empty group does nothing
      return;
    }
    const std::size_t close = out_.nodes.size();
    add({.op = Op::group_close, .match = open, .position = position() - 1});
    out_.nodes[open].match = close;
  }

  // A used-up format starts again at the last group of the outer level, or
  // at its beginning when there is none.
  constexpr void find_reversion() {
    int depth = 0;
    for (std::size_t k = 0; k < out_.nodes.size(); ++k) {
      const Op op = out_.nodes[k].op;
      if (op == Op::group_open) {
        if (depth == 0) out_.reversion = k;
        ++depth;
      } else if (op == Op::group_close) {
        --depth;
      }
    }
    for (std::size_t k = out_.reversion; k < out_.nodes.size(); ++k) {
      if (is_data(out_.nodes[k].op)) out_.reversion_has_data = true;
    }
  }

  std::string_view t_;
  FormatProgram& out_;
  std::size_t i_ = 0;
};

}  // namespace syntax

// Parses text into out; a malformed text fails through fail_format.
constexpr void parse_format(std::string_view text, FormatProgram& out) {
  syntax::Parser(text, out).parse();
}

}  // namespace fmtio
