// A run's output files, replaced together or not at all. Each file is
// written to a temporary of its own in the target's directory, made new
// (O_CREAT | O_EXCL | O_NOFOLLOW: never a name someone planted, never
// through a link), and the set is renamed over the old files only when
// every file of it is whole. A set that is not put in place (an error, an
// exception, a signal) leaves the old files as they were, and no
// temporary; directories made for it are removed again. A target that is
// a symbolic link or has other names is replaced by a file of its own:
// what the link pointed to keeps its contents.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "output/directory_lock.h"

namespace output {

class OutputSet {
 public:
  // From here on a terminating signal removes what the set has made.
  OutputSet();
  ~OutputSet();  // a set not put in place is removed
  OutputSet(const OutputSet&) = delete;
  OutputSet& operator=(const OutputSet&) = delete;

  // Makes the directory and its missing parents. Throws OutputError when it
  // cannot, or is not a directory (a file, a link to nothing).
  void make_directory(const std::filesystem::path& directory);

  // Keeps other runs of any program that locks it out of the directory
  // until the set goes. Throws OutputError when another run holds it.
  void lock_directory(const std::filesystem::path& directory);

  // A new file of the set; what is written to the stream goes to its
  // temporary. A write that fails throws OutputError naming the target.
  // Throws OutputError when the target is a directory or no temporary can
  // be made beside it.
  std::ostream& add(const std::filesystem::path& target);

  // A new file of the set written by another process: the descriptor of
  // its temporary, to hand to the child, open for reading and writing so
  // that what the child wrote can be read back (pread) and checked.
  int add_for_child(const std::filesystem::path& target);

  // Writes out, syncs and closes every file, then renames each temporary
  // over its target, with terminating signals held until the whole set is
  // in place. Throws OutputError (the old files back as they were) when a
  // file cannot be written or replaced.
  void commit();

  // The targets in the order they were added.
  std::vector<std::filesystem::path> targets() const;

 private:
  struct File;
  void add_file(const std::filesystem::path& target, bool for_child);
  void discard() noexcept;

  std::vector<std::unique_ptr<File>> files_;
  std::vector<std::pair<std::filesystem::path, int>> made_directories_;  // with their slots
  std::vector<DirectoryLock> locks_;
  bool committed_ = false;
};

}  // namespace output
