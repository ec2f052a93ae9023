/*
 * Parses the input as a key script, writes the keys out as tokens and parses those again,
 * expecting the same keys. A refused script ends the case once its message has been checked.
 */
#include "key_script_case.h"

#include <string>
#include <string_view>
#include <vector>

#include "case_failure.h"
#include "recording/key_script.h"

namespace nalle::fuzzing {
namespace {

std::string tokenFor(const KeyText& key)
{
    // The cast keeps the number in 0..255 where char is signed: byte E4 becomes {#228}, not a
    // negative number.
    if (key.size() == 1) return "{#" + std::to_string(static_cast<std::uint8_t>(key[0])) + "}";
    require(key.size() == 2 && key[0] == '\0', "a key that is neither one byte nor an extended key");
    return keyScriptText(key);  // {UP} and the like, or {SCAN N}
}

std::string writtenBack(const std::vector<KeyText>& keys)
{
    std::string script;
    for (const KeyText& key : keys) script += tokenFor(key) + "\n";
    return script;
}

// The message must open with one of the two Finnish names and hold one of the two English ones
// further on. The length is counted in bytes, where each ä takes two in UTF-8.
void requireOneLineMessage(const KeyScriptError& error)
{
    const std::string_view message = error.what();
    const bool named = message.starts_with("näppäinskripti: ") || message.starts_with("tallenne: ");
    const bool english = message.find(" / key script: ") != std::string_view::npos ||
                         message.find(" / recording: ") != std::string_view::npos;
    require(named && english && message.size() > 40, "a key script error without its message");
    require(message.find_first_of("\r\n") == std::string_view::npos, "a key script error of more than one line");
}

}  // namespace

void keyScriptCase(std::span<const std::uint8_t> input)
{
    const std::string_view script(reinterpret_cast<const char*>(input.data()), input.size());
    std::vector<KeyText> keys;
    try {
        keys = parseKeyScript(script);
    } catch (const KeyScriptError& error) {
        requireOneLineMessage(error);
        return;
    }
    const std::string tokens = writtenBack(keys);
    std::vector<KeyText> again;
    try {
        again = parseKeyScript(tokens);
    } catch (const KeyScriptError& error) {
        // These tokens come from keys the reader itself gave, so a refusal here is a failure,
        // unlike the refusal of raw input above.
        throw CaseFailure(std::string("keys written back do not read: ") + error.what());
    }
    require(again == keys, "keys written back read as other keys");
}

}  // namespace nalle::fuzzing
