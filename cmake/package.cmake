# The Debian package's control file, for scripts/build-package.sh (`make
# package`), which packs the staged installation with dpkg-deb: the version,
# the architecture and the sound library's package are filled in here into
# packaging/control.in; the installed size and the shared-library
# dependencies, which only the staged files tell, the script fills in.
if(NOT ANTENNA_DEBIAN_PACKAGE)
  return()
endif()

find_program(DPKG dpkg REQUIRED)
execute_process(COMMAND ${DPKG} --print-architecture
                OUTPUT_VARIABLE DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# libasound is loaded only when tones are to sound on the device, and the
# bell stands in without it: recommended, not depended on. Named as the
# package that holds it here (libasound2, libasound2t64 where time_t moved
# to 64 bits).
set(ASOUND_PACKAGE libasound2)
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY)
  execute_process(COMMAND ${DPKG_QUERY} -S "*/libasound.so.2"
                  OUTPUT_VARIABLE ASOUND_OWNER ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(ASOUND_OWNER MATCHES "^([a-z0-9.+-]+)(:[a-z0-9]+)?: ")
    set(ASOUND_PACKAGE ${CMAKE_MATCH_1})
  endif()
endif()

# PLplot is loaded only when --plot draws, so no shared-library dependency
# names it: the package depends on it by the package that holds the
# library the program loads (libplplot17 here), and on its cairo driver,
# which draws the PNG.
set(PLPLOT_PACKAGE libplplot17)
if(DPKG_QUERY)
  execute_process(COMMAND ${DPKG_QUERY} -S "*/${PLPLOT_SONAME}"
                  OUTPUT_VARIABLE PLPLOT_OWNER ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(PLPLOT_OWNER MATCHES "^([a-z0-9.+-]+)(:[a-z0-9]+)?: ")
    set(PLPLOT_PACKAGE ${CMAKE_MATCH_1})
  endif()
endif()

configure_file(${PROJECT_SOURCE_DIR}/packaging/control.in ${PROJECT_BINARY_DIR}/packaging/control @ONLY)
