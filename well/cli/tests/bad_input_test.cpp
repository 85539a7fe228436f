// Command lines and inputs that burial-well refuses: each with its exit
// status and a message naming the file, the line and the field, and no
// file written.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "well/cli/tests/well_run.h"

namespace {

// Runs burial-well on command lines and input files it must refuse, and checks both what the user
// is told and what is left behind. A BadCase describes one run: the words given, the files laid
// down beforehand, and the status and message expected. Five tables of cases, one for the options,
// three for the kinds of input and one for the ensembles, feed a single test body, which runs the
// command and holds its status, its two output streams and the files afterwards against the case.
// A few good inputs stand above the tables that use them, and the cases spoil them by an added
// line or pair them with a bad option.
struct BadCase {
  // Gives the test its name and stands for the case in failure reports, so it has to stay distinct
  // within its table even after case_name has dropped spaces and signs. The tables fill this
  // struct by position: a field inserted or moved here means a change to every case below.
  const char* name;
  // The words after the program's name, which is not among them. An input laid down for the case
  // is named here just as in files, and the message expected repeats that name.
  std::vector<std::string> args;
  // Name and content of each file put in place before the run. It is empty where the options are
  // refused without any input, where the absence of the file is the fault (none.csv), and where
  // the input is a device such as /dev/zero.
  Files files;
  // 2 for a fault of the command line, 1 for a fault of the data. The same value can give either,
  // depending on where it stands: a surface of -300 C is 2 in --regime -300,40 and 1 in the regime
  // line of a well file.
  int status;
  // Given without the leading "burial-well: ", which the test checks apart. It may stop before the
  // end of the real text, as the one ending in "the temperature at " does, which leaves the time
  // and the value open.
  std::string message;  // must stand in standard error
};

// A path that is accepted as it stands: the header, then the points from the oldest to the
// present. A case that pairs it with a bad option is therefore refused for the option and not for
// the file.
const std::string good_path = "time_ma,temperature_c\n10,50\n0,20\n";
// A well of one unit, 3000 m of shale over 10 Myr; a case adds its lines
// after these two.
const std::string good_well = "regime 10 20 30\nunit A 10 0 3000 shale\n";

// gtest finds this by the type of its argument, so it has to stay in the namespace of BadCase.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

// A test name from the case's name: its letters and digits.
std::string case_name(const ::testing::TestParamInfo<BadCase>& info) {
  // gtest accepts only ASCII letters, digits and underscores here, so "a Horner set at one
  // abscissa" becomes aHornersetatoneabscissa. A name may recur in another table, as "missing
  // file" does, because the table's own name goes before it. Within one table, two names that
  // differ only in spaces or signs would become the same test name, which gtest rejects.
  std::string name;
  for (const char ch : std::string(info.param.name)) {
    // isalnum is defined only for EOF and the values of an unsigned char. A plain char may be
    // signed, and a byte above 127 would then arrive as a negative number, hence the cast.
    if (std::isalnum(static_cast<unsigned char>(ch)) != 0) name += ch;
  }
  return name;
}

// Adds nothing to gtest's fixture, since a case carries all that its run needs. The tables reach
// the test through this class's name: a further table is one more INSTANTIATE_TEST_SUITE_P on it,
// with no new test body.
class BadInputTest : public ::testing::TestWithParam<BadCase> {};

// Checks five things of every refusal: the status, the program's name at the start, the message,
// an empty standard output and an unchanged number of files. They are EXPECTs, so one that fails
// does not hide the others.
TEST_P(BadInputTest, RefusedWithItsStatusAndMessageAndNothingWritten) {
  const BadCase& c = GetParam();
  // The two-argument run_well comes from the test header: it takes the case's files along with the
  // words, and returns the status, both streams and the files found afterwards. The command's own
  // run_well takes the streams as arguments instead.
  const WellRun run = run_well(c.args, c.files);
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_TRUE(run.err.starts_with("burial-well: ")) << run.err;
  // A search and not a comparison, because more text can follow: a usage error ends with the hint
  // to try --help, and an unknown law is followed by the list of those known.
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  // run_well shows its summary only after every horizon has passed check_temperatures and
  // check_tti. A check moved behind the summary would refuse the input just as well, but with
  // results already on standard output, and would fail here.
  EXPECT_EQ(run.out, "");
  // Only the number is compared, so the inputs still have to be there and nothing may have joined
  // them. It holds because run_well commits its set of files as the last step before the closing
  // lines, and a refusal leaves by an exception before that.
  EXPECT_EQ(run.files.size(), c.files.size()) << "a file was written";
}

// Faults of the options, all of status 2. Where a case has files they are readable ones, so that
// the options alone are to blame; the unknown law is found before the input is even read, since
// run_well calls chosen_law ahead of read_input. Faults of a repeated option are told by position:
// with "20,30" and then "25,warm" the message has to say "the 2nd". An option given no value and
// one given an empty value (--path and --path=) must read the same.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadInputTest,
    ::testing::Values(
        BadCase{"unknown option",
                {"--path", "p.csv", "--bogus"},
                {{"p.csv", good_path}},
                2,
                "unknown option --bogus"},
        BadCase{"missing value", {"--path"}, {}, 2, "--path needs a value FILE"},
        BadCase{"empty value", {"--path="}, {}, 2, "--path needs a value FILE"},
        BadCase{"value on a flag", {"--exposed=yes"}, {}, 2, "--exposed takes no value"},
        BadCase{
            "a stray word", {"p.csv", "p.csv"}, {{"p.csv", good_path}}, 2, "unexpected word p.csv"},
        BadCase{
            "no input", {"-o", "out"}, {}, 2, "no input: give --path FILE, --history FILE or WELL"},
        BadCase{"both inputs",
                {"--path", "p.csv", "--history", "H.TXT", "--regime", "20,30"},
                {{"p.csv", good_path}, {"H.TXT", "10 1\n"}},
                2,
                "give one input only"},
        BadCase{"history option with a path",
                {"--path", "p.csv", "--feet"},
                {{"p.csv", good_path}},
                2,
                "--feet goes with --history only"},
        BadCase{"no regime",
                {"--history", "H.TXT"},
                {{"H.TXT", "10 1\n"}},
                2,
                "--history needs at least one --regime S,G"},
        BadCase{"regime without gradient",
                {"--history", "H.TXT", "--regime", "20"},
                {{"H.TXT", "10 1\n"}},
                2,
                "--regime 20 (the 1st): give the surface temperature and the gradient as S,G"},
        BadCase{"regime not a number",
                {"--history", "H.TXT", "--regime", "20,30", "--regime", "25,warm"},
                {{"H.TXT", "10 1\n"}},
                2,
                "--regime 25,warm (the 2nd): the gradient \"warm\" is not a number"},
        BadCase{"regime below absolute zero",
                {"--history", "H.TXT", "--regime", "-300,40"},
                {{"H.TXT", "10 1\n"}},
                2,
                "--regime -300,40 (the 1st): the surface temperature -300 C is below absolute "
                "zero"},
        BadCase{"unknown law",
                {"--path", "p.csv", "--ro-law", "nope"},
                {{"p.csv", good_path}},
                2,
                "--ro-law nope: no such law"}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    PathFiles, BadInputTest,
    ::testing::Values(
        BadCase{"missing file", {"--path", "none.csv"}, {}, 1, "none.csv: no such file"},
        BadCase{"a directory", {"--path", "."}, {}, 1, ".: is a directory"},
        BadCase{"empty file",
                {"--path", "p.csv"},
                {{"p.csv", ""}},
                1,
                "p.csv: empty; the header time_ma,temperature_c is missing"},
        BadCase{"bad header",
                {"--path", "p.csv"},
                {{"p.csv", "# a path\ntime,temp\n10,50\n"}},
                1,
                "p.csv:2: the header must be time_ma,temperature_c, not \"time,temp\""},
        BadCase{"no point",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n"}},
                1,
                "p.csv: no point after the header"},
        BadCase{"not a number",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n10,50\n5,hot\n"}},
                1,
                "p.csv:3: field 2 (temperature_c): \"hot\" is not a number"},
        BadCase{"not finite",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\nnan,50\n"}},
                1,
                "p.csv:2: field 1 (time_ma): \"nan\" is not a number"},
        BadCase{"trailing text",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n10,50 C\n"}},
                1,
                "p.csv:2: field 2 (temperature_c): \"50 C\" is not a number"},
        BadCase{"empty field",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n10,\n"}},
                1,
                "p.csv:2: field 2 (temperature_c): empty"},
        BadCase{"three fields",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n10,50,1\n"}},
                1,
                "p.csv:2: 3 fields where time_ma,temperature_c are 2"},
        BadCase{"open quote",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n\"10,50\n"}},
                1,
                "p.csv:2: a quoted field is not closed properly"},
        BadCase{"no output directory made",
                {"--path", "p.csv", "-o", "new/dir"},
                {{"p.csv", "time_ma,temperature_c\n10,x\n"}},
                1,
                "p.csv:2: field 2 (temperature_c): \"x\" is not a number"},
        BadCase{"one field",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n10\n"}},
                1,
                "p.csv:2: 1 field where time_ma,temperature_c are 2"},
        BadCase{"a time in the future",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n10,50\n-1,20\n"}},
                1,
                "p.csv:3: field 1 (time_ma): -1 Ma is not between the present (0) and 4600 Ma"},
        BadCase{"a time before the Earth",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n1e300,20\n0,60\n"}},
                1,
                "p.csv:2: field 1 (time_ma): 1e300 Ma is not between the present (0) and 4600 Ma"},
        BadCase{"below absolute zero",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n100,-274\n0,50\n"}},
                1,
                "p.csv:2: field 2 (temperature_c): -274 C is below absolute zero (-273.15 C)"},
        BadCase{"a TTI beyond a 32-bit real",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n100,20\n0,1500\n"}},
                1,
                "p.csv: horizon path: the TTI passes 3.4028235e+38, the largest 32-bit real, at 0 "
                "Ma: the path is far hotter or longer than a basin's"},
        BadCase{"control characters quoted safely",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n10,\x1b[2J\x07\n"}},
                1,
                "p.csv:2: field 2 (temperature_c): \"\\x1b[2J\\x07\" is not a number"},
        BadCase{"an endless device",
                {"--path", "/dev/zero"},
                {},
                1,
                "/dev/zero: not a plain file (a character device): burial-well reads plain files "
                "only"},
        BadCase{"times not oldest first",
                {"--path", "p.csv"},
                {{"p.csv", "time_ma,temperature_c\n10,50\n\n20,60\n"}},
                1,
                "p.csv:4: field 1 (time_ma): 20 Ma is older than the point before (10 Ma)"}),
    case_name);

// Some faults show only once the regimes and the intervals are put together. The regime 20,-300 is
// accepted as an option, since its surface is above absolute zero, but 1 km down it gives 20 - 300
// = -280 C, which check_temperatures refuses with status 1. Likewise 500 read as kilometres at 30
// C/km is some 15000 C, which check_tti refuses. In the file with "***" the value at 80 calls for
// a second regime where one is given, so the message names that field and not the option.
INSTANTIATE_TEST_SUITE_P(
    HistoryFiles, BadInputTest,
    ::testing::Values(
        BadCase{"missing file",
                {"--history", "NONE.TXT", "--regime", "20,30"},
                {},
                1,
                "NONE.TXT: no such file"},
        BadCase{"too few regimes",
                {"--history", "H.TXT", "--regime", "20,30"},
                {{"H.TXT", "100 1\n80 ***\n60 1\n"}},
                1,
                "H.TXT:2, field 2 (\"***\"): a value that is not a number changes the regime at "
                "80 M.A., and it needs a --regime S,G: only 1 given"},
        BadCase{"a line too long for burial",
                {"--history", "H.TXT", "--regime", "20,30"},
                {{"H.TXT", "100 1\n" + std::string(16777217, '1') + "\n"}},
                1,
                "H.TXT:2: line too long error"},
        BadCase{"an endless device",
                {"--history", "/dev/zero", "--regime", "20,30"},
                {},
                1,
                "/dev/zero: not a plain file (a character device)"},
        BadCase{"no interval",
                {"--history", "H.TXT", "--regime", "20,30"},
                {{"H.TXT", "\n\n"}},
                1,
                "H.TXT: no interval in the file"},
        BadCase{"a gradient that cools below absolute zero",
                {"--history", "H.TXT", "--regime", "20,-300"},
                {{"H.TXT", "100 1\n80 1\n"}},
                1,
                "H.TXT: horizon history: the temperature at "},
        BadCase{"thicknesses in metres in a file of kilometres",
                {"--history", "M.TXT", "--regime", "20,30"},
                {{"M.TXT", "100 500\n80 700\n60 400\n0 300\n"}},
                1,
                "M.TXT: horizon history: the TTI passes 3.4028235e+38, the largest 32-bit real, "
                "at "}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    WellFiles, BadInputTest,
    ::testing::Values(
        BadCase{"an endless device", {"/dev/zero"}, {}, 1, "/dev/zero: not a plain file"},
        BadCase{"a surface below absolute zero",
                {"w.txt"},
                {{"w.txt", "regime 10 -300 30\nunit A 10 0 3000 shale\n"}},
                1,
                "w.txt: line 1, SURFACE_C: a surface temperature of -273.15 C (absolute zero) or "
                "more, not -300"},
        BadCase{"a temperature below absolute zero",
                {"w.txt", "--fit", "gradient"},
                {{"w.txt", good_well + "temperature 2950 -500\n"}},
                1,
                "w.txt: line 3, C: a temperature from -273.15 C (absolute zero) to 1000 C (hotter "
                "than any rock a well has met), not -500"},
        BadCase{"a temperature that overflows the misfit",
                {"w.txt", "--fit", "gradient"},
                {{"w.txt", good_well + "temperature 100 1e308\n"}},
                1,
                "w.txt: line 3, C: a temperature from -273.15 C (absolute zero) to 1000 C"},
        BadCase{"a bottom-hole temperature too hot for any well",
                {"w.txt"},
                {{"w.txt", good_well + "bht 2000 1200 10\n"}},
                1,
                "w.txt: line 3, C: a temperature from -273.15 C (absolute zero) to 1000 C"},
        BadCase{"a reflectance no vitrinite has",
                {"w.txt", "--fit", "gradient"},
                {{"w.txt", good_well + "ro 100 50\n"}},
                1,
                "w.txt: line 3, PERCENT: a reflectance above 0 and at most 6 %Ro (anthracite's "
                "highest), not 50"},
        // ln((5 + 10) / 10) = ln((10 + 20) / 20): no line, and a slope of
        // 0 / 0 that made every misfit of a fit "-nan".
        BadCase{"a Horner set at one abscissa",
                {"w.txt", "--fit", "gradient"},
                {{"w.txt", good_well + "bht 2000 80 10 5\nro 1500 0.5\nbht 2000 85 20 10\n"}},
                1,
                "w.txt: line 5, HOURS_SINCE: the bottom-hole temperatures of lines 3 and 5 at "
                "2000 m give no Horner line"},
        BadCase{"a sweep below absolute zero",
                {"w.txt", "--sweep", "surface=-300:20:10"},
                {{"w.txt", good_well}},
                2,
                "--sweep surface=-300:20:10: -300 is not a surface temperature of -273.15 C "
                "(absolute zero) or more"},
        BadCase{"a sweep of negative gradients",
                {"w.txt", "--sweep", "gradient@1=-10:20:10"},
                {{"w.txt", good_well}},
                2,
                "--sweep gradient@1=-10:20:10: -10 is not a gradient of 0 C/km or more"},
        // The well alone is refused from 470 C/km on (SweepValues below).
        BadCase{"a sweep into gradients whose TTI overflows",
                {"w.txt", "--sweep", "gradient@1=30:1000:10", "--shard", "1/50"},
                {{"w.txt", good_well}},
                1,
                "--sweep gradient@1 470 C/km: the TTI of horizon base A passes 3.4028235e+38, the "
                "largest 32-bit real, at 0 Ma"}),
    case_name);

// The ensembles' options and the well file's prior lines. A well with an
// erosion of 200 m, and one with a temperature to give a chain a
// likelihood; an option's fault is status 2 naming it, a line's status 1
// naming the line.
const std::string eroded_well =
    "regime 20 20 30\nunit A 20 10 1000 shale\nerosion 10 5 200\nunit B 5 0 3000 shale\n";
const std::string measured_well = good_well + "temperature 2000 80\n";

// An option that is sound in itself but finds nothing to work on in the well is status 1:
// erosion:2 where there is one erosion, a chain without measurements, samples without a prior.
// Limits differ in whether they may be touched: an erosion may reach 0, a gradient factor may not.
// A normal prior is judged 4 sd from its mean, so normal(0,100) counts as reaching -400 C. In
// triangular(0,300,200) the mode stands in the middle. Three priors need 2 x 3 = 6 walkers, so 5
// are refused.
INSTANTIATE_TEST_SUITE_P(
    Ensembles, BadInputTest,
    ::testing::Values(
        BadCase{"an erosion prior below nothing",
                {"w.txt", "--sample", "10", "--prior", "erosion:1=uniform(-10,100)"},
                {{"w.txt", eroded_well}},
                2,
                "--prior erosion:1=uniform(-10,100) erosion:1: uniform(-10,100) reaches -10, "
                "below the least value 0 of the parameter"},
        BadCase{"a gradient factor prior reaching 0",
                {"w.txt", "--sample", "10", "--prior", "gradient=uniform(0,2)"},
                {{"w.txt", good_well}},
                2,
                "--prior gradient=uniform(0,2) gradient: uniform(0,2) reaches 0, and the gradient "
                "factor must be above it"},
        BadCase{"a surface prior below absolute zero",
                {"w.txt", "--sample", "10", "--prior", "surface=normal(0,100)"},
                {{"w.txt", good_well}},
                2,
                "--prior surface=normal(0,100) surface: normal(0,100) reaches within 4 sd of its "
                "mean -400, below the least value -273.15 of the parameter"},
        BadCase{"a normal of sd 0",
                {"w.txt", "--sample", "10", "--prior", "surface=normal(10,0)"},
                {{"w.txt", good_well}},
                2,
                "--prior surface=normal(10,0): normal(10,0): sd must be above 0"},
        BadCase{"a lognormal of negative sigma",
                {"w.txt", "--sample", "10", "--prior", "gradient=lognormal(1,-0.2)"},
                {{"w.txt", good_well}},
                2,
                "--prior gradient=lognormal(1,-0.2): lognormal(1,-0.2): sigma_ln must be above 0"},
        BadCase{"a triangle's mode beyond its bounds",
                {"w.txt", "--sample", "10", "--prior", "erosion:1=triangular(0,300,200)"},
                {{"w.txt", eroded_well}},
                2,
                "--prior erosion:1=triangular(0,300,200): triangular(0,300,200): the mode 300 "
                "lies outside 0 to 200"},
        BadCase{"an unknown distribution",
                {"w.txt", "--sample", "10", "--prior", "surface=gauss(10,2)"},
                {{"w.txt", good_well}},
                2,
                "--prior surface=gauss(10,2): gauss(10,2): unknown distribution 'gauss'"},
        BadCase{"a prior without its distribution",
                {"w.txt", "--sample", "10", "--prior", "surface"},
                {{"w.txt", good_well}},
                2,
                "--prior surface: expected NAME=DISTRIBUTION"},
        BadCase{
            "fewer walkers than twice the parameters",
            {"w.txt", "--posterior", "100", "--walkers", "5", "--prior", "surface=uniform(10,30)",
             "--prior", "gradient=uniform(0.5,1.5)", "--prior", "erosion:1=uniform(0,100)"},
            {{"w.txt", eroded_well + "temperature 2000 80\n"}},
            2,
            "--walkers 5: at least twice the 3 parameters (6) are needed"},
        BadCase{"a Latin hypercube without samples",
                {"w.txt", "--lhs", "--prior", "surface=uniform(10,30)"},
                {{"w.txt", good_well}},
                2,
                "--lhs goes with --sample only"},
        BadCase{"a seed alone",
                {"w.txt", "--seed", "3"},
                {{"w.txt", good_well}},
                2,
                "--seed goes with --sample or --posterior only"},
        BadCase{
            "samples and a chain at once",
            {"w.txt", "--sample", "10", "--posterior", "10", "--prior", "surface=uniform(10,30)"},
            {{"w.txt", measured_well}},
            2,
            "--sample and --posterior are two runs: give one of them"},
        BadCase{"a prior on an erosion the well lacks",
                {"w.txt", "--sample", "10", "--prior", "erosion:2=uniform(0,100)"},
                {{"w.txt", eroded_well}},
                1,
                "--prior erosion:2: the well has 1 erosion event"},
        BadCase{"a discrete prior for a chain",
                {"w.txt", "--posterior", "100", "--prior", "surface=discrete(10,20)"},
                {{"w.txt", measured_well}},
                2,
                "--prior surface=discrete(10,20): surface: a chain needs a prior with a density"},
        BadCase{"a chain without measurements",
                {"w.txt", "--posterior", "100", "--prior", "surface=uniform(10,30)"},
                {{"w.txt", good_well}},
                1,
                "--posterior: the well has no measured %Ro or temperature"},
        BadCase{"samples without a prior",
                {"w.txt", "--sample", "10"},
                {{"w.txt", good_well}},
                1,
                "--sample: no parameter has a prior"},
        BadCase{"a prior line whose bounds are reversed",
                {"w.txt", "--sample", "10"},
                {{"w.txt", good_well + "prior surface uniform(20,10)\n"}},
                1,
                "line 3: uniform(20,10): low 20 must be below high 10"},
        BadCase{"a prior line of an unknown parameter",
                {"w.txt", "--sample", "10"},
                {{"w.txt", good_well + "prior porosity uniform(0,1)\n"}},
                1,
                "line 3: prior: unknown parameter 'porosity'"},
        BadCase{"a prior line reaching a factor of 0",
                {"w.txt", "--sample", "10"},
                {{"w.txt", good_well + "prior gradient uniform(0,2)\n"}},
                1,
                "line 3, prior gradient: uniform(0,2) reaches 0"},
        BadCase{"a discrete prior line for a chain",
                {"w.txt", "--posterior", "100"},
                {{"w.txt", measured_well + "prior surface discrete(10,20)\n"}},
                1,
                "line 4: surface: a chain needs a prior with a density"}),
    case_name);

}  // namespace
