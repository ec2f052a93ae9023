/*
 * Checks the speaker's sound by listening to the samples. renderTone and renderTune append to one
 * buffer, findBursts cuts it at the silences, and the tests compare the bursts' number, pitch and
 * length with the notes asked for.
 */
#include "speaker_samples.h"

#include <gtest/gtest.h>

#include <cmath>

#include "music.h"
#include "sound_bursts.h"
#include "speaker.h"

namespace nalle {
namespace {

constexpr int kRate = Speaker::kSampleRate;
// It must exceed any run of zeros inside a note and stay below the pause between notes, or
// findBursts would split or join notes.
constexpr std::size_t kGap = kRate / 200;  // 5 ms of silence parts two notes

class SpeakerSamples : public testing::Test {
protected:
    std::vector<SoundBurst> bursts() const { return findBursts(samples, kRate, kGap); }

    // Carried from one render call to the next within a test.
    SquareWave wave{kRate};
    std::vector<std::int16_t> samples;
};

TEST_F(SpeakerSamples, WrongLetterBuzzIs37HzForOneClockTick)
{
    double seconds = renderTone(wave, 37, toneSeconds(1), samples);
    EXPECT_NEAR(seconds, 1 / 18.2, 1e-9);
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::lround(kRate / 18.2)));
    auto found = bursts();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].frequency, 37.0, 0.5);
}

TEST_F(SpeakerSamples, ThreeBuzzesInARowLastAlike)
{
    std::vector<std::size_t> lengths;
    for (int i = 0; i < 3; ++i) {
        // Samples are appended, so a buzz's length is the growth of the buffer.
        std::size_t before = samples.size();
        renderTone(wave, 37, toneSeconds(1), samples);
        lengths.push_back(samples.size() - before);
    }
    EXPECT_EQ(lengths[0], lengths[1]);
    EXPECT_EQ(lengths[1], lengths[2]);
}

TEST_F(SpeakerSamples, LossTuneFallsThroughSixNotes)
{
    std::vector<Note> notes = parseMusic("O1AGFEDC");
    double seconds = renderTune(wave, notes, samples);
    EXPECT_DOUBLE_EQ(seconds, tuneSeconds(notes));
    // Note edges are placed on the tune's own time line: no rounding piles up.
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::llround(seconds * kRate)));
    auto found = bursts();
    ASSERT_EQ(found.size(), 6u);
    // A semitone down multiplies the frequency by about 0.944, so even the smallest step passes
    // 0.97.
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_LT(found[i].frequency, found[i - 1].frequency * 0.97) << "note " << i;
}

TEST_F(SpeakerSamples, WinTuneRisesThroughSevenNotesEndingWhereItBegan)
{
    std::vector<Note> notes = parseMusic("O3CDEFGAC");
    renderTune(wave, notes, samples);
    auto found = bursts();
    ASSERT_EQ(found.size(), 7u);
    // Stops before the last note, which drops back to the first C; a semitone up is about 1.059.
    for (std::size_t i = 1; i + 1 < found.size(); ++i)
        EXPECT_GT(found[i].frequency, found[i - 1].frequency * 1.03) << "note " << i;
    EXPECT_NEAR(found[6].frequency, found[0].frequency, found[0].frequency * 0.01);
    // A few notes a second.
    double secondsPerNote = tuneSeconds(notes) / 7;
    EXPECT_GT(secondsPerNote, 0.1);
    EXPECT_LT(secondsPerNote, 1.0);
}

}  // namespace
}  // namespace nalle
