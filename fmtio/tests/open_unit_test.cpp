// Opening and closing file units: DOS names, lookup, the blank-name dialogue.
#include <sys/stat.h>
#include <unistd.h>

#include "fmtio/file_name.h"
#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

using OpenUnit = IoTest;

TEST(DosName, ValidAndInvalidNames) {
  struct Case {
    const char* name;
    int error_number;  // 0: valid
  };
  // 1005 stands for a name part that is empty or longer than 8 characters, 1002 for an extension
  // of more than 3 or a second point, 1007 for a character that is not allowed or a name too long
  // as a whole. Where two apply, 1007 wins: "..\X" also has nothing before its first point, and
  // the 22 letters are also more than 8. A colon passes after a single drive letter, so "AB:X"
  // fails.
  const Case cases[] = {
      {"BURIAL.DAT", 0},
      {"data", 0},
      {"A:DATA.TXT", 0},
      {"c:x.y", 0},
      {"ABCDEFGH.ABC", 0},
      {"ABCDEFGH", 0},
      {"F.", 0},
      {"ABCDEFGHI.DAT", 1005},
      {".DAT", 1005},
      {"A:", 1005},
      {"DATA.TEXT", 1002},
      {"A.B.C", 1002},
      {"MY FILE", 1007},
      {"A*.DAT", 1007},
      {"A+B", 1007},
      {"A,B", 1007},
      {"DIR/X", 1007},
      {"A;B", 1007},
      {"A=B", 1007},
      {"A?B", 1007},
      {"A\"B", 1007},
      {"A\tB", 1007},
      {"..\\X", 1007},
      {"AB:X", 1007},
      {"ABCDEFGHIJKLMNOPQRSTUV", 1007},  // 22 characters
  };
  for (const Case& c : cases) {
    const DosName dos = check_dos_name(c.name);
    if (c.error_number == 0) {
      EXPECT_FALSE(dos.error.has_value()) << c.name;
    } else {
      // Has to be an ASSERT: the next lines read through the optional, which must not be empty
      // then.
      ASSERT_TRUE(dos.error.has_value()) << c.name;
      EXPECT_EQ(dos.error->number, c.error_number) << c.name;
      EXPECT_EQ(dos.error->kind, ErrorKind::file_name) << c.name;
    }
  }
}

TEST(DosName, DeviceNamesAndCase) {
  EXPECT_TRUE(check_dos_name("CON").console);
  EXPECT_TRUE(check_dos_name("user").console);
  // With an extension the name is an ordinary file's.
  EXPECT_FALSE(check_dos_name("CON.DAT").console);
  const DosName dos = check_dos_name("b:Data.txt");
  // `shown` is the upper-case name with its drive, as error reports print it. `file` and `upper`
  // both leave the drive out, and `file` keeps the case as typed, which matters because the lookup
  // prefers that spelling.
  EXPECT_EQ(dos.shown, "B:DATA.TXT");
  EXPECT_EQ(dos.file, "Data.txt");
  EXPECT_EQ(dos.upper, "DATA.TXT");
}

TEST_F(OpenUnit, NewFileIsCreatedUpperCaseAndEmptied) {
  // The old contents are there to be lost. The name opened below differs from this one in drive,
  // case and trailing blanks, and still has to reach this file.
  write_file("BURIAL.DAT", "old contents\r\n");
  Io& io = make_io();
  open_unit(io, 10, "a:burial.dat      ", OpenMode::new_file);
  // Checked before anything is written, so it is the opening itself that empties the file.
  EXPECT_EQ(read_file("BURIAL.DAT"), "");
  write_formatted(io, 10, Format("(' x')"));
  close_unit(io, 10);
  close_unit(io, 10);  // not open any more: nothing happens
  close_unit(io, 9);   // never opened
  EXPECT_EQ(read_file("BURIAL.DAT"), " x\r\n");
}

TEST_F(OpenUnit, OldFileIsFoundWhateverTheCaseOfItsName) {
  // Mixed case, so that neither the name as typed nor its upper-case form matches exactly.
  write_file("MyData.Txt", "1\n");
  Io& io = make_io();
  open_unit(io, 9, "MYDATA.TXT", OpenMode::old_file);
  float a = 0.0f;
  read_list(io, 9, {&a});
  EXPECT_EQ(a, 1.0f);
  close_unit(io, 9);
}

TEST_F(OpenUnit, NameAsTypedComesBeforeOtherCases) {
  // The two names must be two files, so the test needs a directory that tells upper from lower
  // case. The values 1 and 2 show which one was opened.
  write_file("data", "1\n");
  write_file("DATA", "2\n");
  Io& io = make_io();
  open_unit(io, 9, "data", OpenMode::old_file);
  float a = 0.0f;
  read_list(io, 9, {&a});
  EXPECT_EQ(a, 1.0f);
}

TEST_F(OpenUnit, OpenErrorsEndTheProgramWithTheirReport) {
  // A directory and a pipe, neither of them a file to read or write. Opening a pipe normally waits
  // for its other end, so without a refusal beforehand the test could hang instead of failing.
  std::filesystem::create_directory(dir_ / "SUB");
  ::mkfifo((dir_ / "PIPE").c_str(), 0600);
  struct Case {
    const char* name;
    OpenMode mode;
    const char* report;
  };
  // The mode decides part of the report: the same directory gives code 1003 as a new file and 1004
  // as an old one, both with status 000B. Names are reported in upper case with their drive, as in
  // A:USER.
  const Case cases[] = {
      {"missing.dat", OpenMode::old_file,
       "? Error: File not found error in file MISSING.DAT\n  Error Code 1004, Status  000A\n"},
      {"toolongname.dat", OpenMode::old_file,
       "? Error: File name error in file TOOLONGNAME.DAT\n  Error Code 1005, Status  0007\n"},
      {"x.text", OpenMode::new_file,
       "? Error: File name error in file X.TEXT\n  Error Code 1002, Status  0007\n"},
      {"a*b", OpenMode::new_file,
       "? Error: File name error in file A*B\n  Error Code 1007, Status  0007\n"},
      {"sub", OpenMode::new_file,
       "? Error: Protected file error in file SUB\n  Error Code 1003, Status  000B\n"},
      {"pipe", OpenMode::new_file,
       "? Error: Protected file error in file PIPE\n  Error Code 1003, Status  000B\n"},
      {"con", OpenMode::old_file,
       "? Error: Protected file error in file CON\n  Error Code 1004, Status  000B\n"},
      {"a:user", OpenMode::old_file,
       "? Error: Protected file error in file A:USER\n  Error Code 1004, Status  000B\n"},
      {"sub", OpenMode::old_file,
       "? Error: Protected file error in file SUB\n  Error Code 1004, Status  000B\n"},
      {"pipe", OpenMode::old_file,
       "? Error: Protected file error in file PIPE\n  Error Code 1004, Status  000B\n"},
  };
  for (const Case& c : cases) {
    // A new Io for each case, since the whole screen is compared below and must hold one report.
    Io& io = make_io();
    EXPECT_EQ(exit_status([&] { open_unit(io, 9, c.name, c.mode); }), 1) << c.name;
    EXPECT_EQ(screen(), std::string("\n") + c.report) << c.name;
  }
}

TEST_F(OpenUnit, UnreadableOldFileIsProtected) {
  // Permission bits do not stop root, so the open would succeed and the test would fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  write_file("SECRET.DAT", "1\n");
  std::filesystem::permissions(dir_ / "SECRET.DAT", std::filesystem::perms::none);
  Io& io = make_io();
  EXPECT_EQ(exit_status([&] { open_unit(io, 9, "SECRET.DAT", OpenMode::old_file); }), 1);
  EXPECT_NE(screen().find("Protected file error in file SECRET.DAT"), std::string::npos);
}

// Written to, the console devices are the screen (read from, they are
// refused above).
TEST_F(OpenUnit, ConsoleDeviceNames) {
  Io& io = make_io("42\n");
  open_unit(io, 12, "USER", OpenMode::new_file);
  write_formatted(io, 12, Format("(' on screen')"));
  // The leading blank of the record is carriage control on the screen and is not shown; in a file
  // it is kept, as in " x" above. No line end follows the text.
  EXPECT_EQ(screen(), "on screen");
}

TEST_F(OpenUnit, BlankNameTakesTheCommandLineWordsInTurn) {
  write_file("FIRST.DAT", "1\n");
  write_file("SECOND.DAT", "2\n");
  // A single word of the command line holds both names, parted by a comma.
  Io& io = make_io("", {"first.dat,second.dat"});
  float a = 0.0f;
  open_unit(io, 9, "", OpenMode::old_file);
  read_list(io, 9, {&a});
  EXPECT_EQ(a, 1.0f);
  // A name of blanks counts as blank like the empty one, and takes the second name. Unit 9 is
  // still open from the first file; opening it again moves it to the new one.
  open_unit(io, 9, "              ", OpenMode::old_file);
  read_list(io, 9, {&a});
  EXPECT_EQ(a, 2.0f);
  // Nothing was asked, as the command line had a name for each open.
  EXPECT_EQ(screen(), "");
}

TEST_F(OpenUnit, BlankNameAsksAtTheKeyboardUntilANameIsGiven) {
  write_file("IN.DAT", "3\n");
  // Three answers: an empty line, a line of blanks, and a name followed by other words, of which
  // the first word alone is taken. Hence the question appears three times.
  Io& io = make_io("\n   \nin.dat other words\n");
  write_formatted(io, console_unit, Format("(' What is the name of your input file? ',$)"));
  open_unit(io, 9, "", OpenMode::old_file);
  float a = 0.0f;
  read_list(io, 9, {&a});
  EXPECT_EQ(a, 3.0f);
  // After each typed answer the cursor already stands on a fresh line.
  const std::string ask = "File name missing or blank - Please enter name\nUNIT 9? ";
  // The `$` leaves the cursor behind the program's own question, so one line end comes before the
  // first request.
  EXPECT_EQ(screen(), "What is the name of your input file? \n" + ask + ask + ask);
}

TEST_F(OpenUnit, BlankNameDialogueEndsAtEndOfInput) {
  Io& io = make_io("\n");
  // The one blank answer is used up and no more input comes, so the dialogue has to end with an
  // error instead of asking for ever.
  EXPECT_EQ(exit_status([&] { open_unit(io, 9, "", OpenMode::old_file); }), 1);
  EXPECT_NE(screen().find("? Error: "), std::string::npos);
}

TEST_F(OpenUnit, WrongDirectionAndClosedUnitsAreReported) {
  write_file("IN.DAT", "3\n");
  Io& io = make_io();
  open_unit(io, 9, "IN.DAT", OpenMode::old_file);
  // Unit 9 is open, but for reading, so the write ends the program.
  EXPECT_EQ(exit_status([&] { write_formatted(io, 9, Format("(' x')")); }), 1);
  // Starts again with no units open, so unit 11 below is unknown and the screen checked at the end
  // holds the second report alone.
  make_io();
  float a = 0.0f;
  EXPECT_EQ(exit_status([&] { read_list(*io_, 11, {&a}); }), 1);
  EXPECT_NE(screen().find("File not open error"), std::string::npos);
}

}  // namespace
}  // namespace fmtio::testing
