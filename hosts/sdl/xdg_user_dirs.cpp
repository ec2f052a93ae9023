/*
 * Scans the text line by line; folderOfLine accepts or rejects each line, and the last accepted
 * folder is kept. A rejected line leaves an earlier find in place. The comparison with home waits
 * until the scan ends, so a last line naming home gives none even when an earlier one named
 * another folder.
 */
#include "xdg_user_dirs.h"

namespace nalle {
namespace {

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    return text;
}

// The folder of one line when the line sets the name, else none.
std::optional<std::string> folderOfLine(std::string_view line, std::string_view name, const std::string& home)
{
    line = skipBlanks(line);
    // A longer name with this prefix passes here but fails at the '=' test below.
    if (!line.starts_with(name)) return std::nullopt;
    line = skipBlanks(line.substr(name.size()));
    if (!line.starts_with('=')) return std::nullopt;
    line = skipBlanks(line.substr(1));
    if (!line.starts_with('"')) return std::nullopt;
    line.remove_prefix(1);
    std::string folder;
    if (line.starts_with("$HOME/")) {
        if (home.empty()) return std::nullopt;
        folder = home + "/";
        line.remove_prefix(6);
    } else if (!line.starts_with('/')) {
        return std::nullopt;
    }
    std::size_t i = 0;
    for (; i < line.size() && line[i] != '"'; ++i) {
        // Steps over the backslash and takes the next character as it is, so an escaped quote does
        // not end the value.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        folder += line[i];
    }
    if (i == line.size()) return std::nullopt;  // no closing quote
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

std::optional<std::string> xdgUserDir(std::string_view userDirsText, std::string_view name, const std::string& home)
{
    std::optional<std::string> found;
    while (!userDirsText.empty()) {
        std::size_t end = userDirsText.find('\n');
        std::string_view line = userDirsText.substr(0, end);
        userDirsText.remove_prefix(end == std::string_view::npos ? userDirsText.size() : end + 1);
        if (auto folder = folderOfLine(line, name, home)) found = std::move(folder);
    }
    std::string homeFolder = home;
    while (homeFolder.size() > 1 && homeFolder.back() == '/') homeFolder.pop_back();
    // Both sides have lost their trailing slashes: with home /home/a, "$HOME/" is read as
    // /home/a/, trimmed to /home/a and matched here.
    if (found && *found == homeFolder) return std::nullopt;
    return found;
}

}  // namespace nalle
