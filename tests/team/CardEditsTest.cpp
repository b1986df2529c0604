// The photo assignment and the injury reset the card opens.
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"
#include "team/card/CardEdits.h"

namespace {

TEST(CardEdits, PhotoNeedsAPictureOfMoreThanAHundredBytes) {
    pelvane::test::TempFolder dir;
    const auto write = [&](const std::string& name, std::size_t bytes) {
        std::ofstream(dir.path() / name, std::ios::binary) << std::string(bytes, 'x');
    };
    write("edge.jpg", 100);
    write("a-player-with-a-long-photo-name.jpeg", 101);
    write("notes.txt", 500);
    core::PlayerRecord p;
    p.PhotoName = "old.jpg";
    EXPECT_EQ(team::ChoosePhotoFile(dir.path(), "edge.jpg").size, 0u) << "100 bytes show no picture";
    EXPECT_FALSE(team::AssignPhoto(p, team::ChoosePhotoFile(dir.path(), "edge.jpg")));
    EXPECT_FALSE(team::AssignPhoto(p, team::ChoosePhotoFile(dir.path(), "notes.txt")));
    EXPECT_FALSE(team::AssignPhoto(p, team::ChoosePhotoFile(dir.path(), "missing.jpg")));
    EXPECT_FALSE(team::AssignPhoto(p, team::PhotoChoice{}));
    EXPECT_EQ(p.PhotoName, "old.jpg");
    EXPECT_TRUE(
        team::AssignPhoto(p, team::ChoosePhotoFile(dir.path(), "a-player-with-a-long-photo-name.jpeg")));
    EXPECT_EQ(p.PhotoName, "a-player-with-a-long-phot");
}

TEST(CardEdits, InjuryResetKeepsASuspensionOutsideItsRange) {
    struct Case {
        int month, day;
        std::string suspension;
        int wantMonth, wantDay, wantSuspension;
    };
    const Case cases[] = {
        {0, 4, "2", 0, 0, 2},      // "Delete Injury": no longer injured, suspended 2
        {5, -1, "", 5, 0, 0},      // January without a day
        {3, 30, "150", 3, 31, 7},  // out of range: the old suspension stays
        {3, 0, "-1", 3, 1, 7},
    };
    for (const Case& c : cases) {
        core::PlayerRecord p;
        p.InjuryReturnMonth = 9, p.InjuryReturnDay = 9, p.SuspensionGames = 7;
        team::SaveInjuryReset(p, c.month, c.day, c.suspension);
        EXPECT_EQ(p.InjuryReturnMonth, c.wantMonth) << c.suspension;
        EXPECT_EQ(p.InjuryReturnDay, c.wantDay) << c.suspension;
        EXPECT_EQ(p.SuspensionGames, c.wantSuspension) << c.suspension;
    }
}

}  // namespace
