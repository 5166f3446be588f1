# Writes the CTest file that runs each GoogleTest suite of a test program as
# one test, in one process (the program resets its globals between tests):
# cmake -DPROGRAM=<program> -DOUT=<file> -DSTANDIN=<stand-in set folder> -P TestSuitesList.cmake
execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE result TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed: ${result}")
endif()
# Keep the suite lines ("Suite." with perhaps a parameter comment), drop the
# tests' own (indented, and perhaps holding characters a list would split on).
string(REGEX REPLACE "\n  [^\n]*" "" listed "\n${listed}")
string(REGEX REPLACE "  #[^\n]*" "" listed "${listed}")
string(REGEX MATCHALL "[^\n]+" suites "${listed}")
set(script "")
set(count 0)
foreach(line IN LISTS suites)
  if(NOT line MATCHES "^([A-Za-z0-9_/]+)\\.$")
    continue()  # gtest_main's own greeting
  endif()
  set(suite ${CMAKE_MATCH_1})
  if(suite MATCHES "^DISABLED_")
    continue()
  endif()
  string(APPEND script
         "add_test([=[${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
         "set_tests_properties([=[${suite}]=] PROPERTIES ENVIRONMENT [=[QVN_STANDIN_SET=${STANDIN}]=]"
         " FIXTURES_REQUIRED StandInSet)\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no test suites")
endif()
file(WRITE ${OUT} "${script}")
