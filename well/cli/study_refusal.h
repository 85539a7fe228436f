// The study's refusals as the command's: the one place where a
// study::StudyError (a status and a message) becomes the InputError that
// run_well reports. The study, a library below the command with callers of
// its own, gives its refusals as values (a fit that finds no misfit throws
// one in a StudyFailure); the command throws each as it throws its own.
#pragma once

#include <optional>

#include "well/cli/input_error.h"
#include "well/study/study_options.h"

namespace well {

[[noreturn]] inline void refuse(const study::StudyError& error) {
  throw InputError(error.status, error.message);
}

inline void refuse_if(const std::optional<study::StudyError>& error) {
  if (error) refuse(*error);
}

}  // namespace well
