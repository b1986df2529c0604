/*
 * Builds box scores, game summaries, play-by-play and a report file from fixture data and checks
 * the resulting text down to the column. SeededGame loads a small league, draws statistics from
 * seeded dice and fills a season::BoxScoreInput; the box score tests change some fields and call
 * season::BuildBoxScoreText again. The input points into the loaded context, so a change to a
 * player shows up in the next build. One test compares whole texts with stored files and so
 * depends on the order of the dice rolls, while the others look up single lines. The GameReports
 * tests need no game and pass their rows in directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/Dice.h"
#include "core/teamload/TeamLoad.h"
#include "platform/Text.h"
#include "season/BoxScoreText.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "tests/support/BuildPaths.h"

namespace {

// Slots count from 1: 1 to 18 get skater statistics, 19 gets the goalie's, and 20 keeps an empty
// block.
constexpr int kPlayers = 20;
constexpr int kGoalie = 19;

// Shifts the die to start at 0, so roll(dice, 5) - 2 is a plus/minus from -2 to 2.
int roll(core::Dice& dice, int n) { return dice.RollDie(n) - 1; }

// A two-team fixture league's game with every player's statistics drawn from seeded dice.
struct SeededGame {
    // Members are destroyed in reverse order: the input goes before the context it points into,
    // and the context before the fixture and folder it was made from. Keep this order when adding
    // members.
    pelvane::test::TempFolder tmp;
    pelvane::test::FixtureLeague fx;
    std::unique_ptr<pelvane::test::FixtureLoadContext> load;
    season::BoxScoreInput in;

    SeededGame() {
        fx = pelvane::test::WriteFixtureLeague(tmp.path(), 2, kPlayers);
        load = pelvane::test::MakeLoadContext(&fx);
        // LoadTeam takes its team and side from the context, so both are set before each call.
        // Team number and side number are the same here; side 1 is the visitor.
        for (int side = 1; side <= 2; ++side) {
            load->load.CurrentTeam = side;
            load->load.CurrentSide = side;
            load->sides->SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(side);
            core::LoadTeam(load->load);
        }
        load->sides->GameKind = "L";
        // The overtime loss point is set here in the league rules and again in the input below, so
        // the two agree.
        load->league.Rules.LeagueRules.OvertimeLossPoint = 1;
        load->league.Teams[1].ReplayWins = 12;
        load->league.Teams[1].ReplayLosses = 7;
        load->league.Teams[1].ReplayOvertimeLosses = 2;
        load->league.Teams[2].ReplayWins = 9;
        load->league.Teams[2].ReplayLosses = 11;
        // The seed and the order of the rolls below fix the drawn statistics. Adding, removing or
        // moving a roll shifts the later ones, and the stored box scores no longer match.
        core::Dice dice(20261217);
        in.league = &load->league;
        in.sides = load->sides.get();
        in.MonthName = "October";
        in.GameDay = 15;
        in.GameYear = 2000;
        in.TodayText = "12-17-2026";
        in.CurrentPeriod = 3;
        in.OvertimeLossPoint = 1;
        for (std::size_t side = 1; side <= 2; ++side) {
            for (std::size_t slot = 1; slot <= kPlayers; ++slot) {
                // Block 2 of a player's statistics is the one the box score prints; the tests
                // below change this same block.
                auto& g = load->sides->SidePlayers[side][slot].Stats[2];
                g = {};
                // Leaves before any roll, so this slot uses up no dice.
                if (slot == kPlayers) continue;  // the backup goalie sits
                if (slot == kGoalie) {
                    // Times are in seconds: 3600 is a full sixty minutes, and the skaters below
                    // get 600 to 1499, or 10:00 to 24:59.
                    in.TimeOnIce[side][slot] = 3600;
                    g.Saves = static_cast<std::int16_t>(20 + roll(dice, 15));
                    g.GoalsAgainst = static_cast<std::int16_t>(roll(dice, 5));
                    in.GoaliesUsed[side].push_back(kGoalie);
                    continue;
                }
                in.TimeOnIce[side][slot] = 600 + roll(dice, 900);
                in.PowerPlaySeconds[side][slot] = roll(dice, 3) * 37;
                in.ShortHandedSeconds[side][slot] = roll(dice, 3) * 29;
                // Integer division makes the event rarer: rolls of 0, 1 and 2 give 0, 0 and 1
                // penalties. In the same way goals come from a 4 or 5 out of six values, and
                // assists from a 3 or 4 out of five.
                in.PenaltyCounts[side][slot] = roll(dice, 3) / 2;
                in.PlayerScoringChances[side][slot] = roll(dice, 4);
                g.Goals = static_cast<std::uint8_t>(roll(dice, 6) / 4);
                g.Assists = static_cast<std::int16_t>(roll(dice, 5) / 3);
                g.PlusMinus = static_cast<std::int16_t>(roll(dice, 5) - 2);
                g.PenaltyMinutes = static_cast<std::int16_t>(2 * in.PenaltyCounts[side][slot]);
                g.Shifts = static_cast<std::int16_t>(12 + roll(dice, 14));
                g.ShotsOnGoal = static_cast<std::int16_t>(roll(dice, 5));
                g.MissedShots = static_cast<std::int16_t>(roll(dice, 3));
                g.Hits = static_cast<std::int16_t>(roll(dice, 4));
                g.Giveaways = static_cast<std::int16_t>(roll(dice, 3));
                g.Takeaways = static_cast<std::int16_t>(roll(dice, 3));
                g.BlockedShots = static_cast<std::int16_t>(roll(dice, 4));
                // The two faceoff rolls happen for centers alone, so the positions in the fixture
                // league also affect the dice sequence.
                if (load->sides->SidePlayers[side][slot].PlaysCenter == 1) {
                    g.FaceoffsWon = static_cast<std::int16_t>(roll(dice, 12));
                    g.FaceoffsLost = static_cast<std::int16_t>(roll(dice, 12));
                }
                // Team figures are summed from the players' own, so the score and the period goals
                // rise together. The period is rolled even for a skater without a goal, which
                // keeps the number of rolls independent of the results.
                in.SideScores[side] += g.Goals;
                in.GoalsByPeriod[static_cast<std::size_t>(1 + roll(dice, 3))][side] += g.Goals;
                in.ShotsOnGoal[side] += g.ShotsOnGoal;
                in.FaceoffsWon[side] += g.FaceoffsWon;
                in.TeamHits[side] += g.Hits;
                in.TeamBlocks[side] += g.BlockedShots;
                in.MissedShots[side] += g.MissedShots;
                in.TeamPenaltyMinutes[side] += g.PenaltyMinutes;
            }
            // Splits the shots evenly and gives the remainder to period 1, so the periods add up
            // to the total: 31 shots become 11, 10 and 10.
            for (std::size_t period = 1; period <= 3; ++period)
                in.ShotsByPeriod[period][side] =
                    static_cast<int>(in.ShotsOnGoal[side] / 3 + (period == 1 ? in.ShotsOnGoal[side] % 3 : 0));
            in.ScoringChances[side] = 8 + roll(dice, 6);
            in.PowerPlayChances[side] = 2 + roll(dice, 3);
            in.PowerPlayGoals[side] = roll(dice, 2);
            in.TimeOfAttack[side] = 500 + roll(dice, 400);
        }
        load->sides->SidePlayers[1][4].Stats[2].Goals = 3;  // a hat trick among the notables
        // The score and period 2 grow by the same three goals, so the period row still adds up to
        // the final score.
        in.SideScores[1] += 3;
        in.GoalsByPeriod[2][1] += 3;
        in.ScoringSummaryLines = {"1   4:12 EV  AAA  Goal line one", "2  11:40 PP  BBB  Goal line two"};
        in.PenaltySummaryLines = {"1   7:03 AAA  Penalty line"};
        in.StarLines = {"AAA First 3 G", "BBB Second 31 saves", "AAA Third  2 A"};
        in.InjuriesText = "BBB Somebody (knee)";
        // The winning side comes first, then the losing side. The goalie slots and the winning
        // goal slot below are looked up on these sides, so slot 4 means the visitor's player here.
        in.DecisionSides = {1, 2};
        in.WinningGoalieSlot = kGoalie;
        in.LosingGoalieSlot = kGoalie;
        in.GameWinningGoalSlot = 4;
    }
};

// Ends the last line with a newline too, so a stored file must end with one.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    return text;
}

// The whole box score of a seeded game, basic and expanded, against the stored text.
TEST(BoxScoreText, SeededGameMatchesTheStoredBoxScores) {
    SeededGame game;
    for (const bool expanded : {false, true}) {
        SCOPED_TRACE(expanded ? "expanded" : "basic");
        game.in.Layout.Expanded = expanded;
        game.in.Layout.ShowGoalieRating = expanded;
        const std::string text = joined(season::BuildBoxScoreText(game.in));
        const std::string path = std::string(PELVANE_SOURCE_DIR) + "/tests/season/golden/box_" +
                                 (expanded ? "expanded" : "basic") + ".txt";
        // With the variable starting with 1, the stored file is replaced before it is read, so the
        // comparison is against the text just built. The temporary stream is closed at the end of
        // the statement, which puts the text on disk before the file is opened again. Binary mode
        // on both sides keeps line ends unchanged.
        if (const char* write = std::getenv("PELVANE_WRITE_GOLDEN"); write != nullptr && *write == '1')
            std::ofstream(path, std::ios::binary) << text;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << "no stored box score at " << path;
        std::stringstream stored;
        stored << in.rdbuf();
        EXPECT_EQ(text, stored.str());
    }
}

// Single lines that the rules fix exactly.
TEST(BoxScoreText, LinesAtTheirColumns) {
    SeededGame game;
    auto& in = game.in;
    const auto lines = season::BuildBoxScoreText(in);
    // Returns the first line that begins with the given text; rfind with position 0 tests the
    // prefix alone. Without a match it returns "(none)", which is too short for the substr(16)
    // below, so a missing SOG line fails by exception.
    auto find = [&](const std::vector<std::string>& from, const std::string& start) {
        for (const auto& l : from)
            if (l.rfind(start, 0) == 0) return l;
        return std::string("(none)");
    };
    EXPECT_EQ(lines[0].substr(0, 17), " October 15 2000 ");
    // The date takes up the rest of the line from column 69, so the line is 79 characters long.
    EXPECT_EQ(lines[0].substr(69), "12-17-2026");
    // Both totals are right-aligned in three places with eight blanks between them, so 31 prints
    // as " 31". The padding count is unsigned and needs totals below 1000; 18 skaters with at most
    // 4 shots stay at 72 or less.
    EXPECT_EQ(
        find(lines, "SOG").substr(16),
        std::to_string(in.ShotsOnGoal[1]).insert(0, 3 - std::to_string(in.ShotsOnGoal[1]).size(), ' ') +
            std::string(8, ' ') +
            std::to_string(in.ShotsOnGoal[2]).insert(0, 3 - std::to_string(in.ShotsOnGoal[2]).size(), ' '));
    EXPECT_NE(find(lines, "Notables: ").find("hat trick"), std::string::npos);
    EXPECT_EQ(find(lines, "Star 2: "), "Star 2: BBB Second 31 saves");

    // A shootout adds its column, its section and the winner's goal.
    in.ShootoutRound = 3;
    // Indexed by side, with entry 0 unused: the visitor scores once and the home side not at all.
    in.ShootoutGoals = {0, 1, 0};
    in.ShootoutLines[1][1] = "    Shooter One     Goalie Two      Goal";
    // SideScores stays as it was; the one goal for winning the shootout is added when the text is
    // built.
    const int visitorFinal = in.SideScores[1] + 1;
    const auto so = season::BuildBoxScoreText(in);
    EXPECT_EQ(so[2].substr(46), "  SO     F");
    // The final takes four places, right-aligned: 9 prints as three blanks and a digit, 12 as two
    // blanks and two digits.
    EXPECT_EQ(so[3].substr(so[3].size() - 4),
              std::string(visitorFinal < 10 ? "   " : "  ") + std::to_string(visitorFinal));
    // The attempt by "Shooter One" begins with the same text, so this also proves that the heading
    // comes before it.
    EXPECT_EQ(find(so, "    Shooter "), "    Shooter         Goaltender      Result");

    // The mouse-over box ends after the notables.
    in.Layout.Short = true;
    // The shootout fields are still set, so the short form is checked on a game that has them.
    const auto shortBox = season::BuildBoxScoreText(in);
    EXPECT_EQ(find(shortBox, "G "), "(none)");
}

// A game level after overtime and won in the shootout by the visitor: the winning goal is the
// visitor's scorer's, and the home goalie takes the overtime loss.
TEST(BoxScoreText, AShootoutNamesTheWinningGoalAndTheOvertimeLoss) {
    SeededGame game;
    auto& in = game.in;
    // Levels the score before the shootout, so the winner comes from the decision fields and not
    // from the goals.
    in.SideScores[2] = in.SideScores[1];
    in.ShootoutRound = 4;
    in.ShootoutGoals = {0, 2, 1};
    in.ShootoutLines[1][1] = "    Shooter One     Goalie Two      Goal";
    in.DecisionSides = {1, 2};
    in.OvertimeLossFlag = true;
    in.GameWinningGoalSlot = 4;
    const auto lines = season::BuildBoxScoreText(in);
    const auto& scorer = game.load->sides->SidePlayers[1][4];
    // The names follow the order of the checks, not the side numbers: goalie1 is the home goalie
    // who loses, goalie2 the visitor's who wins.
    const auto& goalie1 = game.load->sides->SidePlayers[2][kGoalie];
    const auto& goalie2 = game.load->sides->SidePlayers[1][kGoalie];
    auto has = [&](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(
        has("GWG: " + platform::TrimSpaces(scorer.FirstName) + " " + platform::TrimSpaces(scorer.LastName)))
        << joined(lines);
    // The name is trimmed first and then cut to 14 characters, with the decision right after it.
    EXPECT_TRUE(has("G " + platform::TrimSpaces(goalie1.ShortName).substr(0, 14) + " -OL")) << joined(lines);
    EXPECT_TRUE(has("G " + platform::TrimSpaces(goalie2.ShortName).substr(0, 14) + " -W")) << joined(lines);
    // Decided in regulation the loss is a plain one.
    in.OvertimeLossFlag = false;
    const auto regulation = season::BuildBoxScoreText(in);
    EXPECT_TRUE(std::any_of(regulation.begin(), regulation.end(), [&](const std::string& l) {
        return l.rfind("G " + platform::TrimSpaces(goalie1.ShortName).substr(0, 14) + " -L ", 0) == 0;
    }));
}

TEST(BoxScoreText, SkaterOrderAndGoalieRating) {
    SeededGame game;
    auto& in = game.in;
    auto& goalie = game.load->sides->SidePlayers[1][kGoalie];
    goalie.GoalieRating = 85;
    // The rating is shown in tenths with the adjustment included: 85 - 7 = 78 prints as 7.8,
    // followed by the adjustment itself as (-0.7).
    in.GoalieGameAdjustment[1][kGoalie] = -7;
    in.Layout.ShowGoalieRating = true;
    // Takes the first goalie line, which is the visitor's, the goalie whose rating is set above.
    auto goalieLine = [&](const std::vector<std::string>& lines) {
        for (const auto& l : lines)
            if (l.rfind("G ", 0) == 0) return l;
        return std::string();
    };
    EXPECT_EQ(goalieLine(season::BuildBoxScoreText(in)).substr(47), "    7.8 (-0.7)");
    // Until the game is over, dashes stand in place of the rating.
    in.GameOver = false;
    EXPECT_EQ(goalieLine(season::BuildBoxScoreText(in)).substr(47), "   ----");

    // "TOI" order: a blank line before every fifth skater after the first five.
    in.Layout.SortByIceTime = true;
    const auto lines = season::BuildBoxScoreText(in);
    // Index of the skater heading. The five lines after it are skaters, header + 6 is the blank
    // line, and header + 7 is the sixth skater.
    std::size_t header = 0;
    while (header < lines.size() && lines[header].find("G A P +/-") == std::string::npos) ++header;
    // Stops the test if the heading is missing or too few lines follow, since the checks below
    // index without bounds checking.
    ASSERT_LT(header + 7, lines.size());
    EXPECT_NE(lines[header + 5], "");
    EXPECT_EQ(lines[header + 6], "");
    EXPECT_NE(lines[header + 7], "");
}

// Each notable performance at its threshold and one below it, in the visitor's notables line.
TEST(BoxScoreText, NotablesAtTheirThresholds) {
    struct Case {
        const char* what;
        // Writes one field and leaves the rest of the block alone, which lets the points case keep
        // its goal while the assists change.
        void (*set)(core::StatBlockRecord&, int);
        int at, below;
        const char* item;  // after the player's short name
    };
    const Case cases[] = {
        {"hat trick", [](core::StatBlockRecord& g, int v) { g.Goals = static_cast<std::uint8_t>(v); }, 3, 2,
         "hat trick"},
        {"goals", [](core::StatBlockRecord& g, int v) { g.Goals = static_cast<std::uint8_t>(v); }, 4, 3,
         "4 goals"},
        {"assists", [](core::StatBlockRecord& g, int v) { g.Assists = static_cast<std::int16_t>(v); }, 3, 2,
         "3 assists"},
        {"takeaways", [](core::StatBlockRecord& g, int v) { g.Takeaways = static_cast<std::int16_t>(v); }, 5,
         4, "5 takeaways"},
        {"blocks", [](core::StatBlockRecord& g, int v) { g.BlockedShots = static_cast<std::int16_t>(v); }, 5,
         4, "5 blocks"},
        {"hits", [](core::StatBlockRecord& g, int v) { g.Hits = static_cast<std::int16_t>(v); }, 10, 9,
         "10 hits"},
        {"faceoffs", [](core::StatBlockRecord& g, int v) { g.FaceoffsWon = static_cast<std::int16_t>(v); },
         15, 14, "15 faceoffs won"},
        {"penalty minutes",
         [](core::StatBlockRecord& g, int v) { g.PenaltyMinutes = static_cast<std::int16_t>(v); }, 10, 9,
         "10 PIM"},
        {"saves", [](core::StatBlockRecord& g, int v) { g.Saves = static_cast<std::int16_t>(v); }, 30, 29,
         "30 saves"},
        {"points", [](core::StatBlockRecord& g, int v) { g.Assists = static_cast<std::int16_t>(v); }, 4, 3,
         "5 points"},
    };
    SeededGame game;
    auto& in = game.in;
    auto& sides = *game.load->sides;
    // Clears the visitor's drawn statistics, including the hat trick, so the notables come from
    // the one player under test.
    for (std::size_t slot = 1; slot <= kPlayers; ++slot) sides.SidePlayers[1][slot].Stats[2] = {};
    auto& p = sides.SidePlayers[1][1];
    p.ShortName = "Lund";
    const std::string abbreviation = game.load->league.Teams[1].Abbreviation;
    // Takes the first notables line, the visitor's, and cuts the ten characters of "Notables: "
    // plus four more. What remains is exactly "None" when the side has nothing to show.
    auto notables = [&] {
        for (const auto& l : season::BuildBoxScoreText(in))
            if (l.rfind("Notables: ", 0) == 0) return l.substr(10 + 4);
        return std::string("(none)");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty block, so a statistic from the previous case can't add an item of
        // its own.
        p.Stats[2] = {};
        // The goal counts toward the total: 1 + 3 assists is 4 points, below the threshold, and 1
        // + 4 is the 5 points expected right after the name.
        if (std::string(c.what) == "points") p.Stats[2].Goals = 1;  // one goal and three or four assists
        c.set(p.Stats[2], c.below);
        const std::string below = notables();
        EXPECT_EQ(below.find(c.item), std::string::npos) << below;
        c.set(p.Stats[2], c.at);
        EXPECT_NE(notables().find("Lund " + std::string(c.item)), std::string::npos) << notables();
    }
    p.Stats[2] = {};
    EXPECT_EQ(notables(), "None");
}

// A figure wider than its column keeps its last digits there, and the fields after it stay in
// their columns (the basic skater line; columns counted from the first statistic).
TEST(BoxScoreText, FiguresWiderThanTheirColumnsKeepTheirLastDigits) {
    struct Case {
        const char* what;
        void (*set)(season::BoxScoreInput&, core::StatBlockRecord&);
        // Offset within the part of the line that starts at character 22, where the statistics
        // begin.
        std::size_t column;
        const char* text;
    };
    // The expected texts show the cut: 123 assists keep "23" in two places, and 12345 faceoffs
    // keep "2345" in four. For time on ice, 6000125 seconds are 100002 minutes and 5 seconds, and
    // the minutes keep their last three digits, giving 002:05. Trailing blanks in a text check
    // that the next column has not moved.
    const Case cases[] = {
        {"assists", [](season::BoxScoreInput&, core::StatBlockRecord& g) { g.Assists = 123; }, 3, "23"},
        {"minus", [](season::BoxScoreInput&, core::StatBlockRecord& g) { g.PlusMinus = -123; }, 7, "-123"},
        {"plus", [](season::BoxScoreInput&, core::StatBlockRecord& g) { g.PlusMinus = 1234; }, 7, "1234 "},
        {"penalty minutes", [](season::BoxScoreInput&, core::StatBlockRecord& g) { g.PenaltyMinutes = 150; },
         14, "50  "},
        {"hits", [](season::BoxScoreInput&, core::StatBlockRecord& g) { g.Hits = 321; }, 22, "21"},
        {"faceoffs won", [](season::BoxScoreInput&, core::StatBlockRecord& g) { g.FaceoffsWon = 12345; }, 24,
         "2345"},
        {"time on ice",
         [](season::BoxScoreInput& in, core::StatBlockRecord&) { in.TimeOnIce[1][1] = 6000125; }, 31,
         " 002:05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so that one oversized figure is tested at a time.
        SeededGame game;
        auto& p = game.load->sides->SidePlayers[1][1];
        p.ShortName = "Widefigures";
        c.set(game.in, p.Stats[2]);
        std::string line = "(none)";
        // The name starts at character 9; its eleven letters and the blank after them pick out the
        // player's line. The size check keeps substr(22) within the line.
        for (const auto& l : season::BuildBoxScoreText(game.in))
            if (l.size() > 22 && l.substr(9, 12) == "Widefigures ") line = l.substr(22);
        // Limiting the start to the line's length makes a missing or short line fail the
        // comparison, with the line shown, instead of throwing.
        EXPECT_EQ(line.substr(std::min(line.size(), c.column), std::string(c.text).size()), c.text) << line;
    }
}

// The ejections, injuries and suspension lines appear for texts longer than five characters,
// the suspension only once the game is over.
TEST(BoxScoreText, NoteLinesForTextsLongerThanFive) {
    SeededGame game;
    auto& in = game.in;
    // Rebuilds the text on each call, so it sees the current input, and compares whole lines
    // rather than prefixes.
    auto has = [&](const std::string& line) {
        const auto lines = season::BuildBoxScoreText(in);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over);
        in.GameOver = over;
        in.EjectionsText = "12345";
        in.InjuriesText = "12345";
        in.SuspensionText = "12345";
        EXPECT_FALSE(has("Ejections: 12345"));
        EXPECT_FALSE(has("Injuries: 12345"));
        EXPECT_FALSE(has("Suspension: 12345"));
        in.EjectionsText = "123456";
        in.InjuriesText = "123456";
        in.SuspensionText = "123456";
        EXPECT_TRUE(has("Ejections: 123456"));
        EXPECT_TRUE(has("Injuries: 123456"));
        // The line is expected in the first pass, with the game over, and must be absent in the
        // second.
        EXPECT_EQ(has("Suspension: 123456"), over);
    }
}

TEST(GameReports, SummaryAndPlayByPlay) {
    // Without events the heading still stands alone.
    EXPECT_EQ(season::BuildGameSummaryText({}), std::vector<std::string>{"P  Time St     Event"});
    const auto summary = season::BuildGameSummaryText(
        {{1, "-----", "AAA", "EV", "Shot", "Wrist shot"}, {10, "4:12", "BBB", "PP", "Goal", "x"}});
    // The strength is printed before the team, although the row gives the team first.
    EXPECT_EQ(summary[1].substr(0, 27), "1 ----- EV AAA Shot       W");
    // A two-digit period takes one more place and moves the rest of the row one column to the
    // right.
    EXPECT_EQ(summary[2].substr(0, 28), "10 4:12  PP BBB Goal       x");
    // The field widths add up to 87, so the row is filled out with blanks after the ten letters
    // and spaces of "Wrist shot".
    EXPECT_EQ(summary[1].size(), 2u + 6 + 3 + 4 + 11 + 61);
    EXPECT_EQ(season::BuildPlayByPlayText("AB", "BBB", std::vector<std::string>{"line"}),
              (std::vector<std::string>{"Per  Time Team Zone  AB-BBB  Play", "line"}));
}

TEST(GameReports, ReportFileIsRewrittenOrTheFailureNamed) {
    pelvane::test::TempFolder tmp;
    // The result is empty on success and holds a message on failure. The single byte E9 is an
    // accented e, which becomes the two bytes C3 A9 in the file.
    EXPECT_FALSE(season::WriteReportLines(tmp.path(), {"a", "Nord\xE9"}));
    // Binary mode keeps the carriage returns visible to the comparison below.
    std::ifstream in(tmp.path() / "PVN.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "a\r\nNord\xC3\xA9\r\n");  // UTF-8, as every report file
    // The folder does not exist and is not created, so the write fails and the message must name
    // the file.
    const auto failed = season::WriteReportLines(tmp.path() / "missing-folder", {"a"});
    // Ends the test if there is no message, because the next line dereferences it.
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->find("PVN.txt"), std::string::npos);
}

}  // namespace
