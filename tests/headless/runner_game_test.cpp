// The real program plays the game from a key script and writes what it showed and sounded.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "run_nalle.h"
#include "temp_folder.h"
#include "text_cells.h"

namespace nalle::testing {
namespace {

// Binary PGM, 320 by 200, greatest value 3: after it comes one byte for each pixel, holding its
// colour number.
const std::string kPgmHeader = "P5\n320 200\n3\n";
constexpr int kSampleRate = 22050;

// Up to the title screen's wait, through the intro and instructions, mode V, into round 1.
const std::string kIntoFirstRound = "{ENTER}{ENTER}v";
// Seven wrong letters: no answer holds a control character.
const std::string kSevenWrong = "{#1}{#2}{#3}{#4}{#5}{#6}{#7}";

struct Outputs {
    NalleRun run;
    std::string pixels;  // colour numbers, after the PGM header
    std::string png;
    std::string text;
    std::vector<std::string> events;
    std::string wav;
};

// A line break at the very end adds no empty line, so the size is the number of lines written.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Asks for all five outputs and reads them into memory. Each file is named after its option
// without the dashes, "--pixels" going to "pixels".
Outputs play(std::vector<std::string> arguments)
{
    TempFolder folder;
    for (const char* option : {"--pixels", "--screen", "--text", "--events", "--sound"}) {
        arguments.push_back(option);
        arguments.push_back(folder.file(option + 2));
    }
    Outputs out;
    out.run = runNalleHeadless(arguments);
    std::string pgm = readFile(folder.file("pixels"));
    // With any other header pixels stays empty, and pixel() then throws instead of reading a wrong
    // place.
    if (pgm.rfind(kPgmHeader, 0) == 0) out.pixels = pgm.substr(kPgmHeader.size());
    out.png = readFile(folder.file("screen"));
    out.text = readFile(folder.file("text"));
    out.events = lines(readFile(folder.file("events")));
    out.wav = readFile(folder.file("sound"));
    return out;
}

Outputs playKeys(const std::string& keys) { return play({"--keys", keys}); }

// Rows follow one another from the top: (230, 143) is byte 143 * 320 + 230 = 45990.
int pixel(const Outputs& out, int x, int y) { return out.pixels.at(static_cast<std::size_t>(y * 320 + x)); }

struct Colour {
    int r, g, b;
    friend bool operator==(Colour, Colour) = default;
};

// Gives three bytes for each pixel, 192000 in all, or nothing when the data is no PNG or has
// another size. The format must be set before PNG_IMAGE_SIZE, which works out the buffer from it.
std::vector<std::uint8_t> decodedRgb(const std::string& png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (image.width != 320 || image.height != 200 || !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        return {};
    return rgb;
}

// Does not check its range: the caller makes sure first that the decoding gave something.
Colour colourAt(const std::vector<std::uint8_t>& rgb, int x, int y)
{
    std::size_t at = static_cast<std::size_t>((y * 320 + x) * 3);
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

// Samples are 16-bit, low byte first, after a 44-byte header. The bytes are made unsigned before
// they are joined, or a negative char would spread its sign over the other: 00 F0 gives 0xF000,
// which is -4096.
std::int16_t sampleAt(const std::string& wav, std::size_t index)
{
    std::size_t at = 44 + 2 * index;
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(wav[at]) | static_cast<std::uint8_t>(wav[at + 1]) << 8);
}

// A file shorter than the header counts as silent; the unsigned subtraction would otherwise wrap
// round to a huge number.
std::size_t sampleCount(const std::string& wav) { return wav.size() < 44 ? 0 : (wav.size() - 44) / 2; }

// An event line starts with its time in seconds, up to the first space.
double eventSeconds(const std::string& event) { return std::stod(event.substr(0, event.find(' '))); }

// The title screen is played once, with no keys, and the tests share its outputs. They must only
// read them, or the result would depend on the order of the tests.
class TitleScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { title = new Outputs(playKeys("")); }
    static void TearDownTestSuite() { delete title; }
    static Outputs* title;
};
Outputs* TitleScreen::title = nullptr;

TEST_F(TitleScreen, EndsCleanlyAtTheFirstWait)
{
    EXPECT_EQ(title->run.exitCode, 0);
    EXPECT_EQ(title->run.errors, "");
    // Nothing pauses or sounds before ENTER; the title's colours show at once.
    EXPECT_EQ(title->events, std::vector<std::string>{"0.0000 colors 1 0"});
    EXPECT_EQ(sampleCount(title->wav), 0u);
}

TEST_F(TitleScreen, PixelsShowFramePanelMapAndBear)
{
    ASSERT_EQ(title->pixels.size(), 320u * 200u);
    struct Spot {
        int x, y, colour;
    };
    // The corner (0, 0) is still background: the frame starts one pixel in.
    for (Spot spot : {Spot{0, 0, 0}, Spot{1, 1, 3}, Spot{319, 199, 3}, Spot{319, 1, 3}, Spot{1, 199, 3},
                      Spot{250, 179, 3}, Spot{230, 143, 2}})
        EXPECT_EQ(pixel(*title, spot.x, spot.y), spot.colour) << spot.x << "," << spot.y;
    for (int y = 1; y <= 199; ++y) EXPECT_EQ(pixel(*title, 210, y), 3) << "separator at y " << y;
    for (int x = 210; x <= 319; ++x) {
        EXPECT_EQ(pixel(*title, x, 60), 3) << "upper panel line at x " << x;
        EXPECT_EQ(pixel(*title, x, 124), 3) << "lower panel line at x " << x;
    }
    // Counted inside the frame and left of the separator at x 210, since those lines have colour 3
    // too and would add to the land.
    int land = 0;
    for (int y = 2; y < 199; ++y)
        for (int x = 2; x < 210; ++x) land += pixel(*title, x, y) == 3;
    EXPECT_GT(land, 3000) << "the map's land masses are filled";
}

TEST_F(TitleScreen, PngShowsBlueBackgroundBrownFrameRedBalloon)
{
    std::vector<std::uint8_t> rgb = decodedRgb(title->png);
    ASSERT_FALSE(rgb.empty());
    // The same spots as in the pixel test, now through the palette: colour 0 is blue, 3 brown and
    // 2 red.
    EXPECT_EQ(colourAt(rgb, 0, 0), (Colour{0x00, 0x00, 0xAA}));
    EXPECT_EQ(colourAt(rgb, 1, 1), (Colour{0xAA, 0x55, 0x00}));
    EXPECT_EQ(colourAt(rgb, 230, 143), (Colour{0xAA, 0x00, 0x00}));
    EXPECT_EQ(colourAt(rgb, 250, 179), (Colour{0xAA, 0x55, 0x00}));
}

TEST_F(TitleScreen, TextShowsTheTitleInThePanel)
{
    ASSERT_EQ(lines(title->text).size(), 25u);
    EXPECT_EQ(textCells(title->text, 2, 28, 10), "  VELMORAN");
    EXPECT_EQ(textCells(title->text, 4, 28, 11), " TORMAKE JA");
    EXPECT_EQ(textCells(title->text, 6, 28, 12), "SALMORINKAAT");
    EXPECT_EQ(textCells(title->text, 10, 28, 8), "   PAINA");
    EXPECT_EQ(textCells(title->text, 12, 28, 9), "  <ENTER>");
    EXPECT_EQ(textCells(title->text, 14, 28, 11), "JATKAAKSESI");
    // The separator and the frame are pictures, not text.
    EXPECT_EQ(textCells(title->text, 2, 27, 1), "¤");
    EXPECT_EQ(textCells(title->text, 2, 40, 1), "¤");
}

TEST(GameRun, WrongLetterBuzzesAt37HertzForOneClockTick)
{
    Outputs out = playKeys(kIntoFirstRound + "{#1}");
    ASSERT_EQ(out.run.exitCode, 0) << out.run.errors;
    ASSERT_FALSE(out.events.empty());
    const std::string& tone = out.events.back();
    ASSERT_NE(tone.find(" tone 37 1"), std::string::npos) << tone;
    // The time in seconds becomes the nearest sample number. The event line has four decimals, and
    // 0.0001 s is 2.2 samples, so start may be about a sample off.
    auto start = static_cast<std::size_t>(eventSeconds(tone) * kSampleRate + 0.5);
    // The sound runs to the end of the tone, 1/18.2 s = 1211.5 samples.
    ASSERT_NEAR(static_cast<double>(sampleCount(out.wav)), start + 1211.5, 1.0);
    // Leaves out the last two samples for that rounding. Written as i + 2 so that a small start
    // cannot wrap below zero.
    for (std::size_t i = 0; i + 2 < start; ++i) ASSERT_EQ(sampleAt(out.wav, i), 0) << "silence before, at " << i;
    // Half a period of 37 Hz is 298 samples: high, low, high, low.
    EXPECT_EQ(sampleAt(out.wav, start + 5), 4096);
    EXPECT_EQ(sampleAt(out.wav, start + 290), 4096);
    EXPECT_EQ(sampleAt(out.wav, start + 305), -4096);
    EXPECT_EQ(sampleAt(out.wav, start + 590), -4096);
    EXPECT_EQ(sampleAt(out.wav, start + 605), 4096);
    EXPECT_EQ(sampleAt(out.wav, start + 1000), -4096);
}

TEST(GameRun, SevenWrongLettersThenEscPlaysTheFallingTuneAndExits)
{
    Outputs out = playKeys(kIntoFirstRound + kSevenWrong + "{ESC}");
    ASSERT_EQ(out.run.exitCode, 0) << out.run.errors;
    ASSERT_GE(out.events.size(), 2u);
    EXPECT_NE(out.events.back().find(" exit"), std::string::npos);
    int tones = 0, tunes = 0;
    for (const std::string& event : out.events) {
        // A found text adds 1, a missing one 0.
        tones += event.find(" tone 37 1") != std::string::npos;
        tunes += event.find(" tune O1AGFEDC") != std::string::npos;
    }
    EXPECT_GE(tones, 7);
    EXPECT_EQ(tunes, 1);
    EXPECT_NE(out.text.find(" 1 = UUSI PELI"), std::string::npos);
    EXPECT_NE(out.text.find(" <ESC>=SYSTEM "), std::string::npos);
}

TEST(GameRun, EventTimesNeverGoBack)
{
    Outputs out = playKeys(kIntoFirstRound + kSevenWrong + "{ESC}");
    // Equal times are allowed, as several things may happen at one moment.
    for (std::size_t i = 1; i < out.events.size(); ++i)
        ASSERT_LE(eventSeconds(out.events[i - 1]), eventSeconds(out.events[i])) << out.events[i];
}

// Two separate processes, each with a folder of its own: an output that took in the real time or a
// file's path could differ between them.
TEST(GameRun, SameScriptSameOutputs)
{
    Outputs first = playKeys(kIntoFirstRound + "ae{#1}");
    Outputs second = playKeys(kIntoFirstRound + "ae{#1}");
    EXPECT_EQ(first.pixels, second.pixels);
    EXPECT_EQ(first.png, second.png);
    EXPECT_EQ(first.text, second.text);
    EXPECT_EQ(first.events, second.events);
    EXPECT_EQ(first.wav, second.wav);
}

TEST(GameRun, KeysFileWithLineBreaksPlaysLikeTheSameKeys)
{
    TempFolder folder;
    // Both kinds of line break stand between the keys, and none may count as a key: ENTER is
    // pressed only where {ENTER} says so.
    writeFile(folder.file("keys.txt"), "{ENTER}\r\n{ENTER}\nv\nae\n");
    Outputs fromFile = play({"--keys-file", folder.file("keys.txt")});
    Outputs fromOption = playKeys(kIntoFirstRound + "ae");
    EXPECT_EQ(fromFile.run.exitCode, 0);
    EXPECT_EQ(fromFile.pixels, fromOption.pixels);
    EXPECT_EQ(fromFile.events, fromOption.events);
}

TEST(GameRun, LongerScriptReplaysTheShorterOne)
{
    Outputs shorter = playKeys(kIntoFirstRound + "{#1}");
    Outputs longer = playKeys(kIntoFirstRound + "{#1}{#2}{#3}");
    // Must hold before the next check, which takes as many events from the longer list as the
    // shorter one has.
    ASSERT_LT(shorter.events.size(), longer.events.size());
    EXPECT_EQ(std::vector<std::string>(longer.events.begin(), longer.events.begin() + static_cast<long>(shorter.events.size())),
              shorter.events);
    std::size_t shorterSamples = sampleCount(shorter.wav);
    // Only the samples are compared, two bytes each from byte 44 on. The header holds the length
    // of the sound, so it differs between the two files.
    EXPECT_EQ(longer.wav.substr(44, 2 * shorterSamples), shorter.wav.substr(44));
}

TEST(GameRun, ClockStartMovesTheClockNotThePace)
{
    Outputs midnight = playKeys("{ENTER}");
    Outputs noon = play({"--keys", "{ENTER}", "--clock", "12:00:00.00"});
    EXPECT_EQ(noon.run.exitCode, 0);
    EXPECT_EQ(midnight.events, noon.events);  // event times count from the start
}

}  // namespace
}  // namespace nalle::testing
