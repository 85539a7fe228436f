// The wording of the introduction pages.
#include <array>

#include "chooser/screens/intro_pages.h"

namespace chooser::screens {
namespace {

// The size is part of the type: with too many strings the array does not compile, while missing
// ones become empty views, which show_page writes as blank lines. A change in the number of lines
// moves the continue prompt. The second paragraph promises what ScreenQuestions::ask does with
// 'y', 'n' and other keys, so the two must be changed together.
constexpr std::array<std::string_view, 20> about_page{
    "   Quarlo is an expert system that helps you to select a gridding",
    "algorithm for a set of mapping data. It puts questions to you about the",
    "nature of the data that you want to grid, and from your answers it",
    "recommends gridding algorithms. Its database holds rules for six types",
    "of gridding algorithm: Polygonal, Triangular, Inverse Distance, double",
    "Fourier, Polynomial Trend Surface and Kriging.",
    "",
    "   Answer each question by pressing 'y' for yes or 'n' for no; there is",
    "no need to press <ENTER>. Each question is shown in the Questions and",
    "Answers window, and the Explanations window below it tells you why the",
    "question is asked and how the answer bears on the choice. Pressing any",
    "other key stops the questioning, and Quarlo asks you whether you want to",
    "start over.",
    "",
    "   When you have answered enough questions to satisfy the rules for a",
    "selection, the selection is shown as a recommendation, together with the",
    "reasoning that led to it. The recommendations rest on the rules in the",
    "database only: the final selection of a gridding algorithm rests with",
    "your own judgement.",
    "",
};

// The blank lines at the end are part of the layout: they bring this short text to 20 lines, so
// the prompt comes on row 20 of the text window, as on the first page.
constexpr std::array<std::string_view, 20> distribution_page{
    "                          Quarlo - Version 1.6",
    "",
    "   Quarlo may be copied and passed on freely for any purpose that is not",
    "commercial, provided that:",
    "",
    "   - the program is passed on whole and unchanged, with these pages;",
    "   - no fee is charged for it beyond the cost of making the copy;",
    "   - this notice is kept with every copy.",
    "",
    "   Quarlo may not be sold, and it may not be made part of a product that",
    "is sold, without the written consent of its authors.",
    "",
    "   If you find Quarlo useful, please pass it on to your colleagues on the",
    "same terms.",
    "",
    "",
    "",
    "",
    "",
    "",
};

// Two lines fewer than the other pages, but the text begins on row 1: rows 1 to 18 hold it and the
// prompt follows on row 19.
constexpr std::array<std::string_view, 18> disclaimer_page{
    "                              DISCLAIMER:",
    "",
    "   Quarlo is furnished without any guarantee of any kind. No claim is",
    "made that it is fit for any particular task. All responsibility for",
    "decisions based on its output rests with the user: no liability is",
    "accepted for any decision or judgement made, or for any loss suffered,",
    "on the basis of the program or its recommendations. Quarlo is an aid to",
    "your judgement, not a substitute for it: you must make the final",
    "decision on the gridding algorithm to be used.",
    "",
    "",
    "                             ACKNOWLEDGEMENTS",
    "",
    "   Our thanks go to the colleagues who made suggestions on the gridding",
    "algorithms and their use, and who tried the rules of Quarlo on their own",
    "mapping data.",
    "",
    "",
};

// The pages are shown in this order. The start row plus the number of lines gives the row of the
// prompt, and the input goes on the row after it: 0 + 20 puts them on rows 20 and 21 of a window
// 22 rows high, so a longer page would run out of room.
constexpr std::array<IntroPage, 3> pages{{
    {" What Is Quarlo ? ", 0, 0, about_page},
    {" Distribution Notice ", 0, 1, distribution_page},
    {" Please Read the Following Text Before Running Quarlo ", 1, 1, disclaimer_page},
}};

}  // namespace

std::span<const IntroPage> intro_pages() {
  // The span and the line spans inside it point into constants of static storage, so callers may
  // keep them for the whole run.
  return pages;
}

}  // namespace chooser::screens
