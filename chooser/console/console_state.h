// The state of a console: the screen model, the keyboard and the presenter,
// and the guard that brackets every console operation.
#pragma once

#include <exception>
#include <string_view>

#include "chooser/console/console.h"
#include "chooser/console/keyboard.h"
#include "chooser/console/presenter.h"
#include "chooser/console/screen_model.h"

namespace chooser::console {

// Exit statuses of the ends that are not the program's own.
inline constexpr int user_break_status = 130;
inline constexpr int console_error_status = 1;

struct Console::State {
  explicit State(Device& d) : device(d), keyboard(d), presenter(d) {}

  Device& device;
  ScreenModel model;
  Keyboard keyboard;
  Presenter presenter;
  bool ending = false;  // writing the closing text: the keyboard is no longer looked at

  void present() { presenter.present(model); }

  // Takes the keys pressed meanwhile, acting on a pause or a user break.
  void check_keyboard();
  // Acts on what the keyboard reported.
  void act_on(Keyboard::Event event);
  // Writes the text, looking at the keyboard after each character.
  void write(std::string_view text);
  // The next key the program reads: type-ahead first, else a wait. A user
  // break ends the program; Ctrl-P is never delivered.
  DeviceKey next_input_key();

  // The end of the program (console.cpp).
  [[noreturn]] void user_break();
  [[noreturn]] void end_with_message(int status);
  [[noreturn]] void fatal_error(int number);
  // The place of the newest window of that number; a bad number or one
  // with no window is a fatal error.
  int place_of(int number);
};

// Brackets one console operation: looks at the keyboard on entry (unless
// told not to) and presents the screen on the way out. An operation left by
// an exception presents nothing more: the ends of the program present
// their own last screen.
class Operation {
 public:
  enum class Entry { look_at_keyboard, keyboard_untouched };

  explicit Operation(Console::State& state, Entry entry = Entry::look_at_keyboard) : state_(state) {
    if (entry == Entry::look_at_keyboard) state_.check_keyboard();
  }
  ~Operation() {
    if (std::uncaught_exceptions() == exceptions_) state_.present();
  }
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;

 private:
  Console::State& state_;
  int exceptions_ = std::uncaught_exceptions();
};

}  // namespace chooser::console
