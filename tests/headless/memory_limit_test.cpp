// The runner's memory stays near its input's size, whatever the script or the sound.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace nalle::testing {
namespace {

// Generous for what the runner needs (its input, a few MB, the sanitizers' own), far
// below what holding every step or every sample would take.
constexpr long kMostResidentKilobytes = 48 * 1024;
// Where the build allows it, the kernel holds the runner to this much memory as well.
constexpr rlim_t kMostDataBytes = rlim_t{160} << 20;

struct Peak {
    int exitCode = -1;
    long residentKilobytes = 0;
    std::string errors;
};

// GNU time measures the program it starts; a child of this process would count this
// process's memory too, which a fork copies.
constexpr const char* kTime = "/usr/bin/time";

// Runs nalle --headless with these arguments, standard input from a file, and returns its
// exit code and its peak resident memory.
Peak runMeasured(const std::vector<std::string>& arguments, const std::string& input, const TempFolder& folder,
                 rlim_t mostDataBytes = kMostDataBytes)
{
    const std::string measured = folder.file("peak");
    std::vector<std::string> all{kTime, "-f", "%M", "-o", measured, NALLE_BINARY, "--headless"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string errors = folder.file("stderr");
    pid_t child = fork();
    if (child == 0) {
#ifdef NALLE_SANITIZED
        // Freed memory held back for checking would count as the runner's own.
        setenv("ASAN_OPTIONS", "quarantine_size_mb=0:detect_leaks=0", 1);
        (void)mostDataBytes;
#else
        rlimit limit{mostDataBytes, mostDataBytes};
        setrlimit(RLIMIT_DATA, &limit);
#endif
        int in = open(input.c_str(), O_RDONLY);
        int out = open("/dev/null", O_WRONLY);
        int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    Peak peak;
    if (waitpid(child, &status, 0) != child) return peak;
    peak.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    peak.residentKilobytes = std::atol(readFile(measured).c_str());
    peak.errors = readFile(errors);
    return peak;
}

const std::string kWonAndLeft = "{ENTER}{ENTER}v{#1}{#2}{#3}{#4}{#5}{#6}{#7}{ESC}";
// Keys past the game's end: read and checked, never played; 2 MiB of them.
const std::string kMany(2 << 20, 'a');
const std::string kHeader = "{RECORDING 1 nalle 1.0.0 12:00:00.00}\n";

struct MemoryCase {
    const char* name;
    std::string input;               // in the file FILE, and on standard input
    std::vector<std::string> arguments;  // FILE and OUT stand for files of the test
    int exitCode;
    const char* says;                // in its one line on stderr, or "" for nothing
};

class MemoryLimitTest : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryLimitTest, StaysNearTheSizeOfItsInput)
{
    if (access(kTime, X_OK) != 0) GTEST_SKIP() << "no " << kTime << " to measure with (Debian package time)";
    const MemoryCase& c = GetParam();
    TempFolder folder;
    writeFile(folder.file("input"), c.input);
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments)
        arguments.push_back(argument == "FILE" ? folder.file("input") : argument == "OUT" ? folder.file("out") : argument);
    Peak peak = runMeasured(arguments, folder.file("input"), folder);
    EXPECT_EQ(peak.exitCode, c.exitCode) << peak.errors;
    EXPECT_LE(peak.residentKilobytes, kMostResidentKilobytes);
    if (*c.says) {
        EXPECT_NE(peak.errors.find(c.says), std::string::npos) << peak.errors;
        EXPECT_EQ(peak.errors.find('\n'), peak.errors.size() - 1) << peak.errors;
    } else {
        EXPECT_EQ(peak.errors, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, MemoryLimitTest,
    ::testing::Values(
        MemoryCase{"LongKeysFile", kWonAndLeft + kMany, {"--keys-file", "FILE", "--text", "OUT"}, 0, ""},
        MemoryCase{"LongStandardInput", kWonAndLeft + kMany, {"--keys-file", "-", "--text", "OUT"}, 0, ""},
        MemoryCase{"LongRecording", kHeader + kWonAndLeft + kMany, {"--keys-file", "FILE", "--events", "OUT"}, 0, ""},
        // A quarter of an hour of sound: 40 MB of samples, never all in memory.
        MemoryCase{"LongSound", "", {"--keys", "{@900}a", "--sound", "OUT"}, 0, ""},
        // 278 hours: refused before any of it is made.
        MemoryCase{"SoundPastTheWavLimit", "", {"--keys", "{@999999}a", "--sound", "OUT"}, 2,
                   "the sound is longer than a WAV file holds (27.1 hours)"}),
    [](const ::testing::TestParamInfo<MemoryCase>& info) { return std::string(info.param.name); });

// Memory that cannot be had ends the run with one line and its own exit code, and leaves
// no temporary file. (The sanitizers end a program that runs out in their own way.)
TEST(OutOfMemory, EndsWithOneLineAndItsExitCode)
{
#ifdef NALLE_SANITIZED
    GTEST_SKIP() << "the sanitizers report running out of memory themselves";
#else
    TempFolder folder;
    writeFile(folder.file("input"), kWonAndLeft + std::string(32 << 20, 'a'));
    Peak peak = runMeasured({"--keys-file", folder.file("input"), "--text", folder.file("out")}, folder.file("input"),
                            folder, rlim_t{24} << 20);
    EXPECT_EQ(peak.exitCode, 3);
    EXPECT_EQ(peak.errors, "nalle: muisti loppui / out of memory\n");
    std::vector<std::string> left = folder.entries();
    EXPECT_EQ(left.size(), 3u);  // input, stderr, peak
#endif
}

}  // namespace
}  // namespace nalle::testing

namespace nalle::testing {
namespace {

// A script from a pipe has no size to go by: the reader takes room as the bytes come, not
// room for the longest script allowed (64 MiB) up front, which a limit on the program's
// memory counts whether it is touched or not.
TEST(ScriptFromAPipe, TakesRoomOnlyAsItComes)
{
    TempFolder folder;
    const std::string errors = folder.file("stderr");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    if (child == 0) {
#ifdef NALLE_SANITIZED
        // The sanitizers' allocator refuses any one allocation past this (and ends the run).
        setenv("ASAN_OPTIONS", "max_allocation_size_mb=16:detect_leaks=0", 1);
#else
        rlimit limit{rlim_t{40} << 20, rlim_t{40} << 20};
        setrlimit(RLIMIT_DATA, &limit);
#endif
        close(pipeEnds[1]);
        int out = open("/dev/null", O_WRONLY);
        int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(pipeEnds[0], 0);
        dup2(out, 1);
        dup2(err, 2);
        execl(NALLE_BINARY, NALLE_BINARY, "--headless", "--keys-file", "-", "--text", "/dev/null", nullptr);
        _exit(127);
    }
    close(pipeEnds[0]);
    const std::string script = "{ENTER}{ENTER}v{ESC}";  // 20 bytes
    ASSERT_EQ(write(pipeEnds[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(pipeEnds[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(errors);
}

}  // namespace
}  // namespace nalle::testing
