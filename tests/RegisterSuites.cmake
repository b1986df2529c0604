# Run after a test program links (cmake -P): lists the program's tests and writes the CTest file
# that registers one test per suite, run in one process with a filter on that suite. Starting a
# program under the sanitizers costs about half a second of processor time, so a process per
# test cost more than most tests do; a suite is still named when it fails, gtest's own output
# names the failing tests, and `ctest -R Suite` picks suites as before.
#
# A suite whose tests each play whole games or seasons would hold the run as one entry (one
# process runs its tests one after another, whatever the cores): each of its tests is an entry of
# its own instead, named "Suite.Test" (so `ctest -R Suite` still picks them all), given a cost
# so that a run with no timings of its own yet (a fresh clone) starts them before the quick ones.
#
# Most suites take well under a second, and the start and the leak check of their process cost
# as much again: up to GROUP_SIZE neighbouring quick suites run in one process, an entry named
# "First+Second+..." (so `ctest -R Suite` still picks each). The suites listed in SUITES_ALONE,
# those that take seconds, keep an entry each, so that no entry grows toward the minute a CTest
# entry is allowed.
#
# Inputs: PROGRAM (the test program), OUTPUT (the CTest file to write), WORKING_DIRECTORY,
# ENVIRONMENT (one NAME=value the tests run with), DISCOVERY_TIMEOUT (seconds), SUITES_BY_TEST
# (the suites registered a test at a time, separated by commas), SUITES_ALONE (the suites that
# keep an entry of their own, separated by commas) and GROUP_SIZE (suites in one entry at most).
cmake_policy(VERSION 3.25)
execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT ${DISCOVERY_TIMEOUT})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${PROGRAM} failed (${result}):\n${listing}\n${errors}")
endif()

# A suite's line is its name and a dot at the start of the line (typed and value-parameterised
# suites add a comment); the tests below it are indented. The gtest_main banner has no dot at
# its end. Parameter comments may hold semicolons, CMake's list separator: drop them first.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
string(REPLACE "," ";" by_test "${SUITES_BY_TEST}")
string(REPLACE "," ";" alone "${SUITES_ALONE}")
if(NOT GROUP_SIZE)
  set(GROUP_SIZE 1)
endif()
set(suites)
set(suite)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    # Disabled suites stay unrun, as gtest leaves them.
    if(suite MATCHES "(^|/)DISABLED_")
      set(suite)
    else()
      list(APPEND suites "${suite}")
      set(tests_of_${suite})
    endif()
  elseif(suite AND line MATCHES "^  ([A-Za-z_][A-Za-z0-9_/]*)( +#.*)?$")
    set(test "${CMAKE_MATCH_1}")
    if(NOT test MATCHES "^DISABLED_")
      list(APPEND tests_of_${suite} "${test}")
    endif()
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} lists no test suite:\n${listing}")
endif()

set(script "# Written by tests/RegisterSuites.cmake after ${PROGRAM} was linked.\n")
# The quick suites gathered for the next entry.
set(group)
macro(flush_group)
  if(group)
    list(JOIN group "+" group_name)
    list(TRANSFORM group APPEND ".*" OUTPUT_VARIABLE group_filters)
    list(JOIN group_filters ":" group_filter)
    string(APPEND script
           "add_test([==[${group_name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${group_filter}]==])\n"
           "set_tests_properties([==[${group_name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
           " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
    set(group)
  endif()
endmacro()
foreach(suite IN LISTS suites)
  if(suite IN_LIST by_test)
    # A suite registered by its tests must show them, or it would drop out of the run unseen.
    if(NOT tests_of_${suite})
      message(FATAL_ERROR "${PROGRAM} lists no test of suite ${suite}:\n${listing}")
    endif()
    foreach(test IN LISTS tests_of_${suite})
      string(APPEND script
             "add_test([==[${suite}.${test}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.${test}]==])\n"
             "set_tests_properties([==[${suite}.${test}]==] PROPERTIES WORKING_DIRECTORY"
             " [==[${WORKING_DIRECTORY}]==] ENVIRONMENT [==[${ENVIRONMENT}]==] COST 100)\n")
    endforeach()
  elseif(suite IN_LIST alone OR suite MATCHES "/")
    string(APPEND script
           "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
           " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
  else()
    list(APPEND group "${suite}")
    list(LENGTH group grouped)
    if(grouped GREATER_EQUAL GROUP_SIZE)
      flush_group()
    endif()
  endif()
endforeach()
flush_group()
file(WRITE "${OUTPUT}" "${script}")
