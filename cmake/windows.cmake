# What a Windows build (cmake/windows-x64.toolchain.cmake) adds to every program.
# Files are opened with the POSIX names the Linux build uses; on Windows:
# - a descriptor is kept from programs the game starts with _O_NOINHERIT, as O_CLOEXEC does;
# - every file is binary, as on Linux (mingw's binmode.o makes that the default);
# - paths are UTF-8: the programs' manifest (packaging/windows) makes UTF-8 their code page,
#   so the C library's calls take the same bytes the Linux build does.
add_compile_definitions(O_CLOEXEC=_O_NOINHERIT _POSIX_THREAD_SAFE_FUNCTIONS UNICODE _UNICODE WIN32_LEAN_AND_MEAN
                        NOMINMAX)
link_libraries(${CMAKE_SYSROOT}/usr/x86_64-w64-mingw32/lib/binmode.o)
# No link time in the program files, so the same sources make the same zip.
# Release programs stripped by the linker (strip would stamp them again).
add_link_options(-Wl,--no-insert-timestamp $<$<CONFIG:Release>:-s>)
