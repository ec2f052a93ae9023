/*
 * Checks the window title's text over time, and two helpers that fit text for it: pathForTitle and
 * latin1Title. WindowTitle is handed the time in each call, so the tests step past a note's end
 * without sleeping. text gives the title at a moment and nextChange the moment it will next
 * differ.
 */
#include "window_title.h"

#include "window_identity.h"

#include <gtest/gtest.h>

namespace nalle {
namespace {

using Clock = WindowTitle::Clock;
const Clock::time_point kStart = Clock::time_point() + std::chrono::hours(1);
// What nextChange gives when no change is due.
const Clock::time_point kNever = Clock::time_point::max();

TEST(WindowTitle, NamesTheGameAndAReplay)
{
    EXPECT_EQ(WindowTitle(false).text(kStart), "Nalle");
    EXPECT_EQ(WindowTitle(true).text(kStart), "Nalle – toisto");
    EXPECT_EQ(WindowTitle(false).nextChange(kStart), kNever);
    EXPECT_EQ(WindowTitle(false, "eurooppa,afrikka").text(kStart), "Nalle – eurooppa,afrikka");
    EXPECT_EQ(WindowTitle(true, "harjoittele").text(kStart), "Nalle – toisto – harjoittele");
}

// The end time itself is already outside the note: at kStart + kShortNote the plain title is back
// and no further change is due.
TEST(WindowTitle, ABriefNoteGoesByItself)
{
    for (bool replaying : {false, true}) {
        WindowTitle title(replaying);
        std::string plain = title.text(kStart);
        title.note("kuva tallennettu: ~/Kuvat/nalle-1.png", kStart + WindowTitle::kShortNote);
        EXPECT_EQ(title.text(kStart), plain + " – kuva tallennettu: ~/Kuvat/nalle-1.png");
        EXPECT_EQ(title.nextChange(kStart), kStart + WindowTitle::kShortNote);
        EXPECT_EQ(title.text(kStart + WindowTitle::kShortNote), plain);
        EXPECT_EQ(title.nextChange(kStart + WindowTitle::kShortNote), kNever);
    }
}

// A note without an end time never expires. A later note replaces it for good, so when the brief
// one ends the older does not return; an empty note clears the title's addition.
TEST(WindowTitle, ALastingNoteStaysUntilTheNext)
{
    WindowTitle title(false);
    title.note("Kuvaa ei voitu tallentaa");
    EXPECT_EQ(title.text(kStart + std::chrono::hours(5)), "Nalle – Kuvaa ei voitu tallentaa");
    EXPECT_EQ(title.nextChange(kStart), kNever);
    title.note("kuva tallennettu: nalle-1.png", kStart + WindowTitle::kShortNote);
    EXPECT_EQ(title.text(kStart + WindowTitle::kShortNote), "Nalle");  // the failure is over too
    title.note("");
    EXPECT_EQ(title.text(kStart), "Nalle");
}

// The home folder must match up to a slash, so /home/pelaaja2 is not shortened for /home/pelaaja.
// A home of "/" or an empty one shortens nothing.
TEST(PathForTitle, ShowsTheHomeFolderAsTilde)
{
    struct Case {
        const char* path;
        const char* home;
        const char* shown;
    };
    const Case cases[] = {
        {"/home/pelaaja/Kuvat/nalle-1.png", "/home/pelaaja", "~/Kuvat/nalle-1.png"},
        {"/home/pelaaja/Kuvat/nalle-1.png", "/home/pelaaja/", "~/Kuvat/nalle-1.png"},
        {"/home/pelaaja2/nalle-1.png", "/home/pelaaja", "/home/pelaaja2/nalle-1.png"},
        {"/srv/nalle-1.png", "/", "/srv/nalle-1.png"},
        {"nalle-1.png", "", "nalle-1.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(pathForTitle(c.path, c.home), c.shown) << c.path << " in " << c.home;
}

TEST(Latin1Title, KeepsWhatLatin1Has)
{
    EXPECT_EQ(latin1Title("Nalle – toisto"), "Nalle - toisto");
    EXPECT_EQ(latin1Title("Kuva tallennettu: ~/Työpöytä/nalle-1.png"), "Kuva tallennettu: ~/Ty\xF6p\xF6yt\xE4/nalle-1.png");
    EXPECT_EQ(latin1Title("~/写真/nalle-1.png"), "~/\?\?/nalle-1.png");
}

}  // namespace
}  // namespace nalle
