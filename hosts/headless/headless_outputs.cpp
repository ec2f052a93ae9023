/*
 * Holds the files a headless run writes, from opening them before the play to putting them in
 * place after it. Sound, event lines and summary lines stream in while the game runs; the images
 * and the text are made from the final screen in write(). An output that is written straight into
 * gets no bytes before that, as its stream gathers them in a temporary file. The order is
 * construct, attach, play, write.
 */
#include "headless_outputs.h"

#include <array>
#include <cerrno>
#include <cstring>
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
    // Null stands for an output that was not asked for, which the rest of the class tests before
    // each use.
    return path ? std::make_unique<OutputFile>(*path) : nullptr;
}

// One output and how to write it; its bytes are made only then, one output at a time.
struct PendingOutput {
    OutputFile* file;
    std::function<void()> write;
};

// A runtime_error from making the image leaves as an OutputError that names the file, which
// runHeadless answers with kExitBadInput.
std::string pngOf(const Screen& screen, const OutputFile& file)
{
    try {
        return screenPng(screen);
    } catch (const std::runtime_error& error) {
        throw OutputError(TwoLanguages{"ei voi kirjoittaa tiedostoon ", "cannot write "} + shownValue(file.path()) +
                          TwoLanguages{": PNG-kuvaa ei voi tehdä: ", ": "} + error.what());
    }
}

}  // namespace

StreamedOutput::StreamedOutput(OutputFile& file) : file_(file)
{
    // If this throws, the destructor does not run, but then there is no open file to close either.
    if (file_.direct()) {
        aside_ = unnamedTemporaryFile();
        if (!aside_) fail(TwoLanguages{"ei väliaikaista tiedostoa: ", "no temporary file: "} + systemError(errno));
    }
}

StreamedOutput::~StreamedOutput()
{
    if (aside_) std::fclose(aside_);
}

void StreamedOutput::append(std::string_view bytes)
{
    constexpr std::size_t kBuffer = 64 * 1024;
    buffer_ += bytes;
    // The limit is tested after adding, so the buffer may pass 64 KiB by the length of the last
    // piece.
    if (buffer_.size() >= kBuffer) flush();
}

void StreamedOutput::flush()
{
    // The buffer is cleared only after a successful write, because fail() throws. An empty one
    // passes: fwrite of nothing returns 0, which equals its size.
    if (!aside_)
        file_.append(buffer_);
    else if (std::fwrite(buffer_.data(), 1, buffer_.size(), aside_) != buffer_.size())
        fail(TwoLanguages{"sen väliaikainen tiedosto: ", "its temporary file: "} + systemError(errno));
    buffer_.clear();
}

void StreamedOutput::finish()
{
    // The last bytes, fewer than 64 KiB, are still in the buffer and must reach the aside file
    // before it is copied.
    flush();
    if (aside_ && !appendAsideFile(aside_, file_)) fail(TwoLanguages{"sen väliaikainen tiedosto: ", "its temporary file: "} + systemError(errno));
    file_.finish();
}

void StreamedOutput::fail(const TwoLanguages& what) const
{
    throw OutputError(TwoLanguages{"ei voi kirjoittaa tiedostoon ", "cannot write "} + shownValue(file_.path()) + ": " + what);
}

HeadlessOutputs::HeadlessOutputs(const HeadlessOptions& options, std::uint64_t mostSoundBytes)
    : pixels_(openOutput(options.pixelsPath)),
      screen_(openOutput(options.screenPath)),
      text_(openOutput(options.textPath)),
      events_(openOutput(options.eventsPath)),
      sound_(openOutput(options.soundPath)),
      summary_(openOutput(options.summaryPath))
{
    // This comes before the streams are made because WavStream's constructor may already append a
    // header to its file.
    refuseSameFile();
    // Each stream keeps a reference to its OutputFile, so the file must outlive it. The member
    // order sees to that: a stream is declared after its file and so destroyed before it.
    if (sound_) wav_ = std::make_unique<WavStream>(*sound_, HeadlessHost::kSampleRate, mostSoundBytes);
    if (events_) eventLines_ = std::make_unique<StreamedOutput>(*events_);
    if (summary_) summaryLines_ = std::make_unique<StreamedOutput>(*summary_);
}

void HeadlessOutputs::attach(HeadlessHost& host)
{
    if (wav_) host.streamSound(*wav_);
    // The callback keeps this object's address, so the object must stay in place for as long as
    // the host makes events.
    if (eventLines_) host.streamEvents([this](std::string_view line) { eventLines_->append(line); });
}

void HeadlessOutputs::appendSummary(std::string_view lines)
{
    if (summaryLines_) summaryLines_->append(lines);
}

void HeadlessOutputs::refuseSameFile() const
{
    const std::array outputs{pixels_.get(), screen_.get(), text_.get(), events_.get(), sound_.get(), summary_.get()};
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (outputs[i] && outputs[j] && outputs[i]->sameFileAs(*outputs[j]))
                throw OutputError(TwoLanguages{"kaksi tulostetta samaan tiedostoon: ", "two outputs name the same file: "} +
                                  shownValue(outputs[i]->path()) + TwoLanguages{" ja ", " and "} +
                                  shownValue(outputs[j]->path()));
}

void HeadlessOutputs::write(const Screen& screen)
{
    try {
        writeAll(screen);
    } catch (...) {
        // A failed run leaves no temporary file behind, even while this object lives on.
        wav_.reset();
        // The streams go before the files, as they refer to them.
        eventLines_.reset();
        summaryLines_.reset();
        for (auto* output : {&pixels_, &screen_, &text_, &events_, &sound_, &summary_}) output->reset();
        throw;
    }
}

void HeadlessOutputs::writeAll(const Screen& screen)
{
    // The steps are listed first and run in two passes below; their lambdas refer to screen and
    // this object, so the list must not outlive the call.
    std::vector<PendingOutput> pending;
    if (pixels_) pending.push_back({pixels_.get(), [&] { pixels_->write(pgmImage(screen)); }});
    if (screen_) pending.push_back({screen_.get(), [&] { screen_->write(pngOf(screen, *screen_)); }});
    if (text_) pending.push_back({text_.get(), [&] { text_->write(screenText(screen)); }});
    if (events_) pending.push_back({events_.get(), [&] { eventLines_->finish(); }});
    if (sound_) pending.push_back({sound_.get(), [&] { wav_->finish(); }});
    if (summary_) pending.push_back({summary_.get(), [&] { summaryLines_->finish(); }});

    // Replaced files come first because their failure can still be undone, while bytes sent to a
    // pipe cannot be taken back. With --text to a file and --events to a pipe, a full disk stops
    // the run before the pipe gets anything.
    for (const PendingOutput& output : pending)
        if (!output.file->direct()) output.write();
    for (const PendingOutput& output : pending)
        if (output.file->direct()) output.write();
    EndSignalsHeld held;  // all of them in place, or a failure before any
    for (const PendingOutput& output : pending) output.file->put();
}

}  // namespace nalle
