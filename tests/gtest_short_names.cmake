# GoogleTest cases as CTest tests, one test each, under names short enough
# for `make test`'s log to stay within 80 columns.
#
# CTest pads every line of its log to the longest test name:
#   "   1/1000 Test #1000: NAME ...   Passed    0.03 sec"
# takes 47 columns besides a name of 33 or more characters (with up to 9999
# tests), so no name may be longer than 33. A case keeps its full name
# (Instantiation/Suite.Test/Parameter) when that fits; a longer one drops
# the instantiation's prefix, and one still too long is cut: its first 32
# characters and "~", or, where several cases would be cut alike, their
# first 30 characters, "~" and a number from 1. A case's output, shown for
# a failure, still gives its full name, and the test program runs it by
# that (--gtest_filter).
#
# Included from tests/CMakeLists.txt, this file replaces GoogleTest's
# gtest_discover_tests for every test program there and below: it takes
# DISCOVERY_TIMEOUT and PROPERTIES, which are all the tests use. Run as a
# script (cmake -P) after each link of a test program, it lists the
# program's cases and writes their add_test calls. Tests added with
# add_test itself are named by hand, within the same width.

set(GTEST_TEST_NAME_WIDTH 33)
set(GTEST_SHORT_NAMES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})
# Given to the script, so that a change of it lists the cases again.
file(MD5 ${GTEST_SHORT_NAMES_SCRIPT} GTEST_SHORT_NAMES_VERSION)

function(gtest_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DISCOVERY_TIMEOUT" "PROPERTIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "gtest_discover_tests(${target}): only DISCOVERY_TIMEOUT and PROPERTIES "
                        "are taken (tests/gtest_short_names.cmake), not ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_DISCOVERY_TIMEOUT)
    set(arg_DISCOVERY_TIMEOUT 5)
  endif()
  set(cases_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_cases.cmake)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${target}> -D OUTPUT=${cases_file}
            -D WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -D TIMEOUT=${arg_DISCOVERY_TIMEOUT}
            -D WIDTH=${GTEST_TEST_NAME_WIDTH} -D VERSION=${GTEST_SHORT_NAMES_VERSION}
            -P ${GTEST_SHORT_NAMES_SCRIPT}
    BYPRODUCTS ${cases_file}
    VERBATIM)

  # What CTest reads: the cases once the program is built (a failing
  # stand-in before), with the properties the caller gave every case.
  set(properties "")
  foreach(word IN LISTS arg_PROPERTIES)
    string(APPEND properties " [==[${word}]==]")
  endforeach()
  set(stub "if(EXISTS [==[${cases_file}]==])\n  include([==[${cases_file}]==])\n")
  if(properties)
    string(APPEND stub "  if(gtest_cases)\n"
                       "    set_tests_properties(\${gtest_cases} PROPERTIES${properties})\n"
                       "  endif()\n")
  endif()
  string(APPEND stub "else()\n  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\nendif()\n")
  file(WRITE ${include_file} "${stub}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()

# --- The script: EXECUTABLE's cases into OUTPUT ---

execute_process(
  COMMAND ${EXECUTABLE} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  TIMEOUT ${TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests: ${result}\n${listing}${listing_errors}")
endif()

# The listing's comments (the "# GetParam() = ..." of a parameterised case)
# are dropped; the characters a CMake list cannot hold appear in nothing
# else, so they go first.
foreach(character "\\" "[" "]" ";")
  string(REPLACE "${character}" "_" listing "${listing}")
endforeach()
string(REPLACE "\n" ";" lines "${listing}")

# Each case's full name, and the name it is run by: the full name when it
# fits; otherwise without the instantiation's prefix (the part before a
# parameterised suite's "/"), and cut if that is still too long.
set(cases "")
set(shortened "")
unset(suite)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( +#.*)?$")
    set(suite ${CMAKE_MATCH_1})
  elseif(DEFINED suite AND line MATCHES "^  ([^ #]+)( +#.*)?$")
    set(case "${suite}.${CMAKE_MATCH_1}")
    list(APPEND cases "${case}")
    string(LENGTH "${case}" length)
    if(length GREATER WIDTH)
      string(REGEX REPLACE "^[^./]*/([^.]*\\.)" "\\1" case "${case}")
    endif()
    list(APPEND shortened "${case}")
  endif()
endforeach()

# A cut name is the first WIDTH - 1 characters and "~"; where cut names
# would begin alike, WIDTH - 3 characters, "~" and a number from 1.
math(EXPR key_length "${WIDTH} - 3")
math(EXPR alone_length "${WIDTH} - 1")
foreach(name IN LISTS shortened)
  string(LENGTH "${name}" length)
  if(length GREATER WIDTH)
    string(SUBSTRING "${name}" 0 ${key_length} key)
    string(MD5 key_hash "${key}")
    if(DEFINED cut_${key_hash})
      math(EXPR cut_${key_hash} "${cut_${key_hash}} + 1")
    else()
      set(cut_${key_hash} 1)
      set(given_${key_hash} 0)
    endif()
  endif()
endforeach()

set(script "")
set(names "")
set(given_names "")
foreach(case name IN ZIP_LISTS cases shortened)
  string(LENGTH "${name}" length)
  if(length GREATER WIDTH)
    string(SUBSTRING "${name}" 0 ${key_length} key)
    string(MD5 key_hash "${key}")
    if(cut_${key_hash} EQUAL 1)
      string(SUBSTRING "${name}" 0 ${alone_length} name)
      string(APPEND name "~")
    else()
      math(EXPR given_${key_hash} "${given_${key_hash}} + 1")
      set(name "${key}~${given_${key_hash}}")
    endif()
  endif()
  string(APPEND script
         "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${case}]==]"
         " --gtest_also_run_disabled_tests)\n"
         "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
         " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==])\n")
  if(case MATCHES "^DISABLED_" OR case MATCHES "[./]DISABLED_")
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES DISABLED TRUE)\n")
  endif()
  list(FIND given_names "${name}" earlier)
  if(NOT earlier EQUAL -1)
    message(FATAL_ERROR "${EXECUTABLE}: two cases are both named ${name} in the test log; "
                        "rename one (see ${CMAKE_CURRENT_LIST_FILE})")
  endif()
  list(APPEND given_names "${name}")
  string(APPEND names " [==[${name}]==]")
endforeach()
string(APPEND script "set(gtest_cases${names})\n")
file(WRITE ${OUTPUT} "${script}")
