#include "files/output_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "files/end_signals.h"
#include "files/temporary_files.h"
#include "text/shown_value.h"
#include "text/utf16.h"

// The Windows form of output_file.cpp: every path is UTF-8 and goes to Windows' wide calls.
// A regular file, or a name not there yet, is replaced whole through a temporary beside it;
// a device (NUL, a named pipe), `-`, /dev/stdout and /dev/stderr are written straight
// into; a folder is refused. The messages are those of the Linux build.

namespace nalle {

namespace {

constexpr int kMostTries = 100;

// The errno that names a Windows error as the Linux build's message would.
int errnoFor(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DIRECTORY:
        return EISDIR;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
        return EINVAL;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return EPIPE;
    default:
        return EIO;
    }
}

TwoLanguages lastError()
{
    errno = errnoFor(GetLastError());
    return systemError(errno);
}

// Where a temporary beside the file starts: the path up to its last separator, which is
// kept as given (a \\?\ path takes no '/'), or the current folder.
std::string folderPrefixOf(const std::string& path)
{
    std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? ".\\" : path.substr(0, separator + 1);
}

// Windows compares names without regard to case; the full path the same way.
std::string fullPath(const std::string& path)
{
    std::wstring name = utf16FromUtf8(path);
    DWORD length = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::wstring full(length, L'\0');
    length = GetFullPathNameW(name.c_str(), length, full.data(), nullptr);
    full.resize(length);
    CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
    return utf8FromUtf16(full);
}

HANDLE handleOf(int descriptor)
{
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

bool writeAll(int descriptor, std::string_view bytes)
{
    HANDLE handle = handleOf(descriptor);
    while (!bytes.empty()) {
        DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) {
            errno = errnoFor(GetLastError());
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// Only files on a disk are synced: flushing a pipe waits for its reader.
bool synced(int descriptor)
{
    HANDLE handle = handleOf(descriptor);
    if (GetFileType(handle) != FILE_TYPE_DISK) return true;
    if (FlushFileBuffers(handle)) return true;
    errno = errnoFor(GetLastError());
    return false;
}

int descriptorOf(HANDLE handle)
{
    int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (descriptor < 0) CloseHandle(handle);
    return descriptor;
}

// A file made new as `start` and six random letters, opened for reading and writing;
// INVALID_HANDLE_VALUE with errno set when none can be made.
HANDLE createNewFile(const std::string& start, DWORD flags, std::string& name)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 pick(seed());
    std::uniform_int_distribution<int> letter(0, static_cast<int>(sizeof kLetters) - 2);
    for (int attempt = 0; attempt < kMostTries; ++attempt) {
        name = start;
        for (int i = 0; i < 6; ++i) name += kLetters[letter(pick)];
        HANDLE handle = CreateFileW(utf16FromUtf8(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL | flags, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return handle;
        if (GetLastError() != ERROR_FILE_EXISTS) {
            lastError();
            return INVALID_HANDLE_VALUE;
        }
    }
    errno = EEXIST;
    return INVALID_HANDLE_VALUE;
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path))
{
    int standard = path_ == "-" || path_ == "/dev/stdout" ? 1 : path_ == "/dev/stderr" ? 2 : -1;
    if (standard >= 0) {
        kind_ = standard == 1 && path_ == "-" ? Kind::StandardOutput : Kind::Direct;
        descriptor_ = standard;
        _setmode(descriptor_, _O_BINARY);
        if (handleOf(descriptor_) == INVALID_HANDLE_VALUE) {
            errno = EBADF;
            fail(systemError(errno));
        }
        exists_ = true;
        resolved_ = standard == 1 ? "-" : "/dev/stderr";
        if (kind_ == Kind::Direct) descriptor_ = _dup(standard);
        return;
    }
    if (path_.empty() || path_.back() == '/' || path_.back() == '\\') fail({"ei ole tiedoston nimi", "not a file name"});
    const std::wstring name = utf16FromUtf8(path_);
    DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) fail({"se on kansio", "is a folder"});
    target_ = path_;
    resolved_ = fullPath(path_);
    // What is there already: a device is written into, a file this user may not write is
    // not replaced behind its back either.
    HANDLE existing = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) {
            SetLastError(error);
            fail(lastError());
        }
        openReplacement(std::nullopt);
        return;
    }
    exists_ = true;
    if (GetFileType(existing) != FILE_TYPE_DISK) {
        kind_ = Kind::Direct;
        resolved_.clear();
        descriptor_ = descriptorOf(existing);
        if (descriptor_ < 0) fail(systemError(errno));
        return;
    }
    CloseHandle(existing);
    openReplacement(std::nullopt);
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::openReplacement(const std::optional<Kept>&)
{
    kind_ = Kind::Replaced;
    std::string name;
    HANDLE handle = INVALID_HANDLE_VALUE;
    {
        EndSignalsHeld held;
        handle = createNewFile(folderPrefixOf(target_) + ".nalle", 0, name);
        if (handle != INVALID_HANDLE_VALUE) temporarySlot_ = rememberTemporaryFile(name.c_str());
    }
    if (handle == INVALID_HANDLE_VALUE) fail(systemError(errno));
    temporaryPath_ = name;
    descriptor_ = descriptorOf(handle);
    if (descriptor_ < 0) fail(systemError(errno));
}

void OutputFile::append(std::string_view bytes)
{
    if (!writeAll(descriptor_, bytes)) fail(systemError(errno));
    written_ += bytes.size();
}

void OutputFile::overwrite(std::uint64_t offset, std::string_view bytes)
{
    // At the offset and back to the end, where append() goes on.
    HANDLE handle = handleOf(descriptor_);
    LARGE_INTEGER at{};
    LARGE_INTEGER end{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(handle, LARGE_INTEGER{}, &end, FILE_CURRENT) || !SetFilePointerEx(handle, at, nullptr, FILE_BEGIN))
        fail(lastError());
    if (!writeAll(descriptor_, bytes)) fail(systemError(errno));
    if (!SetFilePointerEx(handle, end, nullptr, FILE_BEGIN)) fail(lastError());
}

void OutputFile::finish()
{
    // What is written straight into is as durable as a shell's redirection would make it.
    if (kind_ == Kind::Replaced && !synced(descriptor_)) fail(systemError(errno));
}

void OutputFile::put()
{
    if (kind_ != Kind::Replaced) return;
    int closed = _close(descriptor_);
    descriptor_ = -1;
    if (closed != 0) fail(systemError(errno));
    if (!MoveFileExW(utf16FromUtf8(temporaryPath_).c_str(), utf16FromUtf8(target_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        fail(lastError());
    EndSignalsHeld held;
    forgetTemporaryFile(temporarySlot_);
    temporarySlot_ = -1;
    temporaryPath_.clear();
}

bool isNullDevice(const std::string& path)
{
    return fullPath(path) == "\\\\.\\NUL";  // NUL, nul, C:\x\NUL all name it
}

std::FILE* unnamedTemporaryFile()
{
    // In the user's temporary folder (the C library's tmpfile() would use the drive's
    // root), removed by Windows when it is closed, however the program ends.
    wchar_t folder[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) {
        lastError();
        return nullptr;
    }
    std::string start = utf8FromUtf16(std::wstring_view(folder, length));
    std::string name;
    HANDLE handle = createNewFile(start + "nalle", FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, name);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    int descriptor = descriptorOf(handle);
    if (descriptor < 0) return nullptr;
    std::FILE* file = _fdopen(descriptor, "w+b");
    if (!file) _close(descriptor);
    return file;
}

bool OutputFile::sameFileAs(const OutputFile& other) const
{
    return !resolved_.empty() && resolved_ == other.resolved_;
}

void OutputFile::fail(const TwoLanguages& what)
{
    int error = errno;
    discard();
    errno = error;
    throw OutputError(TwoLanguages{"ei voi kirjoittaa tiedostoon ", "cannot write "} + shownValue(path_) + ": " + what);
}

void OutputFile::discard()
{
    if (descriptor_ >= 0 && kind_ != Kind::StandardOutput) _close(descriptor_);
    descriptor_ = -1;
    if (temporaryPath_.empty()) return;
    EndSignalsHeld held;
    DeleteFileW(utf16FromUtf8(temporaryPath_).c_str());
    forgetTemporaryFile(temporarySlot_);
    temporarySlot_ = -1;
    temporaryPath_.clear();
}

}  // namespace nalle
