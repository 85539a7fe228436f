#include "formats.h"

#include "format_texts.h"
#include "help_texts.h"

namespace burial {

namespace ft = format_text;

Formats::Formats()
    : banner(ft::banner),
      help_question(ft::help_question),
      help_page_1(ft::help_page_1),
      help_page_2(ft::help_page_2),
      title_prompt(ft::title_prompt),
      menu(ft::menu),
      metric_question(ft::metric_question),
      shale_question(ft::shale_question),
      exposure_question(ft::exposure_question),
      inception(ft::inception),
      surface_temp_prompt(ft::surface_temp_prompt),
      gradient_prompt(ft::gradient_prompt),
      instructions(ft::instructions),
      more_question(ft::more_question),
      file_name_prompt(ft::file_name_prompt),
      regime_time(ft::regime_time),
      table_full_keyboard(ft::table_full_keyboard),
      table_full_file(ft::table_full_file),
      order_refused_keyboard(ft::order_refused_keyboard),
      order_refused_file(ft::order_refused_file),
      burial_record(ft::burial_record),
      read_a1(ft::read_a1),
      read_a14(ft::read_a14),
      read_a72(ft::read_a72) {}

}  // namespace burial
