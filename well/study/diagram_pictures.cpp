/*
 * Runs gnuplot over a scratch directory that already holds the diagram's commands, and reports how
 * it went. draw_pictures adds a frame script that sets up a terminal for each picture and loads
 * those commands, then passes gnuplot one word per picture. The exit status comes back through
 * failed(), which turns it into a reason. Picture files are listed as written only after a zero
 * status and a look at their last bytes. draw_texts fills a scratch directory from strings first,
 * then takes the same path.
 */
#include "well/study/diagram_pictures.h"

#include <cstdlib>
#include <cstring>

#include "output/gnuplot_run.h"
#include "output/output_error.h"
#include "well/study/gnuplot_text.h"

namespace well::study {

namespace fs = std::filesystem;

namespace {

constexpr const char* frame_script_name = "plot.gp";

// The descriptors gnuplot writes the pictures to: files of ours, handed
// over open.
constexpr int svg_descriptor = 3;
constexpr int png_descriptor = 4;

// How the frame script ends gnuplot when it lacks a terminal.
constexpr int no_window_status = 3;
constexpr int no_svg_status = 4;
constexpr int no_png_status = 5;

// Draws each picture named on its command line (ARG1, ARG2...: svg, png
// or window) in turn with the diagram's commands, once it has checked
// that gnuplot has a terminal for each.
std::string frame_script(const PictureFrame& frame) {
  const std::string draw = gnuplot_quoted(drawing_script_name);
  // has() pads both the terminal list and the name with spaces so that only whole names match:
  // 'png' is not found in a list that has just 'pngcairo'.
  std::string s =
      "has(t) = strstrt(' ' . GPVAL_TERMINALS . ' ', ' ' . t . ' ') > 0\n"
      "do for [k = 1:ARGC] {\n"
      "  picture = value(sprintf('ARG%d', k))\n";
  s += "  if (picture eq 'window' && !has('qt') && !has('wxt') && !has('x11')) { exit status " +
       std::to_string(no_window_status) + " }\n";
  s += "  if (picture eq 'svg' && !has('svg')) { exit status " + std::to_string(no_svg_status) +
       " }\n";
  s += "  if (picture eq 'png' && !has('pngcairo') && !has('png')) { exit status " +
       std::to_string(no_png_status) + " }\n";
  s += "}\n";
  s += "do for [k = 1:ARGC] {\n";
  s += "  picture = value(sprintf('ARG%d', k))\n";
  s += "  if (picture eq 'window') {\n";
  // Tries qt, then wxt. x11 needs no test of its own, since the first loop has already ended
  // gnuplot if all three are missing. Its line closes both else blocks, hence the two braces.
  s += "    if (has('qt')) { set terminal qt " + std::string(frame.window) + " } else {\n";
  s += "    if (has('wxt')) { set terminal wxt " + std::string(frame.window) + " } else {\n";
  s += "    set terminal x11 " + std::string(frame.window) + " } }\n";
  s += "  }\n";
  s += "  if (picture eq 'svg') {\n";
  s += "    set terminal svg " + std::string(frame.svg) + "\n";
  s += "    set output " + gnuplot_quoted("/dev/fd/" + std::to_string(svg_descriptor)) + "\n";
  s += "  }\n";
  s += "  if (picture eq 'png') {\n";
  s += "    if (has('pngcairo')) { set terminal pngcairo " + std::string(frame.pngcairo) +
       " } else { set terminal png " + std::string(frame.png) + " }\n";
  s += "    set output " + gnuplot_quoted("/dev/fd/" + std::to_string(png_descriptor)) + "\n";
  s += "  }\n";
  s += "  set encoding utf8\n";
  s += "  load " + draw + "\n";
  // Closes the picture's file, so that it is complete before the next turn sets another terminal.
  s += "  unset output\n";
  s += "}\n";
  return s;
}

// Why gnuplot drew nothing, in our words; false when it drew.
bool failed(const output::GnuplotEnd& end, const std::string& program, PlotOutcome& outcome) {
  using Kind = output::GnuplotEnd::Kind;
  // Always returns true, so a single return statement both fills the outcome and reports the
  // failure.
  const auto fail = [&](PlotFailure failure, std::string why) {
    outcome.failure = failure;
    outcome.error = std::move(why);
    return true;
  };
  // What end.number means depends on the kind: an errno value when gnuplot did not start, a signal
  // number when it was stopped, and the exit status otherwise.
  switch (end.kind) {
    case Kind::not_found:
      return fail(PlotFailure::no_gnuplot,
                  program + " not found; install it (Debian: apt install gnuplot-nox)");
    case Kind::not_started:
      return fail(PlotFailure::not_started,
                  "cannot run " + program + ": " + std::strerror(end.number));
    case Kind::signalled:
      return fail(PlotFailure::stopped,
                  program + " was stopped by signal " + std::to_string(end.number));
    case Kind::exited:
      break;
  }
  // The frame script's statuses must differ from 0 and from each other, as the number alone tells
  // the cases apart here.
  switch (end.number) {
    case 0:
      return false;
    case no_window_status:
      return fail(PlotFailure::no_window, "gnuplot has no window terminal (qt, wxt or x11)");
    case no_svg_status:
      return fail(PlotFailure::no_terminal, "this gnuplot cannot write SVG");
    case no_png_status:
      return fail(PlotFailure::no_terminal, "this gnuplot cannot write PNG");
    default:
      break;
  }
  outcome.said = output::last_gnuplot_message(end.log);
  return fail(PlotFailure::drawing, outcome.said.empty()
                                        ? std::string("gnuplot could not draw the diagram")
                                        : "gnuplot could not draw it: " + outcome.said);
}

struct Picture {
  const char* word;  // as the frame script reads it
  const char* extension;
  output::PictureFormat format;
  int descriptor;  // gnuplot's
};
// The word must be one that frame_script compares with, and the descriptor the one its "set
// output" names for that word.
constexpr Picture svg_picture{"svg", ".svg", output::PictureFormat::svg, svg_descriptor};
constexpr Picture png_picture{"png", ".png", output::PictureFormat::png, png_descriptor};

}  // namespace

// A variable that is set but empty counts as no display.
bool display_named() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

PlotOutcome draw_pictures(output::ScratchDirectory& scratch, const PictureFrame& frame,
                          const PlotRequest& request) {
  PlotOutcome outcome;
  try {
    // Flushed because gnuplot opens the script by name, and text still in the stream's buffer
    // would be missing from it.
    scratch.add(frame_script_name, "the diagram's script") << frame_script(frame) << std::flush;
    output::GnuplotRun run{
        scratch.path(), frame_script_name, {}, -1, scratch.add_for_child("log"), {},
        request.gnuplot};
    if (request.screen) {
      run.args = {"window"};
      // The result can be ignored: failed() has already put any reason into outcome, and a window
      // leaves no files to list.
      failed(output::run_gnuplot(run), request.gnuplot, outcome);
      return outcome;
    }

    // The pictures as new files of the set.
    std::optional<output::OutputSet> own;
    // own is filled only when the request brings no set, and the commit below relies on that to
    // tell the two cases apart.
    output::OutputSet& files = request.files != nullptr ? *request.files : own.emplace();
    struct Drawn {
      const Picture& picture;
      fs::path target;
      int fd;
    };
    std::vector<Drawn> drawn;
    for (const auto& [wanted, picture] :
         {std::pair{request.svg, &svg_picture}, std::pair{request.png, &png_picture}}) {
      if (!wanted) continue;
      const fs::path target = request.dir / (std::string(frame.base_name) + picture->extension);
      // The fd is the file's number in this process, and the picture's descriptor is its number in
      // gnuplot. With svg off and png on, the only argument is "png" and it still goes to
      // descriptor 4, so the numbers do not depend on which pictures are wanted.
      drawn.push_back({*picture, target, files.add_for_child(target)});
      run.args.emplace_back(picture->word);
      run.descriptors.emplace_back(drawn.back().fd, picture->descriptor);
    }
    if (failed(output::run_gnuplot(run), request.gnuplot, outcome)) return outcome;
    // A zero exit status does not prove that the files are whole, so the last 64 bytes of each are
    // checked. This comes before the commit, so that a set of our own is not committed with a
    // cut-off picture.
    for (const Drawn& d : drawn) {
      if (output::picture_ends_whole(output::read_tail(d.fd, 64), d.picture.format)) continue;
      // Its messages then tell of the drawing, not of the failed writes.
      outcome.failure = PlotFailure::incomplete;
      outcome.error = d.target.string() + ": gnuplot did not write the whole picture";
      return outcome;
    }
    // A set passed in the request is not committed here; that stays with the caller.
    if (own) own->commit();
    // Filled last, so an OutputError thrown earlier leaves the list empty.
    for (const Drawn& d : drawn) outcome.written.push_back(d.target);
  } catch (const output::OutputError& e) {
    outcome.failure = PlotFailure::output;
    outcome.error = e.what();
  }
  return outcome;
}

PlotOutcome draw_texts(std::span<const ScratchText> texts, const PictureFrame& frame,
                       const PlotRequest& request) {
  try {
    // Made inside the try because draw_pictures catches only its own errors, not those from
    // creating this directory or adding the texts.
    output::ScratchDirectory scratch("burial-well-plot");
    // One of the texts must be named draw.gp, since the frame script loads the commands by that
    // name.
    for (const ScratchText& file : texts)
      scratch.add(file.name, "the picture's " + file.name) << file.text << std::flush;
    return draw_pictures(scratch, frame, request);
  } catch (const output::OutputError& e) {
    PlotOutcome outcome;
    outcome.failure = PlotFailure::output;
    outcome.error = e.what();
    return outcome;
  }
}

}  // namespace well::study
