#include "console/console.h"
#include "run_chooser.h"

int main() {
  return console::run_on_terminal([](console::Console& c) { chooser::run_chooser(c); });
}
