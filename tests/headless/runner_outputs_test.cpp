// The real runner's outputs as a careful user meets them: standard output, two names for
// one file, a full file system, signals in the middle of a run, values too long to quote.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace nalle::testing {
namespace {

constexpr const char* kLostGame = "{ENTER}{ENTER}vqxzwjy1234567";

// The runner started with its standard output and error going to files.
class Runner {
public:
    Runner(const std::vector<std::string>& arguments, const std::string& out, const std::string& errors)
    {
        std::vector<std::string> all{NALLE_BINARY, "--headless"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Runner()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            wait();
        }
    }

    void signal(int number) const { kill(pid_, number); }
    // The exit code, or -1 when it was killed by a signal.
    int wait()
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
};

struct Finished {
    int exitCode;
    std::string out;
    std::string errors;
};

Finished runToEnd(const TempFolder& folder, const std::vector<std::string>& arguments)
{
    Runner runner(arguments, folder.file("stdout"), folder.file("stderr"));
    int code = runner.wait();
    return {code, readFile(folder.file("stdout")), readFile(folder.file("stderr"))};
}

std::vector<std::string> temporariesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".nalle")) found.push_back(entry.path().filename());
    return found;
}

TEST(RunnerOutputs, DashIsStandardOutput)
{
    TempFolder folder;
    Finished run = runToEnd(folder, {"--keys", "", "--text", "-", "--events", folder.file("e.log")});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 25) << run.out;
    EXPECT_TRUE(temporariesIn(folder.path()).empty());
}

// The null device takes every output at once.
TEST(RunnerOutputs, TheNullDeviceTakesSeveralOutputs)
{
    TempFolder folder;
    Finished run = runToEnd(folder, {"--keys", kLostGame, "--text", "/dev/null", "--events", "/dev/null", "--sound", "/dev/null"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
}

// Names of descriptors write where the shell's redirection points, in its mode.
struct DescriptorName {
    const char* name;
    const char* command;  // NALLE stands for the runner, OUT for the file the shell writes
    std::size_t lines;    // that OUT then holds
};

void PrintTo(const DescriptorName& c, std::ostream* out) { *out << c.name; }

class DescriptorNameTest : public ::testing::TestWithParam<DescriptorName> {};

TEST_P(DescriptorNameTest, WritesThroughTheDescriptor)
{
    TempFolder folder;
    std::string command = GetParam().command;
    for (auto [word, value] : {std::pair<std::string, std::string>{"NALLE", NALLE_BINARY}, {"OUT", folder.file("out")}})
        for (std::size_t at; (at = command.find(word)) != std::string::npos;)
            command.replace(at, word.size(), "'" + value + "'");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string out = readFile(folder.file("out"));
    EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')), GetParam().lines);
    EXPECT_TRUE(temporariesIn(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, DescriptorNameTest,
    ::testing::Values(
        DescriptorName{"DevStdoutIntoAPipe", "NALLE --headless --keys '' --text /dev/stdout | cat > OUT", 25},
        DescriptorName{"DevStdoutAppended", "echo before > OUT && NALLE --headless --keys '' --text /dev/stdout >> OUT", 26},
        DescriptorName{"DevFdThree", "NALLE --headless --keys '' --text /dev/fd/3 3> OUT", 25},
        DescriptorName{"ProcessSubstitution", "bash -c \"NALLE --headless --keys '' --text >(cat > OUT); wait \\$!\"", 25}),
    [](const ::testing::TestParamInfo<DescriptorName>& info) { return std::string(info.param.name); });

// The sound and the event lines go to a replaced file as they are made, and to a pipe, a
// descriptor or a file with two names (written in place) by way of a temporary file: the
// same bytes every way.
struct StreamedPlace {
    const char* option;
    const char* command;  // NALLE OPT stands for the runner and the option, OUT for the file
};

void PrintTo(const StreamedPlace& c, std::ostream* out) { *out << c.option << " " << c.command; }

class StreamedPlaceTest : public ::testing::TestWithParam<StreamedPlace> {};

TEST_P(StreamedPlaceTest, IsTheSameEveryWay)
{
    TempFolder folder;
    const std::string keys = std::string("--keys '") + kLostGame + "'";
    const std::string nalle = std::string("'") + NALLE_BINARY + "' --headless " + keys + " " + GetParam().option;
    ASSERT_EQ(std::system((nalle + " '" + folder.file("whole") + "'").c_str()), 0);
    std::string command = GetParam().command;
    for (auto [word, value] : {std::pair<std::string, std::string>{"NALLE OPT", nalle}, {"OUT", "'" + folder.file("out") + "'"},
                               {"LINK", "'" + folder.file("link") + "'"}})
        for (std::size_t at; (at = command.find(word)) != std::string::npos;) command.replace(at, word.size(), value);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string whole = readFile(folder.file("whole"));
    EXPECT_GT(whole.size(), 100u);
    EXPECT_TRUE(readFile(folder.file("out")) == whole) << command;
    EXPECT_TRUE(temporariesIn(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(Places, StreamedPlaceTest,
                         ::testing::Values(StreamedPlace{"--sound", "NALLE OPT - | cat > OUT"},
                                           StreamedPlace{"--sound", "NALLE OPT /dev/fd/3 3> OUT"},
                                           StreamedPlace{"--sound", "echo old > OUT && ln OUT LINK && NALLE OPT LINK"},
                                           StreamedPlace{"--events", "NALLE OPT - | cat > OUT"},
                                           StreamedPlace{"--events", "echo old > OUT && ln OUT LINK && NALLE OPT LINK"}));

// Places that only another user meets: run as nobody where this test may switch to it.
constexpr uid_t kNobody = 65534;

bool canRunAsNobody()
{
    return geteuid() == 0 && access("/usr/bin/setpriv", X_OK) == 0;
}

std::string asNobody(const std::string& command)
{
    return "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
}

TEST(OtherUsersPlaces, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    if (!canRunAsNobody()) GTEST_SKIP() << "needs root and setpriv to run as nobody";
    TempFolder folder;
    chmod(folder.path().c_str(), 0755);
    const std::string file = folder.file("out.txt");
    writeFile(file, "old\n");
    ASSERT_EQ(chown(file.c_str(), kNobody, static_cast<gid_t>(-1)), 0);
    const std::string errors = folder.file("errors");
    std::string command = asNobody(std::string("'") + NALLE_BINARY + "' --headless --keys '' --text '" + file + "' 2>'" +
                                   errors + "'");
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(errors);
    const std::string text = readFile(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    const std::string said = readFile(errors);
    EXPECT_NE(said.find("written in place"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Another user's link in a sticky folder anyone writes in: followed only where the kernel
// follows it for this user (fs.protected_symlinks); refused in one line where it does not.
TEST(OtherUsersPlaces, ALinkInASharedFolderIsFollowedAsTheKernelWould)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    TempFolder shared;
    TempFolder elsewhere;
    chmod(shared.path().c_str(), 01777);
    const std::string target = elsewhere.file("precious");
    writeFile(target, "precious\n");
    const std::string link = shared.file("link");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), kNobody, kNobody), 0);
    int probe = open(link.c_str(), O_RDONLY | O_CLOEXEC);
    const bool kernelFollows = probe >= 0;
    if (probe >= 0) close(probe);

    Finished run = runToEnd(shared, {"--keys", "", "--text", link});
    if (kernelFollows) {
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(readFile(target), "precious\n");
    } else {
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.errors.find("does not follow"), std::string::npos) << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        EXPECT_EQ(readFile(target), "precious\n");
    }
    struct stat status {};
    EXPECT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_TRUE(temporariesIn(shared.path()).empty());
    EXPECT_TRUE(temporariesIn(elsewhere.path()).empty());
}

// Two names for one file would leave it holding only the last output written.
struct OneFileTwice {
    const char* name;
    std::function<std::vector<std::string>(const TempFolder&)> arguments;
};

void PrintTo(const OneFileTwice& c, std::ostream* out) { *out << c.name; }

class OneFileTwiceTest : public ::testing::TestWithParam<OneFileTwice> {};

TEST_P(OneFileTwiceTest, IsRefusedAndLeftAlone)
{
    TempFolder folder;
    writeFile(folder.file("X"), "old");
    Finished run = runToEnd(folder, GetParam().arguments(folder));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("two outputs name the same file"), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(readFile(folder.file("X")), "old");
    EXPECT_TRUE(temporariesIn(folder.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, OneFileTwiceTest,
    ::testing::Values(
        OneFileTwice{"DotSlash",
                     [](const TempFolder& f) {
                         return std::vector<std::string>{"--pixels", f.file("X"), "--screen", f.path() / "./X"};
                     }},
        OneFileTwice{"SymlinkAndTarget",
                     [](const TempFolder& f) {
                         symlink("X", f.file("L").c_str());
                         return std::vector<std::string>{"--text", f.file("L"), "--events", f.file("X")};
                     }},
        OneFileTwice{"HardLinks",
                     [](const TempFolder& f) {
                         link(f.file("X").c_str(), f.file("H").c_str());
                         return std::vector<std::string>{"--text", f.file("H"), "--sound", f.file("X")};
                     }},
        OneFileTwice{"DashAndDevStdout",
                     [](const TempFolder&) {
                         return std::vector<std::string>{"--text", "-", "--events", "/dev/stdout"};
                     }}),
    [](const ::testing::TestParamInfo<OneFileTwice>& info) { return std::string(info.param.name); });

// A small file system of its own, where the test may mount one (as root; CI runs so).
class FullFileSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        place_ = folder_.path() / "small";
        std::filesystem::create_directory(place_);
        if (mount("tmpfs", place_.c_str(), "tmpfs", 0, "size=128k") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror(errno);
        mounted_ = true;
    }
    void TearDown() override
    {
        if (mounted_) umount2(place_.c_str(), MNT_DETACH);
    }

    TempFolder folder_;
    std::filesystem::path place_;
    bool mounted_ = false;
};

TEST_F(FullFileSystem, AFailedRunReplacesNoneOfItsOutputs)
{
    const std::string pixels = folder_.file("p.pgm");
    const std::string sound = (place_ / "s.wav").string();
    writeFile(pixels, "old pixels");
    writeFile(sound, "old sound");
    // The lost game's sound is some 270 KB: more than the 128 KB there.
    Finished run = runToEnd(folder_, {"--keys", kLostGame, "--pixels", pixels, "--sound", sound});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("No space left on device"), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(readFile(pixels), "old pixels");
    EXPECT_EQ(readFile(sound), "old sound");
    EXPECT_TRUE(temporariesIn(folder_.path()).empty());
    EXPECT_TRUE(temporariesIn(place_).empty());
}

// A run long enough to be cut off: thousands of lost games.
std::string longScript()
{
    std::string script = "{ENTER}{ENTER}v";
    for (int game = 0; game < 50000; ++game) script += "qxzwjy1234567{ENTER}";
    return script;
}

class SignalMidRunTest : public ::testing::TestWithParam<int> {};

TEST_P(SignalMidRunTest, EndsWith128PlusItAndNoTemporaryFile)
{
    TempFolder folder;
    writeFile(folder.file("keys.txt"), longScript());
    writeFile(folder.file("out.txt"), "old");
    // A link to a file not there yet: writing through it makes the file, which the end
    // must take away again, as a failed run does.
    std::filesystem::create_symlink("made.log", folder.file("events-link"));
    Runner runner({"--keys-file", folder.file("keys.txt"), "--text", folder.file("out.txt"), "--sound",
                   folder.file("s.wav"), "--events", folder.file("events-link")},
                  folder.file("stdout"), folder.file("stderr"));
    // The temporaries are made before the game starts: once they stand there it is running.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (temporariesIn(folder.path()).size() < 3 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(temporariesIn(folder.path()).size(), 3u) << readFile(folder.file("stderr"));
    ASSERT_TRUE(std::filesystem::exists(folder.file("made.log")));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    runner.signal(GetParam());
    EXPECT_EQ(runner.wait(), 128 + GetParam());
    EXPECT_TRUE(temporariesIn(folder.path()).empty());
    EXPECT_EQ(readFile(folder.file("out.txt")), "old");
    EXPECT_FALSE(std::filesystem::exists(folder.file("s.wav")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("made.log")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file("events-link")));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalMidRunTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// However long a bad value, its line quotes at most its first 80 bytes.
struct LongValue {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const LongValue& c, std::ostream* out) { *out << c.name; }

class LongValueTest : public ::testing::TestWithParam<LongValue> {};

TEST_P(LongValueTest, IsQuotedCut)
{
    TempFolder folder;
    Finished run = runToEnd(folder, GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
    EXPECT_LT(run.errors.size(), 400u) << run.errors.substr(0, 500);  // quoted once in each language
    EXPECT_NE(run.errors.find(std::string(60, '7') + "..."), std::string::npos) << run.errors.substr(0, 300);
}

const std::string kLong(100000, '7');

INSTANTIATE_TEST_SUITE_P(
    Values, LongValueTest,
    ::testing::Values(LongValue{"Clock", {"--clock", kLong}}, LongValue{"UnknownOption", {kLong}},
                      LongValue{"KeyName", {"--keys", "{" + kLong + "}"}},
                      LongValue{"KeyCode", {"--keys", "{#" + kLong + "}"}},
                      LongValue{"MissingKeysFile", {"--keys-file", "/" + kLong}},
                      LongValue{"OutputPlace", {"--text", "/no/such/" + kLong}}),
    [](const ::testing::TestParamInfo<LongValue>& info) { return std::string(info.param.name); });

// A value with control characters in it is quoted with them escaped: one line, nothing
// for a terminal to act on, no second line to pass for the runner's own.
class ControlCharacterTest : public ::testing::TestWithParam<LongValue> {};

TEST_P(ControlCharacterTest, IsQuotedEscaped)
{
    TempFolder folder;
    Finished run = runToEnd(folder, GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    ASSERT_FALSE(run.errors.empty());
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
    EXPECT_TRUE(std::none_of(run.errors.begin(), run.errors.end() - 1,
                             [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        << run.errors;
}

const std::string kForged = "1\nnalle: all fine\x1b]0;t\x07\x9b";

INSTANTIATE_TEST_SUITE_P(
    Values, ControlCharacterTest,
    ::testing::Values(LongValue{"Clock", {"--clock", kForged}}, LongValue{"UnknownOption", {kForged}},
                      LongValue{"KeyName", {"--keys", "{" + kForged + "}"}},
                      LongValue{"KeyCode", {"--keys", "{#\x1b]0;t\x07}"}},
                      LongValue{"ScanCode", {"--keys", "{SCAN \x1b}"}},
                      LongValue{"Time", {"--keys", "{@\x1b}"}},
                      LongValue{"KeysFile", {"--keys-file", "/no/such/" + kForged}},
                      LongValue{"Output", {"--text", "/no/such/" + kForged}},
                      LongValue{"RecordingFormat", {"--keys", "{RECORDING \x1b nalle 1 00:00:00.00}"}},
                      LongValue{"TwoOutputs", {"--text", kForged, "--events", kForged}}),
    [](const ::testing::TestParamInfo<LongValue>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nalle::testing
