# Windows programs and their tests, with what they carry inside the .exe:
#
#   antenna_add_win32_program(<target> PICTURES <ids...> SOURCES <files...>
#                             [LIBRARIES <libs...>] [DESCRIPTION <text>])
#     A static GUI program (-municode: its entry point is wWinMain) linked
#     with antenna_win32_platform, carrying the named reference pictures, the
#     bundled fonts, an application manifest and a version resource.
#
#   antenna_add_win32_test(<target> [PICTURES <ids...>] SOURCES <files...>
#                          [LIBRARIES <libs...>])
#     A GoogleTest program with the same resources, run by ctest under wine
#     on a private X display (cmake/wine-gui-run.sh), one at a time.
#
#   antenna_check_windows_imports(<target>)
#     A ctest test that fails when the target's .exe imports a DLL that is not
#     part of Windows (what a static build must never need).
#
# Resource names: a picture is an RCDATA resource named by its id ("Image8"),
# holding resources/pictures/<id>.jpg or .bmp unchanged; the fonts are
# resources of type ANTENNAFONT. win32/controls/picture_resources.h and
# win32/controls/bundled_fonts.h read them.
enable_language(RC)

set(ANTENNA_WIN32_VERSION "${PROJECT_VERSION}" CACHE STRING "Version in the Windows programs' version resource")
set(antenna_win32_cmake_dir ${CMAKE_CURRENT_LIST_DIR})

function(antenna_win32_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "PICTURES")
  if(NOT arg_DESCRIPTION)
    set(arg_DESCRIPTION ${target})
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(ANTENNA_MANIFEST_NAME ${target})
  configure_file(${antenna_win32_cmake_dir}/win32/application.manifest ${out}/application.manifest @ONLY)

  # 1 RT_MANIFEST: the manifest Windows reads when it starts the program.
  set(rc "#include <windows.h>\n\n1 24 \"${out}/application.manifest\"\n\n")
  set(carried)
  foreach(id IN LISTS arg_PICTURES)
    set(file)
    foreach(extension .jpg .bmp)
      if(EXISTS ${PROJECT_SOURCE_DIR}/resources/pictures/${id}${extension})
        set(file ${PROJECT_SOURCE_DIR}/resources/pictures/${id}${extension})
      endif()
    endforeach()
    if(NOT file)
      message(FATAL_ERROR "${target}: no picture ${id} in resources/pictures")
    endif()
    string(APPEND rc "${id} RCDATA \"${file}\"\n")
    list(APPEND carried ${file})
  endforeach()

  file(GLOB fonts ${PROJECT_SOURCE_DIR}/resources/fonts/*.otf ${PROJECT_SOURCE_DIR}/resources/fonts/*.ttf)
  set(index 0)
  foreach(font IN LISTS fonts)
    math(EXPR index "${index} + 1")
    string(APPEND rc "FONT${index} ANTENNAFONT \"${font}\"\n")
    list(APPEND carried ${font})
  endforeach()

  string(REPLACE "." "," version_commas "${ANTENNA_WIN32_VERSION}.0")
  string(APPEND rc "
1 VERSIONINFO
FILEVERSION ${version_commas}
PRODUCTVERSION ${version_commas}
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_APP
BEGIN
  BLOCK \"StringFileInfo\"
  BEGIN
    BLOCK \"040904B0\"
    BEGIN
      VALUE \"FileDescription\", \"${arg_DESCRIPTION}\"
      VALUE \"FileVersion\", \"${ANTENNA_WIN32_VERSION}\"
      VALUE \"InternalName\", \"${target}\"
      VALUE \"OriginalFilename\", \"${target}.exe\"
      VALUE \"ProductName\", \"13.56 MHz reader antenna design aid\"
      VALUE \"ProductVersion\", \"${ANTENNA_WIN32_VERSION}\"
    END
  END
  BLOCK \"VarFileInfo\"
  BEGIN
    VALUE \"Translation\", 0x409, 1200
  END
END
")
  file(WRITE ${out}/resources.rc.new "${rc}")
  # Rewritten only when it changes, so a reconfigure does not relink.
  file(COPY_FILE ${out}/resources.rc.new ${out}/resources.rc ONLY_IF_DIFFERENT)
  set_source_files_properties(${out}/resources.rc PROPERTIES
    OBJECT_DEPENDS "${carried};${out}/application.manifest")
  target_sources(${target} PRIVATE ${out}/resources.rc)
endfunction()

function(antenna_add_win32_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "PICTURES;SOURCES;LIBRARIES")
  add_executable(${target} WIN32 ${arg_SOURCES})
  antenna_win32_resources(${target} PICTURES ${arg_PICTURES} DESCRIPTION "${arg_DESCRIPTION}")
  target_link_options(${target} PRIVATE -municode)
  target_link_libraries(${target} PRIVATE antenna_win32_platform ${arg_LIBRARIES})
endfunction()

function(antenna_add_win32_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PICTURES;SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  antenna_win32_resources(${target} PICTURES ${arg_PICTURES})
  target_link_libraries(${target} PRIVATE antenna_win32_platform GTest::gtest_main ${arg_LIBRARIES})
  if(ANTENNA_WINE64)
    # Windows need a display: each test program gets its own Xvfb and a wine
    # prefix of the window tests, and they take turns, as one wine desktop
    # cannot serve two X servers.
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
      "${antenna_win32_cmake_dir}/wine-gui-run.sh;${ANTENNA_WINE64};${CMAKE_BINARY_DIR}/wine-prefix-gui")
  endif()
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES RESOURCE_LOCK wine_gui)
endfunction()

# The DLLs that every supported Windows has: a program that needs only these
# runs when copied alone to a bare machine.
set(ANTENNA_WINDOWS_SYSTEM_DLLS
    kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll shlwapi.dll ole32.dll
    oleaut32.dll comctl32.dll comdlg32.dll uxtheme.dll dwmapi.dll imm32.dll version.dll
    winmm.dll windowscodecs.dll oleacc.dll uiautomationcore.dll msimg32.dll ws2_32.dll
    bcrypt.dll ntdll.dll msvcrt.dll ucrtbase.dll gdiplus.dll
    CACHE STRING "DLLs a Windows program of ours may import")

function(antenna_check_windows_imports target)
  add_test(NAME ${target}_imports_only_windows
           COMMAND ${CMAKE_COMMAND}
                   -DOBJDUMP=${CMAKE_OBJDUMP}
                   -DPROGRAM=$<TARGET_FILE:${target}>
                   "-DALLOWED=${ANTENNA_WINDOWS_SYSTEM_DLLS}"
                   -P ${antenna_win32_cmake_dir}/check-windows-imports.cmake)
endfunction()
