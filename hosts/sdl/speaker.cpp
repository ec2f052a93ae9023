#include "speaker.h"

#include <cstdio>
#include <string>

#include "quiet_stderr.h"
#include "speaker_samples.h"

namespace nalle {
namespace {

// More than this much sound still waiting means the device has stalled: start afresh
// rather than let the sound fall ever further behind the game.
constexpr double kMaxBacklogSeconds = 1.0;

// The device, or 0 with SDL's reason in error.
SDL_AudioDeviceID openDevice(SDL_AudioSpec& obtained, std::string& error)
{
    // Audio libraries print their own lines when there is no sound card.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return 0;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Speaker::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return device;
}

}  // namespace

void Speaker::open()
{
    if (muted_ || tried_) return;
    tried_ = true;
    SDL_AudioSpec obtained{};
    std::string error;
    device_ = openDevice(obtained, error);
    if (device_ == 0) {
        std::fprintf(stderr, "nalle: ei ääntä (%s), peli jatkuu hiljaa / no sound (%s); playing silently\n",
                     error.c_str(), error.c_str());
        return;
    }
    wave_ = std::make_unique<SquareWave>(obtained.freq);
    SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker()
{
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::tone(double frequency, double seconds)
{
    open();
    if (device_ == 0) return;
    samples_.clear();
    renderTone(*wave_, frequency, seconds, samples_);
    queue();
}

void Speaker::tune(const std::vector<Note>& notes)
{
    open();
    if (device_ == 0) return;
    samples_.clear();
    renderTune(*wave_, notes, samples_);
    queue();
}

void Speaker::queue()
{
    auto backlogLimit = static_cast<Uint32>(kMaxBacklogSeconds * wave_->sampleRate() * sizeof(std::int16_t));
    if (SDL_GetQueuedAudioSize(device_) > backlogLimit) SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples_.data(), static_cast<Uint32>(samples_.size() * sizeof(std::int16_t)));
}

}  // namespace nalle
