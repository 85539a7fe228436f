// The question texts and their explanations, exactly as the user sees them.
#include <array>

#include "chooser/knowledge/questions.h"

namespace chooser::knowledge {
namespace {

constexpr std::array<std::string_view, 3> reserve_explanation{
    "   Some gridding algorithms will chop off the highest and lowest values",
    "of a data set and therefore are useless when the gridding involves a",
    "reserve calculation.",
};

constexpr std::array<std::string_view, 6> errors_explanation{
    "   For reserve calculations, data with a large potential error may be",
    "better modeled by using a kriging algorithm which gives approximations",
    "of what the data value should be, else use the polygonal algorithm.",
    "   For other than reserve calculations, kriging can be used to great",
    "advantage in cases where the data is non-cyclic and where there are",
    "great variations in the data as a result of sampling problems.",
};

constexpr std::array<std::string_view, 3> cyclic_explanation{
    "   Cyclic data is often best modeled by double Fourier gridding",
    "algorithms since these use cyclic (harmonic) equations with repeating",
    "sine and cosine terms to model the data.",
};

constexpr std::array<std::string_view, 3> trend_explanation{
    "   Data that has a pronounced regional trend may be modeled by several",
    "different algorithms but might be best modeled by a polynomial trend ",
    "surface which may recognize and extrapolate trends.",
};

constexpr std::array<std::string_view, 3> lines_explanation{
    "   Data that is from linear survey lines, such as seismic data cannot",
    "be accurately modeled by some gridding algorithms such as inverse",
    "distance.",
};

// Indexed by QuestionId.
constexpr std::array<Question, question_count> questions{{
    {QuestionId::reserve, "Will the grid be used for reserve calculations", reserve_explanation},
    {QuestionId::errors, "Is the data subject to large errors", errors_explanation},
    {QuestionId::cyclic, "Is the data cyclic (repeating)", cyclic_explanation},
    {QuestionId::trend, "Is there a regional trend to the data", trend_explanation},
    {QuestionId::lines, "Is the data arranged in lines such as seismic lines", lines_explanation},
}};

constexpr bool indexed_by_id() {
  for (std::size_t i = 0; i < questions.size(); ++i) {
    if (index_of(questions[i].id) != i) return false;
  }
  return true;
}
static_assert(indexed_by_id());

}  // namespace

const Question& question(QuestionId id) {
  return questions.at(index_of(id));
}

}  // namespace chooser::knowledge
