// The window operations of the console: making, raising, selecting,
// clearing and removing windows, the cursor, and the end of the program.
#include "chooser/console/console.h"

#include <utility>

#include "chooser/console/console_errors.h"
#include "chooser/console/console_state.h"

namespace chooser::console {
namespace {

bool valid_number(int number) {
  return number >= first_window_number && number <= last_window_number;
}

}  // namespace

Console::Console(Device& device) : state_(std::make_unique<State>(device)) {
  // Take the screen over: blank, cursor hidden, the base window current.
  state_->present();
}

Console::~Console() = default;

const Screen& Console::screen() const {
  return state_->model.canvas.cells();
}

bool Console::printer_echo() const {
  return state_->keyboard.printer_echo();
}

int Console::State::place_of(int number) {
  if (!valid_number(number)) fatal_error(error_window_number);
  const auto place = model.windows.find_newest(number);
  if (!place) fatal_error(error_no_such_window);
  return *place;
}

void Console::State::user_break() {
  end_with_message(user_break_status);
}

void Console::State::end_with_message(int status) {
  ending = true;
  model.cursor_visible = false;
  write("\nProgram interrupted\n\n");
  present();
  throw ProgramEnd{status};
}

void Console::State::fatal_error(int number) {
  ending = true;
  model.cursor_visible = false;
  Window& bottom = model.windows.at(WindowTable::bottom_line_place);
  fill_rect(model.canvas, bottom.outer, bottom.blank());
  const std::string text = console_error_text(number);
  for (int i = 0; i < static_cast<int>(text.size()) && i < bottom.outer.width(); ++i) {
    model.canvas.put(bottom.outer.top, bottom.outer.left + i,
                     Cell{static_cast<std::uint8_t>(text[i]), bottom.screen_attr});
  }
  present();
  throw ProgramEnd{console_error_status};
}

void Console::make_window(int number, Attr screen_attr, Attr frame_attr, std::string_view title,
                          int row, int col, int height, int width) {
  State& s = *state_;
  const Operation operation(s);
  if (!valid_number(number)) s.fatal_error(error_window_number);
  const int least = frame_attr != 0 ? 2 : 0;
  if (row < 0 || col < 0 || row + height - 1 > screen_rows - 1 ||
      col + width - 1 > screen_cols - 1 || height - 1 < least || width - 1 < least) {
    s.fatal_error(error_window_geometry);
  }
  ScreenModel& m = s.model;
  const auto place = m.windows.free_place();
  if (!place) s.fatal_error(error_table_full);

  m.save_own_image();

  Window w;
  w.number = number;
  w.screen_attr = screen_attr;
  w.frame_attr = frame_attr;
  w.outer = Rect{row, col, row + height - 1, col + width - 1};
  w.previous = m.window().number;
  w.under_image = m.windows.take_spare_image();
  save_rect(m.canvas, w.outer, w.under_image);
  if (w.framed()) draw_frame(m.canvas, w.outer, frame_attr, title);
  fill_rect(m.canvas, w.text_area(), w.blank());
  m.windows.put(*place, std::move(w));
  m.current = *place;
}

void Console::raise_window(int number) {
  State& s = *state_;
  const Operation operation(s);
  const int place = s.place_of(number);
  if (place == s.model.current) return;
  s.model.save_own_image();
  s.model.bring_to_top(place);
}

void Console::select_window(int number) {
  State& s = *state_;
  const Operation operation(s);
  s.model.current = s.place_of(number);  // the cursor may have moved
}

bool Console::remove_window() {
  State& s = *state_;
  const Operation operation(s);
  ScreenModel& m = s.model;
  Window& w = m.window();
  if (!valid_number(w.number)) return false;
  restore_rect(m.canvas, w.outer, w.under_image);
  const int previous = w.previous;
  m.windows.release(m.current);
  auto next = valid_number(previous) ? m.windows.find_newest(previous) : std::nullopt;
  m.bring_to_top(next.value_or(WindowTable::base_place));
  return true;
}

void Console::clear_window() {
  State& s = *state_;
  const Operation operation(s);
  Window& w = s.model.window();
  fill_rect(s.model.canvas, w.text_area(), w.blank());
  w.cursor_row = 0;
  w.cursor_col = 0;
}

void Console::set_cursor(int row, int col) {
  State& s = *state_;
  const Operation operation(s);
  Window& w = s.model.window();
  const Rect area = w.text_area();
  if (row < 0 || col < 0 || row >= area.height() || col >= area.width()) {
    s.fatal_error(error_cursor_outside);
  }
  w.cursor_row = row;
  w.cursor_col = col;
}

void Console::end_program() {
  state_->end_with_message(0);
}

}  // namespace chooser::console
