/*
 * Walks one table that ties each file's name to the members it fills, and stops at the first file
 * that fails, so the order of the rows decides which fault is told.
 */
#include "well/cli/burial_run_input.h"

#include <sys/stat.h>

#include "burial/files/run_files.h"
#include "well/cli/input_error.h"
#include "well/cli/read_text_file.h"

namespace well {

BurialRunInput read_burial_run(const std::filesystem::path& dir) {
  BurialRunInput input;
  // The members are references, so writing through the const loop variable still fills input.
  const struct {
    std::string_view name;
    std::string& text;
    std::optional<std::int64_t>& time;
  } files[] = {
      {burial::burial_file_name, input.burial, input.times.burial},
      {burial::mature_file_name, input.mature, input.times.mature},
      {burial::moni_file_name, input.moni, input.times.moni},
  };
  for (const auto& file : files) {
    const std::string name(file.name);
    const std::filesystem::path path = dir / name;
    struct stat status {};
    // stat follows symbolic links: a link to a regular file passes, a directory or pipe does not.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
      data_error(name + " not found in " + dir.string() + "; run burial here first");
    file.time = static_cast<std::int64_t>(status.st_mtime);
    try {
      file.text = read_text_file(path);
    } catch (const InputError&) {
      data_error(name + " is not readable");
    }
  }
  return input;
}

}  // namespace well
