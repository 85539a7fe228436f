// The first, plain Fw.d and Ew.d editor, kept as the reference the fast
// editor is compared against: every digit goes through a digit array and
// every character through the output string.
#pragma once

#include <string>

namespace fmtio::reference {

// Appends exactly `width` characters to out.
void edit_fixed(float value, int width, int digits, std::string& out);
void edit_exponent(float value, int width, int digits, std::string& out);

}  // namespace fmtio::reference
