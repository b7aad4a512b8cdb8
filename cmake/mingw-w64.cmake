# Cross build for 64-bit Windows with MinGW-w64 (posix threads), run under wine.
#
#   cmake -S . -B build-windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DANTENNA_WITH_QT=OFF
#
# Executables link everything statically (libgcc, libstdc++, winpthread), so a
# test runs under wine, or on a real Windows machine, without any DLL of ours
# beside it. Tests run through CMAKE_CROSSCOMPILING_EMULATOR: wine-run.sh with
# a throwaway wine prefix inside the build directory.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ANTENNA_MINGW_TRIPLET x86_64-w64-mingw32)
# The posix flavour: the win32 flavour of libstdc++ has no std::thread or
# std::mutex, and the core must build the same way on both targets.
set(CMAKE_C_COMPILER ${ANTENNA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ANTENNA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ANTENNA_MINGW_TRIPLET}-windres)

# Look for libraries and headers of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ANTENNA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -static also pulls in winpthread statically, which the posix flavour needs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Debian's wine64 keeps its loader out of PATH.
find_program(ANTENNA_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine
             NO_CMAKE_FIND_ROOT_PATH)
if(ANTENNA_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${ANTENNA_WINE64} ${CMAKE_BINARY_DIR}/wine-prefix)
else()
  message(WARNING "wine64 not found: the Windows build compiles, but its tests cannot run "
                  "(scripts/install-deps.sh windows installs it)")
endif()
