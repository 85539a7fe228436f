#include "chooser/report/condition_words.h"

#include <array>

namespace chooser::report {

using knowledge::AttributeId;
using knowledge::Check;
using knowledge::index_of;
using knowledge::question_count;

namespace {

// Indexed by AttributeId.
constexpr std::array<std::string_view, 4> attribute_table_words{
    "for reserve calculations",
    "cyclic",
    "in lines",
    "neither for reserve calculations nor cyclic",
};

// Indexed by QuestionId: the words of a yes, then of a no.
constexpr std::array<std::array<std::string_view, 2>, question_count> check_table_words{{
    {"for reserve calculations", "not for reserve calculations"},
    {"subject to large errors", "not subject to large errors"},
    {"cyclic", "not cyclic"},
    {"a regional trend", "no regional trend"},
    {"in lines", "not in lines"},
}};

}  // namespace

std::string_view attribute_words(AttributeId id) {
  return attribute_table_words[static_cast<std::size_t>(id)];
}

std::string_view check_words(const Check& check) {
  return check_table_words[index_of(check.question)][check.kind == Check::Kind::yes ? 0 : 1];
}

}  // namespace chooser::report
