# Read by ctest before it runs the tests: one test per GoogleTest suite of a binary, which runs the
# suite's cases in one process (--gtest_filter=Suite.*). The binary's suites are listed once and
# kept in SUITES_FILE until the binary is newer.
#
# Set before including: EXECUTABLE, SUITES_FILE, WORKING_DIRECTORY, ENVIRONMENT,
# ENVIRONMENT_MODIFICATION. Sets suite_tests, the names of the tests added.
set(suite_tests "")
if(NOT EXISTS "${EXECUTABLE}")
    get_filename_component(target "${EXECUTABLE}" NAME)
    add_test("${target}_NOT_BUILT" "${target}_NOT_BUILT")
    return()
endif()
if(NOT EXISTS "${SUITES_FILE}" OR NOT "${SUITES_FILE}" IS_NEWER_THAN "${EXECUTABLE}"
   OR NOT "${SUITES_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
        WORKING_DIRECTORY "${WORKING_DIRECTORY}"
        OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}")
    endif()
    # A suite's line starts in the first column and ends with a dot, perhaps followed by its type
    # parameter ("Sizes/0.  # TypeParam = int"); its cases follow, indented.
    string(REGEX REPLACE "\n  [^\n]*" "" lines "${listing}")
    string(REGEX REPLACE "\\. +#[^\n]*" "." lines "${lines}")
    string(REPLACE "\n" ";" lines "${lines}")
    set(suites "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ ]+)\\.$")
            list(APPEND suites "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    file(WRITE "${SUITES_FILE}" "set(suites [==[${suites}]==])\n")
endif()
include("${SUITES_FILE}")
foreach(suite IN LISTS suites)
    # The name says that the test is the whole suite, and is the filter that runs it alone.
    add_test("${suite}.*" "${EXECUTABLE}" "--gtest_filter=${suite}.*")
    list(APPEND suite_tests "${suite}.*")
    set_tests_properties("${suite}.*" PROPERTIES WORKING_DIRECTORY "${WORKING_DIRECTORY}"
        ENVIRONMENT "${ENVIRONMENT}" ENVIRONMENT_MODIFICATION "${ENVIRONMENT_MODIFICATION}")
endforeach()
