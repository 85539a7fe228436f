/*
 * Turns the text of a prior distribution into a checked value and back again. Parsing trims the
 * text, cuts it at its parentheses and commas into views of the caller's characters, then hands
 * the fields either to the discrete parser or to a row of a constant table that checks and builds
 * the other kinds. A fault travels back as the string alternative of the result, and only the
 * outermost function puts the offending text in front of it. Writing goes through one visitor
 * whose names and argument order must match what the parser reads.
 */
#include "well/inference/distribution_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <optional>
#include <type_traits>
#include <vector>

#include "text/number_text.h"

namespace well::inference {

namespace {

using Parsed = std::variant<Distribution, std::string>;

// Only spaces and tabs count as blanks; a line ending stays in the text. Text made only of blanks
// gives an empty view, and the result points into the characters of the argument, which must
// outlive it.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Gives one part more than there are separators, so empty text yields one empty part and "1,,2"
// yields an empty part in the middle; callers must deal with these.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const auto at = text.find(separator, start);
    // After the last separator `at` is npos, and substr cuts the oversized count down to the rest
    // of the text.
    parts.push_back(trimmed(text.substr(start, at - start)));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The number of an argument, or the fault.
std::variant<double, std::string> number(std::string_view field) {
  // Empty fields between commas are refused before this is reached, so this catches an empty side
  // of a colon, as in "5:".
  if (field.empty()) return std::string("an argument is empty");
  if (const auto value = text::parse_number(field)) return *value;
  return "'" + std::string(field) + "' is not a number";
}

std::string shown(double value) {
  return text::shortest_text(value);
}

// The kinds of a fixed number of arguments: their names, the names of their
// arguments, and the check and construction of each.
struct FixedArity {
  std::string_view name;
  std::string_view arguments;  // for the message on a wrong count
  std::size_t count;
  // Reads only the first `count` entries of the array; the rest are 0. A lambda without captures
  // converts to this pointer, which lets the table be constexpr.
  Parsed (*make)(const std::array<double, 3>& a);
};

Parsed below_high(double low, double high) {
  return "low " + shown(low) + " must be below high " + shown(high);
}

Parsed mode_outside(double low, double mode, double high) {
  return "the mode " + shown(mode) + " lies outside " + shown(low) + " to " + shown(high);
}

// No count may exceed 3, the size of the argument array. A new row also needs its name in `known`
// and a branch in distribution_text.
constexpr std::array<FixedArity, 6> fixed_arity{{
    {"uniform", "low, high", 2,
     [](const std::array<double, 3>& a) -> Parsed {
       // Written as a negated comparison so that a NaN would be refused too, as would equal ends.
       if (!(a[0] < a[1])) return below_high(a[0], a[1]);
       return Uniform{a[0], a[1]};
     }},
    {"normal", "mean, sd", 2,
     [](const std::array<double, 3>& a) -> Parsed {
       if (!(a[1] > 0)) return std::string("sd must be above 0");
       return Normal{a[0], a[1]};
     }},
    {"lognormal", "median, sigma_ln", 2,
     [](const std::array<double, 3>& a) -> Parsed {
       if (!(a[0] > 0)) return std::string("median must be above 0");
       if (!(a[1] > 0)) return std::string("sigma_ln must be above 0");
       return LogNormal{a[0], a[1]};
     }},
    {"triangular", "low, mode, high", 3,
     [](const std::array<double, 3>& a) -> Parsed {
       if (!(a[0] < a[2])) return below_high(a[0], a[2]);
       // A mode equal to either end is accepted: triangular(0,0,10) passes.
       if (a[1] < a[0] || a[1] > a[2]) return mode_outside(a[0], a[1], a[2]);
       return Triangular{a[0], a[1], a[2]};
     }},
    {"pert", "low, mode, high", 3,
     [](const std::array<double, 3>& a) -> Parsed {
       if (!(a[0] < a[2])) return below_high(a[0], a[2]);
       if (a[1] < a[0] || a[1] > a[2]) return mode_outside(a[0], a[1], a[2]);
       return Pert{a[0], a[1], a[2]};
     }},
    {"fixed", "value", 1, [](const std::array<double, 3>& a) -> Parsed { return Fixed{a[0]}; }},
}};

constexpr std::string_view known = "uniform, normal, lognormal, triangular, pert, discrete, fixed";

Parsed parse_fixed_arity(const FixedArity& kind, const std::vector<std::string_view>& fields) {
  if (fields.size() != kind.count) {
    return std::string(kind.name) + " takes " + std::to_string(kind.count) + " number" +
           (kind.count == 1 ? "" : "s") + " (" + std::string(kind.arguments) + "), given " +
           std::to_string(fields.size());
  }
  // The count check above keeps the loop below within these three entries.
  std::array<double, 3> a{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto value = number(fields[i]);
    if (auto* fault = std::get_if<std::string>(&value)) return std::move(*fault);
    a[i] = std::get<double>(value);
  }
  return kind.make(a);
}

// discrete(V1,V2,...) or discrete(V1:W1,V2:W2,...).
Parsed parse_discrete(const std::vector<std::string_view>& fields) {
  if (fields.empty()) return std::string("discrete takes at least one value");
  struct Item {
    double value;
    double weight;
  };
  std::vector<Item> items;
  // Counts the fields with a colon: "1:2,3" gives 1 against 2 items and is refused after the loop.
  std::size_t weighted = 0;
  for (const std::string_view field : fields) {
    const auto parts = split(field, ':');
    if (parts.size() > 2) return "'" + std::string(field) + "' has more than one ':'";
    auto value = number(parts[0]);
    if (auto* fault = std::get_if<std::string>(&value)) return std::move(*fault);
    // Values without weights all get 1, so they later come out as equal weights of 1/n.
    double weight = 1;
    if (parts.size() == 2) {
      ++weighted;
      auto given = number(parts[1]);
      if (auto* fault = std::get_if<std::string>(&given)) return std::move(*fault);
      weight = std::get<double>(given);
      if (!(weight > 0)) {
        return "the weight " + shown(weight) + " of " + shown(std::get<double>(value)) +
               " must be above 0";
      }
    }
    items.push_back({std::get<double>(value), weight});
  }
  if (weighted != 0 && weighted != items.size()) {
    return std::string("give a weight to every value or to none");
  }
  // Value and weight are sorted together as one item. The order is what Discrete requires, and it
  // brings repeats side by side for the check below: 1,3,1 becomes 1,1,3.
  std::sort(items.begin(), items.end(),
            [](const Item& a, const Item& b) { return a.value < b.value; });
  for (std::size_t i = 1; i < items.size(); ++i) {
    // Compared as numbers, not as text, so "2000" and "2e3" count as the same value.
    if (items[i].value == items[i - 1].value) {
      return "the value " + shown(items[i].value) + " is given twice";
    }
  }
  Discrete discrete;
  const double n = static_cast<double>(items.size());
  const bool equal = std::all_of(items.begin(), items.end(),
                                 [&](const Item& item) { return item.weight == items[0].weight; });
  double total = 0;
  for (const Item& item : items) total += item.weight;
  // Weights written as probabilities, such as this file's own text, are
  // kept: dividing by a sum a few ulps from 1 would change them.
  const bool normalised = std::abs(total - 1) <= 4 * n * std::numeric_limits<double>::epsilon();
  for (const Item& item : items) {
    discrete.values.push_back(item.value);
    // Equality is tested first, so weights 2,2,2 become 1/3 each. Weights 1 and 3 have the sum 4
    // and become 0.25 and 0.75.
    discrete.weights.push_back(equal ? 1 / n : normalised ? item.weight : item.weight / total);
  }
  return discrete;
}

}  // namespace

std::variant<Distribution, std::string> parse_distribution(std::string_view text) {
  const std::string_view whole = trimmed(text);
  const auto fail = [&](const std::string& fault) -> Parsed {
    return std::string(whole) + ": " + fault;
  };
  const auto open = whole.find('(');
  if (open == std::string_view::npos || whole.empty() || whole.back() != ')') {
    return fail("expected a name and numbers in parentheses, as normal(60,5)");
  }
  const std::string_view name = trimmed(whole.substr(0, open));
  // For "fixed(3)" the size is 8 and `open` is 5, so one character from position 6 is taken. The
  // closing parenthesis checked above lies after `open`, so the subtraction cannot go below 0.
  const std::string_view inside = whole.substr(open + 1, whole.size() - open - 2);
  if (inside.find_first_of("()") != std::string_view::npos) {
    return fail("expected a name and numbers in parentheses, as normal(60,5)");
  }
  std::vector<std::string_view> fields;
  // Without this test "fixed()" would split into one empty field; with no fields it reaches the
  // count check and is reported as given 0.
  if (!trimmed(inside).empty()) fields = split(inside, ',');
  // Done before the name is looked up, so an empty argument is reported even when the name is
  // unknown.
  if (std::find(fields.begin(), fields.end(), std::string_view{}) != fields.end()) {
    return fail("an argument is empty");
  }
  Parsed parsed;
  if (name == "discrete") {
    parsed = parse_discrete(fields);
  } else {
    const auto* kind = std::find_if(fixed_arity.begin(), fixed_arity.end(),
                                    [&](const FixedArity& k) { return k.name == name; });
    if (kind == fixed_arity.end()) {
      return fail("unknown distribution '" + std::string(name) + "' (known: " + std::string(known) +
                  ")");
    }
    parsed = parse_fixed_arity(*kind, fields);
  }
  if (const auto* fault = std::get_if<std::string>(&parsed)) return fail(*fault);
  return parsed;
}

std::string distribution_text(const Distribution& distribution) {
  const auto call = [](std::string_view name, std::initializer_list<double> values) {
    std::string out(name);
    out += '(';
    for (const double value : values) {
      // True for every number but the first, as only then does the text still end in the opening
      // parenthesis.
      if (out.back() != '(') out += ',';
      out += shown(value);
    }
    return out + ')';
  };
  return std::visit(
      [&](const auto& d) -> std::string {
        using Kind = std::decay_t<decltype(d)>;
        if constexpr (std::is_same_v<Kind, Uniform>) {
          return call("uniform", {d.low, d.high});
        } else if constexpr (std::is_same_v<Kind, Normal>) {
          return call("normal", {d.mean, d.sd});
        } else if constexpr (std::is_same_v<Kind, LogNormal>) {
          return call("lognormal", {d.median, d.sigma_ln});
        } else if constexpr (std::is_same_v<Kind, Triangular>) {
          return call("triangular", {d.low, d.mode, d.high});
        } else if constexpr (std::is_same_v<Kind, Pert>) {
          return call("pert", {d.low, d.mode, d.high});
        } else if constexpr (std::is_same_v<Kind, Fixed>) {
          return call("fixed", {d.value});
        } else {
          // Leaving out equal weights loses nothing, since the parser gives unweighted values
          // exactly 1/n. A single value is always written without its weight.
          const bool equal = std::all_of(d.weights.begin(), d.weights.end(),
                                         [&](double w) { return w == d.weights.front(); });
          std::string out = "discrete(";
          for (std::size_t i = 0; i < d.values.size(); ++i) {
            if (i > 0) out += ',';
            out += shown(d.values[i]);
            if (!equal) out += ":" + shown(d.weights[i]);
          }
          return out + ')';
        }
      },
      distribution);
}

}  // namespace well::inference
