#include "window_main.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "display_check.h"
#include "display_loss.h"
#include "failure_line.h"
#include "exit_codes.h"
#include "files/end_signals.h"
#include "files/out_of_memory.h"
#include "game.h"
#include "history/game_history.h"
#include "host.h"
#include "illegal_function_call.h"
#include "key_queue.h"
#include "places/place_choice.h"
#include "platform.h"
#include "quiet_stderr.h"
#include "recording/recording_host.h"
#include "screen.h"
#include "game_observer.h"
#include "speaker.h"
#include "time_of_day.h"
#include "version/program_version.h"
#include "window_display.h"
#include "window_host.h"
#include "window_identity.h"
#include "window_options.h"
#include "window_recording.h"
#include "text/two_languages.h"

namespace nalle {
namespace {

// A line about the play that does not end it: stderr only (failures: sayFailure).
void sayNote(const std::string& line)
{
    std::fprintf(stderr, "nalle: %s\n", line.c_str());
}

// SDL's video for the lifetime of the window.
class SdlVideo {
public:
    SdlVideo()
    {
        nameTheWindow();
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        // On Windows the window's sizes are the screen's own pixels, on every monitor and
        // at any display scaling (as the programs' manifest declares too): Windows never
        // stretches the picture, which the game scales sharp itself.
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
        // SDL would turn SIGINT and SIGTERM into a closed window, exit code 0; the game
        // notes them itself and ends with 128 + the signal (end_signals.h).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // A 320x200 picture needs no graphics card: drawn as SDL's own renderer draws,
        // into the window's surface (WindowDisplay), it takes a few milliseconds and the
        // window opens far sooner than loading an OpenGL driver lets it.
        // SDL_RENDER_DRIVER in the environment still picks a renderer.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        int failed = 0;
        {
            // Drivers SDL tries and drops (Wayland without a compositor, say) print their
            // own lines; whether a window can be had is told once, below.
            QuietStderr quiet;
            failed = SDL_Init(SDL_INIT_VIDEO);
        }
        if (failed != 0) throw PlayerError(TwoLanguages{"näyttöä ei voi käynnistää: ", "cannot start video: "} + SDL_GetError());
    }
    ~SdlVideo()
    {
#if !defined(__SANITIZE_ADDRESS__)
        SDL_Quit();
#endif
        // In sanitizer builds SDL stays loaded to the end: the libraries SDL_Quit unloads
        // take with them the only record of what they keep, and the leak check would
        // blame the game for it. The window is gone already; the exit closes the rest.
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

// Every game played is kept in the history as a recording, unless --no-history says not or
// a recording is being replayed. The file is made when the game tells that its first game
// started, with the lines so far: a play left at the title, however it ends (closed,
// killed, the display lost), leaves no file behind.
class KeptPlay final : public GameObserver {
public:
    explicit KeptPlay(const WindowOptions& options) : started_(std::time(nullptr))
    {
        if (options.noHistory || !options.replayPath.empty()) return;
        folder_ = historyFolderHere();
    }
    ~KeptPlay() override
    {
        if (!recording_) return;
        recording_->file.reset();
        trimHistory(*folder_, HistoryLimits{});
        std::error_code error;
        if (!std::filesystem::exists(recording_->path, error) && !error)
            sayNote("peli ei mahdu historiaan / the game is larger than the history keeps");
    }
    KeptPlay(const KeptPlay&) = delete;
    KeptPlay& operator=(const KeptPlay&) = delete;

    bool wanted() const { return folder_.has_value(); }
    void writeLine(std::string_view line)
    {
        if (recording_) {
            recording_->file->writeLine(line);
        } else if (!givenUp_) {
            waiting_ += line;
        }
    }
    void gameStarted(char) override
    {
        if (!folder_ || recording_ || givenUp_) return;
        recording_ = startHistoryRecording(*folder_, started_);
        if (!recording_) {
            givenUp_ = true;
            waiting_.clear();
            return;
        }
        trimHistory(*folder_, HistoryLimits{}, recording_->path);
        recording_->file->writeLine(waiting_);
        waiting_.clear();
        waiting_.shrink_to_fit();
    }

private:
    std::time_t started_;
    std::optional<std::filesystem::path> folder_;
    std::optional<HistoryRecording> recording_;
    std::string waiting_;  // the lines before the first game, written when it starts
    bool givenUp_ = false;
};

void showIllegalFunctionCall(const IllegalFunctionCall& error, SDL_Window* window)
{
    std::fprintf(stderr, "%s\n", error.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Nalle", error.what(), window);
}

// The places the games ask: a replay's, as recorded; else --paikat; else every place.
PlaceChoice chosenPlaces(const WindowOptions& options, const WindowRecording& recording,
                         const KeptGamesReader& readKept)
{
    if (recording.replay) return recording.replayPlaces;
    if (options.places.empty()) return {};
    const PlacesRequest request = readPlacesRequest(options.places);
    switch (request.kind) {
    case PlacesRequest::Kind::WholeTable: return {};
    case PlacesRequest::Kind::Regions: return regionChoice(request.regions);
    case PlacesRequest::Kind::Practice: break;
    }
    if (!readKept)
        throw PlaceChoiceError({"harjoittele: tämä ohjelma ei osaa lukea tallessa olevia pelejä",
                                "harjoittele: this program cannot read kept games"});
    // No folder, or one with no game yet: practice starts from places never asked. The
    // player's own folder keeps the cache of its replayed games, so the next start replays
    // only the games played since; with --no-history nothing is written there.
    const std::optional<std::filesystem::path> folder = historyFolderHere();
    return practiceChoice(folder ? readKept(*folder, !options.noHistory) : std::vector<GameSummary>{});
}

int playInWindow(const WindowOptions& options, WindowRecording& recording, const PlaceChoice& places)
{
    SdlVideo video;
    const char* driver = SDL_GetCurrentVideoDriver();
    endOnLostDisplay(driver);
    if (auto problem = displayProblem(driver ? driver : "", SDL_getenv("SDL_VIDEODRIVER"), SDL_getenv("DISPLAY"))) {
        sayFailure(*problem);
        return kExitFailure;
    }
    WindowDisplay display(options, places.name);
    Speaker speaker(options.mute);
    Screen screen;
    KeyQueue keys;
    WindowHost host(screen, keys, display, speaker);
    std::optional<RecordingWriter> writer;
    std::optional<RecordingHost> recorder;
    std::optional<KeptPlay> kept;
    if (!recording.replay) kept.emplace(options);
    KeptPlay* history = kept && kept->wanted() ? &*kept : nullptr;
    if (recording.file || history) {
        writer.emplace(
            [&](std::string_view line) {
                if (recording.file) recording.file->writeLine(line);
                if (history) history->writeLine(line);
            },
            kProgramVersion, hundredthsOf(localClockSeconds()), places.recorded());
        recorder.emplace(host, *writer);
    }
    if (recording.replay) host.replay(*recording.replay);
    Host& recorded = recorder ? static_cast<Host&>(*recorder) : host;
    Platform platform(screen, keys, recorded, history ? static_cast<GameObserver&>(*history) : GameObserver::none());
    Game game(platform, places.places);
    SDL_StartTextInput();
    try {
        game.run();
    } catch (const ProgramStop& stop) {
        return stop.exitCode;
    } catch (const IllegalFunctionCall& error) {
        showIllegalFunctionCall(error, display.window());
        return kExitFailure;
    }
    return kExitDone;
}

}  // namespace

int runWindow(int argc, char** argv, const KeptGamesReader& readKept)
{
    auto read = readWindowCommandLine(argc, argv, sayFailure);
    if (auto* exitCode = std::get_if<int>(&read)) return *exitCode;
    const WindowOptions& options = std::get<WindowOptions>(read);
    noteEndSignals();
    endOnOutOfMemory();
    WindowRecording recording;
    PlaceChoice places;
    try {
        recording = prepareRecording(options);
        places = chosenPlaces(options, recording, readKept);
    } catch (const ScriptFileInterrupted&) {
        // A signal came while a FIFO waited for its other end: the end it asked for.
        if (endSignal() != 0) return exitCodeForSignal(endSignal());
        throw;
    } catch (const std::exception& error) {
        sayFailure(error.what());
        return kExitBadInput;
    }
    try {
        return playInWindow(options, recording, places);
    } catch (const ProgramStop& stop) {
        return stop.exitCode;
    } catch (const std::exception& error) {
        sayFailure(error.what());
        return kExitFailure;
    }
}

}  // namespace nalle
