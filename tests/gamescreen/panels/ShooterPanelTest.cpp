/*
 * Builds the shooter panel from a sample game and checks its texts, ratings, colours and choice of
 * picture. The Shot fixture puts side 1 in a shooting situation with a named shooter; a test then
 * edits the game, the league or the setup record in place and calls panel(), which builds a new
 * panel from them. A panel already held does not follow later edits, so the order of edit and
 * rebuild matters. The statistics line is checked apart, straight from a record.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>

#include "gamescreen/panels/ShooterPanel.h"
#include "tests/gamescreen/SampleGame.h"

namespace {

using engine::Word;
using gamescreen::ShooterPanel;
using pelvane::test::SampleGame;

// The shooter's slot is looked up once, in the constructor. A test that gives the puck to side 2
// must set ActingSlot again itself, and player() still means side 1's man.
struct Shot : SampleGame {
    core::SetupRecord setup;
    int shooter = 0;
    Shot() {
        game->flow.PlaySituation = Word::OffenseShooter;
        game->flow.PuckSide = 1;
        shooter = slotAt(1, 1);
        game->ice.ActingSlot = shooter;
        player().FirstName = "Jorund";
        player().LastName = "Tarrenby";
    }
    // A reference into the live game, so what a test writes through it reaches the next panel()
    // call.
    core::PlayerRecord& player() { return game->Sides.SidePlayers[1][static_cast<std::size_t>(shooter)]; }
    ShooterPanel panel() { return gamescreen::BuildShooterPanel(inputs(&setup), tmp.path()); }
};

// Points and percentage are worked out from the record: 5 goals and 12 assists give 17, and 5
// goals on 40 shots give 12.5. The percentage column is left off, blanks included, when there are
// no goals or no shots to divide by.
TEST(ShooterPanel, StatisticsLines) {
    struct Case {
        int gp, g, a, pim, pm, shots;
        const char* line;
    };
    const Case cases[] = {
        {80, 5, 12, 20, -3, 40, " 80   5  12  17  20   -3  12.5"},
        {80, 0, 12, 20, 4, 40, " 80   0  12  12  20    4"},  // no goals: no percentage
        {3, 1, 0, 0, 0, 0, "  3   1   0   1   0    0"},      // no shots
        {200, 10, 10, 0, 0, 10, "200  10  10  20   0    0 100.0"},
    };
    for (const Case& c : cases) {
        core::StatBlockRecord b;
        b.GamesPlayed = static_cast<std::uint8_t>(c.gp);
        b.Goals = static_cast<std::uint8_t>(c.g);
        b.Assists = static_cast<std::int16_t>(c.a);
        b.PenaltyMinutes = static_cast<std::int16_t>(c.pim);
        b.PlusMinus = static_cast<std::int16_t>(c.pm);
        b.ShotsOnGoal = static_cast<std::int16_t>(c.shots);
        EXPECT_EQ(gamescreen::ShooterStatsLine(b), c.line);
    }
}

// Puck side and shooter stay as the fixture set them, so the situation alone decides whether the
// panel shows.
TEST(ShooterPanel, ShownOnlyForAShot) {
    for (const auto& [situation, shown] : {std::pair{Word::OffenseShooter, true},
                                           {Word::Shootout, true},
                                           {Word::PenaltyShot, true},
                                           {Word::OffenseZone, false},
                                           {Word::Rush, false}}) {
        Shot f;
        f.game->flow.PlaySituation = situation;
        EXPECT_EQ(f.panel().shown, shown) << situation;
    }
}

TEST(ShooterPanel, ShooterLinePositionAndUniform) {
    struct Case {
        Word situation;
        int chosen;
        const char* uniform;
        int showUniforms;
        const char* line;
    };
    // A uniform number leads the line when the setup asks for it and the text is a number: "00"
    // and "0" stay as written, while "" and "x" add nothing, not even a blank. The position
    // follows ChosenSlot, 3 giving RW. On a penalty shot 6 gives XA and 2 gives no position; in a
    // shootout 6 gives none either.
    const Case cases[] = {
        {Word::OffenseShooter, 0, "12", 1, "12 Jorund Tarrenby LW"},  // the acting player's own position
        {Word::OffenseShooter, 3, "", 1, "Jorund Tarrenby RW"},
        {Word::OffenseShooter, 1, "12", 0, "Jorund Tarrenby LW"},
        {Word::PenaltyShot, 6, "00", 1, "00 Jorund Tarrenby XA"},
        {Word::PenaltyShot, 2, "0", 1, "0 Jorund Tarrenby"},
        {Word::Shootout, 6, "x", 1, "Jorund Tarrenby"},
    };
    for (const Case& c : cases) {
        Shot f;
        f.game->flow.PlaySituation = c.situation;
        f.game->ice.ChosenSlot = c.chosen;
        f.player().UniformNumber = c.uniform;
        f.setup.ShowUniformNumbers = static_cast<std::uint8_t>(c.showUniforms);
        EXPECT_EQ(f.panel().shooter.text, c.line) << c.situation << " " << c.chosen;
        EXPECT_EQ(f.game->ice.ChosenSlot, c.chosen);  // looked up, not stored
    }
}

TEST(ShooterPanel, RatingLinesGoalieAndCoveringDefender) {
    Shot f;
    auto& p = f.player();
    p.ScoringInRating = 7;
    p.ScoringOutRating = 10;
    p.SkatingRating = 6;
    p.PassingRating = 8;
    f.game->Sides.SidePlayers[2][static_cast<std::size_t>(f.slotAt(2, 6))].GoalieRating = 75;
    const int cover = f.slotAt(2, 4);
    // Held by reference, because the rating is changed twice more below and the panel rebuilt each
    // time.
    auto& d = f.game->Sides.SidePlayers[2][static_cast<std::size_t>(cover)];
    d.LastName = "Holm           ";  // the label names him by his last name, not his short one
    d.ShortName = "Hlm";
    // Ratings here are stored in tenths: 101 shows as "10+", 100 as "10.0" and 73 as "7.3". The
    // shooter's own ratings are whole numbers and print unchanged.
    d.DefenseRating = 101;
    f.game->marks.CoveringDefenderSlot = cover;
    auto panel = f.panel();
    EXPECT_EQ(panel.ratingCaption, "Inside 7  Outside 10");
    EXPECT_EQ(panel.scoringLines, (std::array<std::string, 6>{"", "Score-Out: 10", "Score-In: 7",
                                                              "Goalie: 7.5", "Skating: 6", "Passing: 8"}));
    ASSERT_TRUE(panel.defendedBy.has_value());
    EXPECT_EQ(panel.defendedBy->text, "Defended by Holm 10+");
    // In the defending team's colours, as its goalie's marker wears them.
    const core::TeamRecord& home = f.league.Teams[static_cast<std::size_t>(f.game->Sides.SideTeam[2])];
    EXPECT_EQ(panel.defendedBy->fore, home.HomeForeColor);
    EXPECT_EQ(panel.defendedBy->back, home.HomeBackColor);
    // If the two colours were equal, the checks above would also pass with fore and back swapped.
    EXPECT_NE(home.HomeForeColor, home.HomeBackColor);
    d.DefenseRating = 100;
    f.game->ice.ExtraAttacker[2] = 1;
    panel = f.panel();
    EXPECT_EQ(panel.defendedBy->text, "Defended by Holm 10.0");
    d.DefenseRating = 73;
    EXPECT_EQ(f.panel().defendedBy->text, "Defended by Holm 7.3");
    // This panel was built after ExtraAttacker was set for side 2, so the goalie's 75 no longer
    // shows as 7.5.
    EXPECT_EQ(panel.scoringLines[3], "Goalie: none");

    // The home side shooting: the visitor's goalie marker wears its road colours, a road text
    // colour past 25000000 read as black.
    {
        // A second fixture, so that the puck side and colours changed here leave f as it was for
        // the one-on-one checks that follow.
        Shot h;
        h.game->flow.PuckSide = 2;
        const int homeShooter = h.slotAt(2, 1);
        h.game->ice.ActingSlot = homeShooter;
        const int visitorCover = h.slotAt(1, 5);
        h.game->marks.CoveringDefenderSlot = visitorCover;
        h.game->Sides.SidePlayers[1][static_cast<std::size_t>(visitorCover)].LastName = "\xC5ldervoss";
        core::TeamRecord& visitor = h.league.Teams[static_cast<std::size_t>(h.game->Sides.SideTeam[1])];
        // Home colours unlike the road ones make a panel that picks the wrong pair fail.
        visitor.HomeForeColor = 0x111111;
        visitor.HomeBackColor = 0x222222;
        visitor.RoadBackColor = 0x0000FF;
        for (const auto& [stored, shown] : {std::pair{0x00FF00, 0x00FF00}, {30000000, 0}}) {
            visitor.RoadForeColor = stored;
            const ShooterPanel away = h.panel();
            ASSERT_TRUE(away.defendedBy.has_value());
            // "Defended by " is 12 characters and the name 9, so the first 21 leave out the
            // rating, which this block does not set. The hex escape ends before the l, which is no
            // hex digit.
            EXPECT_EQ(away.defendedBy->text.substr(0, 21), "Defended by \xC5ldervoss");
            EXPECT_EQ(away.defendedBy->fore, shown);
            EXPECT_EQ(away.defendedBy->back, 0x0000FF);
        }
    }

    // One on one the breakaway rating is shown, two blanks after the word, in a shootout too;
    // the user's own penalty shot shows it one blank after the word.
    p.PenaltyShotRating = 8;
    for (const auto& [one, control, caption] : {std::tuple{Word::PenaltyShot, "C", "Breakaway  8"},
                                                {Word::Shootout, "C", "Breakaway  8"},
                                                {Word::PenaltyShot, "H", "Breakaway 8"},
                                                {Word::Shootout, "H", "Breakaway  8"}}) {
        f.game->flow.PlaySituation = one;
        f.game->Sides.SideControl[1] = control;
        panel = f.panel();
        EXPECT_EQ(panel.ratingCaption, caption) << engine::Text(one) << " " << control;
        // The covering defender's slot is still set from above, so it is the one-on-one situation
        // that drops the label.
        EXPECT_FALSE(panel.defendedBy.has_value());
    }
}

TEST(ShooterPanel, PhotoByNameAndSizeWithoutOpeningIt) {
    struct Case {
        const char* name;
        int bytes;  // -1: no file
        int generic;
        ShooterPanel::Picture picture;
    };
    const Case cases[] = {
        {"tarrenby.Jpg", 200, 0, ShooterPanel::Picture::Photo},
        {"tarrenby.jpeg", 200, 0, ShooterPanel::Picture::Photo},
        {"tarrenby.png", 200, 1, ShooterPanel::Picture::Generic},
        {"tarrenby.jpg", 10, 0, ShooterPanel::Picture::Team},
        {"missing.jpg", -1, 1, ShooterPanel::Picture::Generic},
        {"", -1, 0, ShooterPanel::Picture::Team},
    };
    // A new fixture for each row gives it a folder of its own, so no photo from an earlier row can
    // be found.
    for (const Case& c : cases) {
        Shot f;
        f.player().PhotoName = c.name;
        f.setup.GenericPhotos = static_cast<std::uint8_t>(c.generic);
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before the panel is built.
        if (c.bytes >= 0)
            std::ofstream(f.tmp.path() / c.name) << std::string(static_cast<std::size_t>(c.bytes), 'x');
        const auto panel = f.panel();
        EXPECT_EQ(panel.picture, c.picture) << c.name;
        // Opening a missing photo in a mode that creates files would leave an empty one behind.
        // The blank name is skipped because joining it to the folder gives the folder itself,
        // which does exist.
        if (c.bytes < 0 && *c.name) {
            EXPECT_FALSE(std::filesystem::exists(f.tmp.path() / c.name));
        }
    }
}

TEST(ShooterPanel, OneOnOnePhotoTakesABitmapOrJpegOfAnyLengthAndTheGenericFaceOnlyForAnEmptyOne) {
    struct Case {
        const char* name;
        int bytes;  // -1: no file
        int generic;
        ShooterPanel::Picture picture;
    };
    // The rules differ from the ordinary shot above: there a 10-byte JPEG was refused and a
    // missing file could bring the generic face, while here 5 bytes are enough and a missing file
    // always gives the team picture.
    const Case cases[] = {
        {"nord.JPEG", 5, 0, ShooterPanel::Picture::Photo},  // short files count here
        {"nord.bmp", 1, 1, ShooterPanel::Picture::Photo},
        {"nord.jpg", 0, 1, ShooterPanel::Picture::Generic},
        {"nord.jpg", 0, 0, ShooterPanel::Picture::Team},
        {"nord.gif", 200, 1, ShooterPanel::Picture::Team},    // no GIF one on one
        {"missing.jpg", -1, 1, ShooterPanel::Picture::Team},  // nor a generic face for a missing file
        {"", -1, 1, ShooterPanel::Picture::Team},
    };
    for (Word one : {Word::PenaltyShot, Word::Shootout})
        for (const Case& c : cases) {
            Shot f;
            f.game->flow.PlaySituation = one;
            f.player().PhotoName = c.name;
            f.setup.GenericPhotos = static_cast<std::uint8_t>(c.generic);
            // Zero bytes still creates the file, which keeps the empty photo distinct from the
            // missing one.
            if (c.bytes >= 0)
                std::ofstream(f.tmp.path() / c.name) << std::string(static_cast<std::size_t>(c.bytes), 'x');
            EXPECT_EQ(f.panel().picture, c.picture) << engine::Text(one) << " " << c.name << " " << c.generic;
        }
}

}  // namespace
