// The window operations of the console: making, raising, selecting,
// clearing and removing windows, the cursor, and the end of the program.
#include "console/console.h"

#include <utility>

#include "console/console_errors.h"
#include "console/console_state.h"

namespace console {
namespace {

bool valid_number(int number) {
  return number >= first_window_number && number <= last_window_number;
}

}  // namespace

Console::Console(Device& device) : state_(std::make_unique<State>(device)) {
  // Take the screen over: blank, cursor hidden, the base window current.
  state_->flush();
}

Console::~Console() = default;

const Screen& Console::screen() const {
  return state_->canvas.cells();
}

bool Console::printer_echo() const {
  return state_->printer_echo;
}

void Console::State::flush() {
  const Window& w = window();
  const Rect area = w.text_area();
  const int row = area.top + w.cursor_row;
  const int col = area.left + w.cursor_col;
  if (shown_once && canvas.changed().none() && shown_row == row && shown_col == col &&
      shown_cursor_visible == cursor_visible) {
    return;
  }
  RowSet changed = canvas.take_changed();
  if (!shown_once) changed.set();  // the first show takes the whole screen over
  shown_once = true;
  shown_row = row;
  shown_col = col;
  shown_cursor_visible = cursor_visible;
  device.show(canvas.cells(), changed, row, col, cursor_visible);
}

void Console::State::save_own_image() {
  window().own_image = save_rect(canvas, window().outer);
}

void Console::State::bring_to_top(int place) {
  current = place;
  const Window& w = window();
  if (w.own_image) restore_rect(canvas, w.outer, *w.own_image);
}

int Console::State::place_of(int number) {
  if (!valid_number(number)) fatal_error(error_window_number);
  const auto place = windows.find_newest(number);
  if (!place) fatal_error(error_no_such_window);
  return *place;
}

void Console::State::end_with_message(int status) {
  ending = true;
  cursor_visible = false;
  write("\nProgram interrupted\n\n");
  flush();
  throw ProgramEnd{status};
}

void Console::State::fatal_error(int number) {
  ending = true;
  cursor_visible = false;
  Window& bottom = windows.at(WindowTable::bottom_line_place);
  fill_rect(canvas, bottom.outer, bottom.blank());
  const std::string text = console_error_text(number);
  for (int i = 0; i < static_cast<int>(text.size()) && i < bottom.outer.width(); ++i) {
    canvas.put(bottom.outer.top, bottom.outer.left + i,
               Cell{static_cast<std::uint8_t>(text[i]), bottom.screen_attr});
  }
  flush();
  throw ProgramEnd{console_error_status};
}

void Console::make_window(int number, Attr screen_attr, Attr frame_attr, std::string_view title,
                          int row, int col, int height, int width) {
  State& s = *state_;
  s.check_keyboard();
  if (!valid_number(number)) s.fatal_error(error_window_number);
  const int least = frame_attr != 0 ? 2 : 0;
  if (row < 0 || col < 0 || row + height - 1 > screen_rows - 1 ||
      col + width - 1 > screen_cols - 1 || height - 1 < least || width - 1 < least) {
    s.fatal_error(error_window_geometry);
  }
  const auto place = s.windows.free_place();
  if (!place) s.fatal_error(error_table_full);

  s.save_own_image();

  Window w;
  w.number = number;
  w.screen_attr = screen_attr;
  w.frame_attr = frame_attr;
  w.title = std::string(title);
  w.outer = Rect{row, col, row + height - 1, col + width - 1};
  w.previous = s.window().number;
  w.under_image = save_rect(s.canvas, w.outer);
  if (w.framed()) draw_frame(s.canvas, w.outer, frame_attr, w.title);
  fill_rect(s.canvas, w.text_area(), w.blank());
  s.windows.put(*place, std::move(w));
  s.current = *place;
  s.flush();
}

void Console::raise_window(int number) {
  State& s = *state_;
  s.check_keyboard();
  const int place = s.place_of(number);
  if (place == s.current) return;
  s.save_own_image();
  s.bring_to_top(place);
  s.flush();
}

void Console::select_window(int number) {
  State& s = *state_;
  s.check_keyboard();
  const int place = s.place_of(number);
  s.current = place;
  s.flush();  // the cursor may have moved
}

bool Console::remove_window() {
  State& s = *state_;
  s.check_keyboard();
  const Window& w = s.window();
  if (!valid_number(w.number)) return false;
  restore_rect(s.canvas, w.outer, w.under_image);
  const int previous = w.previous;
  s.windows.release(s.current);
  auto next = valid_number(previous) ? s.windows.find_newest(previous) : std::nullopt;
  s.bring_to_top(next.value_or(WindowTable::base_place));
  s.flush();
  return true;
}

void Console::clear_window() {
  State& s = *state_;
  s.check_keyboard();
  Window& w = s.window();
  fill_rect(s.canvas, w.text_area(), w.blank());
  w.cursor_row = 0;
  w.cursor_col = 0;
  s.flush();
}

void Console::set_cursor(int row, int col) {
  State& s = *state_;
  s.check_keyboard();
  Window& w = s.window();
  const Rect area = w.text_area();
  if (row < 0 || col < 0 || row >= area.height() || col >= area.width()) {
    s.fatal_error(error_cursor_outside);
  }
  w.cursor_row = row;
  w.cursor_col = col;
  s.flush();
}

void Console::end_program() {
  state_->end_with_message(0);
}

}  // namespace console
