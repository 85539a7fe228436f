/*
 * Drives one run in a fixed order: the set-up answers choose the entry path, and entry, exposure
 * and maturation then build on one shared RunState.
 */
#include "burial/program.h"

#include "burial/exposure.h"
#include "burial/file_entry.h"
#include "burial/files/run_files.h"
#include "burial/formats.h"
#include "burial/history/units.h"
#include "burial/maturation.h"
#include "burial/run_setup.h"
#include "burial/run_state.h"
#include "burial/terminal_entry.h"

namespace burial {

void run_program(fmtio::Io& io) {
  const Formats formats;
  RunState run;

  // One run at a time in a directory, from before BURIAL.DAT is emptied.
  fmtio::lock_directory(io);
  fmtio::open_unit(io, burial_unit, burial_file_name, fmtio::OpenMode::new_file);
  run_setup(io, formats, run.setup);
  if (run.setup.source == EntrySource::keyboard) {
    enter_from_terminal(io, formats, run);
  } else {
    enter_from_file(io, formats, run);
  }
  ask_exposure(io, formats, run);
  fmtio::close_unit(io, input_unit);
  // Closed before maturation, so BURIAL.DAT is already whole if the run ends because a later
  // output file cannot be opened.
  fmtio::close_unit(io, burial_unit);
  maturation(io, run.history.table(), run.setup.title);
  fmtio::stop_program(io);
}

}  // namespace burial
