// Parsing of FORMAT texts into Format::Parsed.
#include <cctype>
#include <string>

#include "fmtio/format_parsed.h"

namespace fmtio {

namespace {

// Parenthesis levels allowed, the outer pair included.
constexpr int max_nesting = 8;
// Largest repeat count, width or column count accepted.
constexpr int max_number = 32767;

// Reads the text once from left to right and appends nodes to one flat list; a group is an open
// and a close node that hold each other's index. The text is only viewed, so it must outlive the
// parser.
class Parser {
 public:
  Parser(std::string_view text, Format::Parsed& out) : t_(text), out_(out) {}

  // The outer parentheses make no node. "(1X,2(F5.1))" gives skip, group_open, fixed, group_close,
  // and the reversion is node 1.
  void parse() {
    if (peek() != '(') fail("'(' expected");
    ++i_;
    parse_list(1);
    if (peek() != '\0') fail("text after the closing parenthesis");
    find_reversion();
  }

 private:
  // The next character that is not a blank, or '\0' at the end.
  char peek() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t')) ++i_;
    // i_ now stands on the character returned; callers rely on this when they read t_[i_] or call
    // position().
    return i_ < t_.size() ? t_[i_] : '\0';
  }
  char peek_upper() { return static_cast<char>(std::toupper(static_cast<unsigned char>(peek()))); }
  int position() const { return static_cast<int>(i_) + 1; }
  [[noreturn]] void fail(std::string_view what) { fail_at(position(), what); }
  [[noreturn]] void fail_at(int pos, std::string_view what) { fail_format(t_, pos, what); }

  static bool is_digit(char c) { return c >= '0' && c <= '9'; }

  int parse_number() {
    if (!is_digit(peek())) fail("digits expected");
    int value = 0;
    // peek skips blanks between digits too, so "1 2X" is a count of 12.
    while (is_digit(peek())) {
      value = value * 10 + (t_[i_] - '0');
      // Checked after every digit, so value stays below 327680 and cannot overflow an int.
      if (value > max_number) fail("number too large");
      ++i_;
    }
    return value;
  }

  // A field width; at is the position of its descriptor, for the message.
  int parse_width(int at) {
    const int width = parse_number();
    if (width == 0) fail_at(at, "field width must be at least 1");
    return width;
  }

  void add(Node node) { out_.nodes.push_back(node); }

  // Two items need a comma between them, but '/' and '$' separate by themselves: "(1X/F5.1)"
  // passes and "(1X F5.1)" fails. An empty list is accepted. The closing parenthesis is consumed
  // here, for groups as well.
  void parse_list(int depth) {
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

  void parse_item(int depth) {
    // start is where the repeat count begins, or the descriptor when there is none; at, below, is
    // always the descriptor.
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
        // Reached only with a count, since parse_list handles a bare '/' or '$' itself. fail_at
        // does not return, so nothing falls through.
        fail_at(start, "repeat count before '/' or '$'");
      case 'X':
        ++i_;
        add({.op = Op::skip, .count = count, .position = start});
        return;
      case '(':
        // The outer list has depth 1, so a list at depth 8 may not open another.
        if (depth >= max_nesting) fail("parentheses nested deeper than 8 levels");
        ++i_;
        parse_group(count, depth + 1, start);
        return;
      case 'A': {
        ++i_;
        // Width 0 means an A without a width; a written A0 is refused by parse_width, so the two
        // cannot be confused.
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

  void parse_literal() {
    const int start = position();
    ++i_;  // opening apostrophe
    const std::size_t offset = out_.literals.size();
    for (;;) {
      if (i_ >= t_.size()) fail_at(start, "unterminated text literal");
      // Reads the text directly instead of through peek, because blanks inside a literal count.
      const char c = t_[i_++];
      if (c == '\'') {
        // A doubled apostrophe stands for one: 'it''s' is stored as four characters.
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

  void parse_group(int count, int depth, int start) {
    // An index rather than a reference, because adding nodes may move the list's storage.
    const std::size_t open = out_.nodes.size();
    add({.op = Op::group_open, .count = count, .position = start});
    parse_list(depth);
    if (out_.nodes.size() == open + 1) {
      out_.nodes.pop_back();  // an empty group does nothing
      return;
    }
    const std::size_t close = out_.nodes.size();
    // parse_list has just stepped past the ')', so position() - 1 is the parenthesis itself.
    add({.op = Op::group_close, .match = open, .position = position() - 1});
    out_.nodes[open].match = close;
  }

  // A used-up format starts again at the last group of the outer level, or
  // at its beginning when there is none.
  void find_reversion() {
    int depth = 0;
    for (std::size_t k = 0; k < out_.nodes.size(); ++k) {
      const Op op = out_.nodes[k].op;
      if (op == Op::group_open) {
        // Each later outer group overwrites the earlier one; nested groups are passed over because
        // depth is above 0 there.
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
  Format::Parsed& out_;
  std::size_t i_ = 0;
};

}  // namespace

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
  // The parser gets the stored copy, not the argument, so its view and the positions in messages
  // refer to text that the Format owns.
  Parser(parsed_->text, *parsed_).parse();
}

// Defaulted here, where Parsed is a complete type, as unique_ptr needs in order to delete it.
Format::~Format() = default;
Format::Format(Format&&) noexcept = default;
Format& Format::operator=(Format&&) noexcept = default;

// The reference lasts as long as the parsed data; a Format that has been moved from holds none and
// must not be asked.
const std::string& Format::text() const {
  return parsed_->text;
}

}  // namespace fmtio
