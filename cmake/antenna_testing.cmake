# How a window test is added: one Qt Test executable, registered with CTest
# and run on the offscreen platform (no display needed).
#
#   antenna_add_test(qt_controls_memo_test SOURCES memo_test.cpp LIBRARIES antenna_qt_controls Qt6::Test)
#   antenna_add_tests(PREFIX qt_controls LIBRARIES antenna_qt_controls Qt6::Test)
#     -> qt_controls_<file> for every *_test.cpp in the calling folder
#
# Optional: DEFINITIONS (compile definitions), TIMEOUT (seconds), LABELS.
function(antenna_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBRARIES;DEFINITIONS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  if(ARG_DEFINITIONS)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINITIONS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  if(ARG_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  endif()
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# One test per *_test.cpp file of the calling folder, named <PREFIX>_<file>;
# EXTRA_SOURCES (a shared support header, say) go into each.
function(antenna_add_tests)
  cmake_parse_arguments(ARG "" "PREFIX" "EXTRA_SOURCES;LIBRARIES;DEFINITIONS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(source ${sources})
    get_filename_component(file ${source} NAME_WE)
    antenna_add_test(${ARG_PREFIX}_${file} SOURCES ${source} ${ARG_EXTRA_SOURCES}
                     LIBRARIES ${ARG_LIBRARIES} DEFINITIONS ${ARG_DEFINITIONS})
  endforeach()
endfunction()
