/*
 * Plays a key script through the game on a headless host and collects the screens it shows
 * together with the events log. The platform gets a wrapper host that looks at the shared screen
 * before it forwards a wait, delay, tone, tune or exit, so a picture is taken as it stood when the
 * game handed over. Steps go straight into the record while the game runs; the events are copied
 * from the inner host once it has ended.
 */
#include "reference_run.h"

#include <string_view>

#include "game.h"
#include "headless_host.h"
#include "recording/key_script.h"
#include "platform.h"
#include "play_outcome.h"
#include "text/text_readback.h"

namespace nalle {
namespace {

// Passes every call on to the headless host, taking a step first whenever the pixels or the
// colours have changed since the last one: those are the screens a player could see.
class SteppingHost : public Host {
public:
    SteppingHost(HeadlessHost& inner, const Screen& screen, std::vector<ReferenceStep>& steps)
        : inner_(inner), screen_(screen), steps_(steps)
    {
    }

    void waitForInput() override
    {
        // The count rises even when no step is taken, so the number is that of the wait, not of
        // the step.
        step("waiting for key " + std::to_string(++waits_));
        inner_.waitForInput();
    }
    void delay(int milliseconds) override
    {
        // The screen is taken before the call, but its name must wait until the inner host has
        // logged the event.
        bool taken = step("");
        inner_.delay(milliseconds);
        nameByEvent(taken);
    }
    void tone(int frequency, double duration) override
    {
        bool taken = step("");
        inner_.tone(frequency, duration);
        nameByEvent(taken);
    }
    void playTune(std::string_view music, const std::vector<Note>& notes) override
    {
        bool taken = step("");
        inner_.playTune(music, notes);
        nameByEvent(taken);
    }
    double clockSeconds() override { return inner_.clockSeconds(); }
    void keyTaken(const KeyText& key) override { inner_.keyTaken(key); }
    void exitToSystem() override
    {
        bool taken = step("");
        inner_.exitToSystem();
        nameByEvent(taken);
    }

private:
    // Returns whether a step was added; on false the last step belongs to an earlier call and must
    // keep its name.
    bool step(std::string where)
    {
        // Colours are compared as well as pixels, since a palette change alters the picture
        // without touching a pixel.
        std::array<Rgb, 4> colours{};
        for (int number = 0; number < 4; ++number) colours[number] = screen_.displayColour(number);
        if (!steps_.empty() && steps_.back().pixels == screen_.pixels() && steps_.back().colours == colours)
            return false;
        ReferenceStep& taken = steps_.emplace_back();
        taken.where = std::move(where);
        taken.pixels = screen_.pixels();
        taken.colours = colours;
        taken.text = screenText(screen_);
        return true;
    }
    // The step is named after the events line of the call that showed it.
    void nameByEvent(bool taken)
    {
        if (!taken) return;
        const std::vector<std::string>& events = inner_.events();
        const std::string& line = events.back();
        // Drops the first word of the line; without a space, npos + 1 is 0 and the whole line
        // stays.
        steps_.back().where = line.substr(line.find(' ') + 1) + " (events line " + std::to_string(events.size()) + ")";
    }

    HeadlessHost& inner_;
    const Screen& screen_;
    std::vector<ReferenceStep>& steps_;
    int waits_ = 0;
};

}  // namespace

ReferenceRecord playReference(const std::string& keyScript, int startHundredths)
{
    std::vector<KeyText> script = parseKeyScript(keyScript);
    Screen screen;
    KeyQueue keys;
    HeadlessHost host(keys, startHundredths / 100.0);
    host.addKeys(script);
    host.watchColours(screen);
    ReferenceRecord record;
    // Holds references to the host, the screen and the record's steps, so all three are declared
    // before it.
    SteppingHost stepping(host, screen, record.steps);
    Platform platform(screen, keys, stepping);
    Game game(platform);
    record.exitCode = playOutcome([&] { game.run(); });
    record.events = host.events();
    return record;
}

}  // namespace nalle
