# Install rules: the program, its manual page, its desktop entry and its
# documents. With
# ANTENNA_DEBIAN_PACKAGE (the package build of scripts/build-package.sh) the
# documents are those Debian asks for: the machine-readable copyright file
# in place of the licence, the changelog, and the lintian overrides.
include(GNUInstallDirs)

option(ANTENNA_DEBIAN_PACKAGE "Install as the Debian package lays its files out" OFF)

# `make install` and `make package` build first; installing (and packaging,
# which installs) must not rebuild the whole tree, tests included, behind
# their back.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

configure_file(${PROJECT_SOURCE_DIR}/man/antenna-calc.1.in
               ${PROJECT_BINARY_DIR}/man/antenna-calc.1 @ONLY)
# Debian keeps manual pages and changelogs compressed, without a time stamp.
find_program(GZIP_PROGRAM gzip)
set(COMPRESSED_DOCUMENTS)
if(GZIP_PROGRAM)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/man/antenna-calc.1.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_BINARY_DIR}/man/antenna-calc.1
            > ${PROJECT_BINARY_DIR}/man/antenna-calc.1.gz
    DEPENDS ${PROJECT_BINARY_DIR}/man/antenna-calc.1)
  list(APPEND COMPRESSED_DOCUMENTS ${PROJECT_BINARY_DIR}/man/antenna-calc.1.gz)
  set(MANUAL_PAGE ${PROJECT_BINARY_DIR}/man/antenna-calc.1.gz)
else()
  set(MANUAL_PAGE ${PROJECT_BINARY_DIR}/man/antenna-calc.1)
endif()

if(ANTENNA_DEBIAN_PACKAGE)
  if(NOT GZIP_PROGRAM)
    message(FATAL_ERROR "the Debian package needs gzip")
  endif()
  # The changelog's latest entry names the version being packaged.
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog LATEST_ENTRY LIMIT_COUNT 1)
  if(NOT LATEST_ENTRY MATCHES "^antenna-calc \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins \"${LATEST_ENTRY}\": "
                        "its latest entry must be for version ${PROJECT_VERSION}")
  endif()
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog
            > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
  list(APPEND COMPRESSED_DOCUMENTS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
endif()
if(COMPRESSED_DOCUMENTS)
  # Built with the program (`make`), so installing finds them made.
  add_custom_target(documents ALL DEPENDS ${COMPRESSED_DOCUMENTS})
else()
  add_custom_target(documents ALL)
endif()

if(TARGET antenna-calc)
  install(TARGETS antenna-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The installed program is stripped, as `cmake --install --strip` leaves
  # it, whether or not --strip was given; the build tree's copy keeps its
  # debug information for the debugger.
  if(CMAKE_STRIP)
    install(CODE "if(NOT CMAKE_INSTALL_DO_STRIP)
                    execute_process(COMMAND \"${CMAKE_STRIP}\"
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/antenna-calc\"
                                    COMMAND_ERROR_IS_FATAL ANY)
                  endif()")
  endif()
  if(ANTENNA_DEBIAN_PACKAGE AND CMAKE_OBJCOPY)
    # As Debian's own packages are stripped: no compiler notes either.
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/antenna-calc\")")
  endif()
endif()
install(FILES ${MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The bash completion, written by the program from its own list of commands
# (so it cannot drift from them), where bash-completion loads it on demand.
if(TARGET antenna-calc)
  set(BASH_COMPLETION ${PROJECT_BINARY_DIR}/completion/antenna-calc)
  add_custom_command(
    OUTPUT ${BASH_COMPLETION}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/completion
    COMMAND antenna-calc --completion=bash > ${BASH_COMPLETION}
    DEPENDS antenna-calc)
  add_custom_target(completion ALL DEPENDS ${BASH_COMPLETION})
  add_dependencies(documents completion)
  install(FILES ${BASH_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()
# Desktop menus list the program with the other hamradio tools; it opens in
# a terminal.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/antenna-calc.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/antenna-calc.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
if(ANTENNA_DEBIAN_PACKAGE)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
                ${PROJECT_BINARY_DIR}/packaging/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME antenna-calc)
else()
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
# The README's picture, where the README points at it.
install(FILES ${PROJECT_SOURCE_DIR}/docs/dipole-14.2-swr.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
