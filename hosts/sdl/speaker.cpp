#include "speaker.h"

#include "quiet_stderr.h"
#include "speaker_samples.h"

namespace nalle {
namespace {

// More than this much sound still waiting means the device has stalled: start afresh
// rather than let the sound fall ever further behind the game.
constexpr double kMaxBacklogSeconds = 1.0;

}  // namespace

std::unique_ptr<Speaker> Speaker::open()
{
    auto speaker = std::make_unique<Speaker>();
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        speaker->problem_ = SDL_GetError();
        return speaker;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    speaker->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (speaker->device_ == 0) {
        speaker->problem_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return speaker;
    }
    speaker->wave_ = std::make_unique<SquareWave>(obtained.freq);
    SDL_PauseAudioDevice(speaker->device_, 0);
    return speaker;
}

Speaker::~Speaker()
{
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::tone(double frequency, double seconds)
{
    if (silent()) return;
    samples_.clear();
    renderTone(*wave_, frequency, seconds, samples_);
    queue();
}

void Speaker::tune(const std::vector<Note>& notes)
{
    if (silent()) return;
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
