// The recording format read as a key script: its first line, times and clock readings,
// every key written back, and damage that stops a recording where it is.
#include "recording/key_script.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording/recording_writer.h"

namespace nalle {
namespace {

// A key of one code page 437 byte. Codes above 127 pass through char, which may be signed, but the
// byte stays the same.
KeyText byte(int code) { return KeyText(1, static_cast<char>(code)); }

// The time is in milliseconds, and nullopt stands for a key whose script gives no time. The last
// field belongs to clock steps and stays 0 here.
ScriptStep keyAt(KeyText key, std::optional<std::int64_t> at)
{
    return ScriptStep{ScriptStep::Kind::Key, std::move(key), at, 0};
}

// A clock reading counts hundredths of a second from midnight, so 12:00:00.00 is 12 * 360000 =
// 4320000. It has neither key nor time.
ScriptStep clockAt(int hundredths) { return ScriptStep{ScriptStep::Kind::Clock, {}, std::nullopt, hundredths}; }

const std::string kHeader = "{RECORDING 1 nalle 1.0.0 13:45:02.17}\n";

TEST(Recording, ReadsItsFirstLineTimesAndClockReadings)
{
    // Times may have fewer than three decimals: {@6.2} is 6200 ms and {@7} is 7000 ms. The two
    // UTF-8 bytes C3 A4 become the single code page byte 132.
    KeyScript script = readKeyScript(kHeader +
                                     "{@1.532}{ENTER}\n"
                                     "{@2.010}{ENTER}\n"
                                     "{@4.771}v\n"
                                     "{CLOCK 13:45:07.18}\n"
                                     "{@6.2}\xC3\xA4\n"
                                     "{@7}{SCAN 71}\n");
    // Asserted, not expected, because the next lines dereference the optional.
    ASSERT_TRUE(script.recording);
    EXPECT_EQ(script.recording->format, 1);
    EXPECT_EQ(script.recording->program, "nalle 1.0.0");
    // 13:45:02.17 is 49502 seconds and 17 hundredths, 4950217 in all.
    EXPECT_EQ(script.recording->startHundredths, ((13 * 60 + 45) * 60 + 2) * 100 + 17);
    EXPECT_FALSE(script.damage);
    EXPECT_EQ(script.stepList(), (std::vector<ScriptStep>{keyAt(byte(13), 1532), keyAt(byte(13), 2010), keyAt("v", 4771),
                                                     clockAt(((13 * 60 + 45) * 60 + 7) * 100 + 18),
                                                     keyAt(byte(132), 6200), keyAt(extendedKey(71), 7000)}));
}

TEST(Recording, ItsItemsAlsoServePlainScripts)
{
    // A time applies to a key after it, so only the last key has one: {@3.25} gives "a" 3250 ms
    // and the keys before it keep nullopt.
    KeyScript script = readKeyScript("{ENTER}{ENTER}v{CLOCK 12:00:00.00}{@3.25}a");
    EXPECT_FALSE(script.recording);
    EXPECT_EQ(script.stepList(), (std::vector<ScriptStep>{keyAt(byte(13), std::nullopt), keyAt(byte(13), std::nullopt),
                                                     keyAt("v", std::nullopt), clockAt(12 * 360000),
                                                     keyAt("a", 3250)}));
    // parseKeyScript gives the keys alone; clock readings and times are accepted and dropped.
    EXPECT_EQ(parseKeyScript("{ENTER}{CLOCK 12:00:00.00}{@1}v"), (std::vector<KeyText>{byte(13), "v"}));
}

TEST(Recording, EveryKeyWrittenReadsBackAsItself)
{
    // All 512 keys: each byte value as a plain key, then each as the code of an extended key. Both
    // kinds must stay distinct in the text, or one would read back as the other.
    std::vector<KeyText> keys;
    for (int code = 0; code < 256; ++code) keys.push_back(byte(code));
    for (int code = 0; code < 256; ++code) keys.push_back(extendedKey(code));
    for (const KeyText& key : keys) {
        std::string text = keyScriptText(key);
        EXPECT_EQ(parseKeyScript(text), std::vector<KeyText>{key}) << text;
        // Line breaks in a script are ignored when read, so a key of byte 10 or 13 must be written
        // as an item in braces or it would vanish.
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    }
    // The written forms: a brace doubles itself, a character of the code page becomes UTF-8, a
    // named key uses its name, and other extended keys and control bytes fall back to their
    // numbers.
    EXPECT_EQ(keyScriptText("{"), "{{");
    EXPECT_EQ(keyScriptText(byte(132)), "\xC3\xA4");
    EXPECT_EQ(keyScriptText(extendedKey(72)), "{UP}");
    EXPECT_EQ(keyScriptText(extendedKey(71)), "{SCAN 71}");
    EXPECT_EQ(keyScriptText(byte(8)), "{#8}");
}

TEST(Recording, WriterLinesReadBack)
{
    std::string text;
    // The sink appends to text by reference, so text has to outlive the writer. The start is in
    // hundredths: 360005 is one hour and 5 hundredths, 01:00:00.05.
    RecordingWriter writer([&](std::string_view line) { text += line; }, "1.0.0", 360000 + 5);
    writer.key(0, byte(13));
    writer.clock(360000 + 99);
    // Key times are milliseconds, unlike the clock's hundredths: 61007 is written as 61.007, with
    // no carrying into minutes.
    writer.key(61'007, "{");
    EXPECT_EQ(text, "{RECORDING 1 nalle 1.0.0 01:00:00.05}\n{@0.000}{ENTER}\n{CLOCK 01:00:00.99}\n{@61.007}{{\n");
    KeyScript script = readKeyScript(text);
    EXPECT_EQ(script.stepList(), (std::vector<ScriptStep>{keyAt(byte(13), 0), clockAt(360099), keyAt("{", 61007)}));
}

TEST(Recording, APlaysSetOfPlacesIsASixthWordOfTheFirstLine)
{
    std::string text;
    // The name itself contains a comma, so the colon is what separates it from the numbers.
    const RecordedPlaces places{"eurooppa,afrikka", {1, 27, 31, 62}};
    RecordingWriter writer([&](std::string_view line) { text += line; }, "1.0.0", 5, places);
    writer.key(1'500, "v");
    EXPECT_EQ(text, "{RECORDING 1 nalle 1.0.0 00:00:00.05 places=eurooppa,afrikka:1,27,31,62}\n{@1.500}v\n");
    KeyScript script = readKeyScript(text);
    ASSERT_TRUE(script.recording);
    EXPECT_EQ(script.recording->places, places);
    EXPECT_EQ(script.recording->startHundredths, 5);
    EXPECT_EQ(script.stepList(), (std::vector<ScriptStep>{keyAt("v", 1500)}));
    // A recording of every place has five words, as before sets were kept.
    EXPECT_FALSE(readKeyScript(kHeader + "a").recording->places);
}

// A text that must be refused outright, and a fragment its message has to contain. The name
// becomes part of the test's name.
struct RefusedHeader {
    const char* name;
    std::string text;
    std::string messagePart;
};

// GoogleTest finds this through the argument's namespace and prints the short name in place of the
// struct's contents.
void PrintTo(const RefusedHeader& c, std::ostream* out) { *out << c.name; }

class RefusedRecording : public testing::TestWithParam<RefusedHeader> {};

TEST_P(RefusedRecording, IsRefusedInOneLine)
{
    try {
        readKeyScript(GetParam().text);
        // FAIL returns from the test instead of throwing, so it never lands in the catch below. An
        // exception of another type also fails the test.
        FAIL() << "accepted";
    } catch (const KeyScriptError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// A broken first line throws, because without a format and start clock nothing after it can be
// replayed. Bad times and clocks throw too when no first line makes the text a recording, and a
// first line placed later is just an unknown key. The lambda's names must be unique and made of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Headers, RefusedRecording,
    testing::Values(RefusedHeader{"AnotherFormat", "{RECORDING 2 nalle 9.0 13:45:02.17}\n{@1.000}a\n",
                                  "format 2; this program reads format 1"},
                    RefusedHeader{"FormatWithLeadingZeros", "{RECORDING 0001 nalle 1.0.0 13:45:02.17}\na\n",
                                  "format 0001; this program reads format 1"},
                    RefusedHeader{"NoStartClock", "{RECORDING 1 nalle 1.0.0}\na\n", "first line"},
                    RefusedHeader{"BadStartClock", "{RECORDING 1 nalle 1.0.0 25:00:00.00}\na\n", "first line"},
                    RefusedHeader{"CutFirstLine", "{RECORDING 1 nal", "first line"},
                    RefusedHeader{"AnotherWord", "{RECORDINGS 1 nalle 1.0.0 13:45:02.17}\na\n", "first line"},
                    RefusedHeader{"GarbageAfterIt", "{RECORDING 1 nalle 1.0.0 13:45:02.17}x\n", "first line"},
                    RefusedHeader{"BadTimeInAPlainScript", "a{@1.5s}", "time {@1.5s}"},
                    RefusedHeader{"BadClockInAPlainScript", "a{CLOCK 12:00}", "clock {CLOCK 12:00}"},
                    RefusedHeader{"PlacesNotRising", "{RECORDING 1 nalle 1.0.0 13:45:02.17 places=aasia:3,2}\na\n",
                                  "is not places=NAME:N,N,..."},
                    RefusedHeader{"PlacesWithoutName", "{RECORDING 1 nalle 1.0.0 13:45:02.17 places=:3}\na\n",
                                  "is not places="},
                    RefusedHeader{"PlacesWithoutNumbers", "{RECORDING 1 nalle 1.0.0 13:45:02.17 places=aasia:}\na\n",
                                  "is not places="},
                    RefusedHeader{"PlacesNameUpperCase", "{RECORDING 1 nalle 1.0.0 13:45:02.17 places=Aasia:1}\na\n",
                                  "is not places="},
                    RefusedHeader{"SixthWordNotPlaces", "{RECORDING 1 nalle 1.0.0 13:45:02.17 paikat=aasia:1}\na\n",
                                  "is not places="},
                    RefusedHeader{"SevenWords", "{RECORDING 1 nalle 1.0.0 13:45:02.17 places=aasia:1 x}\na\n", "first line"},
                    RefusedHeader{"HeaderNotFirst", "a\n{RECORDING 1 nalle 1.0.0 13:45:02.17}\n", "unknown key"}),
    [](const testing::TestParamInfo<RefusedHeader>& info) { return std::string(info.param.name); });

// A recording with a good first line and a flaw in its body. keysKept counts the keys read before
// the flaw, including those earlier on the same line.
struct Damaged {
    const char* name;
    std::string body;  // after the first line
    std::size_t keysKept;
    std::string messagePart;
};

void PrintTo(const Damaged& c, std::ostream* out) { *out << c.name; }

class DamagedRecording : public testing::TestWithParam<Damaged> {};

// Past the first line, a flaw is stored in the script instead of thrown, so the steps before it
// can still be played.
TEST_P(DamagedRecording, ReplaysUpToTheDamageAndSaysWhere)
{
    KeyScript script = readKeyScript(kHeader + GetParam().body);
    ASSERT_TRUE(script.damage);
    const std::string damage = script.damage->line();
    EXPECT_NE(damage.find(GetParam().messagePart), std::string::npos) << damage;
    EXPECT_EQ(damage.find('\n'), std::string::npos);
    std::size_t keys = 0;
    // Each comparison adds 0 or 1, so clock readings are left out of the count.
    for (const ScriptStep& step : script.stepList()) keys += step.kind == ScriptStep::Kind::Key;
    EXPECT_EQ(keys, GetParam().keysKept);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, DamagedRecording,
    testing::Values(Damaged{"CutInAName", "{@1.000}a\n{@2.000}{ENT", 1, "line 3 is cut off"},
                    Damaged{"CutInATime", "{@1.000}a\n{@2.0", 1, "line 3 is cut off"},
                    Damaged{"CutInALetter", "{@1.000}a\n{@2.000}\xC3", 1, "line 3 is cut off (invalid UTF-8"},
                    Damaged{"GarbageInTheMiddle", "{@1.000}a\n\xFF\xFE\x01\n{@3.000}b\n", 1,
                            "line 3 is damaged (invalid UTF-8"},
                    Damaged{"UnknownKey", "{@1.000}a\n{@2.000}b{FOO}\n{@3.000}c\n", 2, "line 3 is damaged (unknown key {FOO}"},
                    Damaged{"CharacterTheCodePageLacks", "{@1.000}a\n{@2.000}\xE2\x82\xAC\n", 1,
                            "character U+20AC has no key in code page 437"},
                    Damaged{"BadClock", "{@1.000}a\n{CLOCK 24:00:00.00}\n{@2.000}b\n", 1, "line 3 is damaged (clock"},
                    // Whole but wrong: damaged, even with no line break after it.
                    Damaged{"BadLastLineWithoutItsBreak", "{@1.000}a\n{@2.000}{FOO}", 1, "line 3 is damaged (unknown key"},
                    Damaged{"BadLetterAtTheEnd", "{@1.000}a\n\xFF", 1, "line 3 is damaged (invalid UTF-8"}),
    [](const testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

// A byte-order mark some editors put first is skipped, in a script and a recording alike.
TEST(Recording, AByteOrderMarkAtTheStartIsSkipped)
{
    const std::string mark = "\xEF\xBB\xBF";
    // The mark must go before the first line is recognised, or the text would be taken for a plain
    // script.
    KeyScript recording = readKeyScript(mark + kHeader + "{@1.000}a\n");
    ASSERT_TRUE(recording.recording);
    EXPECT_EQ(recording.stepList(), (std::vector<ScriptStep>{keyAt("a", 1000)}));
    EXPECT_EQ(parseKeyScript(mark + "ab"), (std::vector<KeyText>{"a", "b"}));
    // Only at the start: elsewhere it is a character code page 437 lacks.
    EXPECT_THROW(parseKeyScript("a" + mark), KeyScriptError);
}

TEST(Recording, CutAnywhereReadsAsTheStartOfTheWhole)
{
    const std::string whole = kHeader + "{@1.532}{ENTER}\n{@2.010}\xC3\xA4\n{CLOCK 13:45:07.18}\n{@4.771}{SCAN 71}\n{@5.000}{{\n";
    const std::vector<ScriptStep> all = readKeyScript(whole).stepList();
    // Cuts start just after the first line, since a cut inside it is refused with an exception.
    for (std::size_t cut = kHeader.size(); cut <= whole.size(); ++cut) {
        KeyScript part = readKeyScript(whole.substr(0, cut));
        const std::vector<ScriptStep> steps = part.stepList();
        // Must stop the test on failure: std::equal below reads as many elements of all as steps
        // has, and would run past its end if steps were longer.
        ASSERT_LE(steps.size(), all.size()) << cut;
        EXPECT_TRUE(std::equal(steps.begin(), steps.end(), all.begin())) << "cut at " << cut;
        // Only a line cut inside an item is reported; a lost line break loses nothing.
        if (cut == whole.size() || whole[cut - 1] == '\n' || whole[cut - 1] == '}') {
            // The message is evaluated only if the expectation fails, so damage is dereferenced
            // only when it is there. A cut right after {@1.532} counts as undamaged too, although
            // the time has lost its key.
            EXPECT_FALSE(part.damage) << "cut at " << cut << ": " << part.damage->line();
        }
    }
}

}  // namespace
}  // namespace nalle
