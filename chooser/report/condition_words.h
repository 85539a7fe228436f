// The words for the conditions of the rules, for the report's account of the
// rules tried.
#pragma once

#include <string_view>

#include "chooser/knowledge/rule_base.h"

namespace chooser::report {

std::string_view attribute_words(knowledge::AttributeId id);
std::string_view check_words(const knowledge::Check& check);

}  // namespace chooser::report
