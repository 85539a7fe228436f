// The parsed FORMATs of the dialogue, data entry and BURIAL.DAT, built once
// at the start of a run and passed to every routine that writes or reads.
// Their texts stand in format_table (format_texts.h), one row per member.
#pragma once

#include "fmtio/fmtio.h"

namespace burial {

struct Formats {
  Formats();  // parses every row of format_table

  // Set-up dialogue.
  fmtio::Format banner;
  fmtio::Format help_question;
  fmtio::Format help_page_1;
  fmtio::Format help_page_2;
  fmtio::Format title_prompt;
  fmtio::Format menu;
  fmtio::Format metric_question;
  fmtio::Format shale_question;
  fmtio::Format exposure_question;

  // Data entry.
  fmtio::Format inception;
  fmtio::Format surface_temp_prompt;
  fmtio::Format gradient_prompt;
  fmtio::Format instructions;
  fmtio::Format more_question;
  fmtio::Format file_name_prompt;
  fmtio::Format regime_time;
  fmtio::Format table_full_keyboard;
  fmtio::Format table_full_file;
  fmtio::Format order_refused_keyboard;
  fmtio::Format order_refused_file;

  // BURIAL.DAT.
  fmtio::Format burial_record;

  // Console reads.
  fmtio::Format read_a1;
  fmtio::Format read_a14;
  fmtio::Format read_a72;
};

}  // namespace burial
