#include "music.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "illegal_function_call.h"

namespace nalle {

namespace {

constexpr int kHighestOctave = 6;
constexpr int kHighestNoteNumber = 84;  // N1 is the C of octave 0

// Share of a note that sounds in each style; the rest is silence.
enum class Style { Normal, Legato, Staccato };

double soundingShare(Style style)
{
    switch (style) {
    case Style::Legato: return 1.0;
    case Style::Staccato: return 0.75;
    case Style::Normal: break;
    }
    return 0.875;
}

// Semitone of a note letter within its octave, C = 0.
int letterSemitone(char letter)
{
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    return kSemitones[letter - 'A'];
}

// Walks a music string left to right, keeping octave, length, tempo and style.
class MusicReader {
public:
    explicit MusicReader(std::string_view music) : music_(music) {}

    std::vector<Note> read()
    {
        while (skipBlanks()) command(next());
        return notes_;
    }

private:
    bool skipBlanks()
    {
        while (at_ < music_.size() && music_[at_] == ' ') ++at_;
        return at_ < music_.size();
    }

    char peek() const
    {
        return at_ < music_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(music_[at_]))) : '\0';
    }

    char next()
    {
        char c = peek();
        ++at_;
        return c;
    }

    // A decimal number right after a command, if there is one.
    std::optional<int> number()
    {
        skipBlanks();
        if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(peek()))) {
            value = value * 10 + (next() - '0');
            if (value > 32767) throw IllegalFunctionCall();
        }
        return value;
    }

    int numberIn(int lowest, int highest)
    {
        std::optional<int> value = number();
        if (!value || *value < lowest || *value > highest) throw IllegalFunctionCall();
        return *value;
    }

    // Each dot makes the length half as long again.
    double dots()
    {
        double factor = 1.0;
        while (skipBlanks() && peek() == '.') {
            ++at_;
            factor *= 1.5;
        }
        return factor;
    }

    // Seconds of a note of length 1/lengthDivisor at the current tempo.
    double lengthSeconds(int lengthDivisor) const { return 240.0 / (tempo_ * lengthDivisor); }

    void command(char c)
    {
        if (c >= 'A' && c <= 'G') return note(c);
        switch (c) {
        case 'O': octave_ = numberIn(0, kHighestOctave); return;
        case '<': if (octave_ > 0) --octave_; return;
        case '>': if (octave_ < kHighestOctave) ++octave_; return;
        case 'L': length_ = numberIn(1, 64); return;
        case 'T': tempo_ = numberIn(32, 255); return;
        case 'P': return pause();
        case 'N': return noteNumber();
        case 'M': return style(next());
        default: throw IllegalFunctionCall();
        }
    }

    void note(char letter)
    {
        int semitone = letterSemitone(letter);
        skipBlanks();
        if (peek() == '#' || peek() == '+') {
            ++at_;
            ++semitone;
        } else if (peek() == '-') {
            ++at_;
            --semitone;
        }
        int key = octave_ * 12 + semitone;  // C- and B# cross into the next octave
        if (key < 0 || key >= kHighestNoteNumber) throw IllegalFunctionCall();
        std::optional<int> length = number();
        if (length && (*length < 1 || *length > 64)) throw IllegalFunctionCall();
        double seconds = lengthSeconds(length.value_or(length_)) * dots();
        sound(noteFrequency(0, key), seconds);
    }

    void noteNumber()
    {
        int n = numberIn(0, kHighestNoteNumber);
        double seconds = lengthSeconds(length_) * dots();
        if (n == 0)
            rest(seconds);
        else
            sound(noteFrequency(0, n - 1), seconds);
    }

    void pause()
    {
        int length = numberIn(1, 64);
        rest(lengthSeconds(length) * dots());
    }

    void style(char c)
    {
        switch (c) {
        case 'N': style_ = Style::Normal; return;
        case 'L': style_ = Style::Legato; return;
        case 'S': style_ = Style::Staccato; return;
        case 'F':  // foreground and background: we always play in the foreground
        case 'B': return;
        default: throw IllegalFunctionCall();
        }
    }

    void sound(double frequency, double seconds)
    {
        double sounding = seconds * soundingShare(style_);
        notes_.push_back({frequency, sounding, seconds - sounding});
    }

    void rest(double seconds) { notes_.push_back({0.0, 0.0, seconds}); }

    std::string_view music_;
    std::size_t at_ = 0;
    int octave_ = 4;
    int length_ = 4;
    int tempo_ = 120;
    Style style_ = Style::Normal;
    std::vector<Note> notes_;
};

}  // namespace

std::vector<Note> parseMusic(std::string_view music)
{
    return MusicReader(music).read();
}

double noteFrequency(int octave, int semitone)
{
    constexpr int kConcertA = 2 * 12 + 9;  // the A of octave 2
    int key = octave * 12 + semitone;
    return 440.0 * std::pow(2.0, (key - kConcertA) / 12.0);
}

}  // namespace nalle
