#include "chooser/console/cp437_fallback.h"

#include <cstddef>
#include <utility>

namespace chooser::console {
namespace {

using F = Fallback;

// Characters with a fallback other than the question mark. Double and mixed
// lines become single ones.
constexpr std::pair<std::uint8_t, Fallback> fallbacks[] = {
    {0x00, F::blank},        {0xFF, F::blank},        {0x04, F::diamond},
    {0x07, F::bullet},       {0x18, F::up_arrow},     {0x19, F::down_arrow},
    {0x1A, F::right_arrow},  {0x1B, F::left_arrow},   {0x9C, F::sterling},
    {0xB0, F::checkerboard}, {0xB1, F::checkerboard}, {0xB2, F::checkerboard},
    {0xB3, F::vline},        {0xB4, F::rtee},         {0xB5, F::rtee},
    {0xB6, F::rtee},         {0xB7, F::urcorner},     {0xB8, F::urcorner},
    {0xB9, F::rtee},         {0xBA, F::vline},        {0xBB, F::urcorner},
    {0xBC, F::lrcorner},     {0xBD, F::lrcorner},     {0xBE, F::lrcorner},
    {0xBF, F::urcorner},     {0xC0, F::llcorner},     {0xC1, F::btee},
    {0xC2, F::ttee},         {0xC3, F::ltee},         {0xC4, F::hline},
    {0xC5, F::plus},         {0xC6, F::ltee},         {0xC7, F::ltee},
    {0xC8, F::llcorner},     {0xC9, F::ulcorner},     {0xCA, F::btee},
    {0xCB, F::ttee},         {0xCC, F::ltee},         {0xCD, F::hline},
    {0xCE, F::plus},         {0xCF, F::btee},         {0xD0, F::btee},
    {0xD1, F::ttee},         {0xD2, F::ttee},         {0xD3, F::llcorner},
    {0xD4, F::llcorner},     {0xD5, F::ulcorner},     {0xD6, F::ulcorner},
    {0xD7, F::plus},         {0xD8, F::plus},         {0xD9, F::lrcorner},
    {0xDA, F::ulcorner},     {0xDB, F::block},        {0xDC, F::block},
    {0xDD, F::block},        {0xDE, F::block},        {0xDF, F::block},
    {0xE3, F::pi},           {0xF1, F::plus_minus},   {0xF2, F::greater_equal},
    {0xF3, F::less_equal},   {0xF8, F::degree},       {0xF9, F::bullet},
    {0xFA, F::bullet},       {0xFE, F::block},
};

constexpr std::array<Fallback, 256> make_table() {
  std::array<Fallback, 256> table{};
  for (auto& entry : table) entry = F::question_mark;
  for (const auto& [code, fallback] : fallbacks) table[code] = fallback;
  return table;
}

}  // namespace

const std::array<Fallback, 256> cp437_fallback = make_table();

char plain_text(Fallback fallback) {
  switch (fallback) {
    case F::question_mark:
      return '?';
    case F::blank:
      return ' ';
    case F::hline:
      return '-';
    case F::vline:
      return '|';
    case F::ulcorner:
    case F::urcorner:
    case F::llcorner:
    case F::lrcorner:
    case F::ltee:
    case F::rtee:
    case F::ttee:
    case F::btee:
    case F::plus:
    case F::plus_minus:
    case F::diamond:
      return '+';
    case F::block:
    case F::checkerboard:
      return '#';
    case F::bullet:
    case F::degree:
      return 'o';
    case F::up_arrow:
      return '^';
    case F::down_arrow:
      return 'v';
    case F::left_arrow:
    case F::less_equal:
      return '<';
    case F::right_arrow:
    case F::greater_equal:
      return '>';
    case F::pi:
      return 'n';
    case F::sterling:
      return 'L';
  }
  return '?';
}

}  // namespace chooser::console
