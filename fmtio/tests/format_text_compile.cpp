// Compiled, never run, by the FORMAT text checks: CHECKED_FORMAT is a string
// literal given on the command line. A well-formed text compiles; a malformed
// one stops the compiler at the parser's fault.
#include "fmtio/fmtio.h"

constexpr fmtio::FormatText checked = CHECKED_FORMAT;
