// List-directed input of 32-bit reals.
#include <cmath>
#include <string>

#include "fmtio/io_state.h"
#include "fmtio/list_value.h"
#include "fmtio/tests/io_fixture.h"

namespace fmtio::testing {
namespace {

using ListRead = IoTest;

TEST(ListValue, NumberForms) {
  struct Case {
    const char* text;
    float value;
  };
  // D is an exponent letter like E, and a sign alone may also start the exponent: "1.5-3" is
  // 0.0015. A value too small for a float, such as 1e-50, is accepted as zero.
  const Case cases[] = {
      {"5", 5.0f},         {"-7", -7.0f},      {"+2.5", 2.5f},      {"100.", 100.0f},
      {".25", 0.25f},      {"1.5E3", 1500.0f}, {"1.5e-3", 1.5e-3f}, {"2D2", 200.0f},
      {"-2d-1", -0.2f},    {"1.5-3", 1.5e-3f}, {"1.5+3", 1500.0f},  {"+1.5e+2", 150.0f},
      {"3.4e38", 3.4e38f}, {"1e-50", 0.0f},    {"-0", -0.0f},       {"007", 7.0f},
  };
  for (const Case& c : cases) {
    float v = -1.0f;
    EXPECT_EQ(parse_real(c.text, v), ValueStatus::ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(ListValue, NonNumbersAndRange) {
  struct Case {
    const char* text;
    ValueStatus status;
  };
  // An asterisk decides the status even after valid digits, as in "1.5*"; the two kinds matter
  // because they lead to different error reports. 3.5e38 is just above the largest float, about
  // 3.4028e38, and an exponent too long for an integer is still a matter of range.
  const Case cases[] = {
      {"***", ValueStatus::asterisk},       {"*", ValueStatus::asterisk},
      {"1.5*", ValueStatus::asterisk},      {"abc", ValueStatus::not_a_number},
      {"1.5x", ValueStatus::not_a_number},  {"e5", ValueStatus::not_a_number},
      {".", ValueStatus::not_a_number},     {"-", ValueStatus::not_a_number},
      {"1e", ValueStatus::not_a_number},    {"1e+", ValueStatus::not_a_number},
      {"1.2.3", ValueStatus::not_a_number}, {"1-", ValueStatus::not_a_number},
      {"inf", ValueStatus::not_a_number},   {"nan", ValueStatus::not_a_number},
      {"0x10", ValueStatus::not_a_number},  {"3.5e38", ValueStatus::out_of_range},
      {"-1d39", ValueStatus::out_of_range}, {"1e99999999999", ValueStatus::out_of_range},
  };
  for (const Case& c : cases) {
    float v = -1.0f;
    EXPECT_EQ(parse_real(c.text, v), c.status) << c.text;
    // On failure the target keeps its old value; read_list's callers see the same for an item
    // whose value is bad.
    EXPECT_EQ(v, -1.0f) << c.text;
  }
}

// Digits beyond any record length still belong to the value: it is read
// whole, never cut to its first characters.
TEST(ListValue, LongDigitRunsReadWhole) {
  // The zeros stand before the number, after its sign and inside the exponent, since each of these
  // places could be cut short separately.
  const std::string zeros(2000, '0');
  const struct {
    std::string text;
    float value;
  } cases[] = {
      {zeros + "1.5", 1.5f},      {"+" + zeros + "1.5", 1.5f},      {"-" + zeros + "2.5d1", -25.0f},
      {zeros + "1.5-3", 1.5e-3f}, {"1.5e-" + zeros + "3", 1.5e-3f},
  };
  for (const auto& c : cases) {
    float v = -1.0f;
    EXPECT_EQ(parse_real(c.text, v), ValueStatus::ok) << c.text.substr(0, 8);
    EXPECT_EQ(v, c.value) << c.text.substr(0, 8);
  }
}

struct Items {
  // No input below contains -1, so a -1 after the read means that the item was never assigned.
  float v[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
};

TEST_F(ListRead, SeparatorsNullValuesRepeatsAndSlash) {
  struct Case {
    const char* input;
    float expected[4];
  };
  // Two commas with nothing or only blanks between them give a null value, which leaves its item
  // unchanged. In "1\n,2,3,4" the comma is the separator that follows 1, not a null value. "2*"
  // followed by a blank is two null values, and repeats beyond the last item are dropped. A slash
  // ends the statement and leaves the remaining items as they were.
  const Case cases[] = {
      {"1 2 3 4\n", {1, 2, 3, 4}},
      {"1,2,3,4\n", {1, 2, 3, 4}},
      {"1\t2 , 3 ,4\n", {1, 2, 3, 4}},
      {"1\n\n  \n2\n3 4 5\n", {1, 2, 3, 4}},  // lines skipped, 5 discarded
      {"1,,3,4\n", {1, -1, 3, 4}},
      {",2,,4\n", {-1, 2, -1, 4}},
      {"1, ,3,4\n", {1, -1, 3, 4}},
      {"1,\n2 3 4\n", {1, 2, 3, 4}},  // a comma before the line end is no empty value
      {"1\n,2,3,4\n", {1, 2, 3, 4}},
      {"4*2.5\n", {2.5, 2.5, 2.5, 2.5}},
      {"1 2*7 9\n", {1, 7, 7, 9}},
      {"2* 3 4\n", {-1, -1, 3, 4}},
      {"9*1\n", {1, 1, 1, 1}},
      {"1 2/ 3 4\n", {1, 2, -1, -1}},
      {"1 2 /\n", {1, 2, -1, -1}},
      {"/ 1 2 3 4\n", {-1, -1, -1, -1}},
      {"1.5-3 2D1 -3e0 +4\r\n", {1.5e-3f, 20, -3, 4}},
  };
  for (const Case& c : cases) {
    Io& io = make_io(c.input);
    Items it;
    EXPECT_EQ(read_list(io, console_unit, {&it.v[0], &it.v[1], &it.v[2], &it.v[3]}),
              ReadOutcome::ok)
        << c.input;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(it.v[k], c.expected[k]) << c.input << " item " << k;
  }
}

TEST_F(ListRead, LeftoversAreDiscardedAndEachStatementStartsANewLine) {
  Io& io = make_io("5 7\n8\n");
  float a = 0.0f;
  read_list(io, console_unit, {&a});
  EXPECT_EQ(a, 5.0f);
  // The 7 was left over from the first statement and went with its line, so this read gets 8.
  read_list(io, console_unit, {&a});
  EXPECT_EQ(a, 8.0f);
}

TEST_F(ListRead, ErrorBranchKeepsValuesReadBeforeTheBadOne) {
  // Asterisks, text, a number out of range and a repeat count of zero all take the error branch
  // alike.
  const char* inputs[] = {"10.0 *** 3\n", "10.0 abc 3\n", "10.0 4e39 3\n", "10.0 0*5 3\n"};
  for (const char* input : inputs) {
    Io& io = make_io(std::string(input) + "20 30 40\n");
    Items it;
    EXPECT_EQ(read_list(io, console_unit, {&it.v[0], &it.v[1], &it.v[2]}, {.on_error = true}),
              ReadOutcome::error)
        << input;
    EXPECT_EQ(it.v[0], 10.0f);
    EXPECT_EQ(it.v[1], -1.0f);
    // The 3 after the bad value is well-formed, but the statement stops at the fault and never
    // gets to it.
    EXPECT_EQ(it.v[2], -1.0f);
    // The rest of the bad line is gone; the next read takes the next line.
    EXPECT_EQ(read_list(io, console_unit, {&it.v[0]}), ReadOutcome::ok);
    EXPECT_EQ(it.v[0], 20.0f);
  }
}

TEST_F(ListRead, ErrorsWithoutBranchEndTheProgramWithTheirKind) {
  struct Case {
    const char* input;
    const char* report;
  };
  const Case cases[] = {
      {"***\n", "\n? Error: List directed error in file USER\n  Error Code 1283, Status  0011\n"},
      {"abc\n", "\n? Error: Data format error in file USER\n  Error Code 1236, Status  000E\n"},
      {"1e40\n", "\n? Error: Data format error in file USER\n  Error Code 1236, Status  000E\n"},
  };
  for (const Case& c : cases) {
    Io& io = make_io(c.input);
    float a = 0.0f;
    // Only the end branch is given, and it does not catch errors: a bad value still ends the
    // program.
    EXPECT_EQ(exit_status([&] { read_list(io, console_unit, {&a}, {.on_end = true}); }), 1);
    EXPECT_EQ(screen(), c.report) << c.input;
  }
}

TEST_F(ListRead, EndOfFileGoesToTheEndBranch) {
  Io& io = make_io();
  write_file("IN.TXT", "100 1.5\n\n90 -0.5\n80\n");
  // The name is given in small letters, yet the file IN.TXT is opened, and the report further down
  // uses the capitals.
  open_unit(io, 9, "in.txt", OpenMode::old_file);
  float age = 0.0f;
  float thickness = 0.0f;
  const Branches both{.on_error = true, .on_end = true};
  EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::ok);
  EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::ok);
  EXPECT_EQ(age, 90.0f);
  EXPECT_EQ(thickness, -0.5f);
  // The empty second line was skipped on the way to "90 -0.5", but it counts as a line.
  EXPECT_EQ(last_line_number(io, 9), 3);
  // An incomplete last interval reaches the end of the file.
  EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::end);
  // The value read before the end was reached stays stored, so after an end outcome the items may
  // be partly new: age is 80 while thickness still belongs to the line before.
  EXPECT_EQ(age, 80.0f);
  EXPECT_EQ(read_list(io, 9, {&age}, both), ReadOutcome::end);
  // The error branch does not cover the end of the file; without on_end the program ends with the
  // report.
  EXPECT_EQ(exit_status([&] { read_list(io, 9, {&age}, {.on_error = true}); }), 1);
  EXPECT_EQ(screen(),
            "\n? Error: Operation error in file IN.TXT\n  Error Code 1297, Status  0003\n");
}

TEST_F(ListRead, CtrlZMarksTheEndOfAFile) {
  // The mark ends the file wherever it stands: what precedes it on the line is still read, and
  // everything after it is ignored, whether junk or good numbers like "80 2". A hex escape in C++
  // takes in all hex digits that follow, so the blank after \x1a in the last text is needed.
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"mark on a line of its own", "100 1.5\r\n90 -0.5\r\n\x1a"},
      {"mark after the last line end, then junk", "100 1.5\n90 -0.5\n\x1a\x1a***\n"},
      {"mark closing the last line", "100 1.5\n90 -0.5\x1a 80 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Io& io = make_io();
    write_file("DOS.TXT", c.text);
    open_unit(io, 9, "DOS.TXT", OpenMode::old_file);
    float age = 0.0f;
    float thickness = 0.0f;
    const Branches both{.on_error = true, .on_end = true};
    EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::ok);
    EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::ok);
    EXPECT_EQ(age, 90.0f);
    EXPECT_EQ(thickness, -0.5f);
    EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::end);
    // The end is lasting: a further read must not go past the mark and pick up the text behind it.
    EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::end);
    close_unit(io, 9);
  }
}

TEST_F(ListRead, AReopenedUnitReadsItsNewFileAfterAnEndMark) {
  Io& io = make_io();
  write_file("DOS.TXT", "100 1.5\n\x1a");
  write_file("NEXT.TXT", "90 -0.5\n");
  open_unit(io, 9, "DOS.TXT", OpenMode::old_file);
  float age = 0.0f;
  float thickness = 0.0f;
  const Branches both{.on_error = true, .on_end = true};
  EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::ok);
  EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::end);
  // Opened again without a close in between. The end mark already seen and the line count belong
  // to the old file and must not carry over, or the first read here would report the end at once.
  open_unit(io, 9, "NEXT.TXT", OpenMode::old_file);
  EXPECT_EQ(last_line_number(io, 9), 0);
  EXPECT_EQ(read_list(io, 9, {&age, &thickness}, both), ReadOutcome::ok);
  EXPECT_EQ(age, 90.0f);
  EXPECT_EQ(thickness, -0.5f);
  EXPECT_EQ(last_line_number(io, 9), 1);
  close_unit(io, 9);
}

TEST_F(ListRead, EmptyFileEndsAtOnce) {
  Io& io = make_io();
  write_file("EMPTY.DAT", "");
  open_unit(io, 9, "EMPTY.DAT", OpenMode::old_file);
  float a = 0.0f;
  EXPECT_EQ(read_list(io, 9, {&a}, {.on_end = true}), ReadOutcome::end);
  // Meeting the end of the file is not a line, so the count stays at zero.
  EXPECT_EQ(last_line_number(io, 9), 0);
}

TEST_F(ListRead, EndOfConsoleInputWithoutBranchDoesNotHang) {
  Io& io = make_io("\n\n");
  float a = 0.0f;
  // The read skips both empty lines while looking for a value, so at the end of the input it has
  // to stop with the report rather than go on asking.
  EXPECT_EQ(exit_status([&] { read_list(io, console_unit, {&a}); }), 1);
  EXPECT_NE(screen().find("? Error: "), std::string::npos);
}

TEST_F(ListRead, LongLineKeepsTheStartOfTheRecord) {
  // Beyond 132 characters a console line is ignored; the value at its start reads.
  Io& io = make_io("12.5" + std::string(200, ' ') + "99\n");
  float a = 0.0f;
  float b = -1.0f;
  EXPECT_EQ(read_list(io, console_unit, {&a, &b}, {.on_end = true}), ReadOutcome::end);
  EXPECT_EQ(a, 12.5f);
  EXPECT_EQ(b, -1.0f);
}

TEST_F(ListRead, HugeFileLineIsReadWholeAndStoredOnce) {
  Io& io = make_io();
  const std::string huge = "1 2" + std::string(3'000'000, ' ') + "3";
  write_file("BIG.DAT", huge + "\r\n4 5\r\n");
  open_unit(io, 9, "BIG.DAT", OpenMode::old_file);
  float a = 0.0f;
  float b = 0.0f;
  float c = -1.0f;
  // The third value stands far out on the same line.
  EXPECT_EQ(read_list(io, 9, {&a, &b, &c}), ReadOutcome::ok);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_EQ(c, 3.0f);
  EXPECT_EQ(last_line_number(io, 9), 1);
  // A string that grows by doubling may end up with nearly twice the room it needs; more than that
  // would mean the line was held more than once.
  EXPECT_LE(io.state().line.capacity(), 2 * huge.size());
}

}  // namespace
}  // namespace fmtio::testing
