// The photo assignment and the injury reset the card opens.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/PictureFiles.h"
#include "support/TempFolder.h"
#include "team/card/CardEdits.h"

namespace {

TEST(CardEdits, PhotoNeedsAPictureOfMoreThanAHundredBytes) {
    pelvane::test::TempFolder dir;
    const auto write = [&](const std::string& name, std::size_t bytes) {
        std::ofstream(dir.path() / name, std::ios::binary) << std::string(bytes, 'x');
    };
    using team::PhotoAssignment;
    write("edge.jpg", 100);
    write("a-player-with-a-long-photo-name.jpeg", 101);
    write("notes.txt", 500);
    // On disk under the UTF-8 spelling of the record text "\xC5ldervoss, N\xF8rd.jpg" (20 characters).
    write("\u00C5ldervoss, N\u00F8rd.jpg", 101);
    write("exactly-twenty-five-c.jpg", 101);
    core::PlayerRecord p;
    p.PhotoName = "old.jpg";
    const struct {
        const char* name;  // as the record holds it
        PhotoAssignment want;
    } cases[] = {
        {"edge.jpg", PhotoAssignment::NoPicture},
        {"notes.txt", PhotoAssignment::NoPicture},
        {"missing.jpg", PhotoAssignment::NoPicture},
        // Cut to the field's 25 characters the name would point at no file.
        {"a-player-with-a-long-photo-name.jpeg", PhotoAssignment::NameTooLong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(team::AssignPhoto(p, team::ChoosePhotoFile(dir.path(), c.name)), c.want) << c.name;
    EXPECT_EQ(team::AssignPhoto(p, team::PhotoChoice{}), PhotoAssignment::NoPicture);
    EXPECT_EQ(p.PhotoName, "old.jpg");
    EXPECT_EQ(team::AssignPhoto(p, team::ChoosePhotoFile(dir.path(), "exactly-twenty-five-c.jpg")),
              PhotoAssignment::Assigned);
    EXPECT_EQ(p.PhotoName, "exactly-twenty-five-c.jpg");
    EXPECT_EQ(team::AssignPhoto(p, team::ChoosePhotoFile(dir.path(), "\xC5ldervoss, N\xF8rd.jpg")),
              PhotoAssignment::Assigned);
    EXPECT_EQ(p.PhotoName, "\xC5ldervoss, N\xF8rd.jpg");  // record text, as the card looks it up
    EXPECT_TRUE(platform::FindPhotoFile(dir.path(), p.PhotoName).has_value());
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
