// The methods compared on the user's own points: each point predicted from
// the others, by spatial blocks or one point at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "spatial/methods.h"
#include "spatial/variogram.h"

namespace spatial {

enum class Folds { blocks, loo };

// Cross-validation by blocks: square blocks of block_size (0: the default
// side), dealt to folds (at least two) by a fixed seed.
struct CrossValidationSettings {
  double block_size = 0.0;
  int folds = 5;
  unsigned seed = 20170101;
};

// The settings drawn from the data: blocks as wide as the fitted model's
// practical range, within a tenth and a quarter of the box's longer side.
CrossValidationSettings default_cross_validation(const Points&, const VariogramFit&);

struct CvResult {
  Method method;
  double rmse;                 // over the points predicted
  double mean_error;           // mean of predicted - observed
  std::optional<double> msse;  // kriging: mean of (error^2 / kriging variance)
  std::size_t predicted, failed;
};

// One result for each method, in the order of methods(). Leaving one out
// reads no CrossValidationSettings.
std::vector<CvResult> cross_validate(const Points&, Folds, const GridderSettings&,
                                     const CrossValidationSettings& = {});
CvResult cross_validate(Method, const Points&, Folds, const GridderSettings&,
                        const CrossValidationSettings& = {});

// The prediction of each point made without it (by blocks: without its
// block's fold), in the order of the points; z is NaN where the method
// failed.
std::vector<Prediction> cross_validation_predictions(Method, const Points&, Folds,
                                                     const GridderSettings&,
                                                     const CrossValidationSettings& = {});

// The fold of each point: square blocks of settings.block_size (or the
// default side), each block dealt to one of settings.folds folds.
std::vector<int> block_folds(const Points&, const CrossValidationSettings&);
double default_block_size(const Points&);

}  // namespace spatial
