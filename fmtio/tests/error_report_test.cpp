// The two-line error report and the stop action.
#include <fcntl.h>
#include <unistd.h>

#include "fmtio/error_codes.h"
#include "fmtio/io_state.h"
#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

using ErrorReport = IoTest;

TEST(ErrorReportText, EveryKindWithItsTextAndHexStatus) {
  const char* texts[] = {"Hard data",      "Device name",    "Operation",      "File system",
                         "Device offline", "Lost file",      "File name",      "Device full",
                         "Unknown device", "File not found", "Protected file", "File in use",
                         "File not open",  "Data format",    "Line too long",  "Blocking",
                         "List directed"};
  const char* status[] = {"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009",
                          "000A", "000B", "000C", "000D", "000E", "000F", "0010", "0011"};
  for (int k = 1; k <= 17; ++k) {
    EXPECT_EQ(error_report_text(static_cast<ErrorKind>(k), 1234, "F.DAT"),
              std::string("? Error: ") + texts[k - 1] +
                  " error in file F.DAT\n  Error Code 1234, Status  " + status[k - 1] + "\n");
  }
}

TEST(ErrorReportText, ErrorNumberIsRightJustifiedInFiveColumns) {
  EXPECT_EQ(error_report_text(ErrorKind::list_directed, 7, "USER"),
            "? Error: List directed error in file USER\n  Error Code    7, Status  0011\n");
}

TEST_F(ErrorReport, StartsWithOneNewLineWhateverTheConsoleState) {
  struct Case {
    const char* before;
    const char* expected_start;
  };
  const Case cases[] = {
      {nullptr, "\n? Error"},              // fresh line: one empty line
      {"(' record')", "record\n? Error"},  // the pending line end is that new line
      {"(' prompt: ',$)", "prompt: \n? Error"},
  };
  for (const Case& c : cases) {
    Io& io = make_io();
    if (c.before != nullptr) write_formatted(io, console_unit, Format(c.before));
    EXPECT_EQ(exit_status([&] { error_report(io, ErrorKind::data_format, 1236, "USER"); }), 1);
    EXPECT_EQ(screen().rfind(c.expected_start, 0), 0u) << screen();
  }
}

TEST_F(ErrorReport, RecordsAlreadyWrittenAreOnDiskBeforeTheProgramEnds) {
  Io& io = make_io("abc\n");
  open_unit(io, 10, "BURIAL.DAT", OpenMode::new_file);
  write_formatted(io, 10, Format("(1x,f10.2,1x,f10.4)"), {100.0f, 1.5f});
  float a = 0.0f;
  EXPECT_EQ(exit_status([&] { read_list(io, console_unit, {&a}); }), 1);
  EXPECT_EQ(read_file("BURIAL.DAT"), "     100.00     1.5000\r\n");
}

// Puts the file of an open unit on the full device, as a disk that fills up
// after the file was created. (A link to the device in place of the file
// would be replaced by a file of its own.)
void put_on_full_device(Io& io, int unit) {
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(full, 0);
  ASSERT_GE(::dup2(full, io.state().units[static_cast<std::size_t>(unit)].output.fd()), 0);
  ::close(full);
}

TEST_F(ErrorReport, FullDeviceIsReportedNotIgnored) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  Io& io = make_io();
  open_unit(io, 11, "FULL.DAT", OpenMode::new_file);
  put_on_full_device(io, 11);
  const int status = exit_status([&] {
    for (int k = 0; k < 10000; ++k)
      write_formatted(io, 11, Format("(f10.2,1x,e15.4)"), {1.0f, 2.0f});
    close_unit(io, 11);
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(screen(),
            "\n? Error: Device full error in file FULL.DAT\n  Error Code 1003, Status  0008\n");
}

// A record left open by `$` is written when the file is closed, or at the
// stop: a failure there is reported too.
TEST_F(ErrorReport, FullDeviceFoundAtCloseOrStop) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  for (const bool stop : {false, true}) {
    Io& io = make_io();
    open_unit(io, 12, "FULL.DAT", OpenMode::new_file);
    put_on_full_device(io, 12);
    write_formatted(io, 12, Format("(' one short record',$)"));
    EXPECT_EQ(exit_status([&] { stop ? stop_program(io) : close_unit(io, 12); }), 1);
    EXPECT_NE(screen().find("Device full error in file FULL.DAT"), std::string::npos) << stop;
  }
}

TEST_F(ErrorReport, StopFlushesOpenFiles) {
  Io& io = make_io();
  open_unit(io, 12, "MONI.DAT", OpenMode::new_file);
  write_formatted(io, 12, Format("(1x,72('*'))"));
  EXPECT_EQ(exit_status([&] { stop_program(io); }), 0);
  EXPECT_EQ(read_file("MONI.DAT"), " " + std::string(72, '*') + "\r\n");
  EXPECT_EQ(screen(), "Stop - Program terminated.\n");
}

}  // namespace
}  // namespace fmtio::testing
