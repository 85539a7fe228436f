// burial-well's ensembles run as a process: the same files whatever the
// threads; shards of --sample that add up to the whole; a chain that a
// seed fixes and another seed changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "well/cli/tests/well_run.h"
#include "well/study/tests/study_wells.h"

namespace {

// The appended %Ro and temperature lines are measurements for the models to be compared with, so
// that there is a misfit to write in samples.csv.
const std::string well_text = std::string(well::study::testing::gradient_well) +
                              "ro 2000 0.5\nro 3000 0.7\ntemperature 2500 95\n";
const Files files = {{"w.txt", well_text}};

// The order matters: the shard test expects the parameters' columns of samples.csv in the order
// given here, gradient, erosion:1, surface.
const std::vector<std::string> priors = {"--prior", "gradient=uniform(0.6,1.6)",
                                         "--prior", "erosion:1=triangular(0,300,900)",
                                         "--prior", "surface=normal(15,2)"};

// The well's name comes first and must match the key in `files`; the priors follow, so that a test
// passes only the options it is about.
std::vector<std::string> command(std::vector<std::string> options) {
  std::vector<std::string> args = {"w.txt"};
  args.insert(args.end(), priors.begin(), priors.end());
  args.insert(args.end(), options.begin(), options.end());
  return args;
}

// A missing file is recorded as a failure and read as an empty text, so the test goes on to its
// other checks. The result refers into `run`, so the run must be a named object that outlives it,
// not a temporary.
const std::string& file_of(const WellRun& run, const std::string& name) {
  static const std::string none;
  const auto found = run.files.find(name);
  EXPECT_NE(found, run.files.end()) << name << " not written: " << run.err;
  return found == run.files.end() ? none : found->second;
}

// 1000 models: more than one block of the threads' work (64 models a
// thread), the last part-full on 7 threads.
TEST(EnsembleCommand, SamplesAreTheSameOnOneThreadAndOnSeven) {
  // The design only decides whether --lhs is added: --sample stays in both cases, as it carries
  // the number of models.
  for (const char* design : {"--sample", "--lhs"}) {
    std::vector<std::string> options = {"--sample", "1000", "--seed", "42"};
    if (std::string(design) == "--lhs") options.push_back("--lhs");
    // Each call extends its own copy of the options, so the second run does not inherit the first
    // one's --threads.
    auto on = [&](const char* threads) {
      std::vector<std::string> with = options;
      with.insert(with.end(), {"--threads", threads});
      return run_well(command(with), files);
    };
    const WellRun one = on("1");
    const WellRun seven = on("7");
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(seven.status, 0) << seven.err;
    for (const char* name : {"samples.csv", "uncertainty.csv", "tornado.csv"})
      EXPECT_EQ(file_of(one, name), file_of(seven, name)) << design << " " << name;
    // One line per model and one for the header.
    EXPECT_EQ(lines_of(file_of(one, "samples.csv")).size(), 1001u) << design;
    EXPECT_EQ(one.out, seven.out) << design;
  }
}

TEST(EnsembleCommand, ShardsOfSamplesConcatenatedWithoutTheirHeadersEqualTheWhole) {
  for (const char* design : {"--sample", "--lhs"}) {
    // 301 is 7 times 43 but odd: seven shards can be equal, two cannot, so both kinds of split are
    // tried.
    std::vector<std::string> options = {"--sample", "301", "--threads", "3"};
    if (std::string(design) == "--lhs") options.push_back("--lhs");
    const WellRun whole = run_well(command(options), files);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::string& expected = file_of(whole, "samples.csv");
    // The 2 keeps the line end in the header. Without any CRLF, npos + 2 wraps round to 1, and the
    // check of the header's start then stops the test.
    const std::string header = expected.substr(0, expected.find("\r\n") + 2);
    ASSERT_TRUE(header.starts_with("sample,gradient,erosion:1,surface,misfit,")) << header;
    for (int parts : {2, 7}) {
      std::string joined = header;
      // Shards count from 1 and are joined in that order, so each must hold a consecutive run of
      // the samples for the text to match.
      for (int k = 1; k <= parts; ++k) {
        std::vector<std::string> shard = options;
        shard.insert(shard.end(), {"--shard", std::to_string(k) + "/" + std::to_string(parts)});
        const WellRun part = run_well(command(shard), files);
        ASSERT_EQ(part.status, 0) << part.err;
        // A shard writes its samples alone: the percentiles are the whole's.
        EXPECT_EQ(part.files.count("uncertainty.csv"), 0u);
        const std::string& text = file_of(part, "samples.csv");
        ASSERT_TRUE(text.starts_with(header)) << k << "/" << parts;
        joined += text.substr(header.size());
      }
      EXPECT_EQ(joined, expected) << design << ", " << parts << " shards";
    }
  }
}

// More shards than samples: the last ones hold none, and say so.
TEST(EnsembleCommand, AShardWithoutSamplesWritesTheHeaderAloneAndSaysSo) {
  const WellRun run = run_well(command({"--sample", "3", "--shard", "5/7"}), files);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lines_of(file_of(run, "samples.csv")).size(), 1u);
  EXPECT_NE(run.out.find("\nSampled no models: shard 5/7 of 3 models holds none (Monte Carlo, "
                         "seed 1); samples.csv holds its header alone\n"),
            std::string::npos)
      << run.out;
  // The third of seven shards still holds one model, the last of the three. No --seed is given
  // here, so the expected seed 1 is the default.
  const WellRun last = run_well(command({"--sample", "3", "--shard", "3/7"}), files);
  EXPECT_NE(last.out.find("\nSampled models 3 to 3 of 3 (Monte Carlo, seed 1)"), std::string::npos)
      << last.out;
}

TEST(EnsembleCommand, AChainIsTheSameOnOneThreadAndOnSixAndAnotherSeedChangesIt) {
  auto chain = [&](const char* seed, const char* threads) {
    return run_well(command({"--posterior", "1600", "--seed", seed, "--threads", threads}), files);
  };
  const WellRun one = chain("7", "1");
  const WellRun six = chain("7", "6");
  const WellRun other = chain("8", "6");
  for (const WellRun* run : {&one, &six, &other}) ASSERT_EQ(run->status, 0) << run->err;
  const std::string& posterior = file_of(one, "posterior.csv");
  // 1600 models: 16 walkers of 100 steps, and the header.
  EXPECT_EQ(lines_of(posterior).size(), 1601u);
  EXPECT_EQ(posterior, file_of(six, "posterior.csv"));
  EXPECT_EQ(file_of(one, "posterior-uncertainty.csv"), file_of(six, "posterior-uncertainty.csv"));
  EXPECT_EQ(one.out, six.out);
  // The other seed also ran on six threads, so it differs from `six` in the seed alone; as `six`
  // equals `one`, a difference here comes from the seed.
  EXPECT_NE(posterior, file_of(other, "posterior.csv"));
  EXPECT_NE(one.out, other.out);
}

}  // namespace
