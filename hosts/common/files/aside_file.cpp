/*
 * Copies an aside file into an output in blocks of 64 KiB, so its size never has to fit in memory.
 */
#include <cstdio>
#include <string>
#include <string_view>

#include "files/output_file.h"

namespace nalle {

bool appendAsideFile(std::FILE* aside, OutputFile& output)
{
    if (std::fflush(aside) != 0 || std::fseek(aside, 0, SEEK_SET) != 0) return false;
    std::string block(64 * 1024, '\0');
    while (std::size_t got = std::fread(block.data(), 1, block.size(), aside))
        output.append(std::string_view(block.data(), got));
    // A read of 0 bytes means end or error.
    return !std::ferror(aside);
}

}  // namespace nalle
