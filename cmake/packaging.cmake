# Installation, the Debian package and the checks of both.
#
#   cmake --install build --prefix /usr/local     # bin/, share/man/man1/, share/doc/
#   cd build && cpack                              # basin-tools_<version>_<arch>.deb
#
# Included at the end of the top-level CMakeLists.txt, after both programs.

include(GNUInstallDirs)

set(BASIN_PACKAGE_NAME basin-tools)
set(BASIN_EXTRAS_DIR ${PROJECT_SOURCE_DIR}/extras)
set(BASIN_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${BASIN_PACKAGE_NAME})

# --- install tree -------------------------------------------------------------
# Paths (relative to the prefix) that an install must produce; handed to the
# checks below so that they follow whatever is installed.
set(BASIN_INSTALLED_FILES)

# A program is installed once it is part of the default build.
function(basin_program_is_built program result)
  set(built FALSE)
  if(TARGET ${program})
    get_target_property(excluded ${program} EXCLUDE_FROM_ALL)
    if(NOT excluded)
      set(built TRUE)
    endif()
  endif()
  set(${result} ${built} PARENT_SCOPE)
endfunction()

# A plain `cmake --install` strips the programs, as the package does (they are
# built with debug information); `cmake --install --strip` is then the same.
# Configure with -DBASIN_INSTALL_STRIP=OFF to install them unstripped. The
# setting must come before the programs' own install steps, which test it.
option(BASIN_INSTALL_STRIP "Strip the programs when they are installed" ON)
install(CODE "if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)
  set(CMAKE_INSTALL_DO_STRIP ${BASIN_INSTALL_STRIP})
endif()")

foreach(program IN ITEMS burial chooser burial-well)
  basin_program_is_built(${program} built)
  if(built)
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND BASIN_INSTALLED_FILES ${CMAKE_INSTALL_BINDIR}/${program})
  endif()
endforeach()

install(PROGRAMS ${BASIN_EXTRAS_DIR}/plot/burial-plot DESTINATION ${CMAKE_INSTALL_BINDIR})
list(APPEND BASIN_INSTALLED_FILES ${CMAKE_INSTALL_BINDIR}/burial-plot)

# Manual pages are installed compressed with gzip -9n (best compression, no
# name or time stamp in the header), as Debian's policy asks.
set(BASIN_MAN_PAGES burial.1 chooser.1 burial-plot.1 burial-well.1)
find_program(BASIN_GZIP gzip)
if(NOT BASIN_GZIP)
  message(STATUS "gzip not found: the manual pages are installed uncompressed")
endif()
set(compressed_pages)
foreach(page IN LISTS BASIN_MAN_PAGES)
  set(source ${BASIN_EXTRAS_DIR}/man/${page})
  if(BASIN_GZIP)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/man/${page})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMAND ${BASIN_GZIP} -9nf ${copy}
                       DEPENDS ${source}
                       COMMENT "Compressing manual page ${page}"
                       VERBATIM)
    list(APPEND compressed_pages ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND BASIN_INSTALLED_FILES ${CMAKE_INSTALL_MANDIR}/man1/${page}.gz)
  else()
    install(FILES ${source} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    list(APPEND BASIN_INSTALLED_FILES ${CMAKE_INSTALL_MANDIR}/man1/${page})
  endif()
endforeach()
if(compressed_pages)
  add_custom_target(man_pages ALL DEPENDS ${compressed_pages})
endif()

set(BASIN_EXAMPLES SAMPLE.TXT sample-answers.txt sample-path.csv example-well.txt line-survey.xyz)
foreach(example IN LISTS BASIN_EXAMPLES)
  install(FILES ${BASIN_EXTRAS_DIR}/examples/${example} DESTINATION ${BASIN_DOC_DIR}/examples)
  list(APPEND BASIN_INSTALLED_FILES ${BASIN_DOC_DIR}/examples/${example})
endforeach()
# The licence as Debian's policy asks for it (machine-readable, in the
# package's documentation directory).
install(FILES ${BASIN_EXTRAS_DIR}/debian/copyright DESTINATION ${BASIN_DOC_DIR})
list(APPEND BASIN_INSTALLED_FILES ${BASIN_DOC_DIR}/copyright)
# The README with docs/ beside it, so that its links into docs/ (pictures,
# pages) hold in the installed copy too: everything in docs/ is for users.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${BASIN_DOC_DIR})
list(APPEND BASIN_INSTALLED_FILES ${BASIN_DOC_DIR}/README.md)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${BASIN_DOC_DIR}/docs)
file(GLOB_RECURSE user_docs RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*)
foreach(doc IN LISTS user_docs)
  list(APPEND BASIN_INSTALLED_FILES ${BASIN_DOC_DIR}/${doc})
endforeach()

# --- Debian package -------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${BASIN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Basin tools developers")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Basin tools developers <basin-tools@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "burial and maturation history of a horizon, and a gridding-algorithm chooser")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary on the first line; the text below follows it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Two console programs for petroleum geologists.

burial reconstructs the burial history of one stratal horizon from a
stratigraphic history typed in or read from a file, integrates its
time-temperature index of thermal maturity (TTI) and writes BURIAL.DAT,
MATURE.DAT and MONI.DAT; burial-plot draws them with gnuplot. burial-well
gives the temperature, TTI and vitrinite reflectance (Easy%Ro and from
TTI) of a time-temperature path or a burial history file from the command
line, into CSV files.

chooser is a small rule-based expert system on a full terminal screen that
asks yes/no questions about a set of mapping data and recommends a gridding
algorithm, with its reasoning.")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnuplot-nox | gnuplot")

# The library dependencies are read off the binaries when dpkg-shlibdeps
# (dpkg-dev) is there; otherwise, or with -DBASIN_DPKG_SHLIBDEPS=OFF, they are
# stated for Debian 12.
find_program(BASIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(BASIN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libncursesw6 (>= 6), libstdc++6 (>= 11), libtinfo6 (>= 6)")
endif()

include(CPack)

# --- checks ---------------------------------------------------------------------
if(NOT BUILD_TESTING)
  return()
endif()
set(BASIN_EXTRAS_TESTS ${BASIN_EXTRAS_DIR}/tests)

add_test(NAME extras.man_pages
         COMMAND bash ${BASIN_EXTRAS_TESTS}/man-pages.sh ${BASIN_EXTRAS_DIR}/man)
set_tests_properties(extras.man_pages PROPERTIES SKIP_RETURN_CODE 77)

add_test(NAME extras.man_literals
         COMMAND bash ${BASIN_EXTRAS_TESTS}/man-literals.sh ${BASIN_EXTRAS_DIR}/man)
set_tests_properties(extras.man_literals PROPERTIES SKIP_RETURN_CODE 77)

# burial-plot as the build has it, beside the burial-well it runs.
set(BASIN_BUILT_PLOT $<TARGET_FILE_DIR:burial-well>/burial-plot)
add_test(NAME extras.plot
         COMMAND bash ${BASIN_EXTRAS_TESTS}/plot.sh ${BASIN_BUILT_PLOT})
set_tests_properties(extras.plot PROPERTIES SKIP_RETURN_CODE 77)

add_test(NAME extras.plot_sets
         COMMAND bash ${BASIN_EXTRAS_TESTS}/plot-sets.sh ${BASIN_BUILT_PLOT})
set_tests_properties(extras.plot_sets PROPERTIES SKIP_RETURN_CODE 77)

add_test(NAME extras.well_plot
         COMMAND bash ${BASIN_EXTRAS_TESTS}/well-plot.sh $<TARGET_FILE:burial-well>
                 ${BASIN_EXTRAS_DIR}/examples)
set_tests_properties(extras.well_plot PROPERTIES SKIP_RETURN_CODE 77)

add_test(NAME extras.install_tree
         COMMAND bash ${BASIN_EXTRAS_TESTS}/install-tree.sh ${CMAKE_BINARY_DIR} ${BASIN_INSTALLED_FILES})

add_test(NAME extras.package
         COMMAND bash ${BASIN_EXTRAS_TESTS}/package.sh ${CMAKE_BINARY_DIR} ${BASIN_PACKAGE_NAME}
                 ${BASIN_INSTALLED_FILES})
set_tests_properties(extras.package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

basin_program_is_built(burial burial_built)
if(burial_built)
  add_test(NAME extras.sample_run
           COMMAND bash ${BASIN_EXTRAS_TESTS}/sample-run.sh $<TARGET_FILE:burial>
                   ${BASIN_BUILT_PLOT} ${BASIN_EXTRAS_DIR}/examples)
  set_tests_properties(extras.sample_run PROPERTIES SKIP_RETURN_CODE 77)
  add_test(NAME extras.guide_examples
           COMMAND bash ${BASIN_EXTRAS_TESTS}/guide-examples.sh $<TARGET_FILE:burial>
                   ${PROJECT_SOURCE_DIR}/docs/guide.md ${BASIN_EXTRAS_DIR}/examples)
endif()

add_test(NAME extras.command_line
         COMMAND bash ${BASIN_EXTRAS_TESTS}/command-line.sh $<TARGET_FILE:burial>
                 $<TARGET_FILE:chooser> ${PROJECT_VERSION} $<TARGET_FILE:burial-well>)
