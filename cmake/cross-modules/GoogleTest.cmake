# Found before CMake's own GoogleTest module in cross builds only (see
# cross-dependencies.cmake).
#
# Under wine every test program start costs a second or more, so one ctest
# test per GoogleTest case (what gtest_discover_tests registers) made the
# Windows run about 15 times slower than running each program once: 326 cases
# took 12 minutes, the three programs under a minute. Here
# gtest_discover_tests registers each program as one ctest test, named after
# its target; --output-on-failure still shows which cases failed. ctest runs
# it through CMAKE_CROSSCOMPILING_EMULATOR as for any target it starts.
include(${CMAKE_ROOT}/Modules/GoogleTest.cmake)

function(gtest_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_PRETTY_TYPES;NO_PRETTY_VALUES"
                        "WORKING_DIRECTORY;DISCOVERY_MODE;DISCOVERY_TIMEOUT;TEST_PREFIX;TEST_SUFFIX;TEST_LIST;XML_OUTPUT_DIR"
                        "EXTRA_ARGS;PROPERTIES")
  if(NOT arg_WORKING_DIRECTORY)
    set(arg_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  add_test(NAME ${arg_TEST_PREFIX}${target}${arg_TEST_SUFFIX}
           COMMAND ${target} ${arg_EXTRA_ARGS}
           WORKING_DIRECTORY ${arg_WORKING_DIRECTORY})
  if(arg_PROPERTIES)
    set_tests_properties(${arg_TEST_PREFIX}${target}${arg_TEST_SUFFIX} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()
