// Sets or shows O_NONBLOCK on standard input, for the tests of a terminal
// left non-blocking by another program.
//   stdin_nonblocking set          sets it now
//   stdin_nonblocking set-at FILE  sets it once FILE exists
//   stdin_nonblocking show         prints "non-blocking" or "blocking"
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

bool set_nonblocking() {
  const int flags = fcntl(STDIN_FILENO, F_GETFL);
  return flags != -1 && fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "set") == 0) return set_nonblocking() ? 0 : 1;
  if (argc == 3 && std::strcmp(argv[1], "set-at") == 0) {
    while (access(argv[2], F_OK) != 0) usleep(20000);
    return set_nonblocking() ? 0 : 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "show") == 0) {
    const int flags = fcntl(STDIN_FILENO, F_GETFL);
    if (flags == -1) return 1;
    std::puts((flags & O_NONBLOCK) != 0 ? "non-blocking" : "blocking");
    return 0;
  }
  std::fputs("usage: stdin_nonblocking set | set-at FILE | show\n", stderr);
  return 2;
}
