// The attribute keys, the seven rules and the reasoning blocks.
#include <array>

#include "rule_base.h"

namespace chooser {
namespace {

using K = Check::Kind;
using Q = QuestionId;

constexpr Condition attribute(std::string_view key) {
  return {Condition::Kind::attribute, key, {}};
}
constexpr Condition yes(QuestionId q) {
  return {Condition::Kind::check, {}, {K::yes, q}};
}
constexpr Condition no(QuestionId q) {
  return {Condition::Kind::check, {}, {K::no, q}};
}

constexpr std::array<Check, 1> reserve_checks{{{K::yes, Q::reserve}}};
constexpr std::array<Check, 1> cyclic_checks{{{K::yes, Q::cyclic}}};
constexpr std::array<Check, 1> linear_checks{{{K::yes, Q::lines}}};
constexpr std::array<Check, 2> normal_checks{{{K::no, Q::reserve}, {K::no, Q::cyclic}}};

constexpr std::array<Attribute, 4> attributes{{
    {"reserve", reserve_checks},
    {"cyclic", cyclic_checks},
    {"linear", linear_checks},
    {"normal", normal_checks},
}};

constexpr std::array<Condition, 2> rule1{attribute("reserve"), yes(Q::errors)};
constexpr std::array<Condition, 2> rule2{attribute("reserve"), no(Q::errors)};
constexpr std::array<Condition, 2> rule3{attribute("normal"), yes(Q::trend)};
constexpr std::array<Condition, 3> rule4{no(Q::reserve), attribute("cyclic"), no(Q::trend)};
constexpr std::array<Condition, 2> rule5{yes(Q::errors), no(Q::cyclic)};
constexpr std::array<Condition, 2> rule6{attribute("normal"), attribute("linear")};
constexpr std::array<Condition, 2> rule7{attribute("normal"), no(Q::lines)};

constexpr std::array<Rule, 7> rules{{
    {"kriging", rule1},
    {"polygonal", rule2},
    {"polynomial trend surface", rule3},
    {"double Fourier", rule4},
    {"kriging", rule5},
    {"polygonal", rule6},
    {"inverse distance or triangular", rule7},
}};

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

constexpr std::array<Reasoning, 5> reasonings{{
    {"kriging", kriging_reasoning},
    {"polygonal", polygonal_reasoning},
    {"polynomial trend surface", trend_surface_reasoning},
    {"inverse distance or triangular", inverse_distance_reasoning},
    {"double Fourier", fourier_reasoning},
}};

}  // namespace

std::span<const Attribute> attribute_table() {
  return attributes;
}
std::span<const Rule> rule_table() {
  return rules;
}
std::span<const Reasoning> reasoning_table() {
  return reasonings;
}

}  // namespace chooser
