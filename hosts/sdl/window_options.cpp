/*
 * Turns the command line into a WindowOptions value, or into an exit code when there is nothing to
 * play. readWindowCommandLine hands the arguments to parseWindowOptions, which walks them once and
 * stops at the first one it refuses. The helpers for options with a value share the walk's index
 * and move it past a value given as a separate argument. Refusals travel back as WindowOptionError
 * values and are told in one place, at the top.
 */
#include "window_options.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "exit_codes.h"
#include "help/program_help.h"
#include "history/game_history.h"
#include "places/place_choice.h"
#include "text/shown_value.h"
#include "text/two_languages.h"
#include "version/program_version.h"

namespace nalle {
namespace {

WindowOptionError refused(const TwoLanguages& message)
{
    return WindowOptionError{message.line()};
}

const TwoLanguages kFileName{"tiedoston nimen", "a file name"};

// The whole text must be a number from 1 to kMaxScale. from_chars takes no leading space or plus
// sign and reports overflow as an error; for "3x" it reads 3 but stops before the x, so stop !=
// end refuses it.
std::variant<int, WindowOptionError> parseScale(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 1 || value > kMaxScale)
        return refused(TwoLanguages{"--scale haluaa kokonaisluvun 1–", "--scale wants a whole number from 1 to "} +
                       std::to_string(kMaxScale) + TwoLanguages{", ei '", ", not '"} + shownValue(text) + "'");
    return value;
}

// --NAME VALUE or --NAME=VALUE; true when the argument is this option.
std::variant<bool, WindowOptionError> valueOption(const std::vector<std::string>& args, std::size_t& i,
                                                  const std::string& name, std::string& value,
                                                  const TwoLanguages& needs = kFileName)
{
    const std::string& arg = args[i];
    std::string given;
    if (arg == name) {
        if (i + 1 == args.size()) return refused(name + TwoLanguages{" tarvitsee ", " needs "} + needs);
        // Leaves i on the value, and the caller's loop then steps past it: for "--record game" i
        // goes from 0 to 1 here and to 2 in the loop.
        given = args[++i];
    } else if (arg.starts_with(name + "=")) {
        // Skips the name and the equals sign: "--record=game" is cut at 8 + 1 = 9, which leaves
        // "game".
        given = arg.substr(name.size() + 1);
    } else {
        // Neither i nor value has changed here, so the caller can try the same argument against
        // another option.
        return false;
    }
    // A non-empty value is the mark that the option was given before. That holds because the next
    // check refuses an empty value, so none is ever stored.
    if (!value.empty()) return refused(name + TwoLanguages{" annettu kahdesti", " given twice"});
    if (given.empty()) return refused(name + TwoLanguages{" tarvitsee ", " needs "} + needs);
    value = given;
    return true;
}

// --paikat or its English name --places, checked now so that a name the program does not
// know is refused before a window opens.
std::variant<bool, WindowOptionError> placesOption(const std::vector<std::string>& args, std::size_t& i,
                                                   std::string& places)
{
    // Both spellings fill the same string, so "--paikat" followed by "--places" counts as given
    // twice.
    for (const char* name : {"--paikat", "--places"}) {
        auto taken = valueOption(args, i, name, places,
                                 {"paikkojen nimet (kaikki, eurooppa, ..., harjoittele)",
                                  "names of places (kaikki, eurooppa, ..., harjoittele)"});
        if (auto* error = std::get_if<WindowOptionError>(&taken)) {
            // valueOption names just the spelling used last; this message names both. The case is
            // known by the ending of its text, so the wording in valueOption and here must change
            // together.
            if (error->message.ends_with("given twice"))
                return refused({"--paikat (--places) annettu kahdesti", "--paikat (--places) given twice"});
            return *error;
        }
        if (!std::get<bool>(taken)) continue;
        try {
            // Called for its exception alone; the result is dropped, and chosenPlaces reads the
            // text again when the places are needed.
            readPlacesRequest(places);
        } catch (const PlaceChoiceError& refused) {
            // Inside this handler refused is the exception and hides the function of that name, so
            // the error is built directly.
            return WindowOptionError{(std::string(name) + ": " + refused.message()).line()};
        }
        return true;
    }
    return false;
}

}  // namespace

// Returns the options, or the first refusal met from left to right. --help and --version just set
// a flag and do not end the walk, so "--help --bogus" is refused and shows no help.
std::variant<WindowOptions, WindowOptionError> parseWindowOptions(const std::vector<std::string>& args)
{
    WindowOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string scaleText;
        if (arg == "--fullscreen") {
            options.fullscreen = true;
            continue;
        }
        if (arg == "--mute") {
            options.mute = true;
            continue;
        }
        if (arg == "--no-history") {
            options.noHistory = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--version") {
            options.version = true;
            continue;
        }
        bool pathTaken = false;
        // The pointers lead into options, so valueOption stores the path there itself and sees
        // whether an earlier argument filled it.
        for (auto [name, path] : {std::pair{"--record", &options.recordPath}, std::pair{"--replay", &options.replayPath}}) {
            auto taken = valueOption(args, i, name, *path);
            if (auto* error = std::get_if<WindowOptionError>(&taken)) return *error;
            pathTaken = pathTaken || std::get<bool>(taken);
            // After a match i may stand on the value. Trying the next name would then read that
            // value as an option: in "--record --replay" the second word is a file name.
            if (pathTaken) break;
        }
        if (pathTaken) continue;
        auto placesTaken = placesOption(args, i, options.places);
        if (auto* error = std::get_if<WindowOptionError>(&placesTaken)) return *error;
        if (std::get<bool>(placesTaken)) continue;
        // A repeated --scale is not refused; the last one counts, so "--scale 2 --scale 4" gives
        // 4. An empty "--scale=" gets past this point and is refused by parseScale.
        if (arg == "--scale") {
            if (i + 1 == args.size()) return refused({"--scale tarvitsee luvun", "--scale needs a number"});
            scaleText = args[++i];
        } else if (arg.starts_with("--scale=")) {
            scaleText = arg.substr(8);
        } else if (arg.starts_with("-")) {
            return refused(TwoLanguages{"tuntematon valitsin '", "unknown option '"} + shownValue(arg) +
                           TwoLanguages{"' (katso --help)", "' (try --help)"});
        } else {
            // Whatever does not start with a dash ends here, an empty argument included.
            return refused(TwoLanguages{"odottamaton argumentti '", "unexpected argument '"} + shownValue(arg) +
                           TwoLanguages{"' (katso --help)", "' (try --help)"});
        }
        auto scale = parseScale(scaleText);
        if (auto* error = std::get_if<WindowOptionError>(&scale)) return *error;
        options.scale = std::get<int>(scale);
        // Tells a scale the player chose from the default, even when the two numbers are equal.
        options.scaleGiven = true;
    }
    // Pairs that exclude each other are checked after the walk, so their order on the command line
    // does not matter. A non-empty string means the option was given.
    if (!options.recordPath.empty() && !options.replayPath.empty())
        return refused({"--record ja --replay eivät käy yhdessä", "--record and --replay cannot be given together"});
    if (!options.places.empty() && !options.replayPath.empty())
        return refused({"--paikat (--places) ja --replay eivät käy yhdessä: tallenne pitää paikkansa",
                        "--paikat (--places) and --replay cannot be given together: a recording keeps its places"});
    return options;
}

// The help text in both languages, put together anew at each call because the history folder it
// shows is looked up then. The scale's range and default are typed out in it, so a change to
// kMaxScale has to be made here as well.
std::string windowUsage()
{
    return gameDescription() +
           "\n"
           "Käyttö / usage:\n"
           "  nalle [--fullscreen] [--scale N] [--mute] [--record FILE | --replay FILE]\n"
           "        [--paikat NIMET] [--no-history] [--help] [--version]\n"
           "  nalle --tulokset       viimeiset pelit, ratkaisematta jääneet ja virhein\n"
           "                         ratkaistut paikat / the last games, the places not\n"
           "                         solved and those written with errors\n"
           "                         (also --results)\n"
           "  nalle --headless ...   ilman ikkunaa / without a window (nalle --headless --help)\n"
           "\n"
           "  --fullscreen  aloita koko näytössä / start in fullscreen (Alt+Enter switches)\n"
           "  --scale N     N-kertainen ikkuna (320x240), N = 1–12 / a window of N times\n"
           "                320x240, 1 to 12 (oletus 3 tai suurin työpöydälle mahtuva\n"
           "                / default 3, or what fits the desktop)\n"
           "  --mute        ilman ääntä, ajoitus ennallaan / no sound, the same timing\n"
           "  --record FILE tallenna peli tiedostoon pelatessa\n"
           "                / record the game into FILE as it is played\n"
           "  --replay FILE toista tallenne omassa tahdissaan (Esc lopettaa)\n"
           "                / play a recording back at its own pace (Esc stops)\n"
           "  --paikat NIMET\n"
           "                kysyttävät paikat / the places the games ask (also --places):\n" +
           placesChoices(16) +
           "  --no-history  älä pidä pelejä tallessa / keep no games (they are kept in\n"
           "                " + historyFolderHereShown() + ", for --tulokset)\n"
           "  --help        tämä ohje / this text\n"
           "  --version     ohjelman versio / the program's version\n"
           "\n" +
           gameKeys() +
           "  Alt+Enter      koko näyttö päälle ja pois / fullscreen on and off\n"
           "  PrintScreen, F12\n"
           "                 tallenna kuva kuvakansioon nimellä nalle-VVVVKKPP-HHMMSS.png\n"
           "                 (jos sitä ei ole, nykyiseen kansioon)\n"
           "                 / save the picture as nalle-YYYYMMDD-HHMMSS.png into the\n"
           "                 pictures folder (where there is none, the current folder)\n"
           "\n"
           "Ikkunan sulkeminen lopettaa pelin. / Closing the window ends the game.\n";
}

// Goes to stderr, which keeps stdout for the help and version texts.
void printRefusal(const std::string& line)
{
    std::fprintf(stderr, "nalle: %s\n", line.c_str());
}

// An int in the result is the exit code to end with at once: kExitBadInput after a refusal,
// kExitDone after help or version. Refusals go through sayRefusal, so the caller decides how they
// are shown.
std::variant<WindowOptions, int> readWindowCommandLine(int argc, char** argv, RefusalLine sayRefusal)
{
    // Leaves out argv[0], the program's name; argc must be at least 1.
    auto parsed = parseWindowOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<WindowOptionError>(&parsed)) {
        sayRefusal(error->message);
        return kExitBadInput;
    }
    const WindowOptions& options = std::get<WindowOptions>(parsed);
    // Help is looked at first, so with both flags set the version is not printed.
    if (options.help) {
        std::fputs(windowUsage().c_str(), stdout);
        return kExitDone;
    }
    if (options.version) {
        std::printf("nalle %s\n", kProgramVersion);
        return kExitDone;
    }
    return options;
}

}  // namespace nalle
