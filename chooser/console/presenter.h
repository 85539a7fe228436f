// Tells the device what of the screen model changed: the rows written and
// the cursor, at most once per console operation, and nothing when neither
// changed.
#pragma once

#include "chooser/console/console.h"
#include "chooser/console/screen_model.h"

namespace chooser::console {

class Presenter {
 public:
  explicit Presenter(Device& device) : device_(device) {}

  void present(ScreenModel& model);

 private:
  Device& device_;
  bool shown_once_ = false;
  int row_ = -1;
  int col_ = -1;
  bool cursor_visible_ = false;
};

}  // namespace chooser::console
