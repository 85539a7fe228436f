// Text from a file or a command line on its way to a terminal, for every
// program: a message
// quotes what it could not read, and a control character in it (an escape
// sequence of a binary file, say) would act on the terminal instead; a name
// in a table takes as many columns as it has characters, not bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// text with each C0 control character, DEL and each C1 control character
// (U+0080 to U+009F, as UTF-8) written as \xNN, and so each byte that is no
// part of well-formed UTF-8 (RFC 3629: no overlong form, no surrogate,
// nothing above U+10FFFF); a tab stays.
std::string terminal_text(std::string_view text);

// The columns that text (UTF-8, as terminal_text leaves it) takes on a
// terminal: each character's width by wcwidth in the C.UTF-8 locale (2 for
// an East Asian wide character, 0 for a combining mark), or 1 a character
// where that locale is missing; 1 for a byte that is no UTF-8.
std::size_t display_width(std::string_view text);

// text in exactly width columns: padded with blanks, or, when wider, cut
// after whole characters and ended with "~".
std::string in_columns(std::string_view text, std::size_t width);

// The length of the longest start of the text, of at most `most` bytes,
// that does not end within a UTF-8 character: where a long text may be cut.
std::size_t cut_point(std::string_view text, std::size_t most);

}  // namespace text
