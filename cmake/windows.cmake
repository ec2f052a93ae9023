# What a Windows build (cmake/windows-x64.toolchain.cmake) adds to every program:
# - Windows' wide calls by default (UNICODE), windows.h without its seldom used parts and
#   without its min and max macros;
# - localtime_r and the other thread-safe POSIX functions mingw-w64 offers when asked;
# - every file binary, as on Linux (mingw-w64's binmode.o makes that the default);
# - paths in UTF-8: the programs' manifest (packaging/windows) makes UTF-8 their code page.
# Nothing of the C library is redefined or wrapped: the Windows files of the rooms open
# files with Windows' own flags (_O_NOINHERIT where Linux has O_CLOEXEC) and say what Linux
# says when they are refused.
add_compile_definitions(_POSIX_THREAD_SAFE_FUNCTIONS UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
link_libraries(${CMAKE_SYSROOT}/usr/x86_64-w64-mingw32/lib/binmode.o)
# No link time in the program files, so the same sources make the same zip.
# Release programs stripped by the linker (strip would stamp them again).
add_link_options(-Wl,--no-insert-timestamp $<$<CONFIG:Release>:-s>)
