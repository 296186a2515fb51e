# CMake toolchain for 64-bit Windows with Debian's MinGW-w64 (POSIX thread model, so that
# std::thread works), linking every program fully statically.
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DHALVENROOK_MINGW_PREFIX=<prefix> ...
#
# <prefix> holds the static MinGW builds of the libraries the engine links (scripts/windows.sh
# makes it). Programs run through Wine when tests are run on the build machine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HV_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HV_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${HV_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${HV_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# The prefix reaches try_compile projects too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HALVENROOK_MINGW_PREFIX)
if(NOT HALVENROOK_MINGW_PREFIX AND DEFINED ENV{HALVENROOK_MINGW_PREFIX})
  set(HALVENROOK_MINGW_PREFIX $ENV{HALVENROOK_MINGW_PREFIX})
endif()

set(CMAKE_FIND_ROOT_PATH /usr/${HV_MINGW_TRIPLET})
if(HALVENROOK_MINGW_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${HALVENROOK_MINGW_PREFIX})
  # There is no pkg-config for the target: the host's, looking only at the target's folders.
  set(ENV{PKG_CONFIG_LIBDIR}
      "${HALVENROOK_MINGW_PREFIX}/lib/pkgconfig:${HALVENROOK_MINGW_PREFIX}/share/pkgconfig:/usr/${HV_MINGW_TRIPLET}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
  unset(ENV{PKG_CONFIG_PATH})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# zlib from libz-mingw-w64-dev: the static archive, not the import library of zlib1.dll.
set(ZLIB_USE_STATIC_LIBS ON)

# libstdc++, libgcc and winpthread inside every executable: each .exe runs on its own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

find_program(HV_WINE NAMES wine wine64)
if(HV_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${HV_WINE})
endif()
