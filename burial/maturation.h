// Time-temperature index integration along the burial history; writes
// MATURE.DAT and, through the phase monitor, MONI.DAT.
#pragma once

#include <string_view>

#include "fmtio/fmtio.h"
#include "history_table.h"

namespace burial {

// title: the 72-character project title (blank-padded).
void maturation(fmtio::Io& io, const HistoryTable& history, std::string_view title);

}  // namespace burial
