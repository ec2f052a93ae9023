// round_keys RECORDING MODE
//
// Replays a recording (or the part of one written so far), with its set of places, on the
// headless runner and prints the keys a tester types next in the round it stopped in, as
// xdotool key names: the first line the letters of the answer, the second letters that are
// in no part of it.
// MODE is V (countries asked) or K (capitals asked), as chosen in the game.
// Exit 0; 1 when the replay did not stop in a round; 2: bad input.

#include <cstdio>
#include <string>

#include "game_session.h"
#include "places/place_choice.h"
#include "recording/key_script.h"
#include "recording/recording_file.h"

namespace {

std::string keyName(char key)
{
    if (key == '\x84') return "adiaeresis";
    if (key == '\x94') return "odiaeresis";
    return std::string(1, key);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: round_keys RECORDING V|K\n", stderr);
        return 2;
    }
    nalle::KeyScript script;
    try {
        script = nalle::readKeyScript(nalle::readScriptFile(argv[1], nalle::kRecording));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "round_keys: %s\n", error.what());
        return 2;
    }
    nalle::PlaceChoice places;
    try {
        places = nalle::scriptChoice(script);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "round_keys: %s\n", error.what());
        return 2;
    }
    nalle::testing::GameSession session(0.0, places.places);
    session.mode = argv[2];
    session.host.addSteps(script.steps());
    session.play([](nalle::testing::GameSession&) {});
    std::string answer = session.answerFor(session.question());
    if (answer.empty()) {
        std::fprintf(stderr, "round_keys: no round on the screen (question '%s')\n", session.question().c_str());
        return 1;
    }
    std::string letters = session.lettersOf(answer);
    std::string right, wrong;
    for (char key : letters) right += keyName(key) + " ";
    for (char key : std::string("abcdefghijklmnopqrstuvwxyz\x84\x94"))
        if (letters.find(key) == std::string::npos) wrong += keyName(key) + " ";
    std::printf("%s\n%s\n", right.c_str(), wrong.c_str());
    return 0;
}
