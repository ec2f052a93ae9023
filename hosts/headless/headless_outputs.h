#pragma once

#include <memory>

#include "headless_host.h"
#include "headless_options.h"
#include "output_file.h"
#include "screen.h"

namespace nalle {

// The files a headless run was asked for. Opened before the run, so a place that cannot be
// written stops the run before it starts; written together after it.
class HeadlessOutputs {
public:
    explicit HeadlessOutputs(const HeadlessOptions& options);  // throws OutputError

    void write(const Screen& screen, const HeadlessHost& host);  // throws OutputError

private:
    std::unique_ptr<OutputFile> pixels_;
    std::unique_ptr<OutputFile> screen_;
    std::unique_ptr<OutputFile> text_;
    std::unique_ptr<OutputFile> events_;
    std::unique_ptr<OutputFile> sound_;
};

}  // namespace nalle
