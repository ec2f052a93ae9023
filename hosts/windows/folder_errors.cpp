// Windows' C library refuses to open a folder as a file with EACCES, "Permission denied";
// Linux says EISDIR, "Is a directory", and so does nalle everywhere. The linker sends the
// programs' open() and fopen() calls here first (-Wl,--wrap, cmake/windows.cmake).
#include <windows.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

extern "C" {

int __real_open(const char* path, int flags, ...);
std::FILE* __real_fopen(const char* path, const char* mode);

namespace {

// The path in the program's code page, UTF-8 (the manifest), as the C library reads it.
bool isFolder(const char* path)
{
    int length = MultiByteToWideChar(CP_ACP, 0, path, -1, nullptr, 0);
    if (length <= 0) return false;
    std::wstring name(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path, -1, name.data(), length);
    DWORD attributes = GetFileAttributesW(name.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

int __wrap_open(const char* path, int flags, ...)
{
    va_list more;
    va_start(more, flags);
    int mode = va_arg(more, int);
    va_end(more);
    int descriptor = __real_open(path, flags, mode);
    if (descriptor < 0 && errno == EACCES && isFolder(path)) errno = EISDIR;
    return descriptor;
}

std::FILE* __wrap_fopen(const char* path, const char* mode)
{
    std::FILE* file = __real_fopen(path, mode);
    if (!file && errno == EACCES && isFolder(path)) errno = EISDIR;
    return file;
}

}  // extern "C"
