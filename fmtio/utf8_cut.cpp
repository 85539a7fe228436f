#include "fmtio/utf8_cut.h"

namespace fmtio {

namespace {

bool is_continuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

// Bytes of the sequence a lead byte opens; 1 for a byte that opens none.
std::size_t sequence_length(unsigned char lead) {
  if ((lead & 0xE0U) == 0xC0U) return 2;
  if ((lead & 0xF0U) == 0xE0U) return 3;
  if ((lead & 0xF8U) == 0xF0U) return 4;
  return 1;
}

}  // namespace

std::size_t whole_characters(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text.size();
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  if (!is_continuation(byte(max_bytes))) return max_bytes;
  // The lead byte of the sequence the cut falls in, at most three bytes back.
  std::size_t lead = max_bytes;
  while (lead > 0 && max_bytes - lead < 3 && is_continuation(byte(lead - 1))) --lead;
  if (lead == 0) return max_bytes;
  --lead;
  return lead + sequence_length(byte(lead)) > max_bytes ? lead : max_bytes;
}

}  // namespace fmtio
