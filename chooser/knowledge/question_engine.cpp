#include "chooser/knowledge/question_engine.h"

namespace chooser::knowledge {
namespace {

Outcome outcome_of(bool holds) {
  return holds ? Outcome::yes : Outcome::no;
}

Outcome check(Inquiry& inquiry, QuestionId q, bool expected) {
  if (const std::optional<bool> answer = inquiry.memory.answer(q)) {
    return outcome_of(*answer == expected);
  }
  return put_question(inquiry, q, expected);
}

}  // namespace

Outcome check_yes(Inquiry& inquiry, QuestionId q) {
  return check(inquiry, q, true);
}

Outcome check_no(Inquiry& inquiry, QuestionId q) {
  return check(inquiry, q, false);
}

Outcome put_question(Inquiry& inquiry, QuestionId q, bool expected) {
  const Reply reply = inquiry.source.ask(q);
  // No reply: the question stays unanswered and the check fails; a later
  // rule may put it again.
  if (reply == Reply::none) return Outcome::no;
  const Outcome answer = remember_answer(inquiry, q, reply);
  if (answer == Outcome::abandoned) return answer;
  return outcome_of((answer == Outcome::yes) == expected);
}

Outcome remember_answer(Inquiry& inquiry, QuestionId q, Reply reply) {
  switch (reply) {
    case Reply::yes:
      inquiry.memory.remember(q, true);
      return Outcome::yes;
    case Reply::no:
      inquiry.memory.remember(q, false);
      return Outcome::no;
    case Reply::none:
    case Reply::invalid:
      break;
  }
  return Outcome::abandoned;
}

}  // namespace chooser::knowledge
