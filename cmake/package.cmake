# The Debian package, built by CPack (`make package`, through
# scripts/build-package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME antenna-calc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "antenna-calc developers <antenna-calc@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "antenna-calc developers <antenna-calc@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "antenna and feed-line design calculator for radio amateurs")
# The extended description, which CPack puts under the synopsis above and
# indents by one space.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A full-screen, keyboard-driven calculator for an 80x25 colour text
terminal. It designs wire antennas (half-wave dipole, double and extended
double zepp, quad or delta loop, HF wire beam), a five-element Yagi, a
two-element cubical quad, quarter- and five-eighths-wave verticals with
their feed-point coil, and a reduced-size dipole with loading coils. Its
tools cover quarter-wave coax transformers, quarter-wave matching sections,
ladder-line and coax impedance, line loss and ERP, power-supply filter
capacitors and the RF output of an amplifier.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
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
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${ASOUND_PACKAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
