// The study's pictures as burial-well draws them, one after another: in a
// window when the run asks for one and one can be opened, else into files
// (and so every picture after the first that found no window), each file
// listed with what it shows, to be named once the run's files are in
// place.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "output/output_set.h"
#include "well/study/diagram_pictures.h"
#include "well/study/study_request.h"

namespace well::study {

// A picture the study drew into a file, and what it shows: "Burial-history
// diagram", "Tornado chart".
struct DrawnPicture {
  std::string caption;
  std::filesystem::path path;
};

// One of the study's pictures: its names in the messages and on out.
struct PictureKind {
  const char* short_name;  // "no window could be opened; writing the diagram to files instead"
  const char* name;        // "the burial-history diagram: gnuplot could not draw it"
  const char* caption;     // "Burial-history diagram: pictures/burial-history.svg"
};

// The pictures of a run: in a window when no output directory is given
// and a display is named, else files into `dir`, joining `files`.
PlotRequest study_plot_request(const StudyRequest& request, const std::filesystem::path& dir,
                               const std::string& gnuplot, output::OutputSet* files);

// Draws a picture as `plot` asks, falling back from a window to files (and
// `plot` keeps asking for files). Returns 1 when it cannot be drawn (the
// message on err), else 0, the files made listed in `drawn`.
int draw_picture(const PictureKind& kind,
                 const std::function<PlotOutcome(const PlotRequest&)>& draw, PlotRequest& plot,
                 std::ostream& err, std::vector<DrawnPicture>& drawn);

}  // namespace well::study
