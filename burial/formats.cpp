/*
 * Parses each text of format_table into the member of Formats its row names, after compile-time
 * checks that rows and members match.
 */
#include "burial/formats.h"

#include <cstddef>

#include "burial/format_texts.h"

namespace burial {

namespace {

// Every member of Formats has exactly one row of the table.
consteval bool rows_name_members_once() {
  for (std::size_t a = 0; a < format_table.size(); ++a) {
    for (std::size_t b = a + 1; b < format_table.size(); ++b) {
      if (format_table[a].member == format_table[b].member) return false;
    }
  }
  return true;
}
static_assert(rows_name_members_once(), "a member of Formats has two rows");
// As no member is named twice, equal sizes mean no member lacks a row, provided Formats holds only
// Format objects.
static_assert(sizeof(Formats) == format_table.size() * sizeof(fmtio::Format),
              "a member of Formats has no row");

}  // namespace

Formats::Formats() {
  for (const FormatRow& row : format_table) this->*row.member = fmtio::Format(row.text);
}

}  // namespace burial
