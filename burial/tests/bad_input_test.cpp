// Bad input of every kind for the whole program: odd input files, files and
// directories that cannot be used, a full device and a keyboard that ends at
// any point. Each run must end soundly: the dialogue goes on to the stop, or
// a clear error report ends it with a non-zero status; it never hangs or
// dies by a signal, and every record it wrote is complete in its file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "burial/tests/sweep_runner.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view stop_text = "Stop - Program terminated.";
constexpr std::string_view report_text = "? Error: ";

std::string repeat(std::string_view text, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += text;
  return out;
}

// Set-up answers for entry from IN.DAT (metric, no shale values), surface
// temperature and gradient, then enough of both for many regime changes:
// the answer "20" to the exposure question is a no.
const std::string file_keys = "n\nSweep\n2\ny\nn\nin.dat\n20\n30\n" + repeat("20\n30\n", 3000);

// The outcome is sound: a stop with status 0, or the report with another.
void expect_sound_end(const SweepRun& run) {
  EXPECT_FALSE(run.timed_out) << "the program hung";
  EXPECT_FALSE(run.signalled) << "killed by signal " << run.status - 128;
  if (run.status == 0) {
    EXPECT_NE(run.out.find(stop_text), std::string::npos) << "success without the stop message";
  } else {
    EXPECT_NE(run.out.find(report_text), std::string::npos)
        << "status " << run.status << " without the error report; screen ends:\n"
        << run.out.substr(run.out.size() > 400 ? run.out.size() - 400 : 0);
  }
}

// Every record of the file is complete: it ends with a carriage return and
// a line feed and, when record_length is given, has exactly that length.
void expect_complete_records(const fs::path& path, std::size_t record_length = 0) {
  if (!fs::is_regular_file(path)) return;  // none written, or a directory or device
  const std::string text = read_whole_file(path).value_or("");
  if (text.empty()) return;
  ASSERT_TRUE(text.ends_with("\r\n")) << path.filename() << " ends inside a record";
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find("\r\n", begin);
    ASSERT_NE(end, std::string::npos);
    const std::string record = text.substr(begin, end - begin);
    EXPECT_EQ(record.find('\n'), std::string::npos) << path.filename() << ": " << record;
    if (record_length != 0) {
      EXPECT_EQ(record.size(), record_length) << path.filename() << ": " << record;
    }
    begin = end + 2;
  }
}

void expect_complete_files(const fs::path& work) {
  expect_complete_records(work / "BURIAL.DAT", 22);  // (1x,f10.2,1x,f10.4)
  expect_complete_records(work / "MATURE.DAT", 26);  // (f10.2,1x,e15.4)
  expect_complete_records(work / "MONI.DAT");
}

class BadInput : public ::testing::Test {
 protected:
  BadInput() { fs::create_directory(work()); }

  fs::path work() const { return scratch_.path() / "work"; }

  void write(const std::string& name, std::string_view content) const {
    std::ofstream file(work() / name, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
  }

  std::string read(const std::string& name) const { return scratch_.read("work/" + name); }

  SweepRun run(const SweepOptions& options) const {
    SweepRun result = run_burial_in(work(), options);
    expect_sound_end(result);
    expect_complete_files(work());
    return result;
  }
  SweepRun run(const std::string& keys) const { return run(SweepOptions{.keyboard = keys}); }

 private:
  ScratchDir scratch_;
};

// --- odd input files --------------------------------------------------------

struct FileCase {
  const char* name;
  std::string content;
};

void PrintTo(const FileCase& c, std::ostream* out) {
  *out << c.name << " (" << c.content.size() << " bytes)";
}

std::string binary_garbage() {
  std::mt19937 random(7);
  std::string text(std::size_t{64} * 1024, '\0');
  for (char& c : text) c = static_cast<char>(random() & 0xFF);
  return text;
}

std::string ten_thousand_lines() {
  std::string text;
  for (int k = 10000; k > 0; --k) text += std::to_string(k) + " 0.01\n";
  return text;
}

class OddInputFile : public BadInput, public ::testing::WithParamInterface<FileCase> {};

// Garbage or not, the entry goes on to the end of the file and the run to
// its stop.
TEST_P(OddInputFile, RunsToTheStop) {
  write("IN.DAT", GetParam().content);
  const SweepRun result = run(file_keys);
  EXPECT_EQ(result.status, 0) << result.out.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, OddInputFile,
    ::testing::Values(FileCase{"binary_garbage", binary_garbage()},
                      FileCase{"nul_bytes",
                               std::string("100 1.0\n\0\0\0\n50\0 0.5\n\0 25 0.5\n\0", 30)},
                      FileCase{"ten_thousand_lines", ten_thousand_lines()},
                      FileCase{"only_line_ends", "\n\r\n\n\r\r\n"}, FileCase{"empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Line ends of either kind, a missing last one, and a line of several
// megabytes (its first values count, the rest is ignored) give the same
// history.
TEST_F(BadInput, LineEndsAndLongLinesGiveTheSameHistory) {
  const std::string expected = "     100.00     1.0000\r\n      50.00     1.5000\r\n";
  const std::vector<std::pair<const char*, std::string>> files = {
      {"line feeds", "100 1.0\n50 0.5\n"},
      {"carriage returns and line feeds", "100 1.0\r\n50 0.5\r\n"},
      {"no last line end", "100 1.0\n50 0.5"},
      {"a line of several megabytes", "100 1.0" + repeat(" 7", 3 * 1024 * 1024) + "\n50 0.5\n"},
  };
  for (const auto& [what, content] : files) {
    SCOPED_TRACE(what);
    write("IN.DAT", content);
    const SweepRun result = run(file_keys);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read("BURIAL.DAT"), expected);
  }
}

// The history table takes 99 entered intervals; the rest of a long file is
// refused on the screen, not stored past the table.
TEST_F(BadInput, TenThousandIntervalsFillTheTableAndNoMore) {
  write("IN.DAT", ten_thousand_lines());
  const SweepRun result = run(file_keys);
  EXPECT_EQ(result.status, 0);
  const std::string burial = read("BURIAL.DAT");
  EXPECT_EQ(burial.size(), 99u * 24u);
  EXPECT_NE(result.out.find("History table full"), std::string::npos);
}

// --- files and directories that cannot be used ------------------------------

// What is no regular file is refused at once: a directory, a pipe (which
// would block the open) and a device (endless zeros).
TEST_F(BadInput, InputThatIsNoFileIsReported) {
  const std::vector<std::pair<const char*, void (*)(const fs::path&)>> makers = {
      {"directory", [](const fs::path& p) { fs::create_directory(p); }},
      {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
  };
  for (const auto& [what, make] : makers) {
    SCOPED_TRACE(what);
    fs::remove_all(work() / "IN.DAT");
    make(work() / "IN.DAT");
    const SweepRun result = run(SweepOptions{.keyboard = file_keys, .seconds = 20});
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.out.find("? Error: Protected file error in file IN.DAT"), std::string::npos)
        << result.out;
    EXPECT_EQ(read("BURIAL.DAT"), "");
  }
}

TEST_F(BadInput, MissingInputFileIsReported) {
  const SweepRun result = run(file_keys);
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.out.find("? Error: File not found error in file IN.DAT"), std::string::npos);
}

TEST_F(BadInput, UnreadableInputFileIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  write("IN.DAT", "100 1.0\n");
  fs::permissions(work() / "IN.DAT", fs::perms::none);
  const SweepRun result = run(file_keys);
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.out.find("? Error: Protected file error in file IN.DAT"), std::string::npos);
}

// An output file that cannot be created ends the run where it is opened:
// BURIAL.DAT before the first question, the other two after the entry, with
// BURIAL.DAT already whole.
TEST_F(BadInput, OutputFileThatIsADirectoryIsReported) {
  write("IN.DAT", "100 1.0\n50 0.5\n");
  for (const std::string name : {"BURIAL.DAT", "MATURE.DAT", "MONI.DAT"}) {
    SCOPED_TRACE(name);
    for (const char* old : {"BURIAL.DAT", "MATURE.DAT", "MONI.DAT"}) fs::remove_all(work() / old);
    fs::create_directory(work() / name);
    const SweepRun result = run(file_keys);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.out.find("? Error: Protected file error in file " + name), std::string::npos)
        << result.out;
    if (name == "BURIAL.DAT") {
      EXPECT_EQ(result.out.find("What is the title"), std::string::npos);
    } else {
      EXPECT_EQ(read("BURIAL.DAT"), "     100.00     1.0000\r\n      50.00     1.5000\r\n");
    }
  }
}

TEST_F(BadInput, ReadOnlyCurrentDirectoryIsReported) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in any directory";
  fs::permissions(work(), fs::perms::owner_read | fs::perms::owner_exec);
  const SweepRun result = run(file_keys);
  fs::permissions(work(), fs::perms::owner_all);
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.out.find("? Error: Protected file error in file BURIAL.DAT"), std::string::npos);
}

// --- a full device ----------------------------------------------------------

// A link to the full device in place of BURIAL.DAT is no way to fill the
// disk: the link is replaced by a file of its own, and the run succeeds.
// (A disk that fills up while a file is written is met in the layer's own
// tests.)
TEST_F(BadInput, LinkToFullDeviceIsReplaced) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  fs::create_symlink("/dev/full", work() / "BURIAL.DAT");
  write("IN.DAT", "100 1.0\n50 0.5\n");
  const SweepRun result = run(file_keys);
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_FALSE(fs::is_symlink(work() / "BURIAL.DAT"));
  EXPECT_EQ(read("BURIAL.DAT"), "     100.00     1.0000\r\n      50.00     1.5000\r\n");
}

// A file size limit stops the writing part-way through a file: the run ends
// with the report, and the file keeps only whole records. Each limit cuts a
// different file (BURIAL.DAT, MATURE.DAT, MONI.DAT) or none.
TEST_F(BadInput, FileSizeLimitEndsWithWholeRecords) {
  // 99 intervals deep into the oil window. Whole, BURIAL.DAT takes 2376
  // bytes, MATURE.DAT 2772 and MONI.DAT 4074.
  std::string history;
  for (int k = 99; k > 0; --k) history += std::to_string(k) + " 0.06\n";
  write("IN.DAT", history);
  for (const long limit : {0L, 1000L, 2500L, 3500L, 1L << 20}) {
    SCOPED_TRACE("file size limit " + std::to_string(limit));
    for (const char* name : {"BURIAL.DAT", "MATURE.DAT", "MONI.DAT"}) fs::remove(work() / name);
    const SweepRun result = run(SweepOptions{.keyboard = file_keys, .file_size_limit = limit});
    if (limit < (1L << 20)) {
      EXPECT_NE(result.status, 0);
      EXPECT_NE(result.out.find("? Error: Device full error in file "), std::string::npos);
    } else {
      EXPECT_EQ(result.status, 0);
    }
  }
}

// The same when the limit is met while the records are being written, not
// when the file is closed: a swinging history fills MONI.DAT (21512 bytes
// whole) with phase lines.
TEST_F(BadInput, FileSizeLimitWhileWritingEndsWithWholeRecords) {
  std::string history = "100 3.0\n";
  for (int k = 99; k > 1; --k) history += std::to_string(k) + (k % 2 == 0 ? " 2.5\n" : " -2.5\n");
  write("IN.DAT", history);
  const SweepRun result = run(SweepOptions{.keyboard = file_keys, .file_size_limit = 12000});
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.out.find("? Error: Device full error in file MONI.DAT"), std::string::npos)
      << result.out.substr(result.out.size() > 300 ? result.out.size() - 300 : 0);
  EXPECT_GT(read("MONI.DAT").size(), 8000u);
  EXPECT_EQ(read("BURIAL.DAT").size(), 99u * 24u);
}

// The dialogue itself lost on a full device is no success, though the files
// are written whole.
TEST_F(BadInput, ScreenOnFullDeviceIsNoSuccess) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  write("IN.DAT", "100 1.0\n50 0.5\n");
  const SweepRun result =
      run_burial_in(work(), SweepOptions{.keyboard = file_keys, .screen_on_full_device = true});
  EXPECT_FALSE(result.signalled || result.timed_out);
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.out.find("cannot write the screen output"), std::string::npos) << result.out;
  EXPECT_EQ(read("BURIAL.DAT"), "     100.00     1.0000\r\n      50.00     1.5000\r\n");
  expect_complete_files(work());
}

// --- the keyboard ends at any point -----------------------------------------

// A whole keyboard run with help pages, shale values in feet and a regime
// change; and a file run with the file name asked again after a blank one.
const std::vector<std::string> keyboard_runs = {
    "y\n\n\nKeyboard "
    "sweep\n1\nn\ny\n20\n30\n100\n1000\n0.4\ny\n90\n***\n25\n35\n80\n500\n0.2\nn\ny\n",
    "n\nFile sweep\n2\ny\nn\n\nin.dat\n20\n30\n25\n35\ny\n",
};

TEST_F(BadInput, KeyboardEndingAtAnyPointEndsSoundly) {
  write("IN.DAT", "100 1.0\n90 ***\n80 0.5\n");
  for (const std::string& keys : keyboard_runs) {
    for (std::size_t cut = 0; cut <= keys.size(); ++cut) {
      SCOPED_TRACE("keyboard cut after " + std::to_string(cut) + " of " +
                   std::to_string(keys.size()) + " characters");
      const SweepRun result = run(keys.substr(0, cut));
      // Every answer but the last is needed: without it the report ends the run.
      if (cut + 2 <= keys.size()) {
        EXPECT_NE(result.status, 0);
      } else if (cut == keys.size()) {
        EXPECT_EQ(result.status, 0);
      }
      if (HasFailure()) return;
    }
  }
}

// Answers typed with carriage returns and line feeds give the very same run.
TEST_F(BadInput, KeyboardLineEndsOfEitherKindGiveTheSameRun) {
  write("IN.DAT", "100 1.0\n90 ***\n80 0.5\n");
  std::vector<std::vector<std::string>> outputs;
  for (const std::string& keys : keyboard_runs) {
    std::string crlf_keys;
    for (const char c : keys) crlf_keys += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& typed : {keys, crlf_keys}) {
      const SweepRun result = run(typed);
      EXPECT_EQ(result.status, 0);
      outputs.push_back({result.out, read("BURIAL.DAT"), read("MATURE.DAT"), read("MONI.DAT")});
    }
    EXPECT_EQ(outputs[outputs.size() - 2], outputs.back());
  }
}

TEST_F(BadInput, ClosedStandardInputIsReported) {
  const SweepRun result = run(SweepOptions{.keyboard = std::nullopt});
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.out.find(report_text), std::string::npos);
}

}  // namespace
