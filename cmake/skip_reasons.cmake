# The reason each skipped test gives, shown after ctest's closing summary.
#
# ctest says only "Skipped" for a test that skips itself (exit status 77, or
# GoogleTest's GTEST_SKIP); the reason is in the test's output, which ctest
# shows only with -V. The test presets have ctest write a JUnit report
# (BASIN_TEST_RESULTS below, relative to the build tree); CTestCustom.cmake
# has ctest run skip-reasons.sh on it once the tests are done, which prints
# one line per test that did not run and removes the report.
#
# A skipping test states its reason on a line of its own: "SKIP: why" from
# a script, or the message streamed into GTEST_SKIP().

# Also named in the "outputJUnitFile" of every test preset in CMakePresets.json.
set(BASIN_TEST_RESULTS Testing/Temporary/results.xml)

file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
     "# Written by cmake/skip_reasons.cmake.\n"
     "set(CTEST_CUSTOM_POST_TEST \"bash \\\"${CMAKE_CURRENT_LIST_DIR}/skip-reasons.sh\\\" "
     "\\\"${CMAKE_BINARY_DIR}/${BASIN_TEST_RESULTS}\\\"\")\n")
