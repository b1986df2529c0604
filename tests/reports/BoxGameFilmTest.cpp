// The box score screen's game film section and the arena picture: finding the film by its names,
// the blocks of each play, the search, the label limit, and pictures that never create files.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Paths.h"
#include "reports/BoxArena.h"
#include "reports/BoxGameFilm.h"
#include "season/GameFilm.h"
#include "season/GameFilmLookup.h"
#include "tests/reports/BoxScreenFixture.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace {

using reports::test::Surface;

core::SeasonMonthNameList months() { return pelvane::test::SeasonMonthNames(); }

season::FilmFrame frame(int period, int secondsLeft, int v, int h, std::vector<std::string> lines) {
    season::FilmFrame f;
    f.VisitorName = "Port Avery";
    f.HomeName = "Lake-Fenwick-Ba";
    f.Period = period;
    f.SecondsLeft = secondsLeft;
    f.VisitorScore = v;
    f.HomeScore = h;
    f.LineCount = static_cast<int>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        f.Lines[i] = lines[i];
        f.LineSides[i] = static_cast<int>(i % 3);
    }
    return f;
}

class FilmSection : public ::testing::Test {
protected:
    void SetUp() override {
        d = reports::test::goldenData();
        d.teams[0].Name = "Port Avery          ";
        d.teams[1].Name = "Lake-Fenwick        ";
        d.game->CurrentGameIndex = 57;
        d.game->GameMonth = 2;
        d.game->GameDay = 9;
        d.game->SideScores = {0, 4, 3};
        d.game->GameKind = "L";
        d.leagueFolder = tmp.path();
        d.monthNames = &monthNames;
    }
    std::vector<std::string> paint() {
        Surface s(d);
        reports::BoxScoreGameFilm(s.p);
        labels = s.p.labels;
        return s.texts();
    }
    std::size_t filesInFolder() const { return platform::folderEntryNames(tmp.path()).size(); }

    pelvane::test::TempFolder tmp;
    core::SeasonMonthNameList monthNames = months();
    reports::BoxScreenData d;
    platform::LabelItems labels;
};

TEST_F(FilmSection, FoundByItsNameThenTheOlderNameElseSaysWhichFile) {
    const std::string current = "57 0209 Oct 9 Port Avery 4 LakeFenwick 3.flm";
    EXPECT_EQ(season::LegacyFilmFileName(57, 2, 9, monthNames, "Port Avery", "Lake-Fenwick"),
              "  57 Oct 9 Port Avery @ LakeFenwick.flm");
    EXPECT_EQ(season::LegacyFilmFileName(123456, 14, 1, monthNames, "A", "B"), "3456 Oct 1 A @ B.flm");

    // Nothing there: the message names the film looked for; no file is left behind.
    auto texts = paint();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(current), std::string::npos);
    EXPECT_EQ(filesInFolder(), 0u);
    d.filmsSaved = false;
    EXPECT_EQ(paint()[0], "Not available. Check league rules to verify game films are saved.");
    d.GameInProgress = true;
    EXPECT_EQ(paint(), (std::vector<std::string>{"Not available during a game."}));
    d.GameInProgress = false;
    // A film without plays is said as such.
    season::WriteGameFilm(tmp.path(), current, {});
    EXPECT_EQ(paint()[0], "Not available: the film \"" + current + "\" holds no plays.");
    std::filesystem::remove(tmp.path() / current);

    season::WriteGameFilm(tmp.path(), "  57 Oct 9 Port Avery @ LakeFenwick.flm",
                          {frame(1, 1200, 0, 0, {"Older film"})});
    EXPECT_EQ(paint()[2], " Older film");
    season::WriteGameFilm(tmp.path(), current, {frame(1, 1185, 0, 0, {"Faceoff won"})});
    EXPECT_EQ(paint()[2], " Faceoff won");
    EXPECT_EQ(filesInFolder(), 2u);
    // An exhibition is never filmed, so its box score says that rather than look for a film,
    // even where a film of the same name lies in the folder.
    d.game->GameKind = "E";
    EXPECT_EQ(paint(), (std::vector<std::string>{"Not available: an exhibition game writes no film."}));
    d.game->GameKind = "P";
    EXPECT_EQ(paint()[2], " Faceoff won");
}

TEST_F(FilmSection, BlocksColumnsColoursAndSearch) {
    season::WriteGameFilm(
        tmp.path(), "57 0209 Oct 9 Port Avery 4 LakeFenwick 3.flm",
        {frame(1, 1185, 0, 0, {"Faceoff WON by Hankaka", "Shot wide"}), frame(1, 30, 1, 0, {"GOAL Brikaka"}),
         frame(2, 1190, 1, 0, {"Period two begins"}), frame(2, 1100, 1, 1, {"Hit by Tamloka"})});
    auto texts = paint();
    EXPECT_EQ((std::vector<std::string>(texts.begin(), texts.begin() + 4)),
              (std::vector<std::string>{"1 20:00", "Port Avery 0 Lake-Fenwick 0", " Faceoff WON by Hankaka",
                                        " Shot wide"}));
    // Each later block shows the period, clock and score when its play began.
    EXPECT_EQ(texts[4], "1  19:45");
    EXPECT_EQ(texts[7], "1  0:30");
    EXPECT_EQ(texts[8], "Port Avery 1 Lake-Fenwick 0");
    EXPECT_EQ(texts[10], "2  19:50");
    // The first play of a new period stays in the old column; the next one starts the new column.
    EXPECT_EQ(labels[7].left, labels[0].left);
    EXPECT_GT(labels[10].left, labels[0].left);
    EXPECT_EQ(labels[10].top, 100);
    EXPECT_EQ(labels[3].backColor, reports::test::kRoadBack);  // a visitors' line
    EXPECT_EQ(labels[2].backColor, platform::colours::White);
    EXPECT_EQ(labels[2].toolTip, " Faceoff WON by Hankaka ");

    struct Case {
        const char* search;
        std::size_t labels;
    };
    for (const Case& c :
         {Case{"won", 4}, Case{"  hit by tamloka  ", 3}, Case{"WIDE", 4}, Case{"", 13}, Case{"nowhere", 0}}) {
        d.searchText = c.search;
        EXPECT_EQ(paint().size(), c.labels) << c.search;
    }
}

TEST_F(FilmSection, BlockPlacesAndShortenedNames) {
    auto first = frame(1, 1185, 0, 0, {"Faceoff won", "Shot wide"});
    first.HomeName = "Fort Quenby-Ba";  // cut to 12 characters, then its trailing hyphen goes
    auto second = frame(1, 1100, 0, 0, {"Icing"});
    second.HomeName = "Fort Quenby-Ba";
    season::WriteGameFilm(
        tmp.path(), "57 0209 Oct 9 Port Avery 4 LakeFenwick 3.flm",
        {first, second, frame(2, 1190, 0, 0, {"Period two"}), frame(2, 1000, 0, 0, {"Hit"})});
    const auto texts = paint();
    EXPECT_EQ(texts[1], "Port Avery 0 Fort Quenby 0");
    EXPECT_EQ(texts[5], "Port Avery 0 Fort Quenby 0");
    // Columns of 0.24 of the surface (3523 twips) from a margin of 0.008 (117): the time takes a
    // fifth of the column, the score 0.79 of it from 0.21 on, each line the whole column.
    EXPECT_EQ(labels[0].left, 117);
    EXPECT_EQ(labels[0].width, 705);
    EXPECT_EQ(labels[1].width, 2783);
    EXPECT_EQ(labels[2].width, 3523);
    // The second block follows its lines with a gap of 150 twips.
    const int step = labels[3].top - labels[2].top;
    EXPECT_EQ(labels[4].top, labels[3].top + step + 150);
    // The second period's second play starts the next column, a column and a margin further on.
    ASSERT_GT(labels.size(), 10u);
    EXPECT_EQ(labels[10].left, 3757);
    EXPECT_EQ(labels[10].top, 100);
}

TEST_F(FilmSection, StopsAtThreeThousandLabels) {
    // Frames of 18 lines take 20 labels: 150 frames use exactly 3000, so the 151st is not begun.
    std::vector<std::string> lines(18, "line");
    std::vector<season::FilmFrame> frames(160, frame(1, 600, 0, 0, lines));
    season::WriteGameFilm(tmp.path(), "57 0209 Oct 9 Port Avery 4 LakeFenwick 3.flm", frames);
    EXPECT_EQ(paint().size(), 3000u);
}

TEST(BoxArena, OnlyAnAcceptedPictureIsShownAndNothingIsCreated) {
    pelvane::test::TempFolder tmp;
    auto write = [&](const std::string& name, std::size_t bytes) {
        std::ofstream(tmp.path() / name, std::ios::binary) << std::string(bytes, 'x');
    };
    write("ArenaX.bmp", 49);
    write("Arena5.bmp", 50);
    write("a.gif", 500);
    write("Arena.jpeg", 60);
    write("arena.PNG", 500);
    write("Arena.wmf", 80);  // a metafile is shown as well
    struct Case {
        const char* name;
        bool shown;
    };
    for (const Case& c :
         {Case{"ArenaX.bmp", false}, Case{"Arena5.bmp", true}, Case{"a.gif", false},
          Case{"  Arena.jpeg  ", true}, Case{"ARENA.JPEG", true}, Case{"arena.PNG", false}, Case{"", false},
          Case{"Home.jpg", false}, Case{"../Arena5.bmp", false}, Case{"Arena.wmf", true}})
        EXPECT_EQ(reports::StatReportDisplayArena(tmp.path(), c.name).has_value(), c.shown) << c.name;
    EXPECT_EQ(platform::folderEntryNames(tmp.path()).size(), 6u);
}

}  // namespace
