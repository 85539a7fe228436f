// write_formatted: items edited through a FORMAT into records.
#include <variant>

#include "fmtio/format_cursor.h"
#include "fmtio/number_edit.h"
#include "fmtio/record_io.h"

namespace fmtio {

namespace {

// Width 0 means the item's own length. A wider field puts the blanks in front and a narrower one
// keeps the leftmost characters: "AB" in width 4 gives two blanks and "AB", "ABCDE" in width 3
// gives "ABC".
void edit_text(std::string_view item, int width, std::string& out) {
  const std::size_t w = width == 0 ? item.size() : static_cast<std::size_t>(width);
  if (w > item.size()) {
    out.append(w - item.size(), ' ');
    out.append(item);
  } else {
    out.append(item.substr(0, w));
  }
}

// The variant's alternative must match the descriptor: text for Op::text, float for the rest. A
// mismatch goes to fail_format with the node's position, before anything is appended for that
// item.
void edit_item(const Format::Parsed& p, const Node& node, const OutItem& item, std::string& out) {
  if (node.op == Op::text) {
    const auto* text = std::get_if<std::string_view>(&item);
    if (text == nullptr) fail_format(p.text, node.position, "A descriptor for a real item");
    edit_text(*text, node.width, out);
    return;
  }
  const float* value = std::get_if<float>(&item);
  if (value == nullptr) fail_format(p.text, node.position, "numeric descriptor for a text item");
  if (node.op == Op::fixed) {
    edit_fixed(*value, node.width, node.digits, out);
  } else {
    edit_exponent(*value, node.width, node.digits, out);
  }
}

}  // namespace

void write_formatted(Io& io, int unit, const Format& format, std::span<const OutItem> items) {
  Unit& u = unit_for_write(io, unit);
  const Format::Parsed& p = format.parsed();
  std::string& record = io.state().record;
  // The buffer belongs to the Io state and is shared by its statements, so text left by one that
  // ended early would otherwise start this record.
  record.clear();
  FormatCursor cursor(p);
  auto item = items.begin();
  bool keep_open = false;
  // A '$' keeps only the last record of the statement open.
  const auto end_record = [&](bool open) {
    emit_record(io, u, record, open);
    record.clear();
    keep_open = false;
  };
  for (;;) {
    const Node* node = cursor.next();
    if (node == nullptr) {
      // Items left over at the end of the format end the current record, and the format is taken
      // up again from where revert puts the cursor.
      if (item == items.end()) break;
      cursor.revert();
      end_record(false);
      continue;
    }
    if (node->op == Op::literal) {
      record.append(p.literals.data() + node->offset, node->length);
    } else if (node->op == Op::skip) {
      record.append(static_cast<std::size_t>(node->count), ' ');
    } else if (node->op == Op::slash) {
      end_record(false);
    } else if (node->op == Op::dollar) {
      keep_open = true;
    } else {
      // Literals, skips and slashes ahead of this descriptor have already taken effect, so a label
      // following the last item is still written.
      if (item == items.end()) break;  // output stops at the next data descriptor
      edit_item(p, *node, *item++, record);
    }
  }
  end_record(keep_open);
}

}  // namespace fmtio
