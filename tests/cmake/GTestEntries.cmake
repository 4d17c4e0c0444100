# Run after a test binary is built: lists its tests and writes a CTest file that registers
# them, one entry per suite (MODE suite: `--gtest_filter=Suite.*`, so that a suite of quick
# tests costs one process start) or one per test (MODE test).
# In: EXE, OUT (the file to write), MODE, LABELS, TIMEOUT, and HOST_SUITES (a regex of the
# suites that need the window host), whose entries also get the label host and HOST_ENVIRONMENT.
cmake_policy(VERSION 3.25)
execute_process(COMMAND "${EXE}" --gtest_list_tests OUTPUT_VARIABLE listing
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}): ${errors}")
endif()

function(entry name filter suite)
  set(labels "${LABELS}")
  set(extra "")
  if(HOST_SUITES AND suite MATCHES "${HOST_SUITES}")
    list(APPEND labels host)
    set(extra " ENVIRONMENT [=[${HOST_ENVIRONMENT}]=]")
  endif()
  if(MODE STREQUAL "test")
    # A test that calls GTEST_SKIP is reported as skipped; a suite passes with what ran.
    string(APPEND extra " SKIP_REGULAR_EXPRESSION [=[\\[  SKIPPED \\]]=]")
  endif()
  string(CONCAT text "add_test([=[${name}]=] [==[${EXE}]==] [=[--gtest_filter=${filter}]=])\n"
    "set_tests_properties([=[${name}]=] PROPERTIES LABELS [=[${labels}]=] TIMEOUT ${TIMEOUT}"
    "${extra})\n")
  set(script "${script}${text}" PARENT_SCOPE)
endfunction()

set(script "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # "Suite." starts in the first column, its tests follow indented; either may end in a
  # "# TypeParam = ..." or "# GetParam() = ..." comment.
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(MODE STREQUAL "suite")
      entry("${suite}" "${suite}.*" "${suite}")
    endif()
  elseif(MODE STREQUAL "test" AND line MATCHES "^  ([^ #]+)")
    entry("${suite}.${CMAKE_MATCH_1}" "${suite}.${CMAKE_MATCH_1}" "${suite}")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
