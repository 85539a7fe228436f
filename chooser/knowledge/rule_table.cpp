// The attributes, the reasoning blocks and the seven rules.
#include <array>

#include "chooser/knowledge/rule_base.h"

namespace chooser::knowledge {
namespace {

using K = Check::Kind;
using Q = QuestionId;
using A = AttributeId;

constexpr Condition attribute(AttributeId id) {
  return id;
}
constexpr Condition yes(QuestionId q) {
  return Check{K::yes, q};
}
constexpr Condition no(QuestionId q) {
  return Check{K::no, q};
}

constexpr std::array<Check, 1> reserve_checks{{{K::yes, Q::reserve}}};
constexpr std::array<Check, 1> cyclic_checks{{{K::yes, Q::cyclic}}};
constexpr std::array<Check, 1> linear_checks{{{K::yes, Q::lines}}};
constexpr std::array<Check, 2> normal_checks{{{K::no, Q::reserve}, {K::no, Q::cyclic}}};

// Indexed by AttributeId.
constexpr std::array<Attribute, 4> attributes{{
    {A::reserve, reserve_checks},
    {A::cyclic, cyclic_checks},
    {A::linear, linear_checks},
    {A::normal, normal_checks},
}};

constexpr bool indexed_by_id() {
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (static_cast<std::size_t>(attributes[i].id) != i) return false;
  }
  return true;
}
static_assert(indexed_by_id());

constexpr std::array<std::string_view, 6> kriging_reasoning{
    " 1). The data will be used for reserve calculations.",
    " 2). The data is subject to large errors.",
    "                       - OR -",
    " 1). The data will not be used for reserve calculations.",
    " 2). The data is subject to large errors.",
    " 3). The data is not cyclic.",
};

constexpr std::array<std::string_view, 7> polygonal_reasoning{
    " 1). The data will be used for reserve calculations.",
    " 2). The data is not subject to large errors.",
    "                        - OR -",
    " 1). The data will not be used for reserve calculations.",
    " 2). The data is not subject to large errors.",
    " 3). The data is not cyclic.",
    " 4). The data is in linear lines.",
};

constexpr std::array<std::string_view, 4> trend_surface_reasoning{
    " 1). The data will not be used for reserve calcuations.",
    " 2). The data is not subject to large errors.",
    " 3). The data is not cyclic.",
    " 4). There is a regional trend to the data.",
};

constexpr std::array<std::string_view, 4> inverse_distance_reasoning{
    " 1). The data will not be used for reserve calcuations.",
    " 2). The data is not subject to large errors.",
    " 3). The data is not cyclic.",
    " 4). The data is not arranged in lines such as seismic lines.",
};

constexpr std::array<std::string_view, 3> fourier_reasoning{
    " 1). The data will not be used for reserve calcuations.",
    " 2). The data is cyclic.",
    " 3). There is not a regional trend to the data.",
};

constexpr std::array<Condition, 2> rule1{attribute(A::reserve), yes(Q::errors)};
constexpr std::array<Condition, 2> rule2{attribute(A::reserve), no(Q::errors)};
constexpr std::array<Condition, 2> rule3{attribute(A::normal), yes(Q::trend)};
constexpr std::array<Condition, 3> rule4{no(Q::reserve), attribute(A::cyclic), no(Q::trend)};
constexpr std::array<Condition, 2> rule5{yes(Q::errors), no(Q::cyclic)};
constexpr std::array<Condition, 2> rule6{attribute(A::normal), attribute(A::linear)};
constexpr std::array<Condition, 2> rule7{attribute(A::normal), no(Q::lines)};

constexpr std::array<Rule, 7> rules{{
    {"kriging", kriging_reasoning, rule1},
    {"polygonal", polygonal_reasoning, rule2},
    {"polynomial trend surface", trend_surface_reasoning, rule3},
    {"double Fourier", fourier_reasoning, rule4},
    {"kriging", kriging_reasoning, rule5},
    {"polygonal", polygonal_reasoning, rule6},
    {"inverse distance or triangular", inverse_distance_reasoning, rule7},
}};

}  // namespace

std::span<const Attribute> attribute_table() {
  return attributes;
}
std::span<const Rule> rule_table() {
  return rules;
}

}  // namespace chooser::knowledge
