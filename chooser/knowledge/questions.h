// The five yes/no questions of a consultation and their explanations.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace chooser::knowledge {

enum class QuestionId { reserve, errors, cyclic, trend, lines };
inline constexpr std::size_t question_count = 5;

constexpr std::size_t index_of(QuestionId id) {
  return static_cast<std::size_t>(id);
}

struct Question {
  QuestionId id;
  // The text put to the user.
  std::string_view text;
  // Written line by line into the Explanations window; every line but the
  // last is followed by a newline.
  std::span<const std::string_view> explanation;
};

// The question with the given label.
const Question& question(QuestionId id);

}  // namespace chooser::knowledge
