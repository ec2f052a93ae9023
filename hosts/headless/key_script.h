#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "key_queue.h"

namespace nalle {

// A key script that cannot be read; the message says what and where.
class KeyScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a key script: characters as typed (UTF-8, turned into code page 437), {ENTER}, {ESC},
// {UP} {DOWN} {LEFT} {RIGHT}, {F1}..{F10}, {#N} for a one-byte key of code N, {{ for "{".
// Line breaks are ignored. Throws KeyScriptError.
// No key spans a line break or goes on past a "}", so a long script may be read in parts
// cut just after either (keys_file.h): firstByte is where this part starts in the whole
// script, for the positions in messages.
std::vector<KeyText> parseKeyScript(std::string_view script, std::size_t firstByte = 0);

}  // namespace nalle
