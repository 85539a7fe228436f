#include "chooser/console/presenter.h"

namespace chooser::console {

void Presenter::present(ScreenModel& model) {
  const Window& w = model.window();
  const Rect area = w.text_area();
  const int row = area.top + w.cursor_row;
  const int col = area.left + w.cursor_col;
  if (shown_once_ && model.canvas.changed().none() && row_ == row && col_ == col &&
      cursor_visible_ == model.cursor_visible) {
    return;
  }
  RowSet changed = model.canvas.take_changed();
  if (!shown_once_) changed.set();  // the first show takes the whole screen over
  shown_once_ = true;
  row_ = row;
  col_ = col;
  cursor_visible_ = model.cursor_visible;
  device_.show(model.canvas.cells(), changed, row, col, model.cursor_visible);
}

}  // namespace chooser::console
