// Every FORMAT text of the program parses at run time and gives its text
// back.
#include "burial/format_texts.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "burial/files/run_files.h"
#include "burial/files/phase_table.h"
#include "fmtio/fmtio.h"

namespace burial {
namespace {

// The program's own texts are checked while it is compiled; here they parse
// at run time too, each giving back its text.
TEST(FormatParse, AcceptsEveryFormatOfTheProgram) {
  std::vector<std::string_view> texts;
  texts.reserve(format_table.size() + 2 * phase_table.size() + 3);
  for (const FormatRow& row : format_table) texts.push_back(row.text);
  for (const PhaseEntry& entry : phase_table) {
    texts.push_back(entry.report_format);
    texts.push_back(entry.phase_format);
  }
  texts.insert(texts.end(), {phase_separator_format, mature_record_format, moni_title_format});
  for (const std::string_view text : texts) {
    EXPECT_NO_THROW(fmtio::Format{text}) << text;
    EXPECT_EQ(fmtio::Format{text}.text(), text);
  }
}

}  // namespace
}  // namespace burial
