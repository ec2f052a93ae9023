#pragma once

#include <string>
#include <string_view>

namespace nalle {

// A value quoted in a message: whole when short, else its first 80 bytes (never cutting a
// UTF-8 character) and "...", so one bad argument gives one readable line. Control
// characters (C0, DEL, C1, the line and paragraph separators, the marks and controls of
// writing direction) and bytes that are no UTF-8 are shown escaped, \n, \t, \x1b,
// \u009b, \u202e, so a message stays one line and sends nothing to a terminal; a backslash is
// doubled so the escapes cannot be forged.
std::string shownValue(std::string_view value);
// A path as it is when it holds nothing a terminal would act on, so a Windows path keeps
// its single backslashes; else the whole path with the escapes of shownValue.
std::string shownPath(std::string_view path);

}  // namespace nalle
