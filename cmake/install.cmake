# Install rules: the program, its manual page, the README and the licence.
include(GNUInstallDirs)

# `make install` and `make package` build first; installing (and packaging,
# which installs) must not rebuild the whole tree, tests included, behind
# their back.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

configure_file(${PROJECT_SOURCE_DIR}/man/antenna-calc.1.in
               ${PROJECT_BINARY_DIR}/man/antenna-calc.1 @ONLY)
# Debian keeps manual pages compressed.
find_program(GZIP_PROGRAM gzip)
if(GZIP_PROGRAM)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/man/antenna-calc.1.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_BINARY_DIR}/man/antenna-calc.1
            > ${PROJECT_BINARY_DIR}/man/antenna-calc.1.gz
    DEPENDS ${PROJECT_BINARY_DIR}/man/antenna-calc.1)
  add_custom_target(manual_page ALL DEPENDS ${PROJECT_BINARY_DIR}/man/antenna-calc.1.gz)
  set(MANUAL_PAGE ${PROJECT_BINARY_DIR}/man/antenna-calc.1.gz)
else()
  set(MANUAL_PAGE ${PROJECT_BINARY_DIR}/man/antenna-calc.1)
endif()

if(TARGET antenna-calc)
  install(TARGETS antenna-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
