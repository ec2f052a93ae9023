#pragma once

#include <memory>
#include <vector>

#include "headless_host.h"
#include "headless_options.h"
#include "files/output_file.h"
#include "screen.h"
#include "wav_output.h"

namespace nalle {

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

    // The sound goes to its file as the host makes it, from here on.
    void attach(HeadlessHost& host);
    void write(const Screen& screen, const HeadlessHost& host);  // throws OutputError

private:
    void refuseSameFile() const;
    void writeAll(const Screen& screen, const HeadlessHost& host);

    std::unique_ptr<OutputFile> pixels_;
    std::unique_ptr<OutputFile> screen_;
    std::unique_ptr<OutputFile> text_;
    std::unique_ptr<OutputFile> events_;
    std::unique_ptr<OutputFile> sound_;
    std::unique_ptr<WavStream> wav_;
};

}  // namespace nalle
