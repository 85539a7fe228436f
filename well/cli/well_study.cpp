/*
 * Runs the study options of a command line on a well already read, and passes a study's refusal on
 * as the command line's own.
 */
#include "well/cli/well_study.h"

#include "well/cli/study_refusal.h"
#include "well/study/progress.h"
#include "well/study/study_command.h"

namespace well {

int study_well(const WellInput& well, const CommandLine& line, RoLaw law, std::ostream& out,
               std::ostream& err, output::OutputSet& files,
               std::vector<study::DrawnPicture>& drawn) {
  const study::StudyRequest& request = line.study;
  // Zero for sample or posterior counts as not asked, so a plain run returns before the terminal
  // is looked at.
  if (!request.fit && !request.sweep && !request.plot && request.sample == 0 &&
      request.posterior == 0)
    return 0;
  const study::StudyContext context{line.output_dir, &out,   &err,  study::stderr_is_terminal(),
                                    "gnuplot",       &files, &drawn};
  try {
    return study::run_study(well.file, well.options, law, request, context);
  } catch (const study::StudyFailure& failure) {
    refuse(failure.error());
  }
}

}  // namespace well
