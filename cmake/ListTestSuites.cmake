# Writes SUITES_FILE: a ctest test for each suite that TEST_EXECUTABLE lists,
# run by RUNNER, and their names in the variable suite_tests. Run by
# calvorin_test_suites (TestSuites.cmake) after the executable is built.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${errors}")
endif()
# A ";" in a parameter's printout would split the lines into a CMake list.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
set(names "")
foreach(line IN LISTS lines)
    # "Suite." or "Prefix/Suite.  # TypeParam = ...": a suite; cases are indented.
    if(line MATCHES "^([^ ]+)\\.( |$)")
        set(suite "${CMAKE_MATCH_1}")
        string(APPEND content
            "add_test([==[${suite}]==] [==[${RUNNER}]==] [==[${TEST_EXECUTABLE}]==] [==[${suite}]==])\n")
        list(APPEND names "${suite}")
    endif()
endforeach()
string(APPEND content "set(suite_tests [==[${names}]==])\n")
file(WRITE "${SUITES_FILE}" "${content}")
