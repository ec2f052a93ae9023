#include "headless_outputs.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "files/end_signals.h"
#include "image_output.h"
#include "png/screen_png.h"
#include "text/shown_value.h"
#include "text/text_readback.h"
#include "wav_output.h"

namespace nalle {

namespace {

std::unique_ptr<OutputFile> openOutput(const std::optional<std::string>& path)
{
    return path ? std::make_unique<OutputFile>(*path) : nullptr;
}

std::string eventLines(const HeadlessHost& host)
{
    std::string text;
    for (const std::string& event : host.events()) text += event + "\n";
    return text;
}

// One output and how to write it; its bytes are made only then, one output at a time.
struct PendingOutput {
    OutputFile* file;
    std::function<void()> write;
};

std::string pngOf(const Screen& screen, const OutputFile& file)
{
    try {
        return screenPng(screen);
    } catch (const std::runtime_error& error) {
        throw OutputError("cannot write " + shownValue(file.path()) + ": " + error.what());
    }
}

}  // namespace

HeadlessOutputs::HeadlessOutputs(const HeadlessOptions& options, std::uint64_t mostSoundBytes)
    : pixels_(openOutput(options.pixelsPath)),
      screen_(openOutput(options.screenPath)),
      text_(openOutput(options.textPath)),
      events_(openOutput(options.eventsPath)),
      sound_(openOutput(options.soundPath))
{
    refuseSameFile();
    if (sound_) wav_ = std::make_unique<WavStream>(*sound_, HeadlessHost::kSampleRate, mostSoundBytes);
}

void HeadlessOutputs::attach(HeadlessHost& host)
{
    if (wav_) host.streamSound(*wav_);
}

void HeadlessOutputs::refuseSameFile() const
{
    const std::array outputs{pixels_.get(), screen_.get(), text_.get(), events_.get(), sound_.get()};
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (outputs[i] && outputs[j] && outputs[i]->sameFileAs(*outputs[j]))
                throw OutputError("two outputs name the same file: " + shownValue(outputs[i]->path()) + " and " +
                                  shownValue(outputs[j]->path()));
}

void HeadlessOutputs::write(const Screen& screen, const HeadlessHost& host)
{
    try {
        writeAll(screen, host);
    } catch (...) {
        // A failed run leaves no temporary file behind, even while this object lives on.
        wav_.reset();
        for (auto* output : {&pixels_, &screen_, &text_, &events_, &sound_}) output->reset();
        throw;
    }
}

void HeadlessOutputs::writeAll(const Screen& screen, const HeadlessHost& host)
{
    std::vector<PendingOutput> pending;
    if (pixels_) pending.push_back({pixels_.get(), [&] { pixels_->write(pgmImage(screen)); }});
    if (screen_) pending.push_back({screen_.get(), [&] { screen_->write(pngOf(screen, *screen_)); }});
    if (text_) pending.push_back({text_.get(), [&] { text_->write(screenText(screen)); }});
    if (events_) pending.push_back({events_.get(), [&] { events_->write(eventLines(host)); }});
    if (sound_) pending.push_back({sound_.get(), [&] { wav_->finish(); }});

    for (const PendingOutput& output : pending)
        if (!output.file->direct()) output.write();
    for (const PendingOutput& output : pending)
        if (output.file->direct()) output.write();
    EndSignalsHeld held;  // all of them in place, or a failure before any
    for (const PendingOutput& output : pending) output.file->put();
}

}  // namespace nalle
