// The methods compared on the user's own points: each point predicted from
// the others, by spatial blocks or one point at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "spatial/methods.h"

namespace spatial {

enum class Folds { blocks, loo };

struct CvResult {
  Method method;
  double rmse;                 // over the points predicted
  double mean_error;           // mean of predicted - observed
  std::optional<double> msse;  // kriging: mean of (error^2 / kriging variance)
  std::size_t predicted, failed;
};

// One result for each method, in the order of methods().
std::vector<CvResult> cross_validate(const Points&, Folds, const GridderSettings&);
CvResult cross_validate(Method, const Points&, Folds, const GridderSettings&);

// The prediction of each point made without it (by blocks: without its
// block's fold), in the order of the points; z is NaN where the method
// failed.
std::vector<Prediction> cross_validation_predictions(Method, const Points&, Folds,
                                                     const GridderSettings&);

// The fold of each point: square blocks of settings.block_size (or the
// default side), each block dealt to one of settings.folds folds.
std::vector<int> block_folds(const Points&, const GridderSettings&);
double default_block_size(const Points&);

}  // namespace spatial
