// Memory running out in the middle of a run, every output open and some written: one line,
// exit 3, no temporary file, no file made through a link left empty, and every output
// that was there before untouched. The program's own end for it is called, from another
// thread as memory may run out in any, at a moment the outputs show the run under way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "exit_codes.h"
#include "headless_main.h"
#include "temp_folder.h"

namespace nalle {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

std::vector<fs::path> temporariesIn(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".nalle")) found.push_back(entry.path());
    return found;
}

// Whether the run has written past its outputs' 64 KiB buffers.
bool wellUnderWay(const fs::path& folder)
{
    std::uintmax_t written = 0;
    for (const fs::path& temporary : temporariesIn(folder)) {
        std::error_code error;
        written += fs::file_size(temporary, error);
    }
    return written >= 256 * 1024;
}

TEST(OutOfMemoryMidPlay, LeavesNoOutputHalfMade)
{
    TempFolder folder;
    std::string script = "{ENTER}{ENTER}v";
    for (int game = 0; game < 20000; ++game) script += "qxzwjy1234567{ENTER}";
    writeFile(folder.file("keys.txt"), script);
    for (const char* old : {"p.pgm", "s.png", "t.txt", "w.wav"}) writeFile(folder.file(old), "old");
    fs::create_symlink("made.log", folder.file("events-link"));  // to a file not there yet
    const std::string errors = folder.file("stderr");

    pid_t child = fork();
    if (child == 0) {
        freopen(errors.c_str(), "w", stderr);
        std::thread([&] {
            while (!wellUnderWay(folder.path())) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            // What operator new calls when memory cannot be had.
            if (std::new_handler handler = std::get_new_handler()) handler();
            _exit(100);
        }).detach();
        std::vector<std::string> arguments = {
            "nalle", "--keys-file", folder.file("keys.txt"), "--pixels", folder.file("p.pgm"), "--screen",
            folder.file("s.png"), "--text", folder.file("t.txt"), "--events", folder.file("events-link"), "--sound",
            folder.file("w.wav"), "--summary", folder.file("new-summary.jsonl")};
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        _exit(200 + runHeadless(static_cast<int>(arguments.size()), argv.data()));  // the run ended first
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitOutOfMemory) << readFile(errors);
    EXPECT_EQ(readFile(errors), "nalle: muisti loppui / out of memory\n");
    EXPECT_TRUE(temporariesIn(folder.path()).empty());
    for (const char* old : {"p.pgm", "s.png", "t.txt", "w.wav"}) EXPECT_EQ(readFile(folder.file(old)), "old") << old;
    EXPECT_FALSE(fs::exists(folder.file("made.log")));
    EXPECT_TRUE(fs::is_symlink(folder.file("events-link")));
    EXPECT_FALSE(fs::exists(folder.file("new-summary.jsonl")));
}

}  // namespace
}  // namespace nalle
