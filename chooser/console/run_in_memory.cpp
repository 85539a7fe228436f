#include "chooser/console/console.h"

namespace chooser::console {

int run_in_memory(MemoryDevice& device, const std::function<void(Console&)>& program) {
  try {
    Console console(device);
    program(console);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
  return 0;
}

}  // namespace chooser::console
