// Fuzzes the chooser's console and consultation with an arbitrary key stream
// on the in-memory screen.
//
// Input: a mode byte, then the keys. Mode bit 0 clear runs the whole chooser;
// set, it runs a small program of windows, lines and keys on the console
// itself. Either way the bytes are also taken, 4 at a time, as characters
// and curses key codes from the terminal and turned into PC keys. Key bytes
// below 0xF0 are typed keys; the rest are commands:
//   F0 k    k typed ahead (pressed while the program writes)
//   F1 n k  n + 100 copies of k typed ahead (fills the type-ahead buffer)
//   F2 s    an extended key with scan code s
//   F3 s    the same, typed ahead
//   F4      a user break
//   F5      end of input
// Any other command byte is typed as a key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "chooser/console/console.h"
#include "chooser/console/cp437_unicode.h"
#include "chooser/console/key_map.h"
#include "chooser/screens/run_chooser.h"

namespace {

bool is_command(std::uint8_t byte) {
  return byte >= 0xF0 && byte <= 0xF5;
}

void push_script(chooser::console::MemoryDevice& device, const std::uint8_t* data,
                 std::size_t size) {
  std::size_t k = 0;
  auto next = [&]() -> std::uint8_t { return k < size ? data[k++] : 0; };
  while (k < size) {
    const std::uint8_t byte = data[k++];
    switch (byte) {
      case 0xF0:
        device.push_typed_ahead(std::string(1, static_cast<char>(next())));
        break;
      case 0xF1: {
        const std::size_t count = next() + 100u;
        device.push_typed_ahead(std::string(count, static_cast<char>(next())));
        break;
      }
      case 0xF2:
        device.push_extended(next());
        break;
      case 0xF3:
        device.push_typed_ahead_extended(next());
        break;
      case 0xF4:
        device.push_user_break();
        break;
      case 0xF5:
        device.push_end_of_input();
        break;
      default: {
        // A run of typed keys goes in at once, as it would key by key.
        const std::size_t first = k - 1;
        while (k < size && !is_command(data[k])) ++k;
        device.push_keys(std::string_view(reinterpret_cast<const char*>(data + first), k - first));
        break;
      }
    }
  }
}

// Terminal keys to PC keys: a typed character the code page holds comes back
// as that code-page character, shown again as the same Unicode character.
void check_key_mapping(const std::uint8_t* data, std::size_t size) {
  for (std::size_t k = 0; k + 4 <= size; k += 4) {
    std::uint32_t word;
    std::memcpy(&word, data + k, 4);
    const auto ch = static_cast<char32_t>(word);
    const std::optional<std::uint8_t> code = chooser::console::unicode_to_cp437(ch);
    if (code && *code >= 0x80 && chooser::console::cp437_to_unicode[*code] != ch) std::abort();
    if (code && ch >= 0x20 && ch < 0x7F && *code != ch) std::abort();
    (void)chooser::console::key_from_char(ch);
    (void)chooser::console::key_from_curses(static_cast<int>(word));
  }
}

// Windows, writing and line input driven by the keys themselves.
void window_program(chooser::console::Console& con) {
  con.make_window(1, 0x1F, 0x1E, "Window", 2, 5, 8, 30);
  int windows = 1;
  for (;;) {
    const std::optional<char> key = con.read_key();
    if (!key) con.end_program();
    switch (*key) {
      case 'L': {
        const std::optional<std::string> line = con.read_line();
        if (line) con.write_text(*line);
        con.new_line();
        break;
      }
      case 'W':
        if (windows < 20) {
          ++windows;
          con.make_window(windows, 0x70, windows % 2 == 0 ? 0 : 0x0F, "Title of a window", windows,
                          windows * 2, 5, 20);
        }
        break;
      case 'X':
        if (con.remove_window()) --windows;
        break;
      case 'R':
        con.raise_window(1);
        break;
      case 'S':
        con.select_window(1);
        break;
      case 'C':
        con.clear_window();
        break;
      case 'B':
        con.sound_bell();
        break;
      default:
        con.write_char(*key);
        con.write_text(chooser::console::to_upper(chooser::console::char_to_text(*key)));
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool windows_mode = (data[0] & 1) != 0;
  check_key_mapping(data + 1, size - 1);
  chooser::console::MemoryDevice device;
  push_script(device, data + 1, size - 1);
  int status;
  if (windows_mode) {
    status = chooser::console::run_in_memory(device, window_program);
  } else {
    status = chooser::console::run_in_memory(device, chooser::screens::run_chooser);
    // The chooser's own calls never make a fatal console error.
    if (status == 1) std::abort();
  }
  if (status != 0 && status != 1 && status != 130) std::abort();
  return 0;
}
