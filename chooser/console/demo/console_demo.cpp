// A small program of the console on the real terminal: framed windows, code
// page 437 characters, keys shown as their codes, a typed line, the end.
//
//   console_demo                 the interactive demo
//   console_demo --script        a fixed run of window operations without
//                                waiting for keys, each sent at once (for
//                                measuring the bytes the terminal face
//                                sends per update)
//   console_demo --script --full-repaint
//                                the same, repainting the whole screen on
//                                every operation
//   console_demo --error         a console error (window number 0)
//   console_demo --count-shows   runs the scripted run in memory and prints
//                                how many times the screen was shown
#include <cstdio>
#include <string>
#include <string_view>

#include "chooser/console/console.h"
#include "chooser/console/terminal.h"

namespace {

using chooser::console::Console;

std::string hex(unsigned char ch) {
  char text[8];
  std::snprintf(text, sizeof text, "%02X ", ch);
  return text;
}

void interactive(Console& c) {
  c.make_window(1, 0x07, 0x07, " Console demo ", 0, 0, 25, 80);
  c.make_window(2, 0x1E, 0x0F, "Characters", 1, 2, 3, 76);
  c.write_text("Box \xDA\xC4\xBF\xB3\xC0\xD9 blocks \xB0\xB1\xB2\xDB letters \x87\x98\x81\x82");
  c.make_window(4, 0x1B, 0x0F, "Keys", 5, 2, 8, 76);
  c.write_text("Press keys to see their codes; Enter goes on.\n");
  for (;;) {
    const auto key = c.read_key();
    if (!key) {
      c.write_text("[end of input]\n");
      break;
    }
    c.write_text(hex(static_cast<unsigned char>(*key)));
    if (*key == '\r') break;
  }
  c.make_window(5, 0x2F, 0x0F, "Line", 14, 2, 6, 76);
  c.write_text("Type a line: ");
  const auto line = c.read_line();
  c.write_text(line ? "You typed [" + *line + "]\n" : std::string("No line\n"));
  c.write_text("Press a key to end.");
  c.read_key();
  while (c.remove_window()) {
  }
  c.end_program();
}

// A consultation-like run: the screen set up once, then questions,
// answers and explanations written and cleared again and again.
void script(Console& c) {
  c.make_window(1, 0x07, 0x07, " Scripted run ", 0, 0, 25, 80);
  c.make_window(2, 0x1E, 0x0F, "", 1, 2, 3, 76);
  c.write_text("       A scripted sequence of window operations");
  c.select_window(1);
  c.set_cursor(4, 3);
  c.write_text("Answer the questions (y/n) to obtain a recommendation");
  c.make_window(4, 0x1B, 0x0F, "Questions and Answers", 7, 2, 7, 76);
  c.make_window(5, 0x2F, 0x0F, "Explanations", 14, 2, 10, 76);
  for (int round = 0; round < 20; ++round) {
    c.raise_window(4);
    c.clear_window();
    c.write_text("Is the data set question number " + std::to_string(round) + " ? ");
    c.write_text(round % 2 == 0 ? "Y" : "N");
    c.raise_window(5);
    c.clear_window();
    for (int line = 0; line < 6; ++line) {
      c.write_text("An explanation line of the question, written into its window.\n");
    }
    c.make_window(6, 0x70, 0x70, " Note ", 10, 20, 5, 40);
    c.write_text("A window over the others");
    c.remove_window();
  }
  c.raise_window(1);
  while (c.remove_window()) {
  }
  c.end_program();
}

}  // namespace

int main(int argc, char** argv) {
  chooser::console::TerminalOptions options;
  bool scripted = false;
  bool error = false;
  bool count_shows = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--script") {
      scripted = true;
      options.send_each_show = true;
    } else if (arg == "--full-repaint") {
      options.full_repaint = true;
    } else if (arg == "--error") {
      error = true;
    } else if (arg == "--count-shows") {
      count_shows = true;
    } else {
      std::fprintf(stderr, "usage: %s [--script [--full-repaint] | --error | --count-shows]\n",
                   argv[0]);
      return 2;
    }
  }
  if (count_shows) {
    chooser::console::MemoryDevice device;
    chooser::console::run_in_memory(device, script);
    std::printf("%d\n", device.show_count());
    return 0;
  }
  if (error) {
    return chooser::console::run_on_terminal(
        [](Console& c) {
          c.write_text("Making a window numbered 0");
          c.make_window(0, 0x07, 0x07, "", 0, 0, 3, 3);
        },
        options);
  }
  return chooser::console::run_on_terminal(scripted ? script : interactive, options);
}
