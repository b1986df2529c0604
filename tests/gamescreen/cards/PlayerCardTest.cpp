// The player card's texts and places, its statistics tables and career line, the pages of the
// all-players view, the starting lineups and the running box score, as plain data.
#include <gtest/gtest.h>

#include <fstream>

#include "gamescreen/cards/CardPages.h"
#include "gamescreen/cards/CardTables.h"
#include "gamescreen/cards/MouseOverCard.h"
#include "gamescreen/cards/PlayerCard.h"
#include "gamescreen/panels/BoxScorePanel.h"
#include "gamescreen/panels/LineupPanel.h"
#include "gamescreen/panels/StartingLineups.h"
#include "platform/Text.h"
#include "platform/Text1252.h"
#include "tests/gamescreen/SampleGame.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace gamescreen;

// Base skater for the tests below: born in 1997 (2024 minus 27), ratings held in tenths, no shirt
// number and empty statistics blocks. The career tests rely on the name and the birth year, so a
// change here shifts which seasons match.
core::PlayerRecord skater() {
    core::PlayerRecord p;
    p.FirstName = "Tomas";
    p.LastName = "Varga";
    p.BaseYear = 2024;
    p.Age = 27;
    p.HeightFeet = 6;
    p.HeightInches = 2;
    p.BodyWeight = 195;
    p.PlaysLeftWing = 1;
    p.OffenseRating = 75;
    p.DefenseRating = 62;
    return p;
}

// The card is 120 twips shorter than the rink, which leaves 60 above it. The horizontal places of
// a marker card fit a gap of a tenth of the card's width beside the middle: 4500 + 283.24 gives
// 4783, and 4500 - 2832.4 - 283.24 gives 1384.
TEST(PlayerCardPlace, MarkerCardOpensAwayFromThePuckAndStaysInsideTheRink) {
    // Horizontal rink 9000 x 4000 twips: H = 3880, W = 2832.4.
    struct Case {
        // Orientation 0 is the horizontal rink, 1 the vertical one. Card 0 is opened from a marker
        // and has its place worked out; the other numbers are play cards, which start from the
        // given place.
        int orientation, card;
        double puckLeft, givenLeft, givenTop;
        // Expected places are whole twips, rounded to the nearest and not cut off: the card pulled
        // in from the right edge lands at 9000 - 2832.4 - 100 = 6067.6, expected as 6068.
        double left, top;
    } cases[] = {
        {0, 0, 4499, 0, 0, 4783, 60},  // puck left of the middle: card on the right half
        {0, 0, 4500, 0, 0, 1384, 60},  // exactly at the middle counts as the right: card left
        {0, 0, 8000, 0, 0, 1384, 60},
        {0, 1, 0, 20, 0, 100, 60},        // a play card left of 100 is moved in to 100
        {0, 2, 0, 8000, 0, 6068, 60},     // one past the right edge is pulled in 100 twips
        {1, 0, 0, 0, 0, 3814, 800},       // vertical: centred, a fifth down
        {1, 3, 0, 500, 1234, 500, 1234},  // vertical play card keeps its place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "orientation " << c.orientation << " card " << c.card << " puck " << c.puckLeft);
        const MouseOverPlacement m =
            PlaceMouseOverCard(c.orientation, c.card, 9000, 4000, 4000, c.puckLeft, c.givenLeft, c.givenTop);
        EXPECT_DOUBLE_EQ(m.left, c.left);
        EXPECT_DOUBLE_EQ(m.top, c.top);
    }
}

// Names are single bytes in code page 1252, so \xEB is one character, and \r in the card texts is
// a line break that the expected values must hold exactly.
TEST(PlayerCardText, HeaderSeasonBiographyBadgeAndRatings) {
    struct Header {
        const char *first, *last, *number, *caption;
    } headers[] = {
        {"Tomas", "Varga", "17", "LW Tomas Varga 17"},
        {"Tomas", "Varga", "00", "LW Tomas Varga 00"},
        {"Tomas", "Varga", "0", "LW Tomas Varga 0"},
        {"Tomas", "Varga", "0A", "LW Tomas Varga "},  // value 0 but neither "0" nor "00"
        {"Tomas", "Varga", "  ", "LW Tomas Varga "},
        {"Bartholom", "Vargas", "17", "LW Bartholom Vargas 17"},  // 16 characters
        // Longer names keep the number and the position (they were dropped from 17 and 19 on).
        {"Bartholomew", "Varga", "17", "LW Bartholomew Varga 17"},
        {"Bartholomew", "Vargass", "17", "LW Bartholomew Vargass 17"},
        {"Zo\xEB", "O'Brien, \"Jr\"", "9", "LW Zo\xEB O'Brien, \"Jr\" 9"},
        {"Lindqvist-\xC5kers", "Nordenskj\xF6ld", "99", "LW Lindqvist-\xC5kers Nordenskj\xF6ld 99"},
    };
    // A shirt number that is blank, or text such as 0A, is left out, but the space after the name
    // stays, so the caption then ends in a blank.
    for (const Header& h : headers)
        EXPECT_EQ(CardHeaderCaption("LW", h.first, h.last, h.number), h.caption) << h.first << " " << h.last;

    // The second year is the base year plus one in two digits with a leading zero kept, so 1999
    // gives 00. The blanks at both ends belong to the label.
    EXPECT_EQ(CardSeasonLabel(2024), " 2024-25 ");
    EXPECT_EQ(CardSeasonLabel(1999), " 1999-00 ");

    core::PlayerRecord p = skater();
    EXPECT_EQ(CardBiographyLine(p), "6-2 195 lbs    Age: 27");
    // With height and weight at zero their part of the line goes, together with the blanks that
    // set off the age.
    p.HeightFeet = 0;
    p.BodyWeight = 0;
    EXPECT_EQ(CardBiographyLine(p), "Age: 27");

    // Ratings are stored in tenths, so 75 prints as 7.5. The second argument picks the goalie's
    // badge, which shows the goalie rating alone even while the offence and defence ratings are
    // set.
    EXPECT_EQ(CardRatingBadge(p, false), "Off 7.5\rDef 6.2");
    p.OffenseRating = 0;
    // The badge sets no ceiling and prints 255 as 25.5, whereas the lineup panel writes 10+ for
    // anything above 100.
    p.DefenseRating = 255;
    EXPECT_EQ(CardRatingBadge(p, false), "Off 0.0\rDef 25.5");
    p.GoalieRating = 88;
    EXPECT_EQ(CardRatingBadge(p, true), "8.8");

    p.ScoringInRating = 7;
    p.ScoringOutRating = 5;
    // Above the printed scale on purpose: 14 comes out as "Pass 10" in the lines below.
    p.PassingRating = 14;
    p.FaceoffRating = 8;
    p.SportsmanshipRating = 3;
    p.HittingRating = 4;
    p.ShotBlockingRating = 3;
    p.PenaltyKillLevel = 2;
    p.Enforcer = 1;
    // The position code chooses the last figure of the first row: codes 1 and 6 show the faceoff
    // rating, codes 4 and 13 the sportsmanship rating in its place.
    EXPECT_EQ(CardRatingsLine(p, 1), "In/Out 7/5    Pass 10    FO 8\rHit 4    Blk 3    PK **   Enforcer!");
    EXPECT_EQ(CardRatingsLine(p, 6), "In/Out 7/5    Pass 10    FO 8\rHit 4    Blk 3    PK **   Enforcer!");
    p.Enforcer = 0;
    // Level 2 prints two stars and level 0 a dash. Without the enforcer flag the word goes along
    // with the blanks before it.
    p.PenaltyKillLevel = 0;
    EXPECT_EQ(CardRatingsLine(p, 4), "In/Out 7/5    Pass 10    SPO 3\rHit 4    Blk 3    PK -");
    EXPECT_EQ(CardRatingsLine(p, 13), "In/Out 7/5    Pass 10    SPO 3\rHit 4    Blk 3    PK -");
}

TEST(PlayerCardFaceTest, SkaterInTheGoalPlaceAndGoalieCardsAndBarePhotoNames) {
    core::PlayerRecord p = skater();
    p.PhotoName = "varga.jpg";
    PlayerCardRequest rq;
    // The request holds a pointer, not a copy, so the player must outlive it, and the changes made
    // to p further down show in the second card without setting the request up again.
    rq.player = &p;
    // Place 6 is the goal, but this player has no goalie flag: the header then says XA in place of
    // the given "G", and the skater's layout is kept.
    rq.position = 6;
    rq.positionText = "G";
    rq.W = 2832;
    rq.H = 3880;
    pelvane::test::TempFolder photos;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // card looks for it. Its bytes are no picture; the card only has to find the file, not read an
    // image.
    std::ofstream(photos.path() / "varga.jpg", std::ios::binary) << std::string(40, 'x');
    rq.photoFolder = photos.path();
    PlayerCardFace f = BuildPlayerCard(rq);
    EXPECT_EQ(f.header, "XA Tomas Varga ");
    // The header is 285/3120 of the card's height; lines 1 to 3 are 0.65 of it, the others 0.55.
    const double header = 3880.0 * 285 / 3120;
    EXPECT_DOUBLE_EQ(f.headerRect.height, header);
    EXPECT_DOUBLE_EQ(f.lines[1].rect.height, 0.65 * header);
    EXPECT_DOUBLE_EQ(f.lines[12].rect.height, 0.55 * header);
    EXPECT_FALSE(f.goalieView);
    EXPECT_EQ(f.photoFile, photos.path() / "varga.jpg");
    EXPECT_TRUE(f.lines[12].visible);
    EXPECT_FALSE(f.lines[20].visible);

    // The goalie's layout follows this flag and not the position, which was 6 for the skater's
    // card too.
    p.PlaysGoal = 1;
    p.PlaysDefense = 1;
    p.PhotoName = "../../etc/passwd.jpg";
    f = BuildPlayerCard(rq);
    EXPECT_TRUE(f.goalieView);
    EXPECT_EQ(f.header, "G Tomas Varga ");
    EXPECT_EQ(f.generic, GenericPicture::Goalie);  // goalie wins over defence
    EXPECT_TRUE(f.photoFile.empty());              // never reaches outside the photo folder
    EXPECT_EQ(f.lines[5].text, "Goalie");
    EXPECT_EQ(f.lines[11].text, "        GA   GAA  Svs   SV%");
    EXPECT_FALSE(f.lines[19].visible);
}

TEST(CardTablesTest, SkaterAndGoalieRows) {
    core::PlayerRecord p = skater();
    // Block 1 fills the "Real" row, block 2 the "Rep" row and block 3 the "Game" row.
    core::StatBlockRecord& real = p.stats(1);
    real.GamesPlayed = 10;
    real.Goals = 4;
    real.Assists = 6;
    real.PenaltyMinutes = 12;
    real.IceSeconds = 10 * 900;
    real.ShotsOnGoal = 4;
    real.Hits = 7;
    real.BlockedShots = 2;
    real.PlusMinus = -3;
    p.stats(3).Goals = 1;
    // In order: his seconds on the ice in this game, whether the game is in progress, and whether
    // game rows are blanked outside a game.
    CardTableInputs in{30, true, false};
    const CardTable scoring = SkaterScoringTable(p, in);
    EXPECT_EQ(scoring.rows[0], " Real  10   4    6   10   12");
    // The fourth figure is points, goals plus assists: 4 + 6 = 10. A block with no games, like
    // "Rep" here, prints dashes and not zeros.
    EXPECT_EQ(scoring.rows[1], " Rep    -   -    -    -    -");
    EXPECT_EQ(scoring.rows[2], " Game   1   1    0    1    0");
    const CardTable ice = SkaterIceTimeTable(p, in);
    // Ice time is the average per game in minutes: 9000 seconds over 10 games is 15.0. Shooting is
    // goals per shot, 4 of 4, so 100 fills its column's three digits.
    EXPECT_EQ(ice.rows[0], " Real 15.0  100   7   2   -3");
    EXPECT_EQ(ice.rows[1], " Rep     -    -   -   -    -");
    EXPECT_EQ(ice.rows[2], " Game   .5    -   0   0    0");  // 30 seconds: no leading zero
    // Header and rows must be equally long, or the headings would not stand over their columns in
    // a fixed-width font.
    EXPECT_EQ(ice.header.size(), ice.rows[0].size());

    // In the game before his first shift: a dash under every column, whatever the game block holds.
    p.stats(3).Hits = 2;
    EXPECT_EQ(SkaterIceTimeTable(p, {0, true, false}).rows[2], " Game    -    -   -   -    -");
    // The game over: the game row keeps its minutes but no shooting or play columns.
    in.gameInProgress = false;
    EXPECT_EQ(SkaterIceTimeTable(p, in).rows[2], " Game   .5    -   -   -    -");
    // The all-players view prints only the kind word outside a game.
    in.blankGameRowsOutsideGame = true;
    EXPECT_EQ(SkaterScoringTable(p, in).rows[2], " Game");

    core::PlayerRecord g;
    g.PlaysGoal = 1;
    g.stats(1).GamesPlayed = 2;
    g.stats(1).GoalsAgainst = 5;
    g.stats(2).GamesPlayed = 1;  // no shots against, no seconds recorded
    g.stats(1).Wins = 1;
    g.stats(1).Losses = 1;
    // Without recorded seconds the average falls back to goals per game, 5 / 2 = 2.50. The second
    // block has a game but no shots and no seconds, and prints zeros where a division would have
    // nothing to divide by.
    const CardTable against = GoalieAgainstTable(g, {0, true, false});
    EXPECT_EQ(against.rows[0], " Real    5  2.50    0  .000");
    EXPECT_EQ(against.rows[1], " Rep     0  0.00    0  .000");
    EXPECT_EQ(GoalieRecordTable(g).rows[0], " Real   2   1   1   0   0   0");
    // Text too wide for its column loses characters on the left, so the last digits stay and the
    // columns after it do not shift.
    EXPECT_EQ(CardColumn("12345", 3), "345");

    // With time on ice the average is per 60 minutes; every decision has its own column.
    core::PlayerRecord h;
    h.PlaysGoal = 1;
    core::StatBlockRecord& r = h.stats(1);
    // The save percentage is saves over saves plus goals against: 93 / (93 + 7) = .930.
    r.GamesPlayed = 3;
    r.GoalsAgainst = 7;
    r.IceSeconds = 9000;  // 150 minutes: 2.80, not 7 / 3
    r.Saves = 93;
    r.Wins = 1;
    r.Ties = 2;
    r.Shutouts = 1;
    h.stats(2).GamesPlayed = 1;
    h.stats(2).OvertimeLosses = 1;
    h.stats(2).Losses = 0;
    h.stats(3).GoalsAgainst = 2;
    h.stats(3).Saves = 18;
    h.stats(3).IceSeconds = 1800;
    // The game row follows the same rule: 2 goals in 1800 seconds is 4.00 for 60 minutes, and 18
    // of 20 shots saved is .900.
    const CardTable games = GoalieAgainstTable(h, {1800, true, false});
    EXPECT_EQ(games.rows,
              (std::vector<std::string>{" Real    7  2.80   93  .930", " Rep     0  0.00    0  .000",
                                        " Game    2  4.00   18  .900"}));
    // The columns run games, wins, losses, ties, overtime losses, shutouts. The overtime loss in
    // block 2 shows in its own column and leaves the losses at 0.
    EXPECT_EQ(GoalieRecordTable(h).rows,
              (std::vector<std::string>{" Real   3   1   0   2   0   1", " Rep    1   0   0   0   1   0"}));
}

// A career file in a temporary folder: records of PlayerRecord::kLength bytes one after another,
// with nothing before or between them. The folder member must stay declared before the path, which
// is built from it.
struct Encyclopedia {
    pelvane::test::TempFolder tmp;
    std::filesystem::path file = tmp.path() / "Ency.dat";
    // Each call replaces the whole file. The stream closes on return, so the index can be loaded
    // straight afterwards.
    void write(const std::vector<core::PlayerRecord>& seasons) {
        std::ofstream out(file, std::ios::binary);
        std::vector<std::uint8_t> slot(core::PlayerRecord::kLength);
        for (const core::PlayerRecord& r : seasons) {
            core::packPlayerInto(r, slot.data());
            out.write(reinterpret_cast<const char*>(slot.data()), static_cast<std::streamsize>(slot.size()));
        }
    }
};

// One past season of the base skater, its figures in block 2. The name is in capitals although the
// card's player has mixed case, so a match must ignore case. Games and goals are cut to one byte,
// so keep them at 255 or below.
core::PlayerRecord season(int year, int age, int games, int goals, int assists, int pim) {
    core::PlayerRecord r = skater();
    r.FirstName = "TOMAS";
    r.LastName = "VARGA";
    r.BaseYear = static_cast<std::int16_t>(year);
    r.Age = static_cast<std::uint8_t>(age);
    r.stats(2).GamesPlayed = static_cast<std::uint8_t>(games);
    r.stats(2).Goals = static_cast<std::uint8_t>(goals);
    r.stats(2).Assists = static_cast<std::int16_t>(assists);
    r.stats(2).PenaltyMinutes = static_cast<std::int16_t>(pim);
    return r;
}

TEST(CareerLineTest, SameNameWithinThreeBirthYearsAndMissingFiles) {
    Encyclopedia e;
    // The card's player was born in 1997. Seasons of namesakes born 2000 (3 years) and 2001 (4).
    e.write({season(2020, 20, 10, 5, 5, 0), season(2021, 20, 10, 50, 50, 50), season(2019, 22, 10, 1, 0, 0)});
    const CareerIndex index = LoadCareerIndex(e.file);
    // The index takes in every season of the file, the namesake born in 2001 too; the limit on
    // birth years is applied when the line is made.
    ASSERT_EQ(index.Entries.size(), 3u);
    core::PlayerRecord p = skater();
    p.stats(2).GamesPlayed = 3;
    p.stats(2).Goals = 2;
    p.stats(2).Assists = 1;
    // Past seasons plus the current block 2: goals 5 + 1 + 2 = 8, assists 5 + 0 + 1 = 6. The
    // namesake four years off would have added 50 to each. Penalty minutes add up to zero and are
    // left out.
    EXPECT_EQ(CareerLine(p, index, true), "Career Goals 8\rAst 6");
    EXPECT_EQ(CareerLine(p, index, false), "");

    // Each part that is zero drops out with its separator. The word "Career" belongs to the goals
    // or assists, so penalty minutes alone start with the line break and no heading.
    struct Case {
        int goals, assists, pim;
        const char* text;
    } texts[] = {
        {2, 1, 4, "Career Goals 2\rAst 1  PIM 4"},
        {0, 0, 4, "\rPIM 4"},
        {2, 0, 4, "Career Goals 2\rPIM 4"},
        {0, 3, 0, "Career Ast 3"},
    };
    Encyclopedia none;
    // A namesake born in 1960, far outside the three years: the index is not empty, yet the texts
    // below come from the current season alone.
    none.write({season(1990, 30, 0, 0, 0, 0)});
    const CareerIndex other = LoadCareerIndex(none.file);
    for (const Case& c : texts) {
        core::PlayerRecord q = skater();
        q.stats(2).GamesPlayed = 1;
        q.stats(2).Goals = static_cast<std::uint8_t>(c.goals);
        q.stats(2).Assists = static_cast<std::int16_t>(c.assists);
        q.stats(2).PenaltyMinutes = static_cast<std::int16_t>(c.pim);
        EXPECT_EQ(CareerLine(q, other, true), c.text);
    }
    core::PlayerRecord goalie = skater();
    goalie.PlaysGoal = 1;
    goalie.stats(2) = {};
    goalie.stats(2).GamesPlayed = 4;
    goalie.stats(2).Goals = 1;
    goalie.stats(2).Saves = 90;
    goalie.stats(2).GoalsAgainst = 10;
    goalie.stats(2).Wins = 3;
    goalie.stats(2).Losses = 1;
    // A goalie gets saves and decisions in place of goals and assists: 90 / (90 + 10) = .900. Zero
    // ties are still printed here, and his one goal is not.
    EXPECT_EQ(CareerLine(goalie, other, true), "Career Save% .900\rW-3 L-1 T-0");

    // No games at all: no line whatever else there is.
    core::PlayerRecord idle = skater();
    idle.stats(2).PenaltyMinutes = 5;
    EXPECT_EQ(CareerLine(idle, other, true), "");

    // A missing encyclopedia folder gives an empty index; a file gone after indexing, no line.
    EXPECT_TRUE(LoadCareerIndex(e.tmp.path() / "gone" / "Ency.dat").Entries.empty());
    std::filesystem::remove(e.file);
    // The index was loaded while the file still existed, so the line must go back to the file for
    // the seasons. When that fails, the current season is not shown on its own either.
    EXPECT_EQ(CareerLine(p, index, true), "");
}

// Every text, place and visibility of a card, one element a line, record text as UTF-8.
std::string DescribeCardFace(const PlayerCardFace& f) {
    // One buffer serves all the formatting here. The rect helper returns a copy, so several of its
    // results can be joined in one expression.
    char buf[160];
    auto rect = [&buf](const CardRect& r) {
        std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.3f", r.left, r.top, r.width, r.height);
        return std::string(buf);
    };
    auto text = [](const std::string& t) {
        std::string out;
        // Line breaks inside a text are written out as a visible \r; a real one would split an
        // element over several lines of the golden file.
        for (char c : platform::cp1252ToUtf8(t)) out += c == '\r' ? std::string("\\r") : std::string(1, c);
        return "[" + out + "]";
    };
    std::string out = "header " + rect(f.headerRect) + " " + text(f.header) + "\n";
    out += "photo " + rect(f.photoRect) + " generic " + std::to_string(static_cast<int>(f.generic)) + "\n";
    out += "footer " + rect(f.footerRect) + " " + text(f.footer) + "\n";
    out += "close " + std::string(f.closeButton ? "shown " : "hidden ") + rect(f.closeRect) + "\n";
    out += "badge " + rect(f.badgeRect) + "\n";
    out += "logo " + rect(f.logoRect) + "\n";
    for (int k = 0; k < kCardLines; ++k) {
        const CardLine& l = f.lines[static_cast<std::size_t>(k)];
        // Only lines both empty and hidden are skipped. A hidden line that still holds text is
        // listed, and so is a visible line without any.
        if (l.text.empty() && !l.visible) continue;
        std::snprintf(buf, sizeof buf, "line %2d %s style %d%s%s font %.2f ", k,
                      l.visible ? "shown " : "hidden", static_cast<int>(l.style), l.bordered ? " boxed" : "",
                      l.fixedFont ? " fixed" : "", l.fontScale);
        const std::string head = buf;  // rect() writes into the same buffer
        out += head + (k == 4 ? std::string() : rect(l.rect) + " ") + text(l.text) + "\n";
    }
    return out;
}

TEST(PlayerCardFaceTest, EveryTextAndPlaceOfASkaterAndAGoalieCard) {
    // H 3120 and W 2400 twips keep the sums plain: the header is 285 high at 24 from the corner,
    // the photo 1029.6 x 686.4 at (48, 333), the footer 190.95 high at 2905.05, the text column
    // centred on 1543.2.
    Encyclopedia ency;
    // An earlier season of the skater below: same name in capitals, same birth year (2022 - 25 =
    // 1997). It brings his career to 11 + 1 goals, 9 + 2 assists and 14 penalty minutes.
    core::PlayerRecord skaterSeason = skater();
    skaterSeason.FirstName = "<B>AL";
    skaterSeason.LastName = "NORD\xE9 & <I>";
    skaterSeason.BaseYear = 2022;
    skaterSeason.Age = 25;
    skaterSeason.stats(2).GamesPlayed = 40;
    skaterSeason.stats(2).Goals = 11;
    skaterSeason.stats(2).Assists = 9;
    skaterSeason.stats(2).PenaltyMinutes = 14;
    ency.write({skaterSeason});
    const CareerIndex career = LoadCareerIndex(ency.file);

    // Angle brackets, an ampersand and an accented letter in the name must come through as plain
    // text, not as markup.
    core::PlayerRecord p = skater();
    p.FirstName = "<b>Al";
    p.LastName = "Nord\xE9 & <i>";  // 17 characters: no shirt number in the header
    p.UniformNumber = "9";
    p.ScoringInRating = 7;
    p.ScoringOutRating = 5;
    p.PassingRating = 6;
    p.FaceoffRating = 8;
    p.HittingRating = 4;
    p.ShotBlockingRating = 3;
    p.PenaltyKillLevel = 1;
    core::StatBlockRecord& real = p.stats(1);
    real.GamesPlayed = 20;
    real.Goals = 8;
    real.Assists = 5;
    real.PenaltyMinutes = 6;
    // Written as games times seconds so the average can be read off: 1080 seconds is 18.0 minutes
    // a game. Shooting is 8 of 50, or 16.
    real.IceSeconds = 20 * 1080;
    real.ShotsOnGoal = 50;
    real.Hits = 31;
    real.BlockedShots = 12;
    real.PlusMinus = -4;
    core::StatBlockRecord& rep = p.stats(2);
    rep.GamesPlayed = 2;
    rep.Goals = 1;
    rep.Assists = 2;
    rep.IceSeconds = 2 * 960;
    rep.ShotsOnGoal = 1;  // as many goals as shots: "  100"
    rep.PlusMinus = 2;
    p.stats(3).Hits = 2;
    PlayerCardRequest rq;
    rq.player = &p;
    rq.position = 1;
    rq.positionText = "LW";
    rq.teamNickname = "  Zo\xEB O'Brien, \"Jr\"  ";
    rq.W = 2400;
    rq.H = 3120;
    rq.imageScale = 1.5;
    rq.closeButton = true;
    // 450 seconds on the ice in a game under way, so his game row shows 7.5 minutes.
    rq.tables = {450, true, false};
    rq.career = &career;
    rq.showCareerStats = true;
    std::string text = "skater\n" + DescribeCardFace(BuildPlayerCard(rq));

    core::PlayerRecord g;
    g.FirstName = "N\xF8rd";
    g.LastName = "\xC5ldervoss";
    g.UniformNumber = "31";
    g.PlaysGoal = 1;
    g.BaseYear = 2024;
    g.Age = 30;
    g.GoalieRating = 84;
    g.stats(1).GamesPlayed = 12;
    g.stats(1).GoalsAgainst = 30;
    g.stats(1).Saves = 320;
    // An hour in each of 12 games: 30 goals against make an average of 2.50, and 320 saves of 350
    // shots make .914.
    g.stats(1).IceSeconds = 12 * 3600;
    g.stats(1).Wins = 7;
    g.stats(1).Losses = 3;
    g.stats(1).Ties = 1;
    g.stats(1).OvertimeLosses = 1;
    g.stats(1).Shutouts = 2;
    // The request is used again, so the size, image scale, nickname and career settings carry over
    // from the skater; only what is set here differs.
    rq.player = &g;
    rq.position = 6;
    rq.positionText = "G";
    rq.closeButton = false;
    rq.tables = {1200, true, false};
    text += "goalie\n" + DescribeCardFace(BuildPlayerCard(rq));
    pelvane::test::ExpectGoldenText(text, "tests/gamescreen/golden/player_card_faces.txt");
}

TEST(CardPagesTest, TeamAndRosterPages) {
    core::GameSides sides;
    sides.SideTeam[1] = 3;
    core::PerSlot<std::int32_t> toi{};
    // Eleven players of the team have played; slot 12 is of another team, slot 13 has not played.
    for (int slot = 1; slot <= 13; ++slot)
        sides.SidePlayers[1][static_cast<std::size_t>(slot)].TeamNumber = 3;
    sides.SidePlayers[1][12].TeamNumber = 4;
    // The time grows with the slot number, so the order by time is the slots backwards. Slot 12
    // has the most time of all and still must not appear.
    for (int slot = 1; slot <= 12; ++slot) toi[1][static_cast<std::size_t>(slot)] = 100 * slot;
    engine::PerPosition<int> onIce{};
    CardPageInputs in{&sides, &onIce, &toi, {}, 1};

    CardPage page = ChooseCards(CardViewMode::Team, 1, 0, in);
    ASSERT_FALSE(page.notAvailable);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(page.cards[static_cast<std::size_t>(i)].slot, 11 - i) << "card " << i;
    // Slot 0 marks a card place left empty.
    EXPECT_EQ(page.cards[11].slot, 0);
    // The third argument counts the entries to skip. Skipping 2 starts at the third longest time,
    // which is slot 9, and leaves nine cards.
    page = ChooseCards(CardViewMode::Team, 1, 2, in);
    EXPECT_EQ(page.cards[0].slot, 9);  // entry 3
    EXPECT_EQ(page.cards[8].slot, 1);  // entry 11
    EXPECT_EQ(page.cards[9].slot, 0);
    EXPECT_EQ(page.cards[10].slot, 0);
    // Nobody on side 2 has ice time, so the page is reported as not available and not as twelve
    // empty cards.
    EXPECT_TRUE(ChooseCards(CardViewMode::Team, 2, 0, in).notAvailable);

    // Roster of 15 rows: consecutive rows run down the columns.
    in.rosterRows = {0};
    for (int row = 1; row <= 15; ++row) in.rosterRows.push_back(100 + row);
    page = ChooseCards(CardViewMode::Roster, 1, 0, in);
    // The cards stand in two rows of six, 0 to 5 above 6 to 11. Roster row 1 goes to card 0, row 2
    // below it to card 6, row 3 to card 1, and so on to row 12 on card 11.
    EXPECT_EQ(page.cards[0].slot, 101);
    EXPECT_EQ(page.cards[6].slot, 102);
    EXPECT_EQ(page.cards[1].slot, 103);
    EXPECT_EQ(page.cards[11].slot, 112);
    // Skipping 6 rows puts row 7 on card 0 and row 15 on card 4. Card 10, below card 4, would need
    // row 16 and stays empty.
    page = ChooseCards(CardViewMode::Roster, 1, 6, in);
    EXPECT_EQ(page.cards[0].slot, 107);
    EXPECT_EQ(page.cards[4].slot, 115);
    EXPECT_EQ(page.cards[5].slot, 0);
    EXPECT_EQ(page.cards[10].slot, 0);
    EXPECT_EQ(page.cards[11].slot, 0);
}

TEST(CardPagesTest, IceCardsAndPlayersOfEqualTime) {
    core::GameSides sides;
    engine::PerPosition<int> onIce{};
    for (int side = 1; side <= 2; ++side)
        for (int pos = 1; pos <= 6; ++pos)
            onIce[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] = 10 * side + pos;
    core::PerSlot<std::int32_t> toi{};
    CardPageInputs in{&sides, &onIce, &toi, {}, 1};
    const CardPage ice = ChooseCards(CardViewMode::Ice, 1, 0, in);
    // The first six cards are side 1 in the order of positions, the last six side 2. Each slot is
    // ten times the side plus the position, so 23 can only be side 2, position 3.
    for (int i = 0; i < 12; ++i) {
        const CardChoice& c = ice.cards[static_cast<std::size_t>(i)];
        const int side = i < 6 ? 1 : 2, pos = i < 6 ? i + 1 : i - 5;
        EXPECT_EQ(c.side, side) << i;
        EXPECT_EQ(c.positionCode, pos) << i;
        EXPECT_EQ(c.slot, 10 * side + pos) << i;
    }

    // Equal times keep the order the exchange pass leaves them in: 100, 200, 100 gives 2, 1, 3.
    sides.SideTeam[1] = 3;
    for (int slot = 1; slot <= 3; ++slot) sides.SidePlayers[1][static_cast<std::size_t>(slot)].TeamNumber = 3;
    toi[1][1] = 100, toi[1][2] = 200, toi[1][3] = 100;
    // The list counts from 1, with a 0 in front. Slot 2 changes places with slot 1; slots 1 and 3
    // are equal and do not change places.
    EXPECT_EQ(TeamCardList(sides, toi, 1), (std::vector<int>{0, 2, 1, 3}));
    toi[1][1] = toi[1][2] = toi[1][3] = 50;
    EXPECT_EQ(TeamCardList(sides, toi, 1), (std::vector<int>{0, 1, 2, 3}));
}

// The code is not simply the positions written side by side: centre with right wing is 21, and all
// three forward places are 33. Defence overrides the forward codes, goal overrides defence, and no
// flag at all gives 0.
TEST(CardPagesTest, PositionCodeFromFlags) {
    struct Case {
        int lw, c, rw, d, g, code;
    } cases[] = {{1, 0, 0, 0, 0, 1},  {0, 1, 0, 0, 0, 2},  {0, 0, 1, 0, 0, 3},  {1, 1, 0, 0, 0, 12},
                 {1, 0, 1, 0, 0, 13}, {0, 1, 1, 0, 0, 21}, {1, 1, 1, 0, 0, 33}, {1, 1, 1, 1, 0, 4},
                 {0, 0, 0, 1, 1, 6},  {0, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        core::PlayerRecord p;
        p.PlaysLeftWing = static_cast<std::uint8_t>(c.lw);
        p.PlaysCenter = static_cast<std::uint8_t>(c.c);
        p.PlaysRightWing = static_cast<std::uint8_t>(c.rw);
        p.PlaysDefense = static_cast<std::uint8_t>(c.d);
        p.PlaysGoal = static_cast<std::uint8_t>(c.g);
        EXPECT_EQ(CardPositionCode(p), c.code);
    }
}

TEST(StartingLineupsTest, OncePerGameAndPhotoNamesStayBare) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    bool shown = false;
    // The function only answers; the caller has to remember that the lineups were shown. Without
    // setting the flag in the loop below, each press would bring them up again.
    ASSERT_TRUE(StartingLineupsDue(g, shown));
    int showings = 0;
    for (int press = 0; press < 3; ++press)
        if (StartingLineupsDue(g, shown)) {
            ++showings;
            shown = true;
        }
    EXPECT_EQ(showings, 1);
    g.start.NetClient = true;
    EXPECT_FALSE(StartingLineupsDue(g, false));
    g.start.NetClient = false;

    const int lw = s.slotAt(1, 1), c = s.slotAt(1, 2);
    // References into the game's own records, because building the lineups writes a derived photo
    // name back into them.
    core::PlayerRecord& a = g.Sides.SidePlayers[1][static_cast<std::size_t>(lw)];
    core::PlayerRecord& b = g.Sides.SidePlayers[1][static_cast<std::size_t>(c)];
    a.PhotoName = "nothere_player.jpg";  // usable form, no such file
    b.PhotoName = "";
    b.FirstName = "Jo/e";
    b.LastName = "Mac\\Intyre-Fitzgerald";
    // The generic picture of a starter without a photo: a skater's, a defenceman's, the goalie's.
    a.PlaysDefense = 0;
    g.Sides.SidePlayers[1][static_cast<std::size_t>(s.slotAt(1, 4))].PlaysDefense = 1;
    const StartingLineupsView v = BuildStartingLineups(g, s.league, s.words.PositionCodes, s.tmp.path());
    EXPECT_EQ(a.PhotoName, "nothere_player.jpg");
    EXPECT_TRUE(v.starters[0].photoFile.empty());
    // A blank photo name is filled from last name, underscore and first name. The slash and
    // backslash are taken out, and the result ends at 25 characters, here just after the dot.
    EXPECT_EQ(b.PhotoName, "MacIntyre-Fitzgerald_Joe.");  // 25 characters, no folder in it
    // Starters are indexed from 0, one less than the position: 3 is the first defence place and 5
    // the goal.
    EXPECT_EQ(v.starters[0].genericPicture, 1);
    EXPECT_EQ(v.starters[3].genericPicture, 4);
    EXPECT_EQ(v.starters[5].genericPicture, 5);
    EXPECT_EQ(v.starters[1].statsText.substr(0, 1), "\r");

    // Refused for a leading blank, for being too short and for holding a folder, in that order.
    // The extension may be in capitals and may be JPEG.
    EXPECT_FALSE(UsablePhotoName(" abcdef.jpg"));
    EXPECT_FALSE(UsablePhotoName("a.jpg"));
    EXPECT_FALSE(UsablePhotoName("sub/abcdef.jpg"));
    EXPECT_TRUE(UsablePhotoName("abcdef.JPEG"));
}

// Whether the lineups come up at the first decision, and whether lines are put on first.
TEST(StartingLineupsTest, LinesArePutOnOnlyWhenTheHomeSideOrAPlayoffSideHasNone) {
    // In the cases where lines are put on, the left wing's place is among the emptied ones. A
    // missing goalie or defenceman alone does not bring lines on, and the lineups then are not
    // due. A visitor without lines matters only in a playoff game.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> emptied;  // side, on-ice position
        bool playoff, netClient, shown;
        bool due, linesPut;
    };
    const Case cases[] = {
        {"all twelve on the ice", {}, false, false, false, true, false},
        {"home side without lines", {{2, 1}, {2, 2}, {2, 6}}, false, false, false, true, true},
        {"visitor without lines, league game", {{1, 1}, {1, 4}}, false, false, false, false, false},
        {"visitor without lines, playoff game", {{1, 1}, {1, 4}}, true, false, false, true, true},
        {"no home goalie", {{2, 6}}, false, false, false, false, false},
        {"no visiting defenceman", {{1, 5}}, false, false, false, false, false},
        {"a network client", {{2, 1}}, false, true, false, false, false},
        {"shown already", {{2, 1}}, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        pelvane::test::SampleGame s;
        engine::Game& g = *s.game;
        g.Sides.PlayoffGame = c.playoff;
        g.start.NetClient = c.netClient;
        for (const auto& [side, pos] : c.emptied)
            g.ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] = 0;
        engine::GameContext ctx = s.ctx();
        // This call both answers and acts: it may fill empty places through the context, so the
        // places on the ice are counted only afterwards.
        EXPECT_EQ(PrepareStartingLineups(ctx, c.shown), c.due) << c.what;
        bool full = true;
        for (int side = 1; side <= 2; ++side)
            for (int pos = 1; pos <= 6; ++pos)
                full = full &&
                       g.ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)] > 0;
        // When the lineups are due all twelve places must be filled; when they are not, the
        // emptied places must still be empty.
        EXPECT_EQ(full, c.due || (c.emptied.empty())) << c.what;
        EXPECT_EQ(full && !c.emptied.empty(), c.linesPut) << c.what;
    }
}

TEST(StartingLineupsTest, SeasonLines) {
    core::PlayerRecord p = skater();
    p.stats(2).Goals = 2;
    p.stats(2).Assists = 1;
    p.stats(2).PenaltyMinutes = 4;
    p.ReplayFights = 1;
    // The last argument chooses the season. With 2 the figures come from block 2 and the replay
    // fights, and a count of one takes the singular: 1 Assist, 1 Fight.
    EXPECT_EQ(StartingLineupStatsText(p, 1, 2), "\r2 Goals    1 Assist      4 PIM   1 Fight");
    EXPECT_EQ(StartingLineupStatsText(p, 1, 1), "\r");
    core::PlayerRecord g;
    // A goalie without any figures gets zeros, while the skater above without figures gets only
    // the line break.
    EXPECT_EQ(StartingLineupStatsText(g, 6, 1), "\rGAA 0.00    Save% .000");
    core::TeamRecord home;
    // A league game uses kind 1 until the home team has a replay result such as this win, then
    // kind 2. Game kind "E" stays at 1 even with the win.
    EXPECT_EQ(StartingLineupKind("L", home), 1);
    home.ReplayWins = 1;
    EXPECT_EQ(StartingLineupKind("L", home), 2);
    EXPECT_EQ(StartingLineupKind("E", home), 1);
}

TEST(BoxScorePanelTest, BuiltInMemoryLeavingTheReportFileAlone) {
    pelvane::test::SampleGame s;
    const auto report = s.league.LeagueFolder / "PVN.txt";
    {
        // The inner block closes the stream, so the text is on disk before the box score is built
        // and a later change to it could be seen.
        std::ofstream out(report);
        out << "the user's last report\n";
    }
    const std::vector<std::string> lines = MouseOverBoxLines(*s.game, s.league, "February");
    EXPECT_GT(lines.size(), 3u);
    // The panel stops before the goalie and skater tables.
    for (const std::string& line : lines) EXPECT_EQ(line.find(" GA SV  Save%"), std::string::npos) << line;
    std::ifstream in(report);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "the user's last report");

    std::vector<std::string> many(10001);
    // Each line holds its own index, so the result shows which lines survive the cap: those from
    // the start, and the very last one, which takes the final place.
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = std::to_string(i);
    const auto capped = CapPanelLines(many);
    ASSERT_EQ(capped.size(), kBoxPanelMaxLines);
    EXPECT_EQ(capped.back(), "10000");
    EXPECT_EQ(capped[9997], "9997");
}

TEST(MouseOverCardTest, MarkersShowThePlayerOnTheIce) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    // Markers count through side 1 first, six to a side, so marker 8 is side 2, position 2.
    CardTarget t = CardTargetOfMarker(g, 8);
    EXPECT_EQ(t.side, 2);
    EXPECT_EQ(t.position, 2);
    EXPECT_EQ(t.slot, s.slotAt(2, 2));
    // While a line change is under way the marker stands for the player from before it, so 40 is
    // expected and not the slot now on the ice.
    g.marks.PreviousOnIce[2][2] = 40;
    g.marks.LineChangeUnderway = {1, 2};
    EXPECT_EQ(CardTargetOfMarker(g, 8).slot, 40);
    g.flow.PlaySituation = engine::Word::Shootout;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.ice.ActingSlot = 7;
    // In a shootout marker 9 no longer means side 2, position 3: it gives the shooter, which is
    // the acting slot of the side with the puck.
    t = CardTargetOfMarker(g, 9);
    EXPECT_EQ(t.side, 1);
    EXPECT_EQ(t.slot, 7);
    t = CardTargetOfMarker(g, 6);
    EXPECT_EQ(t.side, 2);
    EXPECT_EQ(t.slot, s.slotAt(1, 6));  // the goalie place keeps the marker's goalie slot
    EXPECT_FALSE(MarkerCardMayOpen(true, false));
    EXPECT_FALSE(MarkerCardMayOpen(false, true));
    EXPECT_TRUE(MarkerCardMayOpen(false, false));

    // The career line is for the marker card; the "X" only for the play cards that ask for it.
    g.flow.PlaySituation = engine::Word::FaceoffCenter1;
    core::PlayerRecord& p = g.Sides.SidePlayers[1][static_cast<std::size_t>(s.slotAt(1, 1))];
    p.stats(2) = {};
    // The games are needed as well as the goals, since a player without games gets no career line.
    p.stats(2).GamesPlayed = 3;
    p.stats(2).Goals = 2;
    Encyclopedia ency;
    ency.write({season(1990, 30, 1, 0, 0, 0)});
    const CareerIndex career = LoadCareerIndex(ency.file);
    MouseOverCardLook look;
    look.W = 2400;
    look.H = 3120;
    look.career = &career;
    look.showCareerStats = true;
    look.closeButton = true;
    const CardTarget leftWing{1, s.slotAt(1, 1), 1};
    // The number before the look is the kind of card, 0 for the marker card. The same look is used
    // for both cards, so the differences checked below come from that number alone.
    const PlayerCardFace marker = MouseOverCardFace(g, s.league, s.words, leftWing, 0, look);
    EXPECT_EQ(marker.lines[20].text, "Career Goals 2");
    EXPECT_FALSE(marker.closeButton);
    const PlayerCardFace play = MouseOverCardFace(g, s.league, s.words, leftWing, 2, look);
    EXPECT_FALSE(play.lines[20].visible);
    EXPECT_TRUE(play.closeButton);
}

}  // namespace

namespace {

using namespace gamescreen;

TEST(LineupPanelTest, UnitsRatingsAndAverages) {
    struct Unit {
        const char* strength;
        int column, unit;
    } units[] = {{"5-5", 6, 2},  {"5-4", 4, 7}, {"5-3", 10, 10}, {"4-5", 8, 13}, {"4-3", 10, 0},
                 {"4-4", 6, 21}, {"4-4", 8, 0}, {"3-4", 6, 16},  {"3-3", 4, 22}, {"5-5", 5, 0}};
    for (const Unit& u : units)
        EXPECT_EQ(LineupUnit(u.strength, u.column), u.unit) << u.strength << " " << u.column;

    core::PlayerRecord p;
    p.OffenseRating = 100;
    p.DefenseRating = 101;
    p.FaceoffRating = 7;
    // A rating of 100 still prints as 10.0; from 101 on it becomes 10+. A negative fatigue puts
    // its minus sign where the blank would be.
    EXPECT_EQ(LineupRatingText(p, true, false, 93), "Offense 10.0\rDefense: 10+\rFaceoff 7\rFatigue 93");
    p.OffenseRating = 101;
    EXPECT_EQ(LineupRatingText(p, false, false, -4), "Offense 10+\rDefense: 10+\rFatigue-4");
    EXPECT_EQ(LineupRatingText(p, true, true, 80), "Fatigue 80");
    EXPECT_TRUE(LineupPhotoUsable("varga.jpeg"));
    EXPECT_FALSE(LineupPhotoUsable("varga.gif"));
    EXPECT_FALSE(LineupPhotoUsable("var*ga.jpg"));

    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.ice.SkatersOnIce = {0, 4, 4};
    // Line 1 at four on four has no centre: the middle stays blank, the averages still divide by 2.
    g.units.LineSlots[20][1] = {0, 3, 0, 4};  // slot 3 on the left wing, 4 on the right
    g.energy.PlayerEnergy[1][3] = 90;
    g.energy.PlayerEnergy[1][4] = 70;
    // Every rating differs from the others, so an average of the wrong one shows.
    core::PlayerRecord& wing = g.Sides.SidePlayers[1][3];
    core::PlayerRecord& other = g.Sides.SidePlayers[1][4];
    wing.FirstName = "<b>Al";
    wing.LastName = "Nord\xE9 & <i>";
    wing.OffenseRating = 80, wing.DefenseRating = 40, wing.PassingRating = 7, wing.SportsmanshipRating = 3;
    other.OffenseRating = 60, other.DefenseRating = 20, other.PassingRating = 5,
    other.SportsmanshipRating = 1;
    LineupPanel panel = BuildLineupPanel(g, s.league, true, 4, "Line 1", false, s.tmp.path());
    EXPECT_TRUE(panel.hasUnit);
    EXPECT_EQ(panel.members[1].name, "<b>Al Nord\xE9 & <i>");
    // The order is offence, passing, defence, sportsmanship: (80 + 60) / 2 is 7.0 in tenths, (7 +
    // 5) / 2 is 6.0, (40 + 20) / 2 is 3.0 and (3 + 1) / 2 is 2.0. Counting the empty centre would
    // give 4.7 for the offence.
    EXPECT_EQ(std::vector<std::string>(panel.averages.begin(), panel.averages.begin() + 4),
              (std::vector<std::string>{"7.0  ", "6.0  ", "3.0  ", "2.0  "}));
    EXPECT_TRUE(BuildLineupPanel(g, s.league, true, 4, "Line 1", true, s.tmp.path()).averages[0].empty());
    EXPECT_TRUE(panel.members[1].shown);
    EXPECT_FALSE(panel.members[2].shown);
    EXPECT_EQ(panel.members[3].position, "RW");
    // The fifth average is the energy, (90 + 70) / 2, printed on its own scale and not in tenths.
    EXPECT_EQ(panel.averages[4], "80.0  ");
    // Column 8 has no line at four on four. The panel then has no unit but still gets its caption
    // from the team and the given title.
    panel = BuildLineupPanel(g, s.league, true, 8, "Line 3", false, s.tmp.path());
    EXPECT_FALSE(panel.hasUnit);
    EXPECT_EQ(panel.caption, " " + platform::TrimSpaces(s.team(1).City) + " Line 3 ");
}

TEST(LineupPanelTest, PhotosAreBareNamesInsideThePhotoFolder) {
    pelvane::test::SampleGame s;
    engine::Game& g = *s.game;
    g.flow.PuckSide = 1;
    g.flow.DefendingSide = 2;
    g.ice.SkatersOnIce = {0, 4, 4};
    g.units.LineSlots[20][1] = {0, 3, 0, 4};  // slot 3 on the left wing, 4 on the right
    const std::filesystem::path photos = s.tmp.path() / "photos";
    std::filesystem::create_directories(photos);
    // This file really exists outside the photo folder, so the empty result for the left wing
    // shows that the name was refused and not that the file was missing.
    std::ofstream(s.tmp.path() / "outside.jpg", std::ios::binary) << std::string(40, 'x');
    std::ofstream(photos / "Inside.JPG", std::ios::binary) << std::string(40, 'x');
    g.Sides.SidePlayers[1][3].PhotoName = "../outside.jpg";
    // Lower case here, capitals on disk: the search ignores case and returns the name as the
    // folder has it, which also opens where file names are case-sensitive.
    g.Sides.SidePlayers[1][4].PhotoName = "inside.jpg";
    const LineupPanel panel = BuildLineupPanel(g, s.league, true, 4, "Line 1", false, photos);
    EXPECT_TRUE(panel.members[1].shown);
    EXPECT_TRUE(panel.members[1].photoFile.empty());  // never reaches outside the photo folder
    EXPECT_EQ(panel.members[3].photoFile, photos / "Inside.JPG");
}

}  // namespace
