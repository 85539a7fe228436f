// The output files open for writing, each with the length of its last whole
// record, where a signal handler can reach them: a fixed table of lock-free
// slots. A handler for a signal that ends the program cuts every file back
// to that length, so that no file keeps half a record.
#pragma once

#include <cstdint>

namespace fmtio {

// Takes a free slot for the descriptor of a file opened for writing (its
// whole records so far: none); -1 when all slots are taken, the file then
// goes uncut.
int claim_committed_slot(int fd);

// The file of the slot now holds length bytes of whole records.
void commit_length(int slot, std::int64_t length);

// Gives the slot back, before its descriptor is closed.
void release_committed_slot(int slot);

// Cuts every file of the table back to its whole records. Async-signal-safe.
void cut_committed_files() noexcept;

}  // namespace fmtio
