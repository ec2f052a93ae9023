#include "key_script_case.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "case_failure.h"
#include "recording/key_script.h"

namespace nalle::fuzzing {
namespace {

struct ScanName {
    int scanCode;
    std::string_view name;
};

// The extended keys a script can name.
constexpr std::array<ScanName, 14> kScanNames{{
    {72, "UP"}, {80, "DOWN"}, {75, "LEFT"}, {77, "RIGHT"}, {59, "F1"}, {60, "F2"}, {61, "F3"},
    {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"}, {66, "F8"}, {67, "F9"}, {68, "F10"},
}};

std::string tokenFor(const KeyText& key)
{
    if (key.size() == 1) return "{#" + std::to_string(static_cast<std::uint8_t>(key[0])) + "}";
    require(key.size() == 2 && key[0] == '\0', "a key that is neither one byte nor an extended key");
    const int scan = static_cast<std::uint8_t>(key[1]);
    for (const ScanName& named : kScanNames)
        if (named.scanCode == scan) {
            std::string token = "{";
            token += named.name;
            token += '}';
            return token;
        }
    return "{SCAN " + std::to_string(scan) + "}";
}

std::string writtenBack(const std::vector<KeyText>& keys)
{
    std::string script;
    for (const KeyText& key : keys) script += tokenFor(key) + "\n";
    return script;
}

void requireOneLineMessage(const KeyScriptError& error)
{
    const std::string_view message = error.what();
    const bool named = message.starts_with("key script: ") || message.starts_with("recording: ");
    require(named && message.size() > 12, "a key script error without its message");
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
        throw CaseFailure(std::string("keys written back do not read: ") + error.what());
    }
    require(again == keys, "keys written back read as other keys");
}

}  // namespace nalle::fuzzing
