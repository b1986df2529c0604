// Finding a played game's film when its teams have been renamed since it was written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Text1252.h"
#include "season/GameFilm.h"
#include "season/GameFilmLookup.h"
#include "support/MarkupNames.h"
#include "support/TempFolder.h"
#include "tests/support/SeasonMonths.h"

namespace {

using pelvane::test::markup::kCity;

// A film with one line of play, enough to count as a film with plays beside an empty one.
season::FilmFrame oneFrame() {
    season::FilmFrame f;
    f.LineCount = 1;
    f.Lines[0] = "Faceoff";
    return f;
}

TEST(GameFilmLookup, FindsTheFilmByGameNumberDateAndScoreWhateverTheTeamsAreCalledNow) {
    const core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    struct Case {
        const char* what;
        std::vector<std::string> onDisk;  // record text; written under the UTF-8 spelling
        // In order: game number, season month, day, visitors and their score, home team and its
        // score. Number 7, month 2 and day 9 become "7 0209 Oct 9" at the front of the file name.
        season::GameFilmKey key;
        std::string found;  // record text; empty: none
    };
    const season::GameFilmKey renamedVisitor{7, 2, 9, kCity, 0, "Corvalee", 3};
    // Team names may hold digits and spaces, as in "Team 0 North 0 Team 3 South 3", so a number
    // inside a name must not be taken for the end of the score. The films of other games each
    // differ in one value: number 17, day 10, visitor score 1 or home score 13. The first and last
    // of these end in the digit looked for, so comparing only the end of a number would wrongly
    // accept them.
    const std::vector<Case> cases{
        {"the name of today",
         {"7 0209 Oct 9 " + kCity + " 0 Corvalee 3.flm"},
         renamedVisitor,
         "7 0209 Oct 9 " + kCity + " 0 Corvalee 3.flm"},
        {"visitor renamed",
         {"7 0209 Oct 9 Aldervoss 0 Corvalee 3.flm"},
         renamedVisitor,
         "7 0209 Oct 9 Aldervoss 0 Corvalee 3.flm"},
        {"both renamed, names holding digits",
         {"7 0209 Oct 9 Team 0 North 0 Team 3 South 3.flm"},
         {7, 2, 9, "Ost", 0, "West", 3},
         "7 0209 Oct 9 Team 0 North 0 Team 3 South 3.flm"},
        {"another game's film only",
         {"17 0209 Oct 9 Aldervoss 0 Corvalee 3.flm", "7 0210 Oct 10 Aldervoss 0 Corvalee 3.flm",
          "7 0209 Oct 9 Aldervoss 1 Corvalee 3.flm", "7 0209 Oct 9 Aldervoss 0 Corvalee 13.flm"},
         renamedVisitor,
         ""},
        {"the older name, renamed",
         {"   7 Oct 9 Aldervoss @ Corvalee.flm"},
         renamedVisitor,
         "   7 Oct 9 Aldervoss @ Corvalee.flm"},
        {"the current form before the older one",
         {"   7 Oct 9 Aldervoss @ Corvalee.flm", "7 0209 Oct 9 Aldervoss 0 Corvalee 3.flm"},
         renamedVisitor,
         "7 0209 Oct 9 Aldervoss 0 Corvalee 3.flm"},
        // Games outside the schedule share the number 0: a team that kept its name tells them apart.
        {"two unscheduled games, one keeps a team",
         {"0 0209 Oct 9 Aldervoss 0 Corvalee 3.flm", "0 0209 Oct 9 Brisk 0 Dunmore 3.flm"},
         {0, 2, 9, kCity, 0, "Corvalee", 3},
         "0 0209 Oct 9 Aldervoss 0 Corvalee 3.flm"},
        {"two unscheduled games, nothing tells them apart",
         {"0 0209 Oct 9 Aldervoss 0 Corvalee 3.flm", "0 0209 Oct 9 Brisk 0 Dunmore 3.flm"},
         {0, 2, 9, kCity, 0, "Elm", 3},
         ""},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no film of an earlier case can be found.
        pelvane::test::TempFolder tmp;
        for (const std::string& name : c.onDisk) season::WriteGameFilm(tmp.path(), name, {oneFrame()});
        const season::FoundGameFilm found = season::FindGameFilm(tmp.path(), c.key, months);
        // The name on disk is UTF-8, so it is turned back into record text before it is compared.
        // No film found counts as an empty string.
        EXPECT_EQ(found.file ? platform::recordTextOfFileName(found.file->filename().string()) : "", c.found)
            << c.what;
        // The name reported as looked for is always built from today's team names, even when a
        // film under another name was found or none at all.
        EXPECT_EQ(
            found.lookedFor,
            season::FilmFileNameFor(c.key.CurrentGameIndex, c.key.GameMonth, c.key.GameDay, months,
                                    c.key.VisitorName, c.key.VisitorScore, c.key.HomeName, c.key.HomeScore))
            << c.what;
        // The lookup only reads: it must not add or remove a file in the folder.
        EXPECT_EQ(platform::folderEntryNames(tmp.path()).size(), c.onDisk.size()) << c.what;
    }
}

// An empty film of today's name gives way to the film with plays written before the rename.
TEST(GameFilmLookup, AFilmWithPlaysBeforeAnEmptyOne) {
    const core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    pelvane::test::TempFolder tmp;
    // Without frames this writes a file of no bytes. Its name matches the key exactly, so a lookup
    // that stopped at the first matching name would return it.
    season::WriteGameFilm(tmp.path(), "7 0209 Oct 9 " + kCity + " 0 Corvalee 3.flm", {});
    season::WriteGameFilm(tmp.path(), "7 0209 Oct 9 Aldervoss 0 Corvalee 3.flm", {oneFrame()});
    const auto found = season::FindGameFilm(tmp.path(), {7, 2, 9, kCity, 0, "Corvalee", 3}, months);
    // Stops the test here if nothing was found, because the next line reads through the optional.
    ASSERT_TRUE(found.file);
    EXPECT_EQ(found.file->filename().string(), "7 0209 Oct 9 Aldervoss 0 Corvalee 3.flm");
}

}  // namespace
