/*
 * Makes a private temporary directory, hands out new files in it as streams or bare descriptors,
 * and removes it all on destruction. Both ways of adding a file go through make, which opens the
 * file and keeps its File in files_ until the destructor. Paths are also entered in the pending
 * table, which covers a run that a signal ends before the destructor can run.
 */
#include "output/scratch_directory.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "output/file_sink.h"
#include "output/output_error.h"
#include "output/pending_paths.h"

namespace output {

namespace fs = std::filesystem;

struct ScratchDirectory::File {
  std::string path;
  int fd = -1;
  int slot = -1;
  std::unique_ptr<FileSink> sink;
  std::unique_ptr<std::ostream> stream;
};

ScratchDirectory::ScratchDirectory(std::string_view prefix) {
  remove_pending_on_signals();
  const char* tmpdir = std::getenv("TMPDIR");
  const fs::path parent = tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
  std::string pattern = (parent / (std::string(prefix) + "-XXXXXX")).string();
  // Made and noted with signals held, so that none leaves it behind.
  HeldSignals held;
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw OutputError(parent.string() + ": no scratch directory can be made there (" +
                      std::strerror(errno) + ")");
  }
  path_ = pattern;
  slot_ = add_pending(pattern, PendingKind::directory);
}

ScratchDirectory::~ScratchDirectory() {
  for (const std::unique_ptr<File>& file : files_) {
    // The stream points to the sink and the sink was given the descriptor, so they go in that
    // order, before the close.
    file->stream.reset();
    file->sink.reset();
    if (file->fd >= 0) ::close(file->fd);
    ::unlink(file->path.c_str());
    // Dropped only after the unlink: in the other order a signal in between would leave the file
    // behind.
    drop_pending(file->slot);
  }
  // Whatever another program left in it goes too.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  drop_pending(slot_);
}

ScratchDirectory::File& ScratchDirectory::make(const std::string& name, const std::string& shown) {
  auto file = std::make_unique<File>();
  file->path = (path_ / name).string();
  // Noted before it is made: a signal from here on removes it.
  file->slot = add_pending(file->path, PendingKind::file);
  file->fd = ::open(file->path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file->fd < 0) {
    // Saved at once, since the calls below may change errno.
    const int error = errno;
    drop_pending(file->slot);
    throw OutputError(shown + ": cannot be made in the scratch directory (" + std::strerror(error) +
                      ")");
  }
  files_.push_back(std::move(file));
  return *files_.back();
}

std::ostream& ScratchDirectory::add(const std::string& name, const std::string& shown) {
  File& file = make(name, shown);
  file.sink = std::make_unique<FileSink>(file.fd, shown);
  file.stream = std::make_unique<std::ostream>(file.sink.get());
  // A stream catches what its buffer throws and sets badbit; with badbit in this mask it rethrows,
  // so the sink's OutputError reaches the writer.
  file.stream->exceptions(std::ios::badbit);
  return *file.stream;
}

int ScratchDirectory::add_for_child(const std::string& name) {
  return make(name, name).fd;
}

}  // namespace output
