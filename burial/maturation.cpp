#include "burial/maturation.h"

#include <string>

#include "burial/files/run_files.h"
#include "burial/phase_monitor.h"
#include "fmtio/utf8_cut.h"
#include "tti/maturation_constants.h"
#include "tti/maturation_path.h"

namespace burial {

namespace {

void call_monitor(PhaseLog& log, MaturationState& state) {
  phase_monitor(log, state.current_time, state.tti, state.phases);
}

// The title as exactly title_length bytes, blank-padded, or cut where no
// UTF-8 character is split and then blank-padded.
std::string fixed_title(std::string_view title) {
  std::string text(title.substr(0, fmtio::whole_characters(title, title_length)));
  text.resize(title_length, ' ');
  return text;
}

}  // namespace

void maturation(fmtio::Io& io, const tti::HistoryTable& history, std::string_view title) {
  MaturationState state;
  maturation(io, history, title, state);
}

void maturation(fmtio::Io& io, const tti::HistoryTable& history, std::string_view title,
                MaturationState& state) {
  const fmtio::Format record_format(mature_record_format);
  const fmtio::Format title_format(moni_title_format);

  fmtio::open_unit(io, mature_unit, mature_file_name, fmtio::OpenMode::new_file);
  fmtio::open_unit(io, moni_unit, moni_file_name, fmtio::OpenMode::new_file);
  PhaseLog log(io, moni_unit);

  const tti::MaturationPath path = tti::maturation_path(history);
  state.tti = 0.0F;
  const std::string title_text = fixed_title(title);
  fmtio::write_formatted(io, moni_unit, title_format, {std::string_view(title_text)});
  state.current_time = path.start_time;
  call_monitor(log, state);
  fmtio::write_formatted(io, mature_unit, record_format,
                         {state.current_time, tti::maturation_constants.first_record_tti});
  for (const tti::PathPiece& piece : path.pieces) {
    state.current_time = piece.time;
    state.tti = piece.tti;
    call_monitor(log, state);
    if (piece.ends_step) {
      fmtio::write_formatted(io, mature_unit, record_format, {state.current_time, state.tti});
    }
  }

  fmtio::close_unit(io, mature_unit);
  fmtio::close_unit(io, moni_unit);
}

}  // namespace burial
