# Toolchain for 32-bit Windows: MinGW-w64, run from Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

find_program(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
if(NOT CMAKE_CXX_COMPILER)
  message(FATAL_ERROR "MinGW-w64 is missing: install g++-mingw-w64-i686-win32")
endif()

# Leaves the executable needing no DLLs but Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
