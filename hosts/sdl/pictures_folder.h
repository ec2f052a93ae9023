#pragma once

#include <string>

namespace nalle {

// Windows: the user's Pictures folder (FOLDERID_Pictures) in UTF-8 with a trailing
// backslash, where the window saves its shots; empty when Windows names none.
std::string windowsPicturesFolder();

}  // namespace nalle
