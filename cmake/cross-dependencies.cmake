# The test framework and the JSON library for a cross build, where the host's
# installed packages cannot be linked or found:
#
# - GoogleTest is built here from the sources that Debian's `googletest`
#   package ships (/usr/src/googletest), giving the same GTest::gtest and
#   GTest::gtest_main targets that find_package(GTest) gives a native build.
# - nlohmann-json is header-only, so the host's headers serve any target. Only
#   its own directory is put on the include path (through a link in the build
#   tree): /usr/include itself would put the host's C library headers in front
#   of the target's.
# One ctest test per test program: every start under the emulator is costly.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/cross-modules)

set(ANTENNA_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest sources to build for the target")
set(ANTENNA_NLOHMANN_JSON_HEADERS /usr/include/nlohmann
    CACHE PATH "Directory holding nlohmann/json.hpp")

if(NOT EXISTS ${ANTENNA_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest sources not found in ${ANTENNA_GOOGLETEST_SOURCE} "
                      "(Debian package googletest; scripts/install-deps.sh windows)")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${ANTENNA_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

if(NOT EXISTS ${ANTENNA_NLOHMANN_JSON_HEADERS}/json.hpp)
  message(FATAL_ERROR "nlohmann/json.hpp not found in ${ANTENNA_NLOHMANN_JSON_HEADERS} "
                      "(Debian package nlohmann-json3-dev)")
endif()
set(antenna_json_root ${CMAKE_BINARY_DIR}/cross-include/nlohmann-json)
file(MAKE_DIRECTORY ${antenna_json_root})
file(CREATE_LINK ${ANTENNA_NLOHMANN_JSON_HEADERS} ${antenna_json_root}/nlohmann SYMBOLIC)
# A package description in the build tree, so the ordinary
# find_package(nlohmann_json 3 REQUIRED) finds the header-only target.
set(antenna_json_package ${CMAKE_BINARY_DIR}/cross-packages/nlohmann_json)
file(WRITE ${antenna_json_package}/nlohmann_jsonConfig.cmake
  "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
  "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
  "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES\n"
  "    INTERFACE_INCLUDE_DIRECTORIES \"${antenna_json_root}\")\n"
  "endif()\n")
file(WRITE ${antenna_json_package}/nlohmann_jsonConfigVersion.cmake
  "set(PACKAGE_VERSION 3)\n"
  "set(PACKAGE_VERSION_COMPATIBLE TRUE)\n"
  "if(PACKAGE_FIND_VERSION_MAJOR AND NOT PACKAGE_FIND_VERSION_MAJOR STREQUAL \"3\")\n"
  "  set(PACKAGE_VERSION_COMPATIBLE FALSE)\n"
  "endif()\n")
set(nlohmann_json_DIR ${antenna_json_package} CACHE PATH "" FORCE)
