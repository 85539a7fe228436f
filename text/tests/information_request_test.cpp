// --help and --version: only alone on the command line, answered on
// standard output with status 0, and a standard output that takes nothing
// said on standard error with status 1.
#include "text/information_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace text {
namespace {

const ProgramInformation program{"mapper", "Usage: mapper FILE\n\nSee mapper(1).\n", "2.1.0"};

TEST(InformationRequest, OnlyTheWordAlone) {
  using Words = std::vector<std::string>;
  const std::pair<Words, std::optional<InformationRequest>> cases[] = {
      {{"--help"}, InformationRequest::help},
      {{"--version"}, InformationRequest::version},
      {{}, std::nullopt},
      {{"--help", "FILE"}, std::nullopt},
      {{"FILE", "--version"}, std::nullopt},
      {{"--help", "--version"}, std::nullopt},
      {{"-h"}, std::nullopt},
      {{"--HELP"}, std::nullopt},
      {{"--help="}, std::nullopt},
      {{"--vers"}, std::nullopt},
  };
  for (const auto& [words, request] : cases) {
    EXPECT_EQ(information_request(words), request)
        << (words.empty() ? std::string("(none)") : words.front()) << " of " << words.size();
  }
}

TEST(InformationRequest, UsageAndVersionOnTheOutput) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(answer_information_request(InformationRequest::help, program, out, err), 0);
  EXPECT_EQ(out.str(), program.usage);
  out.str("");
  EXPECT_EQ(answer_information_request(InformationRequest::version, program, out, err), 0);
  EXPECT_EQ(out.str(), "mapper (basin-tools) 2.1.0\n");
  EXPECT_EQ(err.str(), "");
}

// An output that takes nothing: a full device, or a closed one.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type /*c*/) override { return traits_type::eof(); }
};

TEST(InformationRequest, AnOutputThatTakesNothingIsSaidWithStatusOne) {
  for (const auto& [request, what] : {std::pair{InformationRequest::help, "usage"},
                                      std::pair{InformationRequest::version, "version"}}) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    EXPECT_EQ(answer_information_request(request, program, out, err), 1);
    EXPECT_EQ(err.str(), std::string("mapper: cannot write the ") + what + "\n");
  }
}

}  // namespace
}  // namespace text
