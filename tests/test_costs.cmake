# Read by ctest after a binary's tests are added: gives each of TESTS whose name matches a pattern
# of COSTS (pairs of a pattern and seconds) the cost after the first pattern that it matches, so
# that ctest starts the longest tests first.
foreach(test IN LISTS TESTS)
    set(patterns ${COSTS})
    while(patterns)
        list(POP_FRONT patterns pattern seconds)
        if(test MATCHES "${pattern}")
            set_tests_properties("${test}" PROPERTIES COST ${seconds})
            break()
        endif()
    endwhile()
endforeach()
