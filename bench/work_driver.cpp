// nalle_work_driver WORK COUNT: does one piece of work COUNT times and nothing else, so that
// an instruction counter (valgrind --tool=callgrind) run at two counts gives the instructions
// one piece takes. WORK: scene (the first round's scene), map, won (a whole won game on the
// headless host), lost (a whole lost game).
// nalle_work_driver script won|lost: prints that game's key script, for nalle --headless --keys.
// nalle_work_driver long GAMES: plays GAMES lost games one after another on one headless
// host as nalle --headless does (no event lines kept), each game's keys given when the
// last ran out, and prints the resident memory as it goes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "draw_commands.h"
#include "exit_codes.h"
#include "figures.h"
#include "game.h"
#include "headless_host.h"
#include "illegal_function_call.h"
#include "one_game_script.h"
#include "screen.h"
#include "text/text_readback.h"
#include "world_map.h"

namespace nalle::testing {
namespace {

int playGames(bool win, int count)
{
    const std::vector<KeyText> script = scriptOfOneGame(win);
    int checksum = 0;
    for (int i = 0; i < count; ++i) {
        Screen screen;
        playScript(screen, script);
        checksum += screen.pixels()[i % screen.pixels().size()];
    }
    return checksum;
}

// Resident memory now, from /proc/self/status.
std::string residentMemory()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return "?";
    char line[256];
    std::string found = "?";
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0) found = line + 6;
    std::fclose(status);
    found.erase(0, found.find_first_not_of(" \t"));
    if (!found.empty() && found.back() == '\n') found.pop_back();
    return found;
}

int playLongRun(int games)
{
    const std::vector<KeyText> oneGame = scriptOfOneGame(false);
    std::vector<KeyText> nextGame{"1"};  // a new game from the end prompt, then the same keys
    nextGame.insert(nextGame.end(), oneGame.begin(), oneGame.end());
    Screen screen;
    KeyQueue keys;
    HeadlessHost host(keys);
#ifndef NALLE_EVENTS_ALWAYS_KEPT
    host.keepEvents(false);
#endif
    int played = 0;
    host.setOnScriptEnd([&] {
        if (played == 1 || played == 10 || played == 100 || played == 1000 || played == games)
            std::printf("after %d games: %s\n", played, residentMemory().c_str());
        if (played++ < games) host.addKeys(played == 1 ? oneGame : nextGame);
    });
    Platform platform(screen, keys, host);
    Game game(platform);
    try {
        game.run();
    } catch (const ProgramStop&) {
    }
    std::printf("%s\n", screenText(screen).find("UUSI PELI") != std::string::npos ? "ended at the end prompt" : "ended elsewhere");
    return played;
}

int drawScenes(bool mapOnly, int count)
{
    Screen screen;
    int checksum = 0;
    for (int i = 0; i < count; ++i) {
        screen.clearScreen();
        drawMap(screen);
        if (!mapOnly) {
            drawBear(screen);
            drawTree(screen);
            drawSun(screen);
        }
        checksum += screen.pixels()[static_cast<std::size_t>(i) % screen.pixels().size()];
    }
    return checksum;
}

}  // namespace
}  // namespace nalle::testing

int main(int argc, char** argv)
{
    using namespace nalle::testing;
    if (argc != 3) {
        std::fputs("usage: nalle_work_driver scene|map|won|lost COUNT | script won|lost\n", stderr);
        return nalle::kExitBadInput;
    }
    const std::string_view work = argv[1];
    if (work == "script") {
        for (const auto& key : scriptOfOneGame(std::string_view(argv[2]) == "won"))
            for (const unsigned char code : key) std::printf("{#%d}", code);
        std::printf("\n");
        return 0;
    }
    const int count = std::atoi(argv[2]);
    int checksum = 0;
    if (work == "long") {
        checksum = playLongRun(count);
    } else if (work == "scene" || work == "map") {
        checksum = drawScenes(work == "map", count);
    } else if (work == "won" || work == "lost") {
        checksum = playGames(work == "won", count);
    } else {
        std::fputs("nalle_work_driver: unknown work\n", stderr);
        return nalle::kExitBadInput;
    }
    std::printf("%d\n", checksum);
    return 0;
}
