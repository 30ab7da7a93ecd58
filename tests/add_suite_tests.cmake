# Read by ctest before it runs the tests: one test per GoogleTest suite of a binary, which runs the
# suite's cases in one process (--gtest_filter=Suite.*). The binary's list of suites is kept in
# TESTS_FILE and made again when the binary is newer.
#
# Set before including: EXECUTABLE, TESTS_FILE, WORKING_DIRECTORY, ENVIRONMENT,
# ENVIRONMENT_MODIFICATION.
if(NOT EXISTS "${EXECUTABLE}")
    get_filename_component(target "${EXECUTABLE}" NAME)
    add_test("${target}_NOT_BUILT" "${target}_NOT_BUILT")
    return()
endif()
if(NOT EXISTS "${TESTS_FILE}" OR NOT "${TESTS_FILE}" IS_NEWER_THAN "${EXECUTABLE}"
   OR NOT "${TESTS_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
        WORKING_DIRECTORY "${WORKING_DIRECTORY}"
        OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}")
    endif()
    # A suite's line starts in the first column and ends with a dot, perhaps followed by its type
    # parameter ("Sizes/0.  # TypeParam = int"); its cases follow, indented.
    string(REGEX REPLACE "\n  [^\n]*" "" suite_lines "${listing}")
    string(REGEX REPLACE "\\. +#[^\n]*" "." suite_lines "${suite_lines}")
    string(REPLACE "\n" ";" suite_lines "${suite_lines}")
    set(script "")
    foreach(line IN LISTS suite_lines)
        if(NOT line MATCHES "^([^ ]+)\\.$")
            continue()
        endif()
        set(suite "${CMAKE_MATCH_1}")
        # The name says that the test is the whole suite, and is the filter that runs it alone.
        string(APPEND script
            "add_test([==[${suite}.*]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
            "set_tests_properties([==[${suite}.*]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]\n"
            "    ENVIRONMENT [==[${ENVIRONMENT}]==] ENVIRONMENT_MODIFICATION [==[${ENVIRONMENT_MODIFICATION}]==])\n")
    endforeach()
    file(WRITE "${TESTS_FILE}" "${script}")
endif()
include("${TESTS_FILE}")
