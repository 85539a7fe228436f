#include "burial/file_entry.h"

#include <string>

#include "burial/history/history_file.h"
#include "burial/history/units.h"
#include "burial/thermal_regime.h"

namespace burial {

namespace {

void open_input_file(fmtio::Io& io, const Formats& formats) {
  std::string input_name(14, ' ');
  fmtio::write_formatted(io, console, formats.file_name_prompt);
  fmtio::read_formatted(io, console, formats.read_a14, {&input_name});
  fmtio::open_unit(io, input_unit, input_name, fmtio::OpenMode::old_file);
}

// The dialogue's side of the reading: new regimes asked at the keyboard,
// BURIAL.DAT records and the messages about lines that are not stored.
class DialogueEvents final : public HistoryFileEvents {
 public:
  DialogueEvents(fmtio::Io& io, const Formats& formats) : io_(io), formats_(formats) {}

  ThermalRegime regime_change(float age, const ThermalRegime& in_force) override {
    return change_regime(io_, formats_, age, in_force);
  }
  void interval_stored(int /*line*/, float age, float depth_km) override {
    fmtio::write_formatted(io_, burial_unit, formats_.burial_record, {age, depth_km});
  }
  void table_full(int line, float age) override {
    fmtio::write_formatted(io_, console, formats_.table_full_file, {std::to_string(line), age});
  }
  void order_refused(int line, float age, float stored) override {
    fmtio::write_formatted(io_, console, formats_.order_refused_file,
                           {std::to_string(line), age, stored});
  }

 private:
  fmtio::Io& io_;
  const Formats& formats_;
};

}  // namespace

void enter_from_file(fmtio::Io& io, const Formats& formats, RunState& run) {
  open_input_file(io, formats);
  run.regime = start_burial(io, formats);
  DialogueEvents events(io, formats);
  read_history_file(io, run.setup, run.regime, run.history, events);
}

}  // namespace burial
