// The shootout tally, the play-call analysis and the play trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "gamescreen/panels/ShootoutPanel.h"
#include "gamescreen/presenter/PlayAnalysis.h"
#include "gamescreen/presenter/PlayTrace.h"
#include "platform/Text.h"
#include "tests/gamescreen/SampleGame.h"

namespace {

using namespace gamescreen;
using engine::Word;
using pelvane::test::SampleGame;

// The grid has three rows of eleven cells: a header, then side 1 and side 2, with the city in cell
// 0, nine rounds in cells 1 to 9 and the total in cell 10. Through round 9 the columns stand for
// rounds 1 to 9; later the window slides so that the current round stays in cell 9.
TEST(ShootoutPanel, NineRoundsEndAtTheCurrentOneOncePastNine) {
    SampleGame s;
    engine::Game& g = *s.game;
    g.flow.PlaySituation = Word::Shootout;
    g.flow.ShootoutRound = 3;
    // The marks are indexed by round first and side second, the reverse of the grid's row and
    // column. So [1][2] is side 2's miss in round 1 and shows at cells[2][1], while [2][1] belongs
    // to side 1 in round 2.
    g.control.ShootoutResults[1][1] = 'G';
    g.control.ShootoutResults[1][2] = 'X';
    g.control.ShootoutResults[2][1] = 'X';
    g.flow.ShootoutGoals = {0, 1, 0};
    GridModel m = ShootoutGrid(g, s.league);
    ASSERT_EQ(m.cells.size(), 3u);
    ASSERT_EQ(m.cells[0].size(), 11u);
    EXPECT_EQ(m.cells[0][1], " 1");
    EXPECT_EQ(m.cells[0][9], " 9");
    EXPECT_EQ(m.cells[1][1], " G");
    EXPECT_EQ(m.cells[2][1], " X");
    EXPECT_EQ(m.cells[2][2], " ");  // the home side has not shot in round 2 yet
    EXPECT_EQ(m.cells[0][10], "Tot");
    EXPECT_EQ(m.cells[1][10], "  1");
    EXPECT_EQ(m.cells[1][0], platform::TrimSpaces(s.team(1).City));
    EXPECT_EQ(m.cells[2][0], platform::TrimSpaces(s.team(2).City));
    EXPECT_TRUE(m.cells[0][0].empty());
    // One share for each of the eleven columns: 0.26 for the city, nine times 0.07 for the rounds
    // and 0.11 for the total, which together make 1.00.
    EXPECT_EQ(m.columnShares,
              (std::vector<double>{0.26, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.11}));

    // Round 12 shows rounds 4 to 12, so a round's cell is its number less 3: the mark of round 4
    // lands in cell 1 and that of round 12 in cell 9. The header puts one space before the number
    // whatever its width, hence " 12" beside " 4".
    g.flow.ShootoutRound = 12;
    g.control.ShootoutResults[4][2] = 'G';
    g.control.ShootoutResults[12][1] = 'X';
    m = ShootoutGrid(g, s.league);
    EXPECT_EQ(m.cells[0][1], " 4");
    EXPECT_EQ(m.cells[0][9], " 12");
    EXPECT_EQ(m.cells[2][1], " G");
    EXPECT_EQ(m.cells[1][9], " X");
    g.flow.ShootoutRound = 60;  // past the rounds kept: no marks, no fault
    m = ShootoutGrid(g, s.league);
    EXPECT_EQ(m.cells[0][9], " 60");
    EXPECT_EQ(m.cells[1][9], " ");
}

// Adds up one column's percentages, leaving out the header in row 0. The blank spacer rows must be
// skipped because std::stod throws on an empty string; it reads "12.5  " as 12.5 and ignores the
// trailing spaces. A column still holding hyphens would throw too, so call this on a computed
// grid.
double columnSum(const GridModel& m, std::size_t c) {
    double sum = 0;
    for (std::size_t r = 1; r <= 13; ++r)
        if (!m.cells[r][c].empty()) sum += std::stod(m.cells[r][c]);
    return sum;
}

TEST(PlayAnalysisTest, AnEvenStrengthFaceoffShowsThreeCallsEachSummingToAHundred) {
    SampleGame s;
    engine::Game& g = *s.game;
    // Without a first play run the analysis answers NotAvailable, so this flag has to be set
    // before a grid can be expected.
    g.Sides.FirstPlayRun = true;
    g.flow.PlayCall = Word::Safe;
    // A copy of the dice taken before the analysis. Comparing the next draw of both at the end
    // shows whether the analysis used up any of the game's own random numbers.
    const core::Dice before = s.dice;
    engine::GameContext c = s.ctx();
    const PlayAnalysis a = BuildPlayAnalysis(c, true, false);
    ASSERT_EQ(a.state, AnalysisState::Grid);
    const GridModel& m = a.grid;
    EXPECT_EQ(m.cells[0][1], "   Balanced");
    EXPECT_EQ(m.cells[0][2], "        Safe");
    EXPECT_EQ(m.cells[0][3], "Aggressive");
    EXPECT_EQ(m.cells[0][4], "     Clear");
    EXPECT_EQ(m.cells[1][0], "Shot");
    EXPECT_EQ(m.cells[13][0], "Misc");
    int visible = 0;
    // The fourth column, Clear, is computed and checked like the others although it is not on
    // show: a share of 0 hides a column, and its cells stay in the grid so that the column numbers
    // do not shift.
    for (std::size_t col = 1; col <= 4; ++col) {
        if (m.columnShares[col] > 0) ++visible;
        // Ten rows hold a number rounded to one decimal, each off by at most 0.05, so the sum of
        // the shown figures can miss 100 by up to 0.5 without the underlying shares being wrong.
        EXPECT_NEAR(columnSum(m, col), 100.0, 0.5) << col;
        EXPECT_EQ(m.cells[1][col].substr(m.cells[1][col].size() - 2), "  ");
        EXPECT_TRUE(m.cells[3][col].empty());
    }
    EXPECT_EQ(visible, 3);
    EXPECT_EQ(m.columnShares, (std::vector<double>{0.32, 0.23, 0.23, 0.23, 0.0}));
    // The analysis changes nothing: the call, the mode and the draws are as they were.
    EXPECT_EQ(g.flow.PlayCall, Word::Safe);
    EXPECT_FALSE(g.modes.AnalysisMode);
    // The saved dice are const and a draw advances the generator, so the comparison draws from a
    // second copy. It comes last because it also moves the sample game's dice on.
    core::Dice copy = before;
    EXPECT_EQ(s.dice.Fraction(), copy.Fraction());
}

// Options depend on the zone, on the skaters of both sides and on who has the puck. The header is
// display text and may differ from the call behind it: "Continue" runs Balanced. The one context
// made here serves the whole test, so it has to see the later changes to the game and the league.
TEST(PlayAnalysisTest, CallsByStrengthAndWhenTheGridIsNotOffered) {
    SampleGame s;
    engine::Game& g = *s.game;
    g.Sides.FirstPlayRun = true;
    engine::GameContext c = s.ctx();

    g.flow.PlaySituation = Word::NeutralZone;
    // Counts are indexed by side with element 0 unused: side 1 has five skaters against four. Side
    // 1 has the puck first, so these are the options of the side with the extra skater.
    g.ice.SkatersOnIce = {0, 5, 4};
    g.flow.PuckSide = 1;
    auto o = AnalysisOptions(g);
    EXPECT_EQ(o[1].header, "     Continue");
    EXPECT_EQ(o[1].call, Word::Balanced);
    EXPECT_EQ(o[2].header, "           Safe");
    EXPECT_FALSE(o[3].visible);
    g.flow.PuckSide = 2;  // the side short of a skater
    o = AnalysisOptions(g);
    EXPECT_EQ(o[1].header, "          Safe");
    EXPECT_EQ(o[2].call, Word::Aggressive);
    // At equal strength in the neutral zone the choice becomes carrying the puck or dumping it in,
    // even though side 2 still has the puck.
    g.ice.SkatersOnIce = {0, 5, 5};
    o = AnalysisOptions(g);
    EXPECT_EQ(o[1].header, "Skate/Pass");
    EXPECT_EQ(o[2].call, Word::DumpChase);

    // A wide window indents the headers.
    const PlayAnalysis wide = BuildPlayAnalysis(c, true, true);
    EXPECT_EQ(wide.grid.cells[0][1], "         Skate/Pass");

    // A penalty shot shows the grid with hyphens; another tab computes nothing.
    g.flow.PlaySituation = Word::PenaltyShot;
    // A penalty shot still gives the Grid state, not NotAvailable; its cells keep the hyphen
    // filler in place of percentages.
    const PlayAnalysis shot = BuildPlayAnalysis(c, true, false);
    ASSERT_EQ(shot.state, AnalysisState::Grid);
    EXPECT_EQ(shot.grid.cells[1][1], "---------------");
    // The situation is still the penalty shot that gave a grid just above, so the second argument
    // alone turns the answer to Hidden.
    EXPECT_EQ(BuildPlayAnalysis(c, false, false).state, AnalysisState::Hidden);
    struct Case {
        const char* name;
        Word situation;
        bool firstPlayRun, netHost, alternate;
    };
    // The first two cases are refused for their situation. The other three share the centre-ice
    // faceoff and each turns one flag the wrong way: no play run yet, a network host, or the
    // league's alternate reality rule.
    for (const Case& k : {Case{"offence zone", Word::OffenseZone, true, false, false},
                          Case{"rush", Word::Rush, true, false, false},
                          Case{"before the first play", Word::FaceoffCenter1, false, false, false},
                          Case{"network", Word::FaceoffCenter1, true, true, false},
                          Case{"alternate reality", Word::FaceoffCenter1, true, false, true}}) {
        // All four inputs are written on each pass, so nothing left by one case, such as
        // FirstPlayRun being false, can be the reason the next one is refused.
        g.flow.PlaySituation = k.situation;
        g.Sides.FirstPlayRun = k.firstPlayRun;
        g.start.NetHost = k.netHost;
        s.league.Rules.LeagueRules.AlternateReality = k.alternate ? 1 : 0;
        EXPECT_EQ(BuildPlayAnalysis(c, true, false).state, AnalysisState::NotAvailable) << k.name;
    }
}

// Weights count in thousandths, so 125 shows as 12.5. The turnover weight of 300 is split by its
// shares: 60 to neutral, 30 to defence and 15 to rush, and the remaining 195 shows as 19.5 in row
// 4. The shown outcomes come to 52.7, which leaves 47.3 for Misc.
TEST(PlayAnalysisTest, AColumnShowsEachOutcomeInItsRowAndMiscTakesTheRest) {
    engine::PlayWeights w;
    w.ShotWeight = 125;
    w.SetupWeight = 80;
    w.TurnoverWeight = 300;
    w.ToNeutralShare = 0.2;
    w.ToDefenseShare = 0.1;
    w.ToRushShare = 0.05;
    w.PenaltyDefWeight = 12;
    w.PenaltyOffWeight = 7;
    w.PenaltyBothWeight = 3;
    GridModel m;
    // Fourteen rows of five cells, prefilled with hyphens. The filler must be replaced in the
    // spacer rows 3, 8 and 12 as well, which become empty strings, and must survive in the columns
    // that are not being filled.
    m.cells.assign(14, std::vector<std::string>(5, "---------------"));
    FillAnalysisColumn(m, 2, w);
    const char* expected[14] = {"---------------", "12.5  ", "8.0  ", "",      "19.5  ", "6.0  ", "3.0  ",
                                "1.5  ",           "",       "1.2  ", "0.7  ", "0.3  ",  "",      "47.3  "};
    for (std::size_t r = 1; r < 14; ++r) {
        EXPECT_EQ(m.cells[r][2], expected[r]) << "row " << r;
        EXPECT_EQ(m.cells[r][1], "---------------") << "row " << r;  // the other columns stay
    }
}

// The trace is one string whose lines end in a bare carriage return. It mixes values from the
// play's start, such as StartSituation, with values from its end, such as PlaySituation, which is
// why the two situations are set differently here.
TEST(PlayTraceTest, TheTraceTellsThePlayAndItsSwitchServesOnePlayOrAllUntilNo) {
    SampleGame s;
    engine::Game& g = *s.game;
    g.clock.PeriodSecondsLeft = 1185;
    g.resolution.PlayStrengthText = "5-5";
    g.resolution.StartSituation = Word::NeutralZone;
    g.flow.PlayResult = Word::To;
    g.narration.Turnover = engine::TurnoverKind::Takeaway;
    g.flow.PlaySituation = Word::DefenseZone;
    g.control.PlayTraceSummary = "Shot wide / ";
    g.pbp.ClearPlayLines();
    g.marks.FirstPasserName = "Kalomer";
    g.ice.ActingPlayerName = "Brenn";
    // Set apart from PlayStrengthText on purpose of telling them apart in the text: the "5-5" of
    // the first line comes from that string, while " 5- 4" near the end is built from these
    // counts, each with a space before it.
    g.ice.SkatersOnIce = {0, 5, 4};
    const std::string text = PlayTraceText(g, s.league);
    const std::string expected = platform::TrimSpaces(s.team(1).City) + " " +
                                 platform::TrimSpaces(s.team(2).City) +
                                 "  5-5\rClockticks: 1185\rTestingPlayboxStartPlay$:NEUTRAL-ZONE\r"
                                 "PlayResult: TO\rPlayStartedWithFaceoff: 0\rFaceoffWonInOpponentZone: 0\r\r"
                                 "Shot wide / \r\r\rNew Playbox: DEFENSE-ZONE\r\r"
                                 "AssisterTx: Kalomer     Assister2Tx:   Shooter:Brenn\r\r 5- 4\r"
                                 "Playresult:TO-TAKEAWAY";
    EXPECT_EQ(text, expected);
    // The last line names the turnover's kind; other results end with the result alone.
    const std::pair<engine::TurnoverKind, const char*> kinds[] = {
        {engine::TurnoverKind::Lost, "Playresult:TO-LOST"},
        {engine::TurnoverKind::Giveaway, "Playresult:TO-GIVEAWAY"},
        {engine::TurnoverKind::HitTakeaway, "Playresult:TO-HIT/TAKEAWAY"},
    };
    // Taking what follows the last carriage return isolates the final line, so these checks do not
    // depend on the rest of the trace.
    for (const auto& [kind, last] : kinds) {
        g.narration.Turnover = kind;
        const std::string t = PlayTraceText(g, s.league);
        EXPECT_EQ(t.substr(t.rfind('\r') + 1), last);
    }
    // The turnover kind is still HitTakeaway from the loop above. The last line must leave it out
    // because the kind is added for a turnover result and not for a save.
    g.flow.PlayResult = Word::Save;
    const std::string save = PlayTraceText(g, s.league);
    EXPECT_EQ(save.substr(save.rfind('\r') + 1), "Playresult:SAVE");

    // Take both answers whether to trace this play and uses up a nextPlay request, so a second
    // call says no. An everyPlay request survives being taken and lasts until Stop.
    PlayTraceSwitch once;
    once.nextPlay = true;
    EXPECT_TRUE(once.Take());
    EXPECT_FALSE(once.Take());
    PlayTraceSwitch all;
    all.everyPlay = true;
    EXPECT_TRUE(all.Take());
    EXPECT_TRUE(all.Take());
    all.Stop();
    EXPECT_FALSE(all.Take());
}

}  // namespace

#include <fstream>

#include "gamescreen/panels/CoachPanel.h"
#include "gamescreen/rink/TeamPictures.h"

namespace {

// Writes a file of exactly n bytes, replacing an earlier one of that name. The stream is a
// temporary that closes at the end of the statement, so the full length is on disk before a
// picture function looks at it. Binary mode keeps the length exact.
void bytes(const std::filesystem::path& file, std::size_t n) {
    std::ofstream(file, std::ios::binary) << std::string(n, 'x');
}

TEST(TeamPicturesTest, EndingsLengthsAndBareNames) {
    pelvane::test::TempFolder tmp;
    core::TeamRecord team;
    struct Case {
        const char* name;
        std::size_t size;
        bool loaded;
    };
    // Letter case in the ending does not matter, .wmf is taken and .png is not. The size limit
    // lies between 49 bytes, refused, and 50, accepted. The last case has a good ending and 60
    // bytes and is still refused, so the name itself counts too.
    for (const Case& c :
         {Case{"home.JpEg", 50, true}, Case{"home.wmf", 60, true}, Case{"home.png", 60, false},
          Case{"uni.jpg", 49, false}, Case{"uni2.jpg", 50, true}, Case{"a.jpg", 60, false}}) {
        bytes(tmp.path() / c.name, c.size);
        // Uniform numbers start at 1 and the array at 0, so uniform 2 is read from element 1. The
        // added spaces stand for a padded record field and must be trimmed before the file is
        // looked up.
        team.UniformFiles[1] = std::string(c.name) + "   ";
        EXPECT_EQ(gamescreen::UniformPicture(team, 2, tmp.path()).has_value(), c.loaded) << c.name;
    }
    // The bare name uni2.jpg was accepted in the loop; with a folder part in front of it the name
    // no longer gives a picture.
    team.UniformFiles[1] = "../uni2.jpg";
    EXPECT_FALSE(gamescreen::UniformPicture(team, 2, tmp.path()).has_value());

    team.LogoFile = "logo.gif";
    // Logos follow other rules than uniforms: 10 bytes are too few and 11 are enough, and a .wmf
    // is refused at 100 bytes although a uniform may be one.
    bytes(tmp.path() / "logo.gif", 10);
    EXPECT_FALSE(gamescreen::TeamLogoPicture(team, tmp.path()).has_value());
    bytes(tmp.path() / "logo.gif", 11);
    EXPECT_TRUE(gamescreen::TeamLogoPicture(team, tmp.path()).has_value());
    team.LogoFile = "logo.wmf";
    bytes(tmp.path() / "logo.wmf", 100);
    EXPECT_FALSE(gamescreen::TeamLogoPicture(team, tmp.path()).has_value());

    core::RulesRecord rules;
    // The league logo is found under a fixed file name with a default rules record. A missing file
    // gives no picture, and a single byte is enough for one.
    EXPECT_FALSE(gamescreen::LeagueLogoPicture(rules, tmp.path()).has_value());
    bytes(tmp.path() / "LeagueLogo.jpg", 1);
    EXPECT_TRUE(gamescreen::LeagueLogoPicture(rules, tmp.path()).has_value());
}

TEST(CoachPanelTest, StrengthCompareRowsShadowsAndThePotentialLine) {
    SampleGame s;
    engine::Game& g = *s.game;
    // Element 0 is unused, so side 1 is "H" and side 2 is "C". The panel is built for side 1,
    // which has the puck with four skaters against five, hence the penalty kill caption.
    g.Sides.SideControl = {"", "H", "C"};
    g.flow.PuckSide = 1;
    g.ice.SkatersOnIce = {0, 4, 5};
    g.marks.UnitOffenseRating = {0, 4.63, 5.0};
    g.marks.UnitDefenseRating = {0, 3.0, 6.1};
    std::array<ColouredText, 3> labels{};
    labels[1] = {"", platform::colours::White, platform::Rgb(0, 0, 128)};
    labels[2] = {"", platform::colours::Black, platform::colours::White};
    auto c = BuildCoachPanel(g, s.league, &s.words, labels, s.tmp.path());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->strength.text, " Penalty Kill ");
    EXPECT_EQ(c->strength.fore, platform::Rgb(255, 0, 0));
    EXPECT_EQ(c->compareOffense[1].text, "Off:4.6");
    EXPECT_EQ(c->compareDefense[2].text, "Def:6.1");
    EXPECT_EQ(c->compareAbbrev[1].back, platform::Rgb(0, 0, 128));
    EXPECT_EQ(c->offenseFrame, platform::TrimSpaces(s.team(1).City) + " Offense");
    // The opposing forwards only (no defenceman, no goalie); own skaters include defencemen.
    const ShadowList& targets = c->shadowTargets[1];
    // The checks further down read rowSlots[1], so the test has to stop here if the list holds
    // nothing but "None".
    ASSERT_GT(targets.rows.size(), 1u);
    EXPECT_EQ(targets.rows[0], "None");
    EXPECT_EQ(targets.selected, 0);
    // rowSlots runs parallel to rows, and row 0 is the "None" entry without a player, so players
    // start at 1. The name order is compared from row 2 on, where the row before is also a player,
    // and equal names are allowed.
    for (std::size_t r = 1; r < targets.rowSlots.size(); ++r) {
        const core::PlayerRecord& p = g.Sides.SidePlayers[2][static_cast<std::size_t>(targets.rowSlots[r])];
        EXPECT_EQ(p.PlaysDefense, 0);
        EXPECT_EQ(p.PlaysGoal, 0);
        if (r > 1) {
            EXPECT_LE(g.Sides.SidePlayers[2][static_cast<std::size_t>(targets.rowSlots[r - 1])].ShortName,
                      p.ShortName);
        }
    }
    EXPECT_EQ(c->defenseFrame, platform::TrimSpaces(s.team(1).City) + " Defense");
    // A forward who is hurt, not dressed or on another team is not offered.
    const int forward = targets.rowSlots[1];
    const auto fi = static_cast<std::size_t>(forward);
    core::PlayerRecord& fp = g.Sides.SidePlayers[2][fi];
    // The whole record is kept so that each change below can be undone with one assignment.
    const core::PlayerRecord kept = fp;
    // Each entry spoils one condition and leaves the others good. Despite its name, a 1 in
    // AvailableFlags is what takes the player off the list.
    const std::function<void()> unfit[] = {
        [&] { fp.InjuryReturnMonth = 3; },
        [&] { g.Sides.AvailableFlags[2][fi] = 1; },
        [&] { fp.TeamNumber = static_cast<std::int16_t>(fp.TeamNumber + 1); },
    };
    for (std::size_t k = 0; k < std::size(unfit); ++k) {
        unfit[k]();
        const auto without = BuildCoachPanel(g, s.league, &s.words, labels, s.tmp.path());
        const auto& slots = without->shadowTargets[1].rowSlots;
        EXPECT_EQ(std::count(slots.begin(), slots.end(), forward), 0) << k;
        // Both must be put back before the next pass, or the player would stay off the list for
        // the old reason. The flag lives outside the player record, so restoring the record does
        // not reset it.
        fp = kept;
        g.Sides.AvailableFlags[2][fi] = 0;
    }
    // The game stores a roster slot, while the panel reports a row of its list. The check
    // therefore goes from the selected row back through rowSlots to the slot. The reference taken
    // below points into c and is used before c is built again.
    g.marks.ShadowPlayers[2][1] = s.slotAt(1, 4);
    c = BuildCoachPanel(g, s.league, &s.words, labels, s.tmp.path());
    const ShadowList& own = c->shadowPlayers[2];
    ASSERT_GE(own.selected, 1);
    EXPECT_EQ(own.rowSlots[static_cast<std::size_t>(own.selected)], s.slotAt(1, 4));
    // A computer side's panel is left alone.
    g.Sides.SideControl = {"", "C", "C"};
    EXPECT_FALSE(BuildCoachPanel(g, s.league, &s.words, labels, s.tmp.path()).has_value());

    // Forward positions are listed one by one until a player has all three; then they shrink to a
    // single "F", with defence still added after it.
    core::PlayerRecord p;
    p.PlaysCenter = p.PlaysRightWing = 1;
    EXPECT_EQ(PositionSuffix(p, nullptr), "C RW");
    p.PlaysLeftWing = p.PlaysDefense = 1;
    EXPECT_EQ(PositionSuffix(p, nullptr), "F D");

    g.flow.PlayPotential = 10;
    g.marks.UnitOffenseRating = {0, 4.63, 5.0};
    g.marks.UnitDefenseRating = {0, 3.0, 6.1};
    g.tactics.SideForecheckers = {0, 1, 2};
    g.flow.PlaySituation = Word::NeutralZone;
    // Side 1 has the puck, so the line pairs its offence, 4.63, with side 2's defence, 6.1, and
    // side 2's two forecheckers.
    EXPECT_EQ(LinePotentialLine(g, s.league, "Select How To Proceed").text,
              "Potential 10.0     Off-4.6   Def-6.1   Fore-2");
    // Halves round away from zero, as in every rating the window shows; 6.35 is stored a hair
    // below its half and still reads 6.4.
    g.flow.PlayPotential = 4.25;
    g.marks.UnitOffenseRating = {0, 6.35, 5.0};
    g.marks.UnitDefenseRating = {0, 3.0, 0.04};
    // 4.25 is held exactly in binary, so rounding halves to even would show 4.2 here; the 4.3
    // proves the other rule. A rating of 0.04 shows as 0.0.
    EXPECT_EQ(LinePotentialLine(g, s.league, "Select How To Proceed").text,
              "Potential 4.3     Off-6.4   Def-0.0   Fore-2");
    // The panel is not built while both sides are "C", so side 1 goes back to "H" for its figures
    // to be checked against the same rounding.
    g.Sides.SideControl = {"", "H", "C"};
    c = BuildCoachPanel(g, s.league, &s.words, labels, s.tmp.path());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->compareOffense[1].text, "Off:6.4");
    EXPECT_EQ(c->compareDefense[2].text, "Def:0.0");
    g.Sides.SideControl = {"", "C", "C"};
    g.flow.PlayPotential = 10;
    g.marks.UnitOffenseRating = {0, 4.63, 5.0};
    g.marks.UnitDefenseRating = {0, 3.0, 6.1};
    // The continue box follows the calling side's attack, in its colours.
    g.control.ContinueBoxSide = 2;
    // The puck is still with side 1, but the line now reads from side 2's view: its offence of 5.0
    // against side 1's defence of 3.0 and one forechecker. This form has two spaces before "Def",
    // not three.
    const LinePotential box = LinePotentialLine(g, s.league, "Riverton make line changes.");
    EXPECT_EQ(box.text, "Potential 10.0     Off-5.0  Def-3.0   Fore-1");
    ASSERT_TRUE(box.colours.has_value());
    EXPECT_EQ(box.colours->fore, DisplayColour(s.team(2).HomeForeColor));
    EXPECT_EQ(box.colours->back, DisplayColour(s.team(2).HomeBackColor));
    // Only a prompt that ends the continue box's way, for the other side's call, turns the line.
    EXPECT_FALSE(LinePotentialLine(g, s.league, "Riverton make line changes and click continue.").colours);
    // The prompt is the one accepted above; the calling side is now the side with the puck, and
    // the line keeps its ordinary form without colours.
    g.control.ContinueBoxSide = 1;
    EXPECT_FALSE(LinePotentialLine(g, s.league, "Riverton make line changes.").colours);
    g.flow.PlaySituation = Word::FaceoffCenter1;
    EXPECT_FALSE(LinePotentialLine(g, s.league, "Faceoff - Riverton make line changes.").colours.has_value());
}

}  // namespace

#include "gamescreen/presenter/PlayPresentation.h"
#include "gamescreen/presenter/PlayWrapUp.h"

namespace {

// A goal alone gives a green result background. A skater without a stick turns it red although the
// result is still a goal, so that warning takes priority. The notice gains a trailing space, but
// an empty notice stays empty.
TEST(PlayEndTest, TheResultShowsAStickLessSkaterAndThePlayersBackFromTheBox) {
    SampleGame s;
    engine::Game& g = *s.game;
    g.flow.PlayResult = Word::Goal;
    g.pbp.PlayNotice = " Holm is eligible for RIV";
    PlayPresentation p = PresentPlay(g, s.league, {}, 0, 24);
    EXPECT_EQ(p.resultBack, platform::Rgb(0, 255, 0));
    EXPECT_EQ(p.returnNote, " Holm is eligible for RIV ");
    g.marks.NoStick[2][static_cast<std::size_t>(s.slotAt(2, 4))] = 1;
    g.pbp.PlayNotice.clear();
    p = PresentPlay(g, s.league, {}, 0, 24);
    EXPECT_EQ(p.resultBack, platform::Rgb(255, 0, 0));
    EXPECT_TRUE(p.returnNote.empty());
}

// The game in progress is saved after a fight, a goal, a called penalty and a faceoff in the
// period's last minute (60 seconds left, not 61); a save elsewhere in the period is not.
TEST(PlayWrapUpTest, SavesAtKeyMoments) {
    struct Case {
        Word result, situation;
        int secondsLeft, penaltyKind;
        bool saved;
    };
    // The second and third cases differ in the penalty kind alone, which is enough for a save at
    // 61 seconds. The last has 30 seconds left but no faceoff, so time by itself does not trigger
    // one.
    const Case cases[] = {
        {Word::Save, Word::FaceoffCenter1, 60, 0, true},     {Word::Save, Word::FaceoffCenter1, 61, 0, false},
        {Word::Save, Word::FaceoffCenter1, 61, 2, true},     {Word::Goal, Word::FaceoffCenter1, 600, 0, true},
        {Word::Penalty, Word::FaceoffCenter1, 600, 0, true}, {Word::Save, Word::None, 30, 0, false},
    };
    SampleGame s;
    engine::Game& g = *s.game;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.result) << " " << c.secondsLeft << " " << c.penaltyKind);
        g.flow.PlayResult = c.result;
        g.flow.PlaySituation = c.situation;
        g.clock.PeriodSecondsLeft = c.secondsLeft;
        g.box.PenaltyEventKind = c.penaltyKind;
        EXPECT_EQ(PlanPlayWrapUp(g).autosave, c.saved);
    }
}

}  // namespace

#include "gamescreen/panels/ScoreboardLook.h"

namespace {

// The type picks the colours and the font of the other labels: Arial for 0 and 3, unchanged for 1
// and 2, Terminal for 4. An absent optional means the window leaves that property as it is. The
// setup and the visitor's record are changed between builds, and each look is built afresh from
// them.
TEST(ScoreboardLookTest, SchemesNamesFontsAndOneColourRoadUniforms) {
    SampleGame s;
    engine::Game& g = *s.game;
    core::SetupRecord setup;
    core::TeamRecord& visitor = s.team(1);
    visitor.RoadForeColor = visitor.RoadBackColor = 0;  // one colour: the home colours stand in
    const int before = visitor.RoadBackColor;
    setup.ScoreboardType = 0;
    // With this setting the two sides differ: the visitor is shown by its city and the home team
    // by its nickname.
    setup.ScoreboardTeamName = 2;  // "Nickname (Home)"
    ScoreboardLook look = BuildScoreboardLook(g, s.league, &setup);
    EXPECT_EQ(look.sides[1].name.text, platform::TrimSpaces(visitor.City));
    EXPECT_EQ(look.sides[2].name.text, platform::TrimSpaces(s.team(2).Nickname));
    EXPECT_EQ(look.sides[1].borderFill, DisplayColour(visitor.HomeBackColor));
    EXPECT_EQ(look.sides[1].penaltyBox.fore, DisplayColour(visitor.HomeForeColor));
    EXPECT_EQ(look.sides[2].borderFill, DisplayColour(s.team(2).HomeBackColor));
    EXPECT_EQ(look.otherFont, std::optional<std::string>("Arial"));
    EXPECT_EQ(visitor.RoadBackColor, before);  // the record is not changed

    setup.ScoreboardType = 2;  // "Black & White +  Fonts": the other labels keep their fonts
    look = BuildScoreboardLook(g, s.league, &setup);
    EXPECT_EQ(look.sides[1].name.back, platform::colours::Black);
    EXPECT_EQ(look.sides[1].name.fore, platform::colours::White);
    // The black and white scheme sets the name's colours but gives no border fill, unlike the team
    // colours of type 0.
    EXPECT_FALSE(look.sides[1].borderFill.has_value());
    EXPECT_FALSE(look.otherFont.has_value());
    setup.ScoreboardType = 4;  // the retro board: everything in "Terminal"
    look = BuildScoreboardLook(g, s.league, &setup);
    EXPECT_EQ(look.sides[2].nameFont, "Terminal");
    EXPECT_EQ(look.otherFont, std::optional<std::string>("Terminal"));

    // Road colours of their own: the visitor's frame and power-play label take them.
    visitor.RoadForeColor = 0x00FF00;
    visitor.RoadBackColor = 0x0000FF;
    setup.ScoreboardType = 1;  // "Team Colors + Fonts": the other labels keep their fonts
    look = BuildScoreboardLook(g, s.league, &setup);
    EXPECT_EQ(look.sides[1].borderFill, DisplayColour(visitor.RoadBackColor));
    ASSERT_TRUE(look.sides[1].powerPlay.has_value());
    EXPECT_EQ(look.sides[1].powerPlay->fore, DisplayColour(visitor.RoadForeColor));
    // Even with usable road colours, the visitor's name keeps the home background; the road pair
    // goes to the frame and the power-play label.
    EXPECT_EQ(look.sides[1].name.back, DisplayColour(visitor.HomeBackColor));
    EXPECT_FALSE(look.otherFont.has_value());
    setup.ScoreboardType = 3;  // "Black & White": the other labels in "Arial"
    look = BuildScoreboardLook(g, s.league, &setup);
    EXPECT_EQ(look.otherFont, std::optional<std::string>("Arial"));
    EXPECT_EQ(look.sides[2].penaltyBox.back, platform::colours::Black);
}

}  // namespace
