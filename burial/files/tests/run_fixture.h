// A hand-made run of burial for the tests of its files read back: the
// three files as burial writes them (CR LF line ends, numbers without a
// leading zero, the TTI in E format, the title padded to 72 characters),
// and their time stamps.
//
// The TTI crosses its thresholds here (worked by hand):
// - 14 between the MATURE.DAT points 100.00 (1.4) and 80.00 (140), no phase
//   line between them: in the logarithm 14 lies half way, at 90.0 M.A.; the
//   onset report at 85.00 is later, so it does not hold the estimate back.
// - 150 between the oil line at 80.00 (140) and the wet-gas line at 70.00
//   (240), consecutive pieces: linearly 80 - 10 * (150 - 140) / (240 - 140),
//   79.0 M.A.
// - 1450 between the wet-gas line at 60.00 (1000) and the dry-gas line at
//   50.00 (1900): 60 - 10 * (1450 - 1000) / (1900 - 1000), 55.0 M.A.
// - 64500 never.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "burial/files/run_checks.h"
#include "burial/files/run_lines.h"

namespace burial::testing {

// The lines, each ended by CR LF.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

// MONI.DAT's first line: a blank and the title padded to 72 characters.
inline std::string title_line(std::string_view title) {
  std::string line = " " + std::string(title);
  line.resize(73, ' ');
  return line;
}

struct RunFixture {
  std::string burial = crlf({
      "     120.00      .2500",
      "     100.00     1.1000",
      "      80.00     2.4000",
      "      60.00     3.2000",
      "      40.00     2.9000",
      "      20.00     3.6000",
      "        .00      .0000",
  });
  std::string mature = crlf({
      "    120.00       .2000E-02",
      "    100.00       .1400E+01",
      "     80.00       .1400E+03",
      "     60.00       .1000E+04",
      "     40.00       .2000E+04",
      "     20.00       .3000E+04",
      "       .00       .4000E+04",
  });
  std::string moni = crlf({
      title_line("Test basin \"A\" & <B>: 50% shale_rich"),
      "",
      " ************************************************************************",
      " onset of oil generation at      85.00",
      " ************************************************************************",
      " ************************************************************************",
      " oil generation: tti =       .1400E+03 time =      80.00",
      " ************************************************************************",
      " wet-gas generation: tti =       .2400E+03 time =      70.00",
      " wet-gas generation: tti =       .1000E+04 time =      60.00",
      " ************************************************************************",
      " dry-gas generation: tti =       .1900E+04 time =      50.00",
      " dry-gas generation: tti =       .2000E+04 time =      40.00",
      " dry-gas generation: tti =       .3000E+04 time =      20.00",
      " dry-gas generation: tti =       .4000E+04 time =        .00",
  });
  RunTimes times{1000, 1000, 1000};

  // The files read, their lines pointing into the fixture's texts.
  RunFiles files() const { return read_run_files({burial, mature, moni}); }

  // The three files in dir, each last written at its time.
  void write(const std::filesystem::path& dir) const {
    for (const auto& [name, text, time] : {std::tuple{"BURIAL.DAT", &burial, times.burial},
                                           std::tuple{"MATURE.DAT", &mature, times.mature},
                                           std::tuple{"MONI.DAT", &moni, times.moni}}) {
      const std::filesystem::path path = dir / name;
      std::ofstream(path, std::ios::binary) << *text;
      const timespec stamp{static_cast<time_t>(time.value_or(0)), 0};
      const timespec both[2] = {stamp, stamp};
      if (time && ::utimensat(AT_FDCWD, path.c_str(), both, 0) != 0)
        throw std::runtime_error("cannot date " + path.string());
    }
  }

  // Line n (from 1) of a text, put in place of the old one.
  static void replace_line(std::string& text, int n, std::string_view line) {
    std::size_t begin = 0;
    for (int k = 1; k < n; ++k) begin = text.find('\n', begin) + 1;
    const std::size_t end = text.find("\r\n", begin);
    text.replace(begin, end - begin, line);
  }
  // The text without its lines from n on.
  static void cut_from_line(std::string& text, int n) {
    std::size_t begin = 0;
    for (int k = 1; k < n; ++k) begin = text.find('\n', begin) + 1;
    text.resize(begin);
  }
};

}  // namespace burial::testing
