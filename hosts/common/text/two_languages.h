#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace nalle {

// A message for the player in Finnish and in English. It is shown on one line, Finnish
// first as the help texts have it: "tuntematon valitsin --x / unknown option --x".
struct TwoLanguages {
    std::string finnish;
    std::string english;

    std::string line() const { return finnish + " / " + english; }
};

inline TwoLanguages operator+(TwoLanguages first, const TwoLanguages& second)
{
    first.finnish += second.finnish;
    first.english += second.english;
    return first;
}

// A part the same in both languages: a quoted value, a number, an option's name.
inline TwoLanguages operator+(TwoLanguages first, std::string_view same)
{
    first.finnish += same;
    first.english += same;
    return first;
}

inline TwoLanguages operator+(std::string_view same, const TwoLanguages& second)
{
    return TwoLanguages{std::string(same), std::string(same)} + second;
}

// What the system said of a failed call (errno), in both languages; the English is the
// system's own text.
TwoLanguages systemError(int error);
// The same for an error code of the C++ library: errno's where it is one, else the system's
// own words beside a Finnish "järjestelmän virhe".
TwoLanguages systemError(const std::error_code& error);

// An error whose message the player reads: what() is the one line in both languages.
class PlayerError : public std::runtime_error {
public:
    explicit PlayerError(TwoLanguages message) : std::runtime_error(message.line()), message_(std::move(message)) {}

    const TwoLanguages& message() const { return message_; }

private:
    TwoLanguages message_;
};

}  // namespace nalle
