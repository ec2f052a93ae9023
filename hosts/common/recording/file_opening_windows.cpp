#include "recording/file_opening.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "text/utf16.h"

// Windows has no FIFOs to wait for: a named pipe or a device opens at once or not at all.
// Its C library refuses a folder opened as a file with EACCES ("Permission denied"); the
// player is told what Linux says, "Is a directory".

namespace nalle {

namespace {

int refusedFolderAsSuch(const std::wstring& name)
{
    int error = errno;
    if (error != EACCES) return -1;
    DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) error = EISDIR;
    errno = error;
    return -1;
}

int openNamed(const std::string& path, int flags)
{
    const std::wstring name = utf16FromUtf8(path);
    int descriptor = ::_wopen(name.c_str(), flags | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    return descriptor >= 0 ? descriptor : refusedFolderAsSuch(name);
}

}  // namespace

int openForRecording(const std::string& path)
{
    return openNamed(path, _O_WRONLY | _O_CREAT | _O_TRUNC);
}

void syncAndClose(int descriptor)
{
    if (GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor))) == FILE_TYPE_DISK) ::_commit(descriptor);
    ::_close(descriptor);
}

int openForReading(const std::string& path, std::string&)
{
    return openNamed(path, _O_RDONLY);
}

}  // namespace nalle
