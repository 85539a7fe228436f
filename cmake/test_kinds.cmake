# One function per kind of test, for the CMakeLists.txt of the test folders.
include_guard(GLOBAL)

# basin_gtest(<target> PREFIX <name prefix> SOURCES <files...>
#             [LIBRARIES <libraries...>] [TIMEOUT <seconds>])
# A GoogleTest program whose cases CTest runs one by one, each named with the
# prefix.
function(basin_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;TIMEOUT" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  set(properties)
  if(arg_TIMEOUT)
    set(properties PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}" ${properties})
endfunction()

# basin_tmux_test(<test name> SCRIPT <script> TIMEOUT <seconds> [ARGS <words...>])
# A script of this folder that drives a program in a private tmux server; it
# ends with status 77 (skipped) where tmux is missing.
function(basin_tmux_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SCRIPT;TIMEOUT" "ARGS")
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/${arg_SCRIPT} ${arg_ARGS})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${arg_TIMEOUT})
endfunction()
