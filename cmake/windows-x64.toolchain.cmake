# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix thread model, for
# std::thread and std::mutex). NALLE_WINDOWS_PREFIX is where scripts/windows/prepare_libraries.sh
# built SDL2, libpng and zlib; only that folder is searched for libraries and headers.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NALLE_WINDOWS_PREFIX)
if(NALLE_WINDOWS_PREFIX)
    set(CMAKE_FIND_ROOT_PATH ${NALLE_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One program file each: the compiler's own runtime linked in, no DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# The same sources make the same programs wherever they are built: the paths the compiler
# writes into them (__FILE__ in the libraries' assertions) are relative to the source and
# build folders.
# Options, not flags: the folders' names may hold spaces.
add_compile_options("-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=./" "-ffile-prefix-map=${CMAKE_BINARY_DIR}/=./")
