/*
 * Checks xdgUserDir, which looks up one named folder in the text of a user-dirs file and puts the
 * given home folder in place of $HOME. Both the text and the home are passed in as strings, so no
 * real file or environment is read.
 */
#include "xdg_user_dirs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nalle {
namespace {

// An empty folder means that no usable entry was found; what labels the row when it fails.
struct UserDirsCase {
    const char* what;
    const char* text;
    std::optional<std::string> folder;
};

// Only a quoted value that starts with $HOME/ or a slash counts. Among several lines the last
// valid one wins, so a later malformed line leaves the earlier folder standing. An entry that is
// just the home folder gives no folder.
const UserDirsCase kUserDirsCases[] = {
    {"as xdg-user-dirs-update writes it", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Työpöytä\"\n"
                                          "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\n", "/home/pelaaja/Kuvat"},
    {"an absolute folder", "XDG_PICTURES_DIR=\"/srv/kuvat\"", "/srv/kuvat"},
    {"blanks around the equals sign", "  XDG_PICTURES_DIR = \"$HOME/Kuvat\"", "/home/pelaaja/Kuvat"},
    {"trailing slashes dropped", "XDG_PICTURES_DIR=\"$HOME/Kuvat//\"", "/home/pelaaja/Kuvat"},
    {"backslash escapes", "XDG_PICTURES_DIR=\"$HOME/Omat \\\"kuvat\\\"\"", "/home/pelaaja/Omat \"kuvat\""},
    {"the last line wins", "XDG_PICTURES_DIR=\"$HOME/Vanhat\"\nXDG_PICTURES_DIR=\"$HOME/Kuvat\"", "/home/pelaaja/Kuvat"},
    {"a bad line does not undo a good one", "XDG_PICTURES_DIR=\"$HOME/Kuvat\"\nXDG_PICTURES_DIR=Kuvat", "/home/pelaaja/Kuvat"},
    {"the home folder: none kept", "XDG_PICTURES_DIR=\"$HOME/\"", std::nullopt},
    {"not named", "XDG_MUSIC_DIR=\"$HOME/Musiikki\"\n", std::nullopt},
    {"a longer name is another name", "XDG_PICTURES_DIRS=\"$HOME/Kuvat\"", std::nullopt},
    {"commented out", "# XDG_PICTURES_DIR=\"$HOME/Kuvat\"", std::nullopt},
    {"relative, without $HOME", "XDG_PICTURES_DIR=\"Kuvat\"", std::nullopt},
    {"$HOME without a slash", "XDG_PICTURES_DIR=\"$HOMEKuvat\"", std::nullopt},
    {"unquoted", "XDG_PICTURES_DIR=$HOME/Kuvat", std::nullopt},
    {"no closing quote", "XDG_PICTURES_DIR=\"$HOME/Kuvat", std::nullopt},
    {"an empty file", "", std::nullopt},
};

TEST(XdgUserDir, ReadsTheFileAsXdgUserDirsDoes)
{
    for (const UserDirsCase& c : kUserDirsCases)
        EXPECT_EQ(xdgUserDir(c.text, "XDG_PICTURES_DIR", "/home/pelaaja"), c.folder) << c.what;
}

// With an empty home, $HOME/Kuvat must not turn into /Kuvat; an absolute path needs no home and
// still counts.
TEST(XdgUserDir, WithoutAHomeOnlyAbsoluteFoldersCount)
{
    EXPECT_EQ(xdgUserDir("XDG_PICTURES_DIR=\"$HOME/Kuvat\"", "XDG_PICTURES_DIR", ""), std::nullopt);
    EXPECT_EQ(xdgUserDir("XDG_PICTURES_DIR=\"/srv/kuvat\"", "XDG_PICTURES_DIR", ""), "/srv/kuvat");
}

}  // namespace
}  // namespace nalle
