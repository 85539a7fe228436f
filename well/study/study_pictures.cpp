/*
 * Decides whether a run's pictures open in a window or go into files, and draws each one, trying
 * again with files when the window fails.
 */
#include "well/study/study_pictures.h"

namespace well::study {

PlotRequest study_plot_request(const StudyRequest& request, const std::filesystem::path& dir,
                               const std::string& gnuplot, output::OutputSet* files) {
  return PlotRequest{!request.output_dir_given && display_named(), dir, gnuplot, files};
}

int draw_picture(const PictureKind& kind,
                 const std::function<PlotOutcome(const PlotRequest&)>& draw, PlotRequest& plot,
                 std::ostream& err, std::vector<DrawnPicture>& drawn) {
  PlotOutcome outcome = draw(plot);
  if (plot.screen && outcome.error) {
    err << "burial-well: no window could be opened; writing the " << kind.short_name
        << " to files instead\n";
    plot.screen = false;
    // The second outcome replaces the first, so a window that failed is no error unless the files
    // fail too.
    outcome = draw(plot);
  }
  if (outcome.error) {
    err << "burial-well: the " << kind.name << ": " << *outcome.error << '\n';
    return 1;
  }
  for (const std::filesystem::path& path : outcome.written) drawn.push_back({kind.caption, path});
  return 0;
}

}  // namespace well::study
