# Runs at install time, from cmake_install.cmake: the manuals name the installed guide and
# examples by the prefix they go under (/usr for the package, ~/.local for a user).
# Expects MANUALS (names such as tintavel.6), MANUAL_SOURCES, MANUAL_BUILD and PROJECT_VERSION.
set(TINTAVEL_DOCDIR "${CMAKE_INSTALL_PREFIX}/share/doc/tintavel")
foreach(page ${MANUALS})
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section "${page}")
  set(dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/man/man${section}")
  configure_file("${MANUAL_SOURCES}/${page}.in" "${MANUAL_BUILD}/${page}" @ONLY)
  file(MAKE_DIRECTORY "${dir}")
  message(STATUS "Installing: ${dir}/${page}.gz")
  execute_process(COMMAND gzip -9n -c "${MANUAL_BUILD}/${page}" OUTPUT_FILE "${dir}/${page}.gz"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot write ${dir}/${page}.gz")
  endif()
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${dir}/${page}.gz")
endforeach()
