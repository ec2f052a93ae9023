#include "headless_outputs.h"

#include <stdexcept>
#include <string>

#include "image_output.h"
#include "screen_png.h"
#include "text_readback.h"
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

}  // namespace

HeadlessOutputs::HeadlessOutputs(const HeadlessOptions& options)
    : pixels_(openOutput(options.pixelsPath)),
      screen_(openOutput(options.screenPath)),
      text_(openOutput(options.textPath)),
      events_(openOutput(options.eventsPath)),
      sound_(openOutput(options.soundPath))
{
}

void HeadlessOutputs::write(const Screen& screen, const HeadlessHost& host)
{
    if (pixels_) pixels_->commit(pgmImage(screen));
    if (screen_) {
        std::string png;
        try {
            png = screenPng(screen);
        } catch (const std::runtime_error& error) {
            throw OutputError("cannot write " + screen_->path() + ": " + error.what());
        }
        screen_->commit(png);
    }
    if (text_) text_->commit(screenText(screen));
    if (events_) events_->commit(eventLines(host));
    if (sound_) sound_->commit(wavFile(host.samples(), HeadlessHost::kSampleRate));
}

}  // namespace nalle
