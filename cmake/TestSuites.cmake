# One ctest test per GoogleTest suite: the suite's cases run in one process,
# which for most suites takes a fraction of the time that starting a process
# per case took (a Qt application, or the sanitizers' runtime, starts once).
# Should that process crash, tests/run-suite runs each of the suite's cases on
# its own, so that the crash hides no other case's result.
#
#   calvorin_test_suites(TARGET [ENVIRONMENT VAR=VALUE...] [TIMEOUT SECONDS])
#
# The suites are listed when the target is built, as gtest_discover_tests
# lists cases.
function(calvorin_test_suites target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "ENVIRONMENT")
    set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND}
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
            -D "RUNNER=${PROJECT_SOURCE_DIR}/tests/run-suite"
            -D "SUITES_FILE=${suites_file}"
            -P "${PROJECT_SOURCE_DIR}/cmake/ListTestSuites.cmake"
        BYPRODUCTS "${suites_file}"
        VERBATIM)
    set(properties "")
    if(arg_ENVIRONMENT)
        list(JOIN arg_ENVIRONMENT "\\;" environment)
        string(APPEND properties " ENVIRONMENT \"${environment}\"")
    endif()
    if(arg_TIMEOUT)
        string(APPEND properties " TIMEOUT ${arg_TIMEOUT}")
    endif()
    set(apply_properties "")
    if(properties)
        set(apply_properties "set_tests_properties(\${suite_tests} PROPERTIES${properties})")
    endif()
    file(WRITE "${include_file}" "\
if(EXISTS \"${suites_file}\")
    include(\"${suites_file}\")
    ${apply_properties}
else()
    add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
