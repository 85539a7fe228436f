// The text-window console of the chooser: a 25x80 screen of code-page-437
// cells with PC attributes, framed and titled overlapping windows, text
// written with wrap and scroll, single keys and typed lines, the bell and the
// orderly end of the program.
//
// The window model lives here; the device (a real terminal, or an in-memory
// screen for tests) only shows the screen model and delivers keys.
//
// The public signatures below are relied on by the rest of the chooser.
// Implementation details (private members, internal headers) are free.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace chooser::console {

using Attr = std::uint8_t;

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

struct Cell {
  std::uint8_t ch = ' ';  // code page 437
  Attr attr = 0x07;
  bool operator==(const Cell&) const = default;
};

using Screen = std::array<std::array<Cell, screen_cols>, screen_rows>;
// A set of screen rows, by number.
using RowSet = std::bitset<screen_rows>;

// A key as a device delivers it, already in PC terms: characters as code
// page 437 (Enter 0x0D, Backspace 0x08, Tab 0x09, Escape 0x1B, Ctrl-letter
// 0x01..0x1A), keys without a character as their PC scan code.
struct DeviceKey {
  enum class Kind { character, extended, end_of_input, user_break };
  Kind kind = Kind::character;
  std::uint8_t code = 0;
};

// What the console needs of a screen and keyboard.
class Device {
 public:
  virtual ~Device() = default;
  // Shows the screen model; called once per console operation that wrote
  // to the screen or moved the cursor. Rows outside `changed` are as they
  // were at the last show (the first show names every row); within them,
  // only the cells that differ need to go out.
  virtual void show(const Screen& screen, RowSet changed, int cursor_row, int cursor_col,
                    bool cursor_visible) = 0;
  // The next key. With wait false, returns nullopt at once when none is
  // pending.
  virtual std::optional<DeviceKey> next_key(bool wait) = 0;
  virtual void bell() = 0;

  // False only when next_key(false) would surely return nothing, so the
  // look at the keyboard after each character costs no call. A device that
  // cannot tell (a real terminal) leaves it true and is always asked.
  bool may_have_keys() const { return may_have_keys_; }

 protected:
  void set_may_have_keys(bool may) { may_have_keys_ = may; }

 private:
  bool may_have_keys_ = true;
};

// Thrown to end the program: by end_program (status 0), a user break, a fatal
// console error (non-zero status). The chooser may throw it itself to end at
// once without a message (end of input at a prompt). run_on_terminal and
// run_in_memory catch it.
//
// Statuses: 0 for end_program, 130 for a user break (Ctrl-C), 1 for a fatal
// console error; on the terminal 128 + the signal number for SIGTERM or
// SIGHUP.
struct ProgramEnd {
  int status;
};

class Console {
 public:
  explicit Console(Device& device);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  void make_window(int number, Attr screen_attr, Attr frame_attr, std::string_view title, int row,
                   int col, int height, int width);
  void raise_window(int number);
  void select_window(int number);
  bool remove_window();  // false (and no change) on the base window
  void clear_window();
  void set_cursor(int row, int col);
  void write_text(std::string_view text);
  void write_char(char ch);
  void new_line();
  std::optional<char> read_key();          // nullopt at end of input
  std::optional<std::string> read_line();  // nullopt at end of input or on Escape
  void sound_bell();
  [[noreturn]] void end_program();

  const Screen& screen() const;
  // Switched by Ctrl-P. There is no printer on this system, so the switch
  // is kept and has no further effect.
  bool printer_echo() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

std::string char_to_text(char ch);  // 0x00 gives the empty text
std::string to_upper(std::string_view text);
bool same_text_ignoring_case(std::string_view a, std::string_view b);

// The in-memory face: a screen that keeps what it was shown and a scripted
// keyboard. When the script is used up, a waiting read gets end of input, so
// a test never hangs.
//
// Scripted keys are typed one by one while the program waits for a key, so
// the bell (which discards keys typed ahead) never eats the rest of a script.
// Keys pushed with push_typed_ahead are already pressed when the program
// next looks at the keyboard: they go into the type-ahead buffer while the
// program writes, and the bell discards them. A user break is noticed at the
// next look at the keyboard once the keys before it are used.
class MemoryDevice : public Device {
 public:
  MemoryDevice();
  ~MemoryDevice() override;

  void push_keys(std::string_view chars);  // characters as the PC delivers them
  void push_extended(std::uint8_t scan_code);
  void push_end_of_input();
  void push_user_break();
  void push_typed_ahead(std::string_view chars);  // keys pressed before the next look
  void push_typed_ahead_extended(std::uint8_t scan_code);

  const Screen& shown() const;  // the last screen shown
  int bell_count() const;
  int show_count() const;
  bool cursor_visible() const;
  int cursor_row() const;
  int cursor_col() const;
  std::string row_text(int row) const;  // the characters of one screen row

  void show(const Screen& screen, RowSet changed, int cursor_row, int cursor_col,
            bool cursor_visible) override;
  std::optional<DeviceKey> next_key(bool wait) override;
  void bell() override;

  struct State;

 private:
  // Tells the console whether a key is ready without waiting.
  void update_key_hint();

  std::unique_ptr<State> state_;
};

// Runs a program on the real terminal (ncursesw): checks that standard input
// and output are a terminal of at least 80x25, takes the screen, runs the
// program, and always leaves the terminal as it was found. Returns the exit
// status.
int run_on_terminal(const std::function<void(Console&)>& program);

// Runs a program on an in-memory device; returns the status of its end.
int run_in_memory(MemoryDevice& device, const std::function<void(Console&)>& program);

}  // namespace chooser::console
