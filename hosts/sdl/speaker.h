#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "music.h"
#include "square_wave.h"

namespace nalle {

// The PC speaker's replacement: square waves queued to an SDL audio device. A speaker
// without a device stays silent; the host times tones by the clock either way.
class Speaker {
public:
    static constexpr int kSampleRate = 44100;

    Speaker() = default;  // silent
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // Opens the default audio device. Without one the speaker is silent and
    // problem() says why.
    static std::unique_ptr<Speaker> open();

    bool silent() const { return device_ == 0; }
    const std::string& problem() const { return problem_; }

    void tone(double frequency, double seconds);
    void tune(const std::vector<Note>& notes);

private:
    void queue();

    SDL_AudioDeviceID device_ = 0;
    std::string problem_;
    std::unique_ptr<SquareWave> wave_;
    std::vector<std::int16_t> samples_;
};

}  // namespace nalle
