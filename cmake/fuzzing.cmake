# libFuzzer targets (configure preset "fuzz": clang, AddressSanitizer and
# UndefinedBehaviorSanitizer on everything). The libraries under test get
# coverage instrumentation; only the fuzz executables link libFuzzer.
#   cmake --preset fuzz && cmake --build --preset fuzz --target basin_fuzzers
# .ci/fuzz runs each of them for a bounded time on its committed seed corpus.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "BASIN_FUZZ needs clang (libFuzzer)")
endif()

# -O1 as libFuzzer advises: a plain Debug build runs the screen copies of the
# console too slowly for the time the fuzzers get.
foreach(library fmtio tti burial_history burial_dialogue chooser_console chooser_knowledge
        chooser_screens spatial chooser_evidence well_cli basin_text)
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link -O1)
endforeach()

add_custom_target(basin_fuzzers)

function(basin_fuzzer name source library)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${library})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer -O1)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(basin_fuzzers ${name})
endfunction()

basin_fuzzer(format_fuzz fmtio/fuzz/format_fuzz.cpp fmtio)
basin_fuzzer(list_read_fuzz fmtio/fuzz/list_read_fuzz.cpp fmtio)
basin_fuzzer(dialogue_fuzz burial/fuzz/dialogue_fuzz.cpp burial_dialogue)
basin_fuzzer(keys_fuzz chooser/screens/fuzz/keys_fuzz.cpp chooser_screens)
basin_fuzzer(points_fuzz chooser/evidence/fuzz/points_fuzz.cpp chooser_evidence)
target_link_libraries(points_fuzz PRIVATE basin_text)
basin_fuzzer(well_inputs_fuzz well/fuzz/inputs_fuzz.cpp well_cli)
