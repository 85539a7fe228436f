// Reading a file of points in bounded memory: the limit held on a regular
// file and on a FIFO fed without end, one byte on each side of it (the
// users' limit of 256 MiB is held by the program's own tests).
#include "chooser/report/load_points.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <variant>

#include "testing/scratch_dir.h"

namespace chooser::report {
namespace {

constexpr std::size_t limit = 4096;

// A point a line, as many lines as fill the bytes (the last line cut).
std::string points_text(std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "1 2 3\n";
  text.resize(bytes);
  return text;
}

TEST(LoadPoints, RegularFileUpToTheLimit) {
  const ScratchDir dir("chooser-load");
  const auto at = (dir.path() / "at.xyz").string(), over = (dir.path() / "over.xyz").string();
  std::ofstream(at, std::ios::binary) << points_text(limit);
  std::ofstream(over, std::ios::binary) << points_text(limit + 1);
  const auto read = load_points(at, limit);
  ASSERT_TRUE(std::holds_alternative<spatial::PointFile>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<spatial::PointFile>(read).points.size(), limit / 6);  // the last line cut
  const auto refused = load_points(over, limit);
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_EQ(std::get<std::string>(refused),
            over + ": too large: chooser reads at most 4,096 bytes of points");
}

// A writer that feeds the FIFO until the reader closes it.
TEST(LoadPoints, FifoFedWithoutEndIsCutAtTheLimit) {
  const ScratchDir dir("chooser-load");
  const auto fifo = (dir.path() / "endless.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::signal(SIGPIPE, SIG_IGN);
  std::atomic<std::size_t> written{0};
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    const std::string chunk = points_text(600);
    while (::write(fd, chunk.data(), chunk.size()) > 0) written += chunk.size();
    ::close(fd);
  });
  const auto read = load_points(fifo, limit);
  writer.join();
  ASSERT_TRUE(std::holds_alternative<std::string>(read));
  EXPECT_EQ(std::get<std::string>(read),
            fifo + ": too large: chooser reads at most 4,096 bytes of points");
  EXPECT_GT(written.load(), limit);
}

TEST(LoadPoints, FifoWithinTheLimitIsReadWhole) {
  const ScratchDir dir("chooser-load");
  const auto fifo = (dir.path() / "short.fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return;
    const std::string text = points_text(limit);
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n =
          ::write(fd, text.data() + at, std::min<std::size_t>(1000, text.size() - at));
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    ::close(fd);
  });
  const auto read = load_points(fifo, limit);
  writer.join();
  ASSERT_TRUE(std::holds_alternative<spatial::PointFile>(read)) << std::get<std::string>(read);
  EXPECT_EQ(std::get<spatial::PointFile>(read).points.size(), limit / 6);  // the last line cut
}

}  // namespace
}  // namespace chooser::report
