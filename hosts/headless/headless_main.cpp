#include "headless_main.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "game.h"
#include "headless_host.h"
#include "headless_options.h"
#include "headless_outputs.h"
#include "key_script.h"
#include "platform.h"
#include "play_outcome.h"
#include "screen.h"

namespace nalle {

namespace {

constexpr int kBadInput = 2;
constexpr int kGameError = 1;

class KeysFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string readKeysFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw KeysFileError("cannot read keys file " + path + ": " + std::strerror(errno));
    std::string text;
    char block[4096];
    std::size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
    int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error != 0) throw KeysFileError("cannot read keys file " + path + ": " + std::strerror(error));
    return text;
}

KeyScript readScript(const HeadlessOptions& options)
{
    if (options.keysFile) return readKeyScript(readKeysFile(*options.keysFile));
    return readKeyScript(options.keys.value_or(""));
}

// A recording's clock starts where the recorded play's did, unless --clock says otherwise.
double startClock(const HeadlessOptions& options, const KeyScript& script)
{
    if (script.recording && !options.clockGiven) return script.recording->startHundredths / 100.0;
    return options.startHundredths / 100.0;
}

// Plays the game until it exits, the script runs out or it fails; the exit code.
int playGame(Screen& screen, KeyQueue& keys, HeadlessHost& host)
{
    Platform platform(screen, keys, host);
    Game game(platform);
    return playOutcome([&] { game.run(); });
}

void complain(const std::exception& error)
{
    std::fprintf(stderr, "nalle: %s\n", error.what());
}

}  // namespace

int runHeadless(int argc, char** argv)
{
    try {
        const char* const* first = argc > 0 ? argv + 1 : argv;
        std::span<const char* const> arguments(first, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
        HeadlessOptions options = parseHeadlessOptions(arguments);
        KeyScript script = readScript(options);
        HeadlessOutputs outputs(options);
        if (script.damage) std::fprintf(stderr, "nalle: %s\n", script.damage->c_str());

        Screen screen;
        KeyQueue keys;
        HeadlessHost host(keys, startClock(options, script), options.soundPath.has_value());
        host.addSteps(script.steps);
        host.watchColours(screen);
        int exitCode = playGame(screen, keys, host);
        outputs.write(screen, host);
        return exitCode;
    } catch (const OptionError& error) {
        complain(error);
    } catch (const KeyScriptError& error) {
        complain(error);
    } catch (const KeysFileError& error) {
        complain(error);
    } catch (const OutputError& error) {
        complain(error);
    } catch (const std::exception& error) {
        complain(error);
        return kGameError;
    }
    return kBadInput;
}

}  // namespace nalle
