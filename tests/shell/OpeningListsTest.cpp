// The opening screen's season and recent-league lists, without a window.
#include <gtest/gtest.h>

#include "platform/RecordFile.h"
#include "shell/OpeningLists.h"
#include "tests/support/TempFolder.h"

TEST(OpeningLists, SeasonFoldersAreTheFoldersOnly) {
    pelvane::test::TempFolder tmp;
    // Beta is made before Alpha, so the expected order is not the order of creation. Inner lies
    // one level down and must not be listed, nor must the plain file.
    std::filesystem::create_directories(tmp.path() / "Beta League");
    std::filesystem::create_directories(tmp.path() / "Alpha League" / "Inner");
    platform::writeFileAtomic(tmp.path() / "notes.txt", std::string("x"));
    EXPECT_EQ(shell::OpeningSeasonFolders(tmp.path()),
              (std::vector<std::string>{"Alpha League", "Beta League"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(shell::OpeningSeasonFolders(tmp.path() / "missing").empty());
}

TEST(OpeningLists, SeasonListTextIsTheLeaguesOwnFolderUnderTheSeasons) {
    struct Case {
        const char* league;
        const char* text;
    };
    // Blanks around the path are cut and the byte C5 passes through unconverted. The seasons
    // folder itself and a league outside it both give an empty text.
    for (const Case& c :
         {Case{"/d/Seasons/Big League/", "Big League/"}, Case{" /d/Seasons/\xC5ld/ ", "\xC5ld/"},
          Case{"/d/Seasons/", ""}, Case{"/elsewhere/a much longer folder/League/", ""}, Case{"", ""}})
        EXPECT_EQ(shell::SeasonListText(c.league, "/d/Seasons/"), c.text) << c.league;
}

TEST(OpeningLists, RecentTextsAndEntries) {
    struct Case {
        const char* entry;
        const char* text;
    };
    // A longer path shrinks to its last folder behind dots, while "/abc/" and "League/" have
    // nothing before that folder to shorten and stay whole.
    for (const Case& c : {Case{"/home/u/Seasons/Big League/", ".../Big League/"}, Case{" /abc/ ", "/abc/"},
                          Case{"/ab", ""}, Case{"   ", ""}, Case{"League/", "League/"}})
        EXPECT_EQ(shell::RecentListText(c.entry), c.text) << c.entry;
    core::DataFolders folders{core::ProgramPaths{}};
    // Slot 1 is left unset, so slot 2 must come out as the second entry: gaps are closed up.
    folders.RecentLeagues[0] = "/d/Seasons/One/";
    folders.RecentLeagues[2] = "/d/Seasons/Three/";
    const auto entries = shell::RecentListEntries(folders);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, ".../One/");
    EXPECT_EQ(entries[1].folder, "/d/Seasons/Three/");
}
