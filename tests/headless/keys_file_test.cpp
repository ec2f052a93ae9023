// A keys file is read in parts, never whole, and never past its limit.
#include "keys_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <thread>
#include <vector>

#include "key_script.h"
#include "temp_folder.h"

namespace nalle::testing {
namespace {

// Collects the keys of every part in file order. The part's first byte goes to the parser so that
// its messages count from the start of the file. An error the parser throws passes out through
// readKeysFile, and the keys gathered so far are dropped.
std::vector<KeyText> keysReadFrom(const std::string& path)
{
    std::vector<KeyText> keys;
    readKeysFile(path, [&keys](std::string_view part, std::size_t firstByte) {
        for (KeyText& key : parseKeyScript(part, firstByte)) keys.push_back(std::move(key));
    });
    return keys;
}

// Whole pieces only, so the text may run over: 600 KiB of the 13-byte "{ENTER}v{F10}" takes 47262
// pieces, 614406 bytes. The piece must not be empty, or the loop would not end.
std::string repeated(const std::string& piece, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

struct LongScript {
    const char* name;
    std::string text;
};

// gtest would otherwise describe a failing parameter by its raw bytes.
void PrintTo(const LongScript& c, std::ostream* out) { *out << c.name; }

class LongScriptTest : public ::testing::TestWithParam<LongScript> {};

// Cut anywhere else, a brace or a UTF-8 character would be split, or a message's
// position would be counted from the part instead of the file.
TEST_P(LongScriptTest, ReadsInPartsAsTheWholeReads)
{
    TempFolder folder;
    writeFile(folder.file("keys"), GetParam().text);
    // Both readings keep their message instead of failing at once, since a bad script must fail
    // alike both ways. Two empty messages mean that both succeeded.
    std::string wholeError, partsError;
    std::vector<KeyText> whole, parts;
    try {
        whole = parseKeyScript(GetParam().text);
    } catch (const KeyScriptError& error) {
        wholeError = error.what();
    }
    try {
        parts = keysReadFrom(folder.file("keys"));
    } catch (const KeyScriptError& error) {
        partsError = error.what();
    }
    EXPECT_EQ(partsError, wholeError);
    if (wholeError.empty()) {
        // Compared inside EXPECT_TRUE so that a mismatch does not print a huge list of keys.
        EXPECT_TRUE(parts == whole);
    }
}

// The bad scripts go wrong only after 600 KiB, so a position counted from a later part would
// change the message. In BadKeyLate, 614400 good bytes and "xy" come before the brace.
INSTANTIATE_TEST_SUITE_P(
    Scripts, LongScriptTest,
    ::testing::Values(LongScript{"NamedKeysOnOneLine", repeated("{ENTER}v{F10}", 600 * 1024)},
                      LongScript{"LinesOfLetters", repeated("äöÄÖé█ abc\n", 600 * 1024)},
                      LongScript{"OneLineOfLettersNoBraces", repeated("äö█x", 600 * 1024)},
                      LongScript{"WindowsLineEnds", repeated("{ESC}qx\r\n", 600 * 1024)},
                      LongScript{"BadKeyLate", repeated("{ENTER}ab\n", 600 * 1024) + "xy{HOME}"},
                      LongScript{"UnclosedBraceLate", repeated("{ENTER}ab}", 600 * 1024) + "{ENT\nER}"},
                      LongScript{"BadUtf8Late", repeated("aö\n", 600 * 1024) + "\xC3"}),
    [](const ::testing::TestParamInfo<LongScript>& info) { return std::string(info.param.name); });

std::size_t bytesRead(const std::string& path, std::size_t mostBytes)
{
    std::size_t bytes = 0;
    readKeysFile(path, [&bytes](std::string_view part, std::size_t) { bytes += part.size(); }, mostBytes);
    return bytes;
}

TEST(KeysFile, TakesUpToItsLimitAndRefusesPastIt)
{
    TempFolder folder;
    writeFile(folder.file("at"), std::string(1000, 'a'));
    writeFile(folder.file("past"), std::string(1001, 'a'));
    EXPECT_EQ(bytesRead(folder.file("at"), 1000), 1000u);
    EXPECT_THROW(bytesRead(folder.file("past"), 1000), KeysFileError);
}

// What never ends is cut off at the limit, not read until memory runs out.
TEST(KeysFile, EndlessInputStopsAtTheLimit)
{
    // The device gives no end of file and no useful size, so only counting the bytes read can stop
    // it.
    EXPECT_THROW(bytesRead("/dev/zero", 1 << 20), KeysFileError);
    TempFolder folder;
    const std::string fifo = folder.file("fifo");
    std::signal(SIGPIPE, SIG_IGN);  // the feeder's write after the reader left fails instead
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> stop{false};
    // Opening a FIFO for writing waits for a reader, so the feeder needs its own thread while this
    // one reads.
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
    } catch (const KeysFileError& error) {
        EXPECT_NE(std::string(error.what()).find("larger than 1 MiB"), std::string::npos) << error.what();
    }
    // Set before the join, so a feeder between two writes leaves its loop. One blocked in a write
    // is released when the reading end closes.
    stop = true;
    feeder.join();
}

}  // namespace
}  // namespace nalle::testing
