// The in-memory face: the last screen shown and a scripted keyboard.
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

#include "chooser/console/console.h"

namespace chooser::console {

struct MemoryDevice::State {
  struct Entry {
    DeviceKey key;
    bool typed_ahead = false;  // visible to a look at the keyboard without waiting
  };
  // The keys in order; those before `next` are used.
  std::vector<Entry> script;
  std::size_t next = 0;
  Screen shown{};
  int shows = 0;
  int bells = 0;
  bool cursor_visible = false;
  int cursor_row = 0;
  int cursor_col = 0;

  void push(DeviceKey::Kind kind, std::uint8_t code, bool ahead) {
    script.push_back(Entry{DeviceKey{kind, code}, ahead});
  }
  bool used_up() const { return next == script.size(); }
};

MemoryDevice::MemoryDevice() : state_(std::make_unique<State>()) {
  update_key_hint();
}
MemoryDevice::~MemoryDevice() = default;

void MemoryDevice::update_key_hint() {
  const State& s = *state_;
  set_may_have_keys(!s.used_up() && s.script[s.next].typed_ahead);
}

void MemoryDevice::push_keys(std::string_view chars) {
  for (char ch : chars) {
    state_->push(DeviceKey::Kind::character, static_cast<std::uint8_t>(ch), false);
  }
  update_key_hint();
}

void MemoryDevice::push_extended(std::uint8_t scan_code) {
  state_->push(DeviceKey::Kind::extended, scan_code, false);
  update_key_hint();
}

void MemoryDevice::push_end_of_input() {
  state_->push(DeviceKey::Kind::end_of_input, 0, false);
  update_key_hint();
}

void MemoryDevice::push_user_break() {
  state_->push(DeviceKey::Kind::user_break, 0, true);
  update_key_hint();
}

void MemoryDevice::push_typed_ahead(std::string_view chars) {
  for (char ch : chars) {
    state_->push(DeviceKey::Kind::character, static_cast<std::uint8_t>(ch), true);
  }
  update_key_hint();
}

void MemoryDevice::push_typed_ahead_extended(std::uint8_t scan_code) {
  state_->push(DeviceKey::Kind::extended, scan_code, true);
  update_key_hint();
}

const Screen& MemoryDevice::shown() const {
  return state_->shown;
}
int MemoryDevice::bell_count() const {
  return state_->bells;
}
int MemoryDevice::show_count() const {
  return state_->shows;
}
bool MemoryDevice::cursor_visible() const {
  return state_->cursor_visible;
}
int MemoryDevice::cursor_row() const {
  return state_->cursor_row;
}
int MemoryDevice::cursor_col() const {
  return state_->cursor_col;
}

std::string MemoryDevice::row_text(int row) const {
  std::string text;
  for (const Cell& cell : state_->shown.at(row)) text.push_back(static_cast<char>(cell.ch));
  return text;
}

void MemoryDevice::show(const Screen& screen, RowSet changed, int cursor_row, int cursor_col,
                        bool cursor_visible) {
  // Only the rows named; rows named one after another go in one copy.
  for (auto rows = changed.to_ulong(); rows != 0;) {
    const auto first = static_cast<std::size_t>(std::countr_zero(rows));
    const auto count = static_cast<std::size_t>(std::countr_one(rows >> first));
    std::memcpy(&state_->shown[first], &screen[first], count * sizeof(Screen::value_type));
    rows &= ~(((decltype(rows){1} << count) - 1) << first);
  }
  state_->cursor_row = cursor_row;
  state_->cursor_col = cursor_col;
  state_->cursor_visible = cursor_visible;
  ++state_->shows;
}

std::optional<DeviceKey> MemoryDevice::next_key(bool wait) {
  State& s = *state_;
  if (s.used_up()) {
    if (wait) return DeviceKey{DeviceKey::Kind::end_of_input, 0};
    return std::nullopt;
  }
  const State::Entry& entry = s.script[s.next];
  if (!wait && !entry.typed_ahead) return std::nullopt;
  const DeviceKey key = entry.key;
  ++s.next;
  update_key_hint();
  return key;
}

void MemoryDevice::bell() {
  ++state_->bells;
}

}  // namespace chooser::console
