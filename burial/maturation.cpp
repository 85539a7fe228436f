#include "maturation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fmtio/utf8_cut.h"
#include "maturation_constants.h"
#include "phase_monitor.h"
#include "step_pieces.h"

namespace burial {

namespace {

void call_monitor(PhaseLog& log, MaturationState& state) {
  phase_monitor(log, state.current_time, state.tti, state.phases);
}

// Applies the pieces of one step in path order, one monitor call after each.
void take_pieces(const std::vector<Piece>& pieces, PhaseLog& log, MaturationState& state) {
  for (const Piece& piece : pieces) {
    const auto tti_increment =
        piece.weighed ? static_cast<float>(std::ldexp(static_cast<double>(piece.piece_duration),
                                                      piece.n * maturation_constants.ratio_log2))
                      : 0.0F;
    state.current_time = static_cast<float>(static_cast<double>(state.current_time) -
                                            static_cast<double>(piece.piece_duration));
    state.tti =
        static_cast<float>(static_cast<double>(state.tti) + static_cast<double>(tti_increment));
    call_monitor(log, state);
  }
}

// The title as exactly title_length bytes, blank-padded, or cut where no
// UTF-8 character is split and then blank-padded.
std::string fixed_title(std::string_view title) {
  std::string text(title.substr(0, fmtio::whole_characters(title, title_length)));
  text.resize(title_length, ' ');
  return text;
}

}  // namespace

void maturation(fmtio::Io& io, const HistoryTable& history, std::string_view title) {
  MaturationState state;
  maturation(io, history, title, state);
}

void maturation(fmtio::Io& io, const HistoryTable& history, std::string_view title,
                MaturationState& state) {
  const fmtio::Format record_format(mature_record_format);
  const fmtio::Format title_format(moni_title_format);

  fmtio::open_unit(io, mature_unit, mature_file_name, fmtio::OpenMode::new_file);
  fmtio::open_unit(io, moni_unit, moni_file_name, fmtio::OpenMode::new_file);
  PhaseLog log(io, moni_unit);

  state.tti = 0.0F;
  const std::string title_text = fixed_title(title);
  fmtio::write_formatted(io, moni_unit, title_format, {std::string_view(title_text)});
  state.current_time = history.time[0];
  call_monitor(log, state);
  fmtio::write_formatted(io, mature_unit, record_format,
                         {state.current_time, maturation_constants.first_record_tti});

  const std::int32_t npoints = std::clamp(history.npoints, 0, HistoryTable::capacity);
  std::vector<Piece> pieces;
  for (std::int32_t i = 0; i + 1 < npoints; ++i) {
    const auto row = static_cast<std::size_t>(i);
    cut_step(history.time[row], history.temp[row], history.time[row + 1], history.temp[row + 1],
             pieces);
    if (pieces.empty()) {
      continue;
    }
    take_pieces(pieces, log, state);
    fmtio::write_formatted(io, mature_unit, record_format, {state.current_time, state.tti});
  }

  fmtio::close_unit(io, mature_unit);
  fmtio::close_unit(io, moni_unit);
}

}  // namespace burial
