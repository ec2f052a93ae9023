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

// One output and how to make its bytes; made only when written, one at a time.
struct PendingOutput {
    OutputFile* file;
    std::function<std::string()> bytes;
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
      sound_(openOutput(options.soundPath)),
      summary_(openOutput(options.summaryPath)),
      mostSoundBytes_(mostSoundBytes)
{
    refuseSameFile();
}

void HeadlessOutputs::refuseSameFile() const
{
    const std::array outputs{pixels_.get(), screen_.get(), text_.get(), events_.get(), sound_.get(), summary_.get()};
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (outputs[i] && outputs[j] && outputs[i]->sameFileAs(*outputs[j]))
                throw OutputError("two outputs name the same file: " + shownValue(outputs[i]->path()) + " and " +
                                  shownValue(outputs[j]->path()));
}

void HeadlessOutputs::write(const Screen& screen, const HeadlessHost& host, const std::string& summary)
{
    try {
        writeAll(screen, host, summary);
    } catch (...) {
        // A failed run leaves no temporary file behind, even while this object lives on.
        for (auto* output : {&pixels_, &screen_, &text_, &events_, &sound_, &summary_}) output->reset();
        throw;
    }
}

void HeadlessOutputs::writeAll(const Screen& screen, const HeadlessHost& host, const std::string& summary)
{
    const std::size_t samples = host.samples().size();
    if (sound_ && !wavHolds(samples, mostSoundBytes_))
        throw OutputError("cannot write " + shownValue(sound_->path()) + ": " +
                          wavTooLongReason(samples, HeadlessHost::kSampleRate, mostSoundBytes_));
    std::vector<PendingOutput> pending;
    if (pixels_) pending.push_back({pixels_.get(), [&] { return pgmImage(screen); }});
    if (screen_) pending.push_back({screen_.get(), [&] { return pngOf(screen, *screen_); }});
    if (text_) pending.push_back({text_.get(), [&] { return screenText(screen); }});
    if (events_) pending.push_back({events_.get(), [&] { return eventLines(host); }});
    if (sound_) pending.push_back({sound_.get(), [&] { return wavFile(host.samples(), HeadlessHost::kSampleRate, mostSoundBytes_); }});
    if (summary_) pending.push_back({summary_.get(), [&] { return summary; }});

    for (const PendingOutput& output : pending)
        if (!output.file->direct()) output.file->write(output.bytes());
    for (const PendingOutput& output : pending)
        if (output.file->direct()) output.file->write(output.bytes());
    EndSignalsHeld held;  // all of them in place, or a failure before any
    for (const PendingOutput& output : pending) output.file->put();
}

}  // namespace nalle
