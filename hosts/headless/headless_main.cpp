#include "headless_main.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exit_codes.h"
#include "game.h"
#include "headless_host.h"
#include "headless_options.h"
#include "headless_outputs.h"
#include "files/end_signals.h"
#include "files/out_of_memory.h"
#include "recording/key_script.h"
#include "recording/recording_file.h"
#include "platform.h"
#include "play_outcome.h"
#include "help/program_help.h"
#include "places/place_choice.h"
#include "screen.h"
#include "summary/game_summarizer.h"
#include "summary/summary_lines.h"
#include "text/shown_value.h"

namespace nalle {

namespace {

// The script's text is kept as read; its steps are read from it as the game takes them.
KeyScript readScript(const HeadlessOptions& options)
{
    if (options.keysFile) return readKeyScript(readScriptFile(*options.keysFile, kKeysFile));
    return readKeyScript(options.keys.value_or(""));
}

// A recording's clock starts where the recorded play's did, unless --clock says otherwise.
double startClock(const HeadlessOptions& options, const KeyScript& script)
{
    if (script.recording && !options.clockGiven) return script.recording->startHundredths / 100.0;
    return options.startHundredths / 100.0;
}

// The places the games ask: --places, else the set a recording keeps, else every place.
PlaceChoice chosenPlaces(const HeadlessOptions& options, const KeyScript& script, const KeptGamesReader& readKept)
{
    std::optional<PlacesRequest> request;
    if (options.places) {
        try {
            request = readPlacesRequest(*options.places);
        } catch (const PlaceChoiceError& error) {
            throw OptionError("--places: " + error.message());
        }
    }
    const bool practice = request && request->kind == PlacesRequest::Kind::Practice;
    if (options.historyPath && !practice) throw OptionError({"--history luetaan vain valitsimen --places harjoittele kanssa",
                                                                 "--history is read only with --places harjoittele"});
    if (practice) {
        if (!options.historyPath) throw OptionError({"--places harjoittele tarvitsee valitsimen --history KANSIO, tallessa olevat pelit",
                                                    "--places harjoittele needs --history DIR, the kept games it reads"});
        std::error_code error;
        if (!std::filesystem::is_directory(*options.historyPath, error))
            throw OptionError("--history: " + shownValue(*options.historyPath) +
                              TwoLanguages{" ei ole kansio", " is no folder"});
        if (!readKept)
            throw OptionError({"--places harjoittele: tämä ohjelma ei osaa lukea tallessa olevia pelejä",
                               "--places harjoittele: this program cannot read kept games"});
        // The runner writes nothing but its outputs: --history may be anyone's folder.
        return practiceChoice(readKept(*options.historyPath, false));
    }
    if (request && request->kind == PlacesRequest::Kind::Regions) return regionChoice(request->regions);
    if (request) return {};
    return scriptChoice(script);
}

// Plays the game until it exits, the script runs out or it fails; the exit code.
int playGame(Screen& screen, KeyQueue& keys, Host& host, const PlaceSet& places,
             GameObserver& observer = GameObserver::none())
{
    Platform platform(screen, keys, host, observer);
    Game game(platform, places);
    return playOutcome([&] { game.run(); });
}

// --help (or -h) anywhere among the options, and not as the value of one.
bool asksForHelp(std::span<const char* const> arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") return true;
        if (argument.starts_with("--") && argument != "--headless") ++i;  // skip its value
    }
    return false;
}

void complain(const std::exception& error)
{
    std::fprintf(stderr, "nalle: %s\n", error.what());
}

}  // namespace

int runHeadless(int argc, char** argv, const KeptGamesReader& readKept)
{
    // A signal ends the run at once with 128 + its number, leaving no temporary file.
    endAtOnceOnSignals();
    endOnOutOfMemory();
    try {
        const char* const* first = argc > 0 ? argv + 1 : argv;
        std::span<const char* const> arguments(first, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
        if (asksForHelp(arguments)) {
            std::fputs(headlessUsage().c_str(), stdout);
            return 0;
        }
        HeadlessOptions options = parseHeadlessOptions(arguments);
        KeyScript script = readScript(options);
        const PlaceChoice places = chosenPlaces(options, script, readKept);
        HeadlessOutputs outputs(options);
        if (script.damage) std::fprintf(stderr, "nalle: %s\n", (*script.damage + kReplayedUpToThere).line().c_str());

        Screen screen;
        KeyQueue keys;
        HeadlessHost host(keys, startClock(options, script), options.soundPath.has_value());
        host.keepEvents(options.eventsPath.has_value());
        host.addSteps(script.steps());
        host.watchColours(screen);
        outputs.attach(host);
        int exitCode = kExitDone;
        if (options.summaryPath) {
            // Virtual milliseconds: the same script gives the same summary.
            GameSummarizer summarizer([&] { return host.elapsedMilliseconds(); },
                                      [&](const GameSummary& game) {
                                          GameSummary named = game;
                                          named.places = places.name;
                                          outputs.appendSummary(summaryLines(named));
                                      });
            exitCode = playGame(screen, keys, host, places.places, summarizer);
            summarizer.finish();
        } else {
            exitCode = playGame(screen, keys, host, places.places);
        }
        outputs.write(screen);
        return exitCode;
    } catch (const OptionError& error) {
        complain(error);
    } catch (const KeyScriptError& error) {
        complain(error);
    } catch (const RecordingFileError& error) {
        complain(error);
    } catch (const OutputError& error) {
        complain(error);
    } catch (const PlaceChoiceError& error) {
        complain(error);
    } catch (const std::exception& error) {
        complain(error);
        return kExitFailure;
    }
    return kExitBadInput;
}

}  // namespace nalle
