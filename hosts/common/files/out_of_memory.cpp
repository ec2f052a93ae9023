#include "files/out_of_memory.h"

#include <unistd.h>

#include <new>

#include "exit_codes.h"
#include "files/temporary_files.h"

namespace nalle {

namespace {

void outOfMemory()
{
    // Nothing here allocates: the line goes out with one write.
    static constexpr char kLine[] = "nalle: muisti loppui / out of memory\n";
    removeTemporaryFiles();
    ssize_t ignored = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
    (void)ignored;
    _exit(kExitOutOfMemory);
}

}  // namespace

void endOnOutOfMemory()
{
    std::set_new_handler(outOfMemory);
}

}  // namespace nalle
