// A key script or recording file is read whatever it is, and never past its limit.
#include "recording/recording_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <thread>
#include <vector>

#include "temp_folder.h"

namespace nalle::testing {
namespace {

std::size_t bytesRead(const std::string& path, std::size_t mostBytes)
{
    return readScriptFile(path, kKeysFile, mostBytes).size();
}

TEST(KeysFile, TakesUpToItsLimitAndRefusesPastIt)
{
    TempFolder folder;
    writeFile(folder.file("at"), std::string(1000, 'a'));
    writeFile(folder.file("past"), std::string(1001, 'a'));
    EXPECT_EQ(bytesRead(folder.file("at"), 1000), 1000u);
    EXPECT_THROW(bytesRead(folder.file("past"), 1000), RecordingFileError);
}

// What never ends is cut off at the limit, not read until memory runs out.
TEST(KeysFile, EndlessInputStopsAtTheLimit)
{
    EXPECT_THROW(bytesRead("/dev/zero", 1 << 20), RecordingFileError);
    TempFolder folder;
    const std::string fifo = folder.file("fifo");
    std::signal(SIGPIPE, SIG_IGN);  // the feeder's write after the reader left fails instead
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        int out = open(fifo.c_str(), O_WRONLY);
        std::string block(4096, 'x');
        while (!stop && write(out, block.data(), block.size()) > 0) {
        }
        close(out);
    });
    try {
        bytesRead(fifo, 1 << 20);
        ADD_FAILURE() << "an endless FIFO was read to its end";
    } catch (const RecordingFileError& error) {
        EXPECT_NE(std::string(error.what()).find("larger than 1 MiB"), std::string::npos) << error.what();
    }
    stop = true;
    feeder.join();
}

}  // namespace
}  // namespace nalle::testing
