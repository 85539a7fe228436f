// Whole runs of the program whose three output files are compared byte for
// byte with the expected files under data/maturation/<case>/ (written by
// data/maturation/make_expected.py, an independent reference).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "burial/tests/run_burial.h"
#include "testing/scratch_dir.h"

namespace {

const std::filesystem::path data_dir = MATURATION_DATA_DIR;

std::string read_bytes(const std::filesystem::path& path) {
  std::optional<std::string> text = read_whole_file(path);
  EXPECT_TRUE(text) << path;
  return text.value_or("");
}

struct RunCase {
  std::string name;        // directory of the expected files
  std::string input_file;  // the history file in that directory, or empty
  std::string stdin_text;
};

void PrintTo(const RunCase& c, std::ostream* os) {
  *os << c.name;
}

class MaturationRunTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(MaturationRunTest, WritesTheThreeFilesExactly) {
  const RunCase& c = GetParam();
  const std::filesystem::path dir = data_dir / c.name;
  std::vector<std::pair<std::string, std::string>> files;
  if (!c.input_file.empty()) files.emplace_back(c.input_file, read_bytes(dir / c.input_file));

  const RunResult result = run_burial(c.stdin_text, files);
  EXPECT_EQ(result.status, 0) << result.out;
  ASSERT_TRUE(result.has_burial && result.has_mature && result.has_moni) << result.out;
  EXPECT_EQ(result.burial_dat, read_bytes(dir / "BURIAL.DAT"));
  EXPECT_EQ(result.mature_dat, read_bytes(dir / "MATURE.DAT"));
  EXPECT_EQ(result.moni_dat, read_bytes(dir / "MONI.DAT"));
  EXPECT_TRUE(result.out.ends_with("Stop - Program terminated.\n")) << result.out;
}

// Help no, title, file entry, metric, no shale values, file name, surface
// temperature 20, gradient 30, then the exposure answer.
std::string file_run(const std::string& title, const std::string& name,
                     const std::string& exposed) {
  return "n\n" + title + "\n2\ny\nn\n" + name + "\n20\n30\n" + exposed + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MaturationRunTest,
    ::testing::Values(
        // 95 degrees C at 30 M.A. warming to 125 degrees C today.
        RunCase{"warming", "WARM.TXT", file_run("Warming step", "WARM.TXT", "n")},
        // 99 intervals up and down through many isotherms, a long hot hold
        // that walks the log through every phase up to degradation, uplift
        // below 0 degrees C and the present-day point.
        RunCase{"long", "LONG.TXT", file_run("Long history", "LONG.TXT", "y")},
        // Typed at the keyboard: 125 degrees C held from 25 to 10 M.A., then
        // the present-day point cools the horizon to the surface.
        RunCase{"keyboard", "", "n\nTyped history\n1\ny\nn\n20\n30\n25\n3.5\ny\n10\n0\nn\ny\n"},
        // An empty history file: no step at all.
        RunCase{"empty", "EMPTY.TXT", file_run("No interval", "EMPTY.TXT", "n")}),
    [](const auto& info) { return info.param.name; });

}  // namespace
