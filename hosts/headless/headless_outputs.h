#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "headless_host.h"
#include "headless_options.h"
#include "files/output_file.h"
#include "screen.h"
#include "wav_output.h"

namespace nalle {

// Bytes an output gets as the run goes: into its temporary file when it is replaced, else
// gathered in an unnamed temporary file until the run ends (nothing is written straight
// into an output before then). Buffered, so a line is not a system call.
class StreamedOutput {
public:
    explicit StreamedOutput(OutputFile& file);  // throws OutputError
    ~StreamedOutput();
    StreamedOutput(const StreamedOutput&) = delete;
    StreamedOutput& operator=(const StreamedOutput&) = delete;

    void append(std::string_view bytes);  // throws OutputError
    // Everything into the output, synced as its kind is. Throws OutputError.
    void finish();

private:
    void flush();
    [[noreturn]] void fail(const TwoLanguages& what) const;

    OutputFile& file_;
    std::FILE* aside_ = nullptr;
    std::string buffer_;
};

// The files a headless run was asked for. Opened before the run, so a place that cannot be
// written stops the run before it starts; written together after it: every replaced file
// written and synced first, then what is written straight into (devices, pipes, standard
// output), and only then the replaced files put in place, so a run that fails anywhere
// replaces none of them.
class HeadlessOutputs {
public:
    // A sound longer than mostSoundBytes (the WAV format's limit; tests give a small one)
    // is refused as soon as the run would pass it, and then nothing is written.
    explicit HeadlessOutputs(const HeadlessOptions& options,
                             std::uint64_t mostSoundBytes = kWavMostDataBytes);  // throws OutputError

    // The sound and the event lines go to their files as the host makes them, from here on.
    void attach(HeadlessHost& host);
    void write(const Screen& screen);  // throws OutputError
    // A game's summary lines, to --summary as the game ends. Throws OutputError.
    void appendSummary(std::string_view lines);

private:
    void refuseSameFile() const;
    void writeAll(const Screen& screen);

    std::unique_ptr<OutputFile> pixels_;
    std::unique_ptr<OutputFile> screen_;
    std::unique_ptr<OutputFile> text_;
    std::unique_ptr<OutputFile> events_;
    std::unique_ptr<OutputFile> sound_;
    std::unique_ptr<WavStream> wav_;
    std::unique_ptr<StreamedOutput> eventLines_;
    std::unique_ptr<OutputFile> summary_;
    std::unique_ptr<StreamedOutput> summaryLines_;
};

}  // namespace nalle
