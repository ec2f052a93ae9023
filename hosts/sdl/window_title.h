#pragma once

#include <chrono>
#include <string>
#include <utility>

namespace nalle {

// What the window's title says: "Nalle", or "Nalle – toisto" while a recording plays, then
// the set of places the games ask when they do not ask every place ("Nalle – eurooppa",
// "Nalle – harjoittele": the name only, never the places), and after it a note: one that
// goes by itself after a while (a shot saved), or one that stays until the next note (a
// shot that failed).
class WindowTitle {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kShortNote = std::chrono::seconds(2);

    explicit WindowTitle(bool replaying, std::string places = {})
        : replaying_(replaying), places_(std::move(places))
    {
    }

    // Shows the note until the time given; an empty note clears the last.
    void note(std::string text, Clock::time_point until = Clock::time_point::max());
    std::string text(Clock::time_point now) const;
    // When the title next changes by itself; Clock::time_point::max() when it does not.
    Clock::time_point nextChange(Clock::time_point now) const;

private:
    bool replaying_;
    std::string places_;
    std::string note_;
    Clock::time_point noteUntil_ = Clock::time_point::max();
};

// A path as the title shows it: the home folder as "~".
std::string pathForTitle(const std::string& path, const std::string& home);

}  // namespace nalle
