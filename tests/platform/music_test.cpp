/*
 * Checks how music text becomes a list of notes, each with a frequency, a sounding time and a
 * silent time in seconds. noteFrequency is tested on its own against known pitches and then
 * supplies expected values for the parser's cases. Whole tunes are checked for their direction and
 * total length, single-note texts for exact values, and unreadable texts for the
 * IllegalFunctionCall they raise.
 */
#include "music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <ostream>
#include <string>

#include "illegal_function_call.h"

namespace nalle {
namespace {

// The start value 0.0 makes the running sum a double; with a plain 0 it would be an int and lose
// the fractions at each step.
double totalSeconds(const std::vector<Note>& notes)
{
    return std::accumulate(notes.begin(), notes.end(), 0.0,
                           [](double sum, const Note& n) { return sum + n.soundSeconds + n.silenceSeconds; });
}

// Semitones count from C as 0, so A is 9. C of octave 3 lies three semitones above that A: 440 *
// 2^(3/12) is about 523.25. Semitone -1 is the B of the octave below.
TEST(NoteFrequency, FollowsEqualTemperamentFromTheAOfOctaveTwo)
{
    EXPECT_DOUBLE_EQ(noteFrequency(2, 9), 440.0);
    EXPECT_DOUBLE_EQ(noteFrequency(1, 9), 220.0);
    EXPECT_NEAR(noteFrequency(3, 0), 523.25, 0.01);
    EXPECT_NEAR(noteFrequency(2, 10) / noteFrequency(2, 9), std::pow(2.0, 1.0 / 12.0), 1e-12);
    EXPECT_DOUBLE_EQ(noteFrequency(3, -1), noteFrequency(2, 11));
}

TEST(GameTunes, LossTuneFallsThroughSixNotesInThreeSeconds)
{
    std::vector<Note> notes = parseMusic("O1AGFEDC");
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_DOUBLE_EQ(notes.front().frequency, 220.0);
    for (std::size_t i = 1; i < notes.size(); ++i) EXPECT_LT(notes[i].frequency, notes[i - 1].frequency) << i;
    EXPECT_NEAR(totalSeconds(notes), 3.0, 1e-9);
}

TEST(GameTunes, WinTuneRisesThroughSevenNotesEndingWhereItBegan)
{
    std::vector<Note> notes = parseMusic("O3CDEFGAC");
    ASSERT_EQ(notes.size(), 7u);
    EXPECT_NEAR(notes.front().frequency, 523.25, 0.01);
    // The loop stops before the last note: with no octave change in the text, the final C drops
    // back to the opening pitch. Seven notes of 0.5 seconds give 3.5.
    for (std::size_t i = 1; i < 6; ++i) EXPECT_GT(notes[i].frequency, notes[i - 1].frequency) << i;
    EXPECT_DOUBLE_EQ(notes.back().frequency, notes.front().frequency);
    EXPECT_NEAR(totalSeconds(notes), 3.5, 1e-9);
}

// A quarter lasts 60 / 120 = 0.5 seconds at the default tempo. Normal style sounds for 7/8 of
// that, 0.4375, and is silent for the remaining 0.0625.
TEST(ParseMusic, DefaultNoteIsAQuarterOfOctaveFourInNormalStyle)
{
    std::vector<Note> notes = parseMusic("C");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_DOUBLE_EQ(notes[0].frequency, noteFrequency(4, 0));
    EXPECT_DOUBLE_EQ(notes[0].soundSeconds, 0.4375);
    EXPECT_DOUBLE_EQ(notes[0].silenceSeconds, 0.0625);
}

// Sound and silence together make the full length of the note. A pause has all of its length in
// silenceSeconds.
struct SingleNoteCase {
    const char* music;
    double frequency;  // 0: a pause
    double soundSeconds;
    double silenceSeconds;
};

void PrintTo(const SingleNoteCase& c, std::ostream* out) { *out << c.music; }

class SingleNote : public testing::TestWithParam<SingleNoteCase> {};

TEST_P(SingleNote, HasItsPitchAndLength)
{
    const SingleNoteCase& c = GetParam();
    std::vector<Note> notes = parseMusic(c.music);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NEAR(notes[0].frequency, c.frequency, 1e-9);
    EXPECT_NEAR(notes[0].soundSeconds, c.soundSeconds, 1e-12);
    EXPECT_NEAR(notes[0].silenceSeconds, c.silenceSeconds, 1e-12);
}

// Worked out without noteFrequency: from A of octave 2 it is 3 semitones up to C of octave 3 and
// 12 more to octave 4, 15 in all.
const double kC4 = 440.0 * std::pow(2.0, 15.0 / 12.0);
const double kA2 = 440.0;

INSTANTIATE_TEST_SUITE_P(
    Commands, SingleNote,
    testing::Values(SingleNoteCase{"O2A", kA2, 0.4375, 0.0625},
                    SingleNoteCase{"o2a", kA2, 0.4375, 0.0625},              // lower case
                    SingleNoteCase{" O 2 A ", kA2, 0.4375, 0.0625},          // blanks
                    SingleNoteCase{"O2A#", noteFrequency(2, 10), 0.4375, 0.0625},
                    SingleNoteCase{"O2A+", noteFrequency(2, 10), 0.4375, 0.0625},
                    SingleNoteCase{"O2B-", noteFrequency(2, 10), 0.4375, 0.0625},
                    SingleNoteCase{"O2C-", noteFrequency(1, 11), 0.4375, 0.0625},  // into the octave below
                    SingleNoteCase{"O2B#", noteFrequency(3, 0), 0.4375, 0.0625},   // into the octave above
                    SingleNoteCase{"O2<A", 220.0, 0.4375, 0.0625},
                    SingleNoteCase{"O2>A", 880.0, 0.4375, 0.0625},
                    SingleNoteCase{"O0<C", noteFrequency(0, 0), 0.4375, 0.0625},  // stays at the lowest
                    SingleNoteCase{"O6>C", noteFrequency(6, 0), 0.4375, 0.0625},  // stays at the highest
                    SingleNoteCase{"C8", kC4, 0.21875, 0.03125},
                    SingleNoteCase{"L8C", kC4, 0.21875, 0.03125},
                    SingleNoteCase{"L8C2", kC4, 0.875, 0.125},                   // a length beats L
                    SingleNoteCase{"C.", kC4, 0.65625, 0.09375},
                    SingleNoteCase{"C..", kC4, 0.984375, 0.140625},
                    SingleNoteCase{"T240C", kC4, 0.21875, 0.03125},
                    SingleNoteCase{"MLC", kC4, 0.5, 0.0},
                    SingleNoteCase{"MSC", kC4, 0.375, 0.125},
                    SingleNoteCase{"MSMNC", kC4, 0.4375, 0.0625},
                    SingleNoteCase{"MFMBC", kC4, 0.4375, 0.0625},                // no effect
                    SingleNoteCase{"N1", noteFrequency(0, 0), 0.4375, 0.0625},
                    SingleNoteCase{"N34", kA2, 0.4375, 0.0625},
                    SingleNoteCase{"N84", noteFrequency(6, 11), 0.4375, 0.0625},
                    SingleNoteCase{"N0", 0.0, 0.0, 0.5},
                    SingleNoteCase{"P4", 0.0, 0.0, 0.5},
                    SingleNoteCase{"P2.", 0.0, 0.0, 1.5},
                    SingleNoteCase{"MLP4", 0.0, 0.0, 0.5}));                     // pauses ignore the style

// The marks shift the octave from its current value: O3 gives 880, ">" moves to octave 4 and 1760,
// and "<<" goes back to octave 2 and 440. L8 holds throughout, so each note takes 0.25 seconds.
TEST(ParseMusic, OctaveAndLengthCarryOverToLaterNotes)
{
    std::vector<Note> notes = parseMusic("O2L8AO3A>A<<A");
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_DOUBLE_EQ(notes[0].frequency, 440.0);
    EXPECT_DOUBLE_EQ(notes[1].frequency, 880.0);
    EXPECT_DOUBLE_EQ(notes[2].frequency, 1760.0);
    EXPECT_DOUBLE_EQ(notes[3].frequency, 440.0);
    for (const Note& n : notes) EXPECT_DOUBLE_EQ(n.soundSeconds + n.silenceSeconds, 0.25);
}

TEST(ParseMusic, EmptyTextPlaysNothing)
{
    EXPECT_TRUE(parseMusic("").empty());
    EXPECT_TRUE(parseMusic("   ").empty());
    // Octave, tempo, length and style commands only change settings and add no note to the list.
    EXPECT_TRUE(parseMusic("O3T200L2MS").empty());
}

class UnreadableMusic : public testing::TestWithParam<const char*> {};

TEST_P(UnreadableMusic, IsAnIllegalFunctionCall)
{
    EXPECT_THROW(parseMusic(GetParam()), IllegalFunctionCall);
}

// O7, L65 and N85 try values beyond the ranges. "O0C-" and "O6B#" fail because the accidental
// leaves the lowest or highest octave, whereas "<" and ">" stop quietly there. The long L number
// is too big for a 32-bit int. "CDE!" shows that good notes before a fault are not returned.
INSTANTIATE_TEST_SUITE_P(Errors, UnreadableMusic,
                         testing::Values("O", "O7", "L", "L0", "L65", "T", "T31", "T256", "P", "P0", "P65", "N",
                                         "N85", "C0", "C65", "O0C-", "O6B#", "M", "MX", "X", "H", ";", ".", "#",
                                         "O3C,D", "L99999999999", "CDE!"));

}  // namespace
}  // namespace nalle
