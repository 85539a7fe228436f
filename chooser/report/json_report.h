// The report as JSON for scripts: the same content as the text.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "chooser/report/report_model.h"

namespace chooser::report {

nlohmann::ordered_json report_json(const Report& report);

// Indented by two, ending with a newline.
void write_json_report(std::ostream& out, const Report& report);

}  // namespace chooser::report
