/*
 * Builds the title afresh on each call and judges the note's expiry by the time passed in, so no
 * timer runs here and an expired note stays stored but unshown.
 */
#include "window_title.h"

#include <utility>

namespace nalle {

void WindowTitle::note(std::string text, Clock::time_point until)
{
    note_ = std::move(text);
    noteUntil_ = until;
}

std::string WindowTitle::text(Clock::time_point now) const
{
    std::string title = replaying_ ? "Nalle – toisto" : "Nalle";
    if (!places_.empty()) title += " – " + places_;
    if (!note_.empty() && now < noteUntil_) title += " – " + note_;
    return title;
}

WindowTitle::Clock::time_point WindowTitle::nextChange(Clock::time_point now) const
{
    // Mirrors the test in text(): at exactly noteUntil_ the note is already gone.
    if (note_.empty() || noteUntil_ <= now) return Clock::time_point::max();
    return noteUntil_;
}

std::string pathForTitle(const std::string& path, const std::string& home)
{
    std::string folder = home;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The added slash keeps /home/ab from matching home /home/a.
    if (folder.size() <= 1 || !path.starts_with(folder + "/")) return path;
    std::string shown = "~";
    // Keeps the slash: /home/a/x.png becomes ~/x.png.
    shown.append(path, folder.size());
    return shown;
}

}  // namespace nalle
