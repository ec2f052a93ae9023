/*
 * Points file descriptor 2 at NUL and puts the saved one back at the end.
 */
#include "quiet_stderr.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace nalle {

QuietStderr::QuietStderr()
{
    // Text buffered before this still reaches the real stderr.
    std::fflush(stderr);
    int nowhere = ::_wopen(L"NUL", _O_WRONLY | _O_NOINHERIT);
    if (nowhere < 0) return;
    saved_ = ::_dup(2);
    if (saved_ >= 0) ::_dup2(nowhere, 2);
    ::_close(nowhere);
}

QuietStderr::~QuietStderr()
{
    if (saved_ < 0) return;
    // Text buffered meanwhile must go to NUL, before the descriptor is restored.
    std::fflush(stderr);
    ::_dup2(saved_, 2);
    ::_close(saved_);
}

}  // namespace nalle
