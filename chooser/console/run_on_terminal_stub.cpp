// Temporary: the terminal face follows.
#include <cstdio>

#include "console/console.h"

namespace console {

int run_on_terminal(const std::function<void(Console&)>&) {
  std::fputs("The terminal face of the console is not built yet.\n", stderr);
  return 1;
}

}  // namespace console
