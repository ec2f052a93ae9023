// Each kind of thing an output path can name, and what writing it leaves there.
#include "files/output_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "temp_folder.h"

namespace nalle::testing {
namespace {

// The whole content that a write puts in place, 10 bytes long. The checks compare the complete
// file or stream with it, so a missing byte shows up, and so does anything left over from the old
// content.
constexpr const char* kBytes = "new bytes\n";

struct Stat {
    bool exists = false;
    // Starts as all zeros.
    struct stat status {};
};

// With follow set, a symbolic link answers for its target. Without it lstat describes the link
// itself, which is the only way to see that a link is still a link after the write.
Stat statOf(const std::string& path, bool follow = true)
{
    Stat result;
    result.exists = (follow ? stat(path.c_str(), &result.status) : lstat(path.c_str(), &result.status)) == 0;
    return result;
}

// Judged by the name's prefix alone, so a leftover is found whatever the rest of its name is.
bool noTemporaries(const TempFolder& folder)
{
    std::vector<std::string> names = folder.entries();
    return std::none_of(names.begin(), names.end(), [](const std::string& n) { return n.starts_with(".nalle"); });
}

// What stands at the output's place before the write, how it is named, and what must hold
// afterwards. A reader (for a FIFO or a socket) runs beside the write and hands back what it got.
struct OutputPlace {
    const char* name;
    std::function<std::string(const TempFolder&)> prepare;  // returns the path to write
    // Runs once the OutputFile is gone and the reader has been joined, so the bytes received are
    // complete.
    std::function<void(const TempFolder&, const std::string& received)> check;
    // An empty function counts as false in the test body, and then no thread is started.
    std::function<std::string(const TempFolder&)> reader;  // or nothing
};

// googletest finds this by the argument's type and prints the name for a failing case instead of
// the raw bytes of the struct.
void PrintTo(const OutputPlace& c, std::ostream* out) { *out << c.name; }

class OutputPlaceTest : public ::testing::TestWithParam<OutputPlace> {};

// One run for each place: prepare it, start its reader if it has one, write, wait for the reader,
// then check the place and the folder around it.
TEST_P(OutputPlaceTest, GetsTheBytesAndKeepsWhatItIs)
{
    TempFolder folder;
    std::string path = GetParam().prepare(folder);
    std::string received;
    std::thread reader;
    // The reader must be running before the OutputFile is made: opening a FIFO only for writing
    // normally waits until somebody has it open for reading. The thread alone touches the received
    // string until the join.
    if (GetParam().reader) reader = std::thread([&] { received = GetParam().reader(folder); });
    {
        // The inner scope destroys the output before the join. A descriptor still open for writing
        // would keep the reader waiting for the end of the stream, and the join would then never
        // return.
        OutputFile output(path);
        output.commit(kBytes);
    }
    if (reader.joinable()) reader.join();
    GetParam().check(folder, received);
    EXPECT_TRUE(noTemporaries(folder));
}

// Makes an existing file for the write to meet, and returns its path.
std::string fileIn(const TempFolder& folder, const std::string& name, const std::string& bytes, mode_t mode)
{
    writeFile(folder.file(name), bytes);
    // The mode is set after the file is made because the umask takes bits away from a creation
    // mode but not from chmod. Under a umask of 077, a file created with 0640 would end up as
    // 0600.
    chmod(folder.file(name).c_str(), mode);
    return folder.file(name);
}

// The listening socket is made before the write opens it; its reader accepts one client.
int listeningSocket(const std::string& path)
{
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy adds no terminating zero. At most one byte less than the array is copied, so the zeros
    // the address was initialised with end the path.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // From here on a client can connect and wait in the queue, so it does not matter whether the
    // write or the reader's accept comes first.
    listen(listener, 1);
    return listener;
}

// Shared by the three functions of the socket case, which are handed nothing but the folder. It is
// set before the reader thread starts and closed after that thread is joined, so the two threads
// never change it at the same time.
int socketListener = -1;

// Reads until the other side has closed its end, which read reports as 0. An error, reported as
// -1, ends the loop too and leaves what came before it.
std::string drain(int descriptor)
{
    std::string got;
    char block[256];
    ssize_t n = 0;
    while ((n = read(descriptor, block, sizeof block)) > 0) got.append(block, static_cast<std::size_t>(n));
    return got;
}

// The last argument turns each entry's name into part of the test's name. googletest accepts only
// letters, digits and underscores there, so the names are run together without spaces.
INSTANTIATE_TEST_SUITE_P(
    Places, OutputPlaceTest,
    ::testing::Values(
        OutputPlace{"MissingFileIsMadeWithTheUmasksMode",
                    [](const TempFolder& f) { return f.file("new.txt"); },
                    [](const TempFolder& f, const std::string&) {
                        EXPECT_EQ(readFile(f.file("new.txt")), kBytes);
                        // The umask can only be read by setting another one, so the second call
                        // puts the old value back at once.
                        mode_t mask = umask(0);
                        umask(mask);
                        // The mask 07777 drops the file type from the mode. With a umask of 022
                        // the expected mode is 0666 & ~022 = 0644.
                        EXPECT_EQ(statOf(f.file("new.txt")).status.st_mode & 07777, 0666 & ~mask);
                    },
                    nullptr},
        OutputPlace{"PrivateFileStaysPrivate",
                    [](const TempFolder& f) { return fileIn(f, "mine.txt", "old", 0600); },
                    [](const TempFolder& f, const std::string&) {
                        EXPECT_EQ(readFile(f.file("mine.txt")), kBytes);
                        // A new file made under a umask of 022 would have 0644, so this shows that
                        // the old file's mode was carried over.
                        EXPECT_EQ(statOf(f.file("mine.txt")).status.st_mode & 07777, 0600u);
                    },
                    nullptr},
        OutputPlace{"ExecutableBitsStay",
                    [](const TempFolder& f) { return fileIn(f, "run.sh", "old", 0750); },
                    [](const TempFolder& f, const std::string&) {
                        // These bits cannot come from a file newly made with 0666, whatever the
                        // umask is; they must have been taken from the old file.
                        EXPECT_EQ(statOf(f.file("run.sh")).status.st_mode & 07777, 0750u);
                    },
                    nullptr},
        OutputPlace{"SymlinkIsFollowedAndStays",
                    [](const TempFolder& f) {
                        fileIn(f, "target.txt", "old", 0640);
                        // A relative target is looked up from the folder the link is in, not from
                        // the working directory of the test.
                        symlink("target.txt", f.file("link").c_str());
                        return f.file("link");
                    },
                    [](const TempFolder& f, const std::string&) {
                        // Without following: stat would describe target.txt and hide whether the
                        // link had been replaced by a plain file.
                        EXPECT_TRUE(S_ISLNK(statOf(f.file("link"), false).status.st_mode));
                        EXPECT_EQ(readFile(f.file("target.txt")), kBytes);
                        EXPECT_EQ(statOf(f.file("target.txt")).status.st_mode & 07777, 0640u);
                    },
                    nullptr},
        OutputPlace{"DanglingSymlinkMakesItsTarget",
                    [](const TempFolder& f) {
                        // Nothing exists at made.txt yet, so the write has to create it where the
                        // link points, and leave the link alone.
                        symlink("made.txt", f.file("link").c_str());
                        return f.file("link");
                    },
                    [](const TempFolder& f, const std::string&) {
                        EXPECT_TRUE(S_ISLNK(statOf(f.file("link"), false).status.st_mode));
                        EXPECT_EQ(readFile(f.file("made.txt")), kBytes);
                    },
                    nullptr},
        OutputPlace{"HardLinkedFileIsWrittenInPlace",
                    [](const TempFolder& f) {
                        // The old content is 44 bytes and the new one 10, so writing over it
                        // without cutting the file would leave 34 old bytes at the end.
                        fileIn(f, "one", "old bytes that are longer than the new ones\n", 0644);
                        link(f.file("one").c_str(), f.file("two").c_str());
                        return f.file("one");
                    },
                    [](const TempFolder& f, const std::string&) {
                        // Read through the other name. Renaming a new file over "one" would leave
                        // "two" with the old bytes, a different inode and a link count of 1.
                        EXPECT_EQ(readFile(f.file("two")), kBytes);
                        EXPECT_EQ(statOf(f.file("one")).status.st_nlink, 2u);
                        EXPECT_EQ(statOf(f.file("one")).status.st_ino, statOf(f.file("two")).status.st_ino);
                    },
                    nullptr},
        OutputPlace{"FifoIsWrittenInto",
                    [](const TempFolder& f) {
                        mkfifo(f.file("fifo").c_str(), 0600);
                        return f.file("fifo");
                    },
                    [](const TempFolder& f, const std::string& received) {
                        EXPECT_EQ(received, kBytes);
                        EXPECT_TRUE(S_ISFIFO(statOf(f.file("fifo")).status.st_mode));
                    },
                    [](const TempFolder& f) {
                        // This waits until the FIFO is opened for writing, so reader and writer
                        // meet here whichever arrives first.
                        int descriptor = open(f.file("fifo").c_str(), O_RDONLY);
                        std::string got = drain(descriptor);
                        close(descriptor);
                        return got;
                    }},
        OutputPlace{"SocketIsConnectedAndWrittenInto",
                    [](const TempFolder& f) {
                        socketListener = listeningSocket(f.file("sock"));
                        return f.file("sock");
                    },
                    [](const TempFolder& f, const std::string& received) {
                        // The reader has been joined by now, so nothing is still waiting in accept
                        // on this descriptor.
                        close(socketListener);
                        EXPECT_EQ(received, kBytes);
                        EXPECT_TRUE(S_ISSOCK(statOf(f.file("sock")).status.st_mode));
                    },
                    [](const TempFolder&) {
                        int client = accept(socketListener, nullptr, nullptr);
                        std::string got = drain(client);
                        close(client);
                        return got;
                    }},
        OutputPlace{"LongestValidName",
                    [](const TempFolder& f) { return f.file(std::string(255, 'n')); },
                    [](const TempFolder& f, const std::string&) {
                        // 255 bytes is the usual limit for one name on Linux file systems. A
                        // temporary name formed by adding to the output's own name would go over
                        // it and fail.
                        EXPECT_EQ(readFile(f.file(std::string(255, 'n'))), kBytes);
                    },
                    nullptr}),
    [](const ::testing::TestParamInfo<OutputPlace>& info) { return std::string(info.param.name); });

// A device node is written into, never replaced: made here as a copy of /dev/null, which
// needs the right to make device nodes.
TEST(OutputFile, DeviceNodeStaysADevice)
{
    TempFolder folder;
    std::string device = folder.file("mynull");
    // Major 1, minor 3 is the null device on Linux. Without the right to make the node the test is
    // skipped, not failed.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here (needs root): " << std::strerror(errno);
    // The temporary object is destroyed at the end of this statement, before the checks. The null
    // device discards what it gets, so only the node's type can be looked at afterwards.
    OutputFile(device).commit(kBytes);
    EXPECT_TRUE(S_ISCHR(statOf(device).status.st_mode));
    EXPECT_TRUE(noTemporaries(folder));
}

TEST(OutputFile, ReplacesAFileWholeOnlyWhenPut)
{
    TempFolder folder;
    writeFile(folder.file("out"), "old");
    // The old file still exists while its replacement is written, so the replacement cannot have
    // been given the same inode number.
    ino_t before = statOf(folder.file("out")).status.st_ino;
    OutputFile output(folder.file("out"));
    output.write(kBytes);
    EXPECT_EQ(readFile(folder.file("out")), "old");  // written and synced, not yet in place
    output.put();
    EXPECT_EQ(readFile(folder.file("out")), kBytes);
    EXPECT_NE(statOf(folder.file("out")).status.st_ino, before);  // a new file renamed over
    // The output object is still alive here, so a clean folder is the work of put and not of the
    // destructor.
    EXPECT_TRUE(noTemporaries(folder));
}

TEST(OutputFile, OneNeverPutLeavesNothing)
{
    TempFolder folder;
    writeFile(folder.file("out"), "old");
    {
        // The scope ends after write without a put, so the destructor has to remove whatever was
        // written beside the old file.
        OutputFile output(folder.file("out"));
        output.write(kBytes);
    }
    EXPECT_EQ(readFile(folder.file("out")), "old");
    EXPECT_TRUE(noTemporaries(folder));
}

// Two paths made in one folder, and whether they must count as the same output.
struct TwoNames {
    const char* name;
    std::function<std::pair<std::string, std::string>(const TempFolder&)> prepare;
    bool same;
};

void PrintTo(const TwoNames& c, std::ostream* out) { *out << c.name; }

class TwoNamesTest : public ::testing::TestWithParam<TwoNames> {};

TEST_P(TwoNamesTest, AreTheSameFileOrNot)
{
    TempFolder folder;
    // Needed by the paths that go through sub: "sub/../x" can only be resolved if sub is there.
    mkdir(folder.file("sub").c_str(), 0755);
    auto [first, second] = GetParam().prepare(folder);
    OutputFile a(first);
    OutputFile b(second);
    // Asked both ways round, since the answer must not depend on which output is asked.
    EXPECT_EQ(a.sameFileAs(b), GetParam().same);
    EXPECT_EQ(b.sameFileAs(a), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TwoNamesTest,
    ::testing::Values(
        TwoNames{"DotSlashOfAMissingFile",
                 [](const TempFolder& f) { return std::pair{f.file("x"), f.file("./x")}; }, true},
        TwoNames{"DotDotOfAnExistingFile",
                 [](const TempFolder& f) {
                     writeFile(f.file("x"), "");
                     return std::pair{f.file("x"), f.file("sub/../x")};
                 },
                 true},
        TwoNames{"LinkAndItsTarget",
                 [](const TempFolder& f) {
                     writeFile(f.file("x"), "");
                     symlink("x", f.file("link").c_str());
                     return std::pair{f.file("link"), f.file("x")};
                 },
                 true},
        TwoNames{"LinkToAMissingTarget",
                 [](const TempFolder& f) {
                     // x is not there when the two paths are handed over, so the link has to be
                     // resolved to a name that does not exist yet.
                     symlink("x", f.file("link").c_str());
                     return std::pair{f.file("link"), f.file("x")};
                 },
                 true},
        TwoNames{"HardLinks",
                 [](const TempFolder& f) {
                     writeFile(f.file("x"), "");
                     // Two different names with no link to resolve: what they share is the inode.
                     link(f.file("x").c_str(), f.file("y").c_str());
                     return std::pair{f.file("x"), f.file("y")};
                 },
                 true},
        TwoNames{"TwoFiles", [](const TempFolder& f) { return std::pair{f.file("x"), f.file("y")}; }, false},
        TwoNames{"SameNameInAnotherFolder",
                 [](const TempFolder& f) { return std::pair{f.file("x"), f.file("sub/x")}; }, false}),
    [](const ::testing::TestParamInfo<TwoNames>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nalle::testing
