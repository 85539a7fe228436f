// Text from a file or a command line on its way to a terminal: a message
// that quotes a file name or a field of a file would otherwise pass an
// escape sequence or a byte that is no character on to the terminal.
#pragma once

#include <string>
#include <string_view>

namespace chooser::data {

// The text with each byte that is not part of a well-formed UTF-8 character,
// each C0 control character but the tab, DEL and each C1 control character
// (U+0080 to U+009F) written as \xNN, NN two lower-case hexadecimal digits
// of each byte. The result is its own image: terminal_text(terminal_text(t))
// == terminal_text(t).
std::string terminal_text(std::string_view text);

// The length of the longest start of the text, of at most most bytes, that
// does not end within a UTF-8 character: where a long text may be cut.
std::size_t cut_point(std::string_view text, std::size_t most);

}  // namespace chooser::data
