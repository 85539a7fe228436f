// The report as plain text for an 80-column terminal.
#pragma once

#include <ostream>

#include "chooser/report/report_model.h"

namespace chooser::report {

void write_text_report(std::ostream& out, const Report& report);

}  // namespace chooser::report
