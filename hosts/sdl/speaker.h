#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "music.h"
#include "sound/square_wave.h"

namespace nalle {

// The PC speaker's replacement: square waves queued to an SDL audio device. A muted
// speaker, or one without a device, stays silent; the host times tones by the clock
// either way.
class Speaker {
public:
    static constexpr int kSampleRate = 44100;

    explicit Speaker(bool muted) : muted_(muted) {}
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Opens the audio device the first time; says once on stderr when there is none.
    // Finding out can take a good part of a second, so the host calls it when the
    // player is reading the screen, not while the window opens.
    void open();

    void tone(double frequency, double seconds);
    void tune(const std::vector<Note>& notes);

private:
    void queue();

    bool muted_;
    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<SquareWave> wave_;
    std::vector<std::int16_t> samples_;
};

}  // namespace nalle
