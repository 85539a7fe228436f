// Text from a file or a command line on its way to a terminal: a message
// quotes what it could not read, and a control character in it (an escape
// sequence of a binary file, say) would act on the terminal instead.
#pragma once

#include <string>
#include <string_view>

namespace burial::well {

// text with each C0 control character, DEL and each C1 control character
// (U+0080 to U+009F, as UTF-8) written as \xNN; a tab stays.
std::string terminal_text(std::string_view text);

}  // namespace burial::well
