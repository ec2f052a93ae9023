#pragma once

#include <filesystem>
#include <system_error>

namespace nalle {

// What the history needs of the system, one file for each.

// Makes each missing folder on the way to `folder`, private to the user (0700); a folder
// that is there, or a link to one, is left as it is. False, with the error, when one
// cannot be made.
bool makeFoldersPrivately(const std::filesystem::path& folder, std::error_code& error);

// Makes the file new and opens it for writing, held so that removeUnlessHeld passes it
// over until it is closed (where the file system can hold files): -1 with errno EEXIST
// when the name is taken (a link included), or -1 with another errno.
int createHeldFile(const std::filesystem::path& path);

// Removes the file unless another program holds it open for writing (createHeldFile).
// True when it is gone.
bool removeUnlessHeld(const std::filesystem::path& path);

}  // namespace nalle
