#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Bytes.h"
#include "season/GameFilm.h"
#include "support/TempFolder.h"

namespace {

core::SeasonMonthNameList months() {
    core::SeasonMonthNameList m;
    const char* names[] = {"September", "October", "November", "December", "January", "February",
                           "March",     "April",   "May",      "June",     "July",    "August"};
    for (std::size_t i = 1; i <= 12; ++i) m[i] = names[i - 1];
    return m;
}

TEST(GameFilm, FileNameLeavesOutSeparatorsAndKeepsEveryDigit) {
    const auto m = months();
    EXPECT_EQ(season::FilmFileNameFor(123, 2, 5, m, "Riverton", 3, "Lake-side", 2),
              "123 0205 Oct 5 Riverton 3 Lakeside 2.flm");
    EXPECT_EQ(season::FilmFileNameFor(0, 11, 30, m, "A/B\\C", 10, "#!&", 0), "0 1130 Jul 30 ABC 10  0.flm");
    // Nothing of a team name can leave the league folder.
    EXPECT_EQ(season::FilmFileNameFor(1, 1, 1, m, "../..", 1, "x:y", 2).find('/'), std::string::npos);
}

TEST(GameFilm, FramesAtTheirOffsetsAndAShorterFilmLeavesNoStaleFrames) {
    season::FilmFrame f;
    f.VisitorName = "Brackwater Foxes and more";
    f.HomeName = "Aldmoor";
    f.Period = 2;
    f.SecondsLeft = 754;
    f.VisitorScore = 1;
    f.HomeScore = 3;
    f.LineCount = 2;
    f.Lines[0] = "  Shot by Kalomer, saved.  ";
    f.LineSides[0] = 1;
    const auto r = season::PackFilmFrame(f);
    ASSERT_EQ(r.size(), 1869u);
    EXPECT_EQ(std::string(r.begin(), r.begin() + 15), "Brackwater Foxe");
    EXPECT_EQ(std::string(r.begin() + 15, r.begin() + 30), "Aldmoor        ");
    EXPECT_EQ(r[30], 2);
    EXPECT_EQ(platform::getI16(r.data(), 31), 754);
    EXPECT_EQ(r[34], 3);
    EXPECT_EQ(std::string(r.begin() + 36, r.begin() + 60), "Shot by Kalomer, saved. ");
    EXPECT_EQ(r[1836], 99);
    EXPECT_EQ(r[1837], 1);
    EXPECT_EQ(platform::getI16(r.data(), 1867), 2017);

    pelvane::test::TempFolder tmp;
    season::WriteGameFilm(tmp.path(), "film.flm", std::vector<season::FilmFrame>(3, f));
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "film.flm"), 2u * 2000u + 1869u);
    season::WriteGameFilm(tmp.path(), "film.flm", std::vector<season::FilmFrame>(1, f));
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "film.flm"), 1869u);
    season::WriteGameFilm(tmp.path(), "empty.flm", {});
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "empty.flm"), 0u);
}

}  // namespace
