// A private directory for the files a run hands to another program (the
// data and script of a plot): made new with mkdtemp under TMPDIR, its files
// made O_CREAT | O_EXCL | O_NOFOLLOW under fixed names, and all of it
// removed when the object goes, and by a terminating signal like the
// temporaries of an OutputSet.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace output {

class ScratchDirectory {
 public:
  // Makes "TMPDIR/PREFIX-XXXXXX" (/tmp without TMPDIR). Throws OutputError
  // when it cannot.
  explicit ScratchDirectory(std::string_view prefix);
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // A new file of the directory: what is written to the stream goes to it,
  // and a write that fails throws OutputError naming `shown`. Flush the
  // stream before another program reads the file.
  std::ostream& add(const std::string& name, const std::string& shown);

  // A new file of the directory written by another process: its
  // descriptor, open for reading and writing, so that what the child wrote
  // can be read back (pread) once it is done.
  int add_for_child(const std::string& name);

 private:
  struct File;
  File& make(const std::string& name, const std::string& shown);

  std::filesystem::path path_;
  int slot_ = -1;
  std::vector<std::unique_ptr<File>> files_;
};

}  // namespace output
