# Run after a test program links (cmake -P): lists the program's tests and writes the CTest file
# that registers one test per suite, run in one process with a filter on that suite. Starting a
# program under the sanitizers costs about half a second of processor time, so a process per
# test cost more than most tests do; a suite is still named when it fails, gtest's own output
# names the failing tests, and `ctest -R Suite` picks suites as before.
#
# Inputs: PROGRAM (the test program), OUTPUT (the CTest file to write), WORKING_DIRECTORY,
# ENVIRONMENT (one NAME=value the tests run with) and DISCOVERY_TIMEOUT (seconds).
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
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( +#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    # Disabled suites stay unrun, as gtest leaves them.
    if(NOT suite MATCHES "(^|/)DISABLED_")
      list(APPEND suites "${suite}")
    endif()
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} lists no test suite:\n${listing}")
endif()

set(script "# Written by tests/RegisterSuites.cmake after ${PROGRAM} was linked.\n")
foreach(suite IN LISTS suites)
  string(APPEND script
         "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
         "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
         " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
endforeach()
file(WRITE "${OUTPUT}" "${script}")
