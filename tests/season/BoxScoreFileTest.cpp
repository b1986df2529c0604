/*
 * Checks that a StoredGame survives being packed into fixed-length box score records and read
 * back, and that its values land at agreed byte offsets. Two builders supply the data: sampleGame
 * gives a finished game, and gameInProgress extends it with the state of a running play. Tests
 * either save and load a whole file in a temporary folder or call the pack and unpack functions on
 * single records. Record 1 creates the StoredGame, while records 2 to 4 are then read into that
 * same object. Many tests alter single bytes, lengths or markers before unpacking, to pin down how
 * a reader treats them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Bytes.h"
#include "platform/RecordFile.h"
#include "season/BoxScoreFile.h"
#include "season/GameFilm.h"
#include "support/TempFolder.h"

namespace {

using season::StoredGame;

// Fills the fields with values that differ from their defaults and mostly from each other, so that
// a swapped or skipped field shows up in a comparison. HasPlayState is left unset, which makes
// this a posted game. Other tests hard-code what these values become on file, so changing one here
// also means changing the offset checks that expect it.
StoredGame sampleGame() {
    StoredGame g;
    // Index 0 is unused in the tables kept by side, slot or period, so the lists start with 0 or
    // an empty text. The comparisons cover whole arrays, index 0 included, so a value placed there
    // would have to come back as well. DecisionSides, PlayoffValues, StarSlots and StarSides count
    // from 0 instead.
    g.SideTeam = {0, 7, 12};
    g.SideScores = {0, 3, 4};
    g.GoalsByPeriod[1] = {0, 1, 2};
    g.GoalsByPeriod[4] = {0, 0, 1};
    g.CurrentPeriod = 4;
    g.PeriodSecondsLeft = 161;
    g.GameKind = "L";
    g.CurrentGameIndex = 321;
    g.AutoplayGame = true;
    g.TimeOnIce[1][3] = 1234;
    g.TimeOnIce[2][50] = 3899;
    g.PowerPlaySeconds[2][1] = 95;
    g.ShortHandedSeconds[1][50] = 40;
    g.DecisionSides = {2, 1};
    g.GameDay = 14;
    g.GameMonth = 5;
    g.GameYear = 2001;
    g.SaveDate = "12-17-2026";
    g.SeasonRecord = {"", "20-10-3", "22-9-2"};
    g.PlayerNumbers[1][1] = 301;
    // Slot 50 is the last roster slot, and 30001 needs two bytes yet stays below the signed 16-bit
    // limit of 32767.
    g.PlayerNumbers[2][50] = 30001;
    g.GameEjections[2][7] = 1;
    g.PlayoffGame = true;
    g.PlayoffValues = {9, 1, 2, 3};
    g.TeamPenaltyMinutes = {0, 12, 255};
    g.ShotsOnGoal = {0, 31, 28};
    g.FaceoffsWon = {0, 30, 25};
    g.PowerPlayChances = {0, 4, 3};
    g.PowerPlayGoals = {0, 1, 2};
    g.TimeOfAttack = {0, 700, 650};
    g.ShootoutRound = 0;
    g.WinningGoalieSlot = 50;
    g.LosingGoalieSlot = 49;
    // The empty line and the leading blanks are deliberate test data: loading has to keep an empty
    // line between two others and may strip only the fill behind a text.
    g.TextLines = {"Visitors 3 at Home 4 (OT)", "", "  1st period"};
    g.OvertimeLossFlag = true;
    g.GameWinningGoalSlot = 8;
    g.SideControl = {"", "H", "C"};
    g.GoalScorers[1] = {0, 4, 6};
    g.GoalScorers[29] = {0, 0, 8};
    g.ShutoutGoalie = {0, 0, 0};
    g.GoalieOfRecord = {0, 48, 50};
    g.VersionText = "2026 Edition 1-0-1";
    auto& line = g.GameStats[2][4];
    line.GamesPlayed = 1;
    line.Goals = 2;
    line.Assists = 1;
    // A negative value checks the shifted storage: the record holds -3 + 20 = 17 in an unsigned
    // byte.
    line.PlusMinus = -3;
    line.IceSeconds = 1250;
    line.Shifts = 22;
    line.FaceoffsWon = 9;
    line.Hits = 4;
    line.Saves = 0;
    g.GameStats[1][48].Saves = 27;
    g.GameStats[1][48].GoalsAgainst = 4;
    g.ShotsByPeriod[1] = {0, 10, 9};
    // Period 20 is the last of the 20 bytes each side has in this table, so it checks the table's
    // far end.
    g.ShotsByPeriod[20] = {0, 1, 0};
    g.TeamHits = {0, 21, 18};
    g.TeamBlocks = {0, 11, 14};
    g.MissedShots = {0, 9, 7};
    g.ScoringChances = {0, 12, 10};
    g.InjuriesText = "AAA Lund (knee)";
    g.EjectionsText = "BBB Vor";
    g.SuspensionText = "BBB Vor (2)";
    g.StarSlots = {4, 48, 7};
    g.StarSides = {2, 1, 2};
    g.GoaliesUsed[1] = {48, 49, 0};
    g.GoaliesUsedCount = {0, 2, 1};
    g.GoaliesUsed[2] = {50, 0, 0};
    g.GameInjuryStatus[1][5] = 99;
    g.IncidentsThisGame[2][9] = 2;
    g.GameFights[2][9] = 1;
    g.GameMinors[2][9] = 2;
    g.ScoringSummaryLines = {"1  4:12 EV  AAA  Lund (Vor)", "3 19:59 EN  BBB  Kase"};
    g.PenaltySummaryCount = 1;
    g.PenaltySummaryLines = {"2  7:03 BBB  Vor 2 min Hooking"};
    g.PlayLog = {{1, "19:40", "AAA", "EV", "Faceoff", "Lund wins the draw"},
                 {3, "-----", "BBB", "PP", "Goal", "Kase scores"}};
    g.HasTemplate = true;
    g.DisplayTemplateIndex = 3;
    for (int i = 1; i <= 352; ++i) g.PbpLines.push_back("play " + std::to_string(i));
    g.PlayerScoringChances[1][2] = 3;
    g.PlayerScoringChances[2][4] = 5;
    // The players' own counters of the game.
    g.GameShotsByZone[1][2][4] = 3;
    g.GameShotsByZone[6][1][50] = 2;
    g.GameGoalsByZone[3][2][4] = 1;
    g.GamePowerPlayShots[2][4] = 2;
    g.GameGreatSaves[1][48] = 4;
    g.GoalieSaveRun[1][48] = 11;
    g.GameEmptyNetGoalsAgainst[1][49] = 1;
    g.EvenOnIce[1][2][4] = 2;
    g.EvenOnIce[4][1][3] = 9;
    g.EvenOnIce[8][2][50] = 6;
    // These four tables belong to Play but are stored for a posted game too, although HasPlayState
    // is false. Only the rest of the play depends on that flag.
    g.Play.InjuryReturnMonth[1][5] = 7;
    g.Play.InjuryReturnDay[1][5] = 21;
    g.Play.ConsecutiveFlag[1][48] = 1;
    g.Play.MisconductThisGame[2][7] = 1;
    return g;
}

// Compares the fields a posted game keeps, using non-fatal checks so that one run reports each
// difference. Of Play it looks at four tables only, and it leaves out shootout lines and marks,
// PeriodPowerPlays, Extras, Running and FilmBytes. Tests that depend on those compare them
// separately. A new stored field needs a line here, or its loss goes unnoticed.
void expectSame(const StoredGame& a, const StoredGame& b) {
    EXPECT_EQ(a.SideTeam, b.SideTeam);
    EXPECT_EQ(a.SideScores, b.SideScores);
    EXPECT_EQ(a.GoalsByPeriod, b.GoalsByPeriod);
    EXPECT_EQ(a.CurrentPeriod, b.CurrentPeriod);
    EXPECT_EQ(a.PeriodSecondsLeft, b.PeriodSecondsLeft);
    EXPECT_EQ(a.GameKind, b.GameKind);
    EXPECT_EQ(a.CurrentGameIndex, b.CurrentGameIndex);
    EXPECT_EQ(a.AutoplayGame, b.AutoplayGame);
    EXPECT_EQ(a.TimeOnIce, b.TimeOnIce);
    EXPECT_EQ(a.PowerPlaySeconds, b.PowerPlaySeconds);
    EXPECT_EQ(a.ShortHandedSeconds, b.ShortHandedSeconds);
    EXPECT_EQ(a.DecisionSides, b.DecisionSides);
    EXPECT_EQ(a.GameDay, b.GameDay);
    EXPECT_EQ(a.GameMonth, b.GameMonth);
    EXPECT_EQ(a.GameYear, b.GameYear);
    EXPECT_EQ(a.SaveDate, b.SaveDate);
    EXPECT_EQ(a.SeasonRecord, b.SeasonRecord);
    EXPECT_EQ(a.PlayerNumbers, b.PlayerNumbers);
    EXPECT_EQ(a.GameEjections, b.GameEjections);
    EXPECT_EQ(a.PlayoffGame, b.PlayoffGame);
    EXPECT_EQ(a.PlayoffValues, b.PlayoffValues);
    EXPECT_EQ(a.TeamPenaltyMinutes, b.TeamPenaltyMinutes);
    EXPECT_EQ(a.ShotsOnGoal, b.ShotsOnGoal);
    EXPECT_EQ(a.FaceoffsWon, b.FaceoffsWon);
    EXPECT_EQ(a.PowerPlayChances, b.PowerPlayChances);
    EXPECT_EQ(a.PowerPlayGoals, b.PowerPlayGoals);
    EXPECT_EQ(a.TimeOfAttack, b.TimeOfAttack);
    EXPECT_EQ(a.ShootoutRound, b.ShootoutRound);
    EXPECT_EQ(a.ShootoutGoals, b.ShootoutGoals);
    EXPECT_EQ(a.WinningGoalieSlot, b.WinningGoalieSlot);
    EXPECT_EQ(a.LosingGoalieSlot, b.LosingGoalieSlot);
    EXPECT_EQ(a.TextLines, b.TextLines);
    EXPECT_EQ(a.OvertimeLossFlag, b.OvertimeLossFlag);
    EXPECT_EQ(a.GameWinningGoalSlot, b.GameWinningGoalSlot);
    EXPECT_EQ(a.SideControl, b.SideControl);
    EXPECT_EQ(a.GoalScorers, b.GoalScorers);
    EXPECT_EQ(a.ShutoutGoalie, b.ShutoutGoalie);
    EXPECT_EQ(a.GoalieOfRecord, b.GoalieOfRecord);
    EXPECT_EQ(a.VersionText, b.VersionText);
    // Player lines are compared member by member, over sides 1 to 2 and slots 1 to 50. The tied
    // members are the ones checked; GamesPlayed, for instance, is not among them. The side and
    // slot are printed on failure because the tuples alone do not tell whose line differs.
    for (int side = 1; side <= 2; ++side)
        for (int slot = 1; slot <= 50; ++slot) {
            const auto& x = a.GameStats[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
            const auto& y = b.GameStats[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
            EXPECT_EQ(std::tie(x.Goals, x.Assists, x.PlusMinus, x.IceSeconds, x.Shifts, x.FaceoffsWon, x.Hits,
                               x.Saves, x.GoalsAgainst),
                      std::tie(y.Goals, y.Assists, y.PlusMinus, y.IceSeconds, y.Shifts, y.FaceoffsWon, y.Hits,
                               y.Saves, y.GoalsAgainst))
                << side << "/" << slot;
        }
    EXPECT_EQ(a.ShotsByPeriod, b.ShotsByPeriod);
    EXPECT_EQ(a.TeamHits, b.TeamHits);
    EXPECT_EQ(a.TeamBlocks, b.TeamBlocks);
    EXPECT_EQ(a.MissedShots, b.MissedShots);
    EXPECT_EQ(a.ScoringChances, b.ScoringChances);
    EXPECT_EQ(a.InjuriesText, b.InjuriesText);
    EXPECT_EQ(a.EjectionsText, b.EjectionsText);
    EXPECT_EQ(a.SuspensionText, b.SuspensionText);
    EXPECT_EQ(a.StarSlots, b.StarSlots);
    EXPECT_EQ(a.StarSides, b.StarSides);
    EXPECT_EQ(a.GoaliesUsed, b.GoaliesUsed);
    EXPECT_EQ(a.GoaliesUsedCount, b.GoaliesUsedCount);
    EXPECT_EQ(a.GameInjuryStatus, b.GameInjuryStatus);
    EXPECT_EQ(a.IncidentsThisGame, b.IncidentsThisGame);
    EXPECT_EQ(a.GameFights, b.GameFights);
    EXPECT_EQ(a.GameMinors, b.GameMinors);
    EXPECT_EQ(a.ScoringSummaryLines, b.ScoringSummaryLines);
    EXPECT_EQ(a.PenaltySummaryCount, b.PenaltySummaryCount);
    EXPECT_EQ(a.PenaltySummaryLines, b.PenaltySummaryLines);
    EXPECT_EQ(a.PlayLog, b.PlayLog);
    EXPECT_EQ(a.HasTemplate, b.HasTemplate);
    EXPECT_EQ(a.DisplayTemplateIndex, b.DisplayTemplateIndex);
    EXPECT_EQ(a.PbpLines, b.PbpLines);
    EXPECT_EQ(a.PlayerScoringChances, b.PlayerScoringChances);
    EXPECT_EQ(a.GameShotsByZone, b.GameShotsByZone);
    EXPECT_EQ(a.GameGoalsByZone, b.GameGoalsByZone);
    EXPECT_EQ(a.GamePowerPlayShots, b.GamePowerPlayShots);
    EXPECT_EQ(a.GameGreatSaves, b.GameGreatSaves);
    EXPECT_EQ(a.GoalieSaveRun, b.GoalieSaveRun);
    EXPECT_EQ(a.GameEmptyNetGoalsAgainst, b.GameEmptyNetGoalsAgainst);
    EXPECT_EQ(a.EvenOnIce, b.EvenOnIce);
    EXPECT_EQ(a.Play.InjuryReturnMonth, b.Play.InjuryReturnMonth);
    EXPECT_EQ(a.Play.InjuryReturnDay, b.Play.InjuryReturnDay);
    EXPECT_EQ(a.Play.ConsecutiveFlag, b.Play.ConsecutiveFlag);
    EXPECT_EQ(a.Play.MisconductThisGame, b.Play.MisconductThisGame);
}

// The full round trip through the disk. With no film, the file is exactly four records of 30000
// bytes, 120000 in all.
TEST(BoxScoreFile, SavedGameLoadsBackFieldForField) {
    pelvane::test::TempFolder tmp;
    const StoredGame g = sampleGame();
    season::SaveBoxScoreFile(tmp.path(), "BOX7.BOX", g);
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "BOX7.BOX"), 4u * 30000u);
    const auto back = season::LoadBoxScoreFile(tmp.path(), "box7.box");  // any letter case
    // An ASSERT ends the test at once, which matters here because the next line dereferences the
    // optional.
    ASSERT_TRUE(back.has_value());
    expectSame(g, *back);
}

// Record 1 at the offsets the box views and old files share.
TEST(BoxScoreFile, RecordOneOffsets) {
    // Packing needs no file, so the bytes can be examined directly. Sides are stored from 0: side
    // 1's team is at byte 0 and side 2's at byte 1, with the two scores behind them.
    const auto r = season::PackBoxGameRecord(sampleGame());
    const std::uint8_t* p = r.data();
    EXPECT_EQ(p[0], 7);
    EXPECT_EQ(p[1], 12);
    EXPECT_EQ(p[3], 4);
    EXPECT_EQ(p[24], 4);
    EXPECT_EQ(platform::getI16(p, 50), 321);
    EXPECT_EQ(p[52], 'Y');
    EXPECT_EQ(p[1809], 2);
    EXPECT_EQ(platform::getI16(p, 1852), 301);
    // The number of text lines, 3 in the sample, stands far behind the lines themselves, which
    // begin at 8460.
    EXPECT_EQ(platform::getI16(p, 25710), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 8460), 25), "Visitors 3 at Home 4 (OT)");
    // Each side-control text is a 16-bit length followed by its characters. With one letter each,
    // side 1 takes 27655 to 27657 and side 2 takes 27658 to 27660, so the goal scorers begin at
    // 27661. That last offset holds only for these lengths.
    EXPECT_EQ(platform::getI16(p, 27655), 1);
    EXPECT_EQ(p[27657], 'H');
    EXPECT_EQ(p[27660], 'C');
    EXPECT_EQ(p[27661], 4);
    EXPECT_EQ(p[27823], 99);
    EXPECT_EQ(platform::getI16(p, 27924), 2011);
    EXPECT_EQ(p[29697], 199);
    EXPECT_EQ(p[7862], 0);  // no team above 255: the extension stays unmarked, as in old files
}

// The shootout's lines of the first ten rounds and every round's marks stand at their places,
// the sides alternating; a line past the tenth round is not kept.
TEST(BoxScoreFile, ShootoutLinesAndMarksAtTheirPlaces) {
    StoredGame g = sampleGame();
    g.ShootoutRound = 12;
    // Names are single-byte text, so \xC5 and \xF8 are one character and one byte each, and the
    // 40-byte columns stay aligned. A hex escape in C++ takes in as many hex digits as follow it;
    // here the next letters, l and r, are not hex digits.
    g.ShootoutLines[1][1] = "ALD \xC5ldervoss, N\xF8rd   Kalomer         G";
    g.ShootoutLines[1][2] = "QUE Zellinch        Selvor          X";
    g.ShootoutLines[10][2] = "QUE Tenth";
    g.ShootoutMarks[1][1] = 'G';
    g.ShootoutMarks[1][2] = 'X';
    // Marks reach round 50 although lines stop at round 10, so the two tables need different
    // bounds.
    g.ShootoutMarks[50][2] = 'G';
    const auto r = season::PackBoxGameRecord(g);
    const std::uint8_t* p = r.data();
    const auto text = [p](std::size_t at, std::size_t n) {
        return std::string(reinterpret_cast<const char*>(p + at), n);
    };
    // A line sits at 7062 + 40 * ((round - 1) * 2 + side - 1). Round 1 gives 7062 and 7102, round
    // 2 starts at 7142, and side 2 of round 10 gives 7062 + 19 * 40 = 7822. That last line ends at
    // 7862, where the marker for large team numbers stands, so an eleventh round would overwrite
    // it.
    EXPECT_EQ(text(7062, 40), "ALD \xC5ldervoss, N\xF8rd   Kalomer         G ");
    EXPECT_EQ(text(7102, 40), "QUE Zellinch        Selvor          X   ");
    EXPECT_EQ(text(7142, 40), std::string(40, ' '));
    EXPECT_EQ(text(7822, 40), "QUE Tenth" + std::string(31, ' '));
    // A mark is one byte at 7914 + (round - 1) * 2 + side - 1, so side 2 of round 50 is at 7914 +
    // 98 + 1 = 8013. A round without a mark is written as a blank.
    EXPECT_EQ(text(7914, 4), "GX  ");
    EXPECT_EQ(p[8013], 'G');
    const auto back = season::UnpackBoxGameRecord(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ShootoutLines[1][1], "ALD \xC5ldervoss, N\xF8rd   Kalomer         G");
    EXPECT_EQ(back->ShootoutLines[10][2], "QUE Tenth");
    EXPECT_EQ(back->ShootoutMarks[1][1], 'G');
    EXPECT_EQ(back->ShootoutMarks[1][2], 'X');
    // The blank on file comes back as 0, not as a space, so code can test a mark for zero.
    EXPECT_EQ(back->ShootoutMarks[2][1], 0);
    EXPECT_EQ(back->ShootoutMarks[50][2], 'G');
}

// The player lines and the other records at their offsets.
TEST(BoxScoreFile, PlayerLinesAndLaterRecordOffsets) {
    const StoredGame g = sampleGame();
    const auto r1 = season::PackBoxGameRecord(g);
    // Player lines are 38 bytes each, with side 1's 50 slots before side 2's. Side 2, slot 4 is
    // index 50 + 4 - 1 = 53, so its line starts at 2052 + 53 * 38 = 4066. The small offsets below
    // count from there.
    const std::uint8_t* line = r1.data() + 2052 + (50 + 4 - 1) * 38;  // side 2, slot 4
    EXPECT_EQ(line[2], 2);
    EXPECT_EQ(line[4], 17);  // plus/minus -3, stored 20 higher
    EXPECT_EQ(platform::getI16(line, 6), 1250);
    EXPECT_EQ(line[12], 22);
    EXPECT_EQ(line[18], 9);
    EXPECT_EQ(line[26], 4);
    EXPECT_EQ(r1[2052 + (48 - 1) * 38 + 35], 27);  // side 1, slot 48: saves
    EXPECT_EQ(r1[8420 + 20 + 19], 0);
    EXPECT_EQ(r1[8420 + 19], 1);  // side 1, period 20
    EXPECT_EQ(r1[6946], 21);
    // The three star slots start here and their three sides at 27435, followed directly by the
    // in-net table at 27438.
    EXPECT_EQ(r1[27432], 4);
    EXPECT_EQ(r1[27435], 2);
    // Goalies used are three slots per side from 27931, then the two counts: 27937 holds side 1's
    // count of 2.
    EXPECT_EQ(r1[27931], 48);
    EXPECT_EQ(r1[27937], 2);
    EXPECT_EQ(r1[27331 + 50 + 9 - 1], 1);  // side 2, slot 9: his fights
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r1.data() + 6260), 15), "AAA Lund (knee)");

    const auto r2 = season::PackBoxEventRecord(g);
    EXPECT_EQ(r2[0], 2);
    // Scoring lines are 70 bytes each behind the count in byte 0, so the second starts at 1 + 70 =
    // 71. Thirty of them end at 2101, where the penalty count stands.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r2.data() + 71), 21), "3 19:59 EN  BBB  Kase");
    EXPECT_EQ(r2[2101], 1);
    // The penalty lines take 2102 + 50 * 70 = 5602 as their end, and the play log's 16-bit count
    // follows there. The log is stored by column, not by entry: all periods, then all clocks, and
    // so on. The second entry is therefore one step into each column: 5605 for its period, 5909
    // for its clock, 8914 for its kind and 11964 for its text.
    EXPECT_EQ(platform::getI16(r2.data(), 5602), 2);
    EXPECT_EQ(r2[5605], 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r2.data() + 5909), 5), "-----");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r2.data() + 8914), 10), "Goal      ");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r2.data() + 11964), 11), "Kase scores");
    // The marker behind the tables of record 2. The template and the empty-net goals stand near
    // the end of that record.
    EXPECT_EQ(r2[29484], 99);

    const auto r3 = season::PackBoxTextRecord(g, 1);
    const auto r4 = season::PackBoxTextRecord(g, 2);
    EXPECT_EQ(platform::getI16(r3.data(), 0), 352);
    EXPECT_EQ(platform::getI16(r4.data(), 0), 0);  // the count of all lines is in record 3
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r3.data() + 2 + 80), 6), "play 1");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r4.data() + 2 + 2 * 80), 8), "play 352");
    // The 351 slots end at 2 + 351 * 80 = 28082, where the marker stands. Eight on-ice tables of
    // 50 bytes follow from 28083, and the scoring chances of the record's own side from 28483.
    EXPECT_EQ(r4[28082], 99);
    EXPECT_EQ(r4[28483 + 3], 5);
}

// A posted game's players' own counters, injury dates and goalie-in-net marks, where another
// copy of the league importing the game reads them: record 1's per-player tables, record 2's
// empty-net goals against, and each side's on-ice tables in its text record.
TEST(BoxScoreFile, PlayersOwnCountersOfAPostedGameStandAtTheirPlaces) {
    const StoredGame g = sampleGame();
    // Element 0 is record 1, so the record numbers in the cases are lowered by one when indexing.
    // Records 3 and 4 differ by the side passed as the second argument.
    const std::array<std::vector<std::uint8_t>, 4> r{
        season::PackBoxGameRecord(g), season::PackBoxEventRecord(g), season::PackBoxTextRecord(g, 1),
        season::PackBoxTextRecord(g, 2)};
    // Tables in record 1 and 2 put side 2 at 50 entries behind side 1, and zones are 100 bytes
    // apart: zone 3, side 2, slot 4 is 28539 + 200 + 50 + 3. In the text records the side is given
    // by the record, so only the table and slot count: table 4, slot 3 is 28083 + 150 + 2.
    const struct {
        int record;
        std::size_t at;
        int value;
    } cases[] = {
        {1, 27939 + 50 + 3, 3},        // shots from zone 1, side 2 slot 4
        {1, 27939 + 500 + 49, 2},      // zone 6, side 1 slot 50
        {1, 28539 + 200 + 50 + 3, 1},  // goals from zone 3, side 2 slot 4
        {1, 29139 + 50 + 3, 2},        // power-play shots
        {1, 29383 + 47, 4},            // great saves, side 1 slot 48
        {1, 27721 + 47, 11},           // saves since his last goal against
        {1, 5960 + 4, 7},              // injury return month, side 1 slot 5
        {1, 6060 + 4, 21},             // and day
        {1, 27438 + 47, 1},            // in net
        {1, 27538 + 50 + 6, 1},        // a misconduct, side 2 slot 7: the importing copy resets his streak
        {2, 29384 + 48, 1},            // empty-net goals against, side 1 slot 49
        {4, 28083 + 3, 2},             // side 2: goals for, slot 4
        {3, 28083 + 150 + 2, 9},       // side 1: shots against, slot 3
        {4, 28083 + 350 + 49, 6},      // side 2: blocked shots against, slot 50
    };
    for (const auto& c : cases) EXPECT_EQ(r[static_cast<std::size_t>(c.record - 1)][c.at], c.value) << c.at;
    // The game record has to come first because it creates the object. The other three unpackers
    // only fill in the object they are handed, in place.
    StoredGame back = *season::UnpackBoxGameRecord(r[0]);
    season::UnpackBoxEventRecord(r[1], back);
    season::UnpackBoxTextRecord(r[2], 1, back);
    season::UnpackBoxTextRecord(r[3], 2, back);
    expectSame(g, back);
    // Without their record's marker the on-ice tables are not taken.
    auto unmarked = r[3];
    unmarked[28082] = 0;
    // The assignment resets back to an empty game and yields a reference to it, so the record is
    // read into a clean object. Without the reset, the 2 loaded earlier would still be there and
    // the check would fail.
    season::UnpackBoxTextRecord(unmarked, 2, back = StoredGame{});
    EXPECT_EQ(back.EvenOnIce[1][2][4], 0);
}

// The fields of a log entry have different limits. Count, clock and kind columns have room for 300
// entries, but the texts have room for 290 only. Hence 320 entries come back as 300, and anything
// above 290 loses its texts while keeping the rest.
TEST(BoxScoreFile, LongSummariesAndLogsKeepWhatFits) {
    struct Case {
        int entries;
        std::size_t kept;
        bool texts;
    };
    const Case cases[] = {{290, 290, true}, {291, 291, false}, {320, 300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        StoredGame g = sampleGame();
        g.PlayLog.assign(static_cast<std::size_t>(c.entries), {2, "1:00", "AAA", "EV", "Hit", "a hit"});
        // Packing finishes before unpacking starts, so g can be both source and target; its log is
        // replaced by what the record kept.
        season::UnpackBoxEventRecord(season::PackBoxEventRecord(g), g);
        ASSERT_EQ(g.PlayLog.size(), c.kept);
        EXPECT_EQ(g.PlayLog.back().Text, c.texts ? "a hit" : "");
        EXPECT_EQ(g.PlayLog.back().Kind, "Hit");
    }
    // A penalty summary of 60 keeps its count on file and reads back as 50 lines and 50.
    StoredGame g = sampleGame();
    g.PenaltySummaryCount = 60;
    g.PenaltySummaryLines.assign(60, "penalty");
    const auto r2 = season::PackBoxEventRecord(g);
    EXPECT_EQ(r2[2101], 60);
    // The reader limits the count to 50, the number of 70-byte lines that fit between 2102 and
    // 5602. Code that trusts the stored 60 would read into the play log.
    season::UnpackBoxEventRecord(r2, g);
    EXPECT_EQ(g.PenaltySummaryCount, 50);
    EXPECT_EQ(g.PenaltySummaryLines.size(), 50u);
    // Records without their markers leave the template and the chances alone.
    StoredGame old;
    // Set beforehand to tell a field that is left alone from one that is cleared. The records
    // passed below are only 100 bytes long, far short of the marker offsets, so unpacking must
    // also cope with a short record.
    old.PlayerScoringChances[1][1] = 7;
    season::UnpackBoxEventRecord(std::vector<std::uint8_t>(100, 0), old);
    season::UnpackBoxTextRecord(std::vector<std::uint8_t>(100, 0), 1, old);
    EXPECT_FALSE(old.HasTemplate);
    EXPECT_EQ(old.PlayerScoringChances[1][1], 7);
}

// On file: a play log of 290 entries keeps every description, the last one ending where the
// period tables begin (offset 29304); one of 291 keeps its count and its other fields but no
// description at all, and nothing runs into the tables behind them.
TEST(BoxScoreFile, PlayLogsOf290And291EntriesOnFile) {
    // Texts are 60 bytes each: 290 of them take 17400 bytes and end exactly at 11904 + 17400 =
    // 29304. A text for entry 291 would fall on the tables.
    constexpr std::size_t kTexts = 11904;
    constexpr std::size_t kTables = 29304;
    for (const int entries : {290, 291}) {
        SCOPED_TRACE(entries);
        StoredGame g = sampleGame();
        // The sample's empty-net goal would stand at 29384 + 48 = 29432, inside the range that is
        // checked below for zeros.
        g.GameEmptyNetGoalsAgainst = {};  // the tables behind the log hold nothing of the game
        g.PlayLog.assign(static_cast<std::size_t>(entries), {2, "1:00", "AAA", "EV", "Hit", "a hit"});
        g.PlayLog.back().Text = "the last";
        const auto r = season::PackBoxEventRecord(g);
        EXPECT_EQ(platform::getI16(r.data(), 5602), entries);
        const auto last = static_cast<std::size_t>(entries - 1);
        // Signed, because it is added to an iterator. For 291 entries the last index is 290 and
        // the kind is at 8904 + 2900 = 11804, still within its column.
        const auto kind = static_cast<long>(8904 + 10 * last);
        EXPECT_EQ(std::string(r.begin() + kind, r.begin() + kind + 10), "Hit       ");  // the event kinds
        const std::string texts(r.begin() + kTexts, r.begin() + kTables);
        if (entries == 290) {
            EXPECT_EQ(texts.substr(0, 5), "a hit");
            // With index 289 the text begins 17340 bytes in, and substr runs to the end of the
            // range, so this also checks that the final 60 bytes hold one text padded with blanks.
            EXPECT_EQ(texts.substr(60 * last), "the last" + std::string(52, ' '));
        } else {
            // Finding no byte other than zero means the text area was not touched, not even with
            // blanks.
            EXPECT_EQ(texts.find_first_not_of('\0'), std::string::npos);
        }
        // Covers the tables from 29304 up to the marker at 29484, which must still be written for
        // either log length.
        EXPECT_EQ(std::string(r.begin() + kTables, r.begin() + 29484).find_first_not_of('\0'),
                  std::string::npos);
        EXPECT_EQ(r[29484], 99);
    }
}

// A team number is split: the low byte stays at its old place and the part above 255 goes into an
// extension announced by a marker at 7862. Team 280 is stored as 24 there, plus the extension that
// restores the 256.
TEST(BoxScoreFile, TeamNumbersAbove255SurviveAndOldFilesReadUnchanged) {
    StoredGame g = sampleGame();
    g.SideTeam = {0, 280, 3};
    auto r = season::PackBoxGameRecord(g);
    EXPECT_EQ(r[0], 280 - 256);  // the low byte where old readers look
    const auto back = season::UnpackBoxGameRecord(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SideTeam[1], 280);
    EXPECT_EQ(back->SideTeam[2], 3);

    // An old file has no marker; stray high bytes behind it are not read.
    r[7862] = 0;
    // Clearing the marker alone is enough to make the reader ignore the extension, so the same
    // record now gives team 24.
    EXPECT_EQ(season::UnpackBoxGameRecord(r)->SideTeam[1], 24);
}

TEST(BoxScoreFile, LongerSideControlTextsMoveTheFieldsBehindThem) {
    // Starts from a normal record and edits the bytes as a longer text would have left them. The
    // inserted characters go behind the H at 27657, the length becomes 3, and the final resize
    // drops the two bytes pushed past 30000.
    auto r = season::PackBoxGameRecord(sampleGame());
    // Widen side 1's variable text from 1 to 3 characters: later fields move by 2.
    r.insert(r.begin() + 27658, {'x', 'y'});
    platform::putI16(r.data(), 27655, 3);
    r.resize(30000);
    const auto back = season::UnpackBoxGameRecord(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SideControl[1], "Hxy");
    EXPECT_EQ(back->SideControl[2], "C");
    // Read at 27662 when both texts have one letter, and at 27664 here. The reader must work out
    // its position from the two lengths rather than use fixed offsets.
    EXPECT_EQ(back->GoalScorers[1][2], 6);
    EXPECT_EQ(back->GoalieOfRecord[2], 50);
    EXPECT_EQ(back->VersionText, "2026 Edition 1-0-1");
}

// Loading reports failure through an empty result and an optional message, whereas saving throws.
// Opening a name that is not there must not create an empty file, and a name that leads out of the
// folder is refused in both directions.
TEST(BoxScoreFile, MissingOrUnsafeNamesLoadNothingAndCreateNothing) {
    pelvane::test::TempFolder tmp;
    std::string message;
    EXPECT_FALSE(season::LoadBoxScoreFile(tmp.path(), "BOX9.BOX", &message));
    EXPECT_NE(message.find("does not exist"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "BOX9.BOX"));
    EXPECT_FALSE(season::LoadBoxScoreFile(tmp.path(), "../BOX9.BOX", &message));
    EXPECT_THROW(season::SaveBoxScoreFile(tmp.path(), "../escape.BOX", sampleGame()), platform::FileError);
    // Run last, so it covers the failed loads and the failed save together.
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path()));
}

TEST(BoxScoreFile, TextLinesPastTheLastSlotKeepTheNewest) {
    StoredGame g = sampleGame();
    g.TextLines.clear();
    for (int i = 1; i <= 200; ++i) g.TextLines.push_back("line " + std::to_string(i));
    const auto back = season::UnpackBoxGameRecord(season::PackBoxGameRecord(g));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->TextLines.size(), 140u);
    EXPECT_EQ(back->TextLines[138], "line 139");
    EXPECT_EQ(back->TextLines[139], "line 200");
}

// A game in progress at the moment of its save.
StoredGame gameInProgress() {
    StoredGame g = sampleGame();
    g.HasPlayState = true;
    auto& p = g.Play;
    p.PlaySituation = "OFFENSE-ZONE";
    p.PlayResult = "PENALTY";
    p.PlayOutcome = "SAVE";
    p.DecisionSide = 2;
    p.OffenseSide = 2;
    p.DefenseSide = 1;
    p.ActingSlot = 9;
    p.PlayerEnergy[2][9] = 87;
    p.ShiftSeconds[1][50] = 41;
    p.OnIceSlots[1] = {0, 3, 2, 4, 7, 8, 48};
    p.OnIceSlots[2] = {0, 9, 10, 11, 12, 13, 50};
    p.IceQuality = 7;
    p.TimeoutsLeft = {0, 1, 0};
    p.AvailableFlags[2][20] = 1;
    // Replaces the 7 set by sampleGame, so the in-progress record differs from the posted one here
    // too.
    p.InjuryReturnMonth[1][5] = 6;
    p.ForwardLineSlots[2][1] = {0, 3, 2, 4};
    p.ForwardLineSlots[30][2] = {0, 21, 22, 23};
    p.DefensePairSlots[11][2] = {0, 15, 16};
    p.SpotCodes = {0, 1, 2, 3, 4, 5, 5};
    p.PlayCallSlots = {0, 9, 10, 11, 12, 13, 50};
    p.TvTimeoutsTaken[2][3] = 1;
    // 6.25 and -1.5 have exact binary forms, which is why the tests can compare them with plain
    // equality.
    p.PlayPotential = 6.25;
    p.Momentum = -1.5;
    p.MomentumClock = 420;
    p.PenaltyBoxSeconds[1][4] = 97;
    p.BoxEntryMarks[1][4] = 1;
    p.BoxPenaltyKinds[1][4] = 1;
    p.MisconductSeconds[2][9] = 600;
    p.StoppageWaitMarks[2][9] = 1;
    p.Forecheck = {0, 2, 1};
    p.ShortHandedAggressiveness = {0, 3, 4};
    p.SidePlayFlags = {0, 1, 1};
    p.SkatersOnIce = {0, 4, 5};
    p.ChosenSlot = 2;
    p.CoveringSlot = 7;
    p.ShadowOffense[1] = {0, 0, 9};
    p.GoalieInNet = {0, 48, 50};
    p.ExtraAttacker = {0, 0, 1};
    p.AutoLines = {0, 1, 0};
    p.AutoSpecialLines = {0, 1, 1};
    g.PeriodPowerPlays[2] = {0, 1, 2};
    g.HasResumeExtras = true;
    g.Extras.PenaltySubstituted[2][9] = 1;
    g.Extras.SuspensionGames[1][4] = 3;
    g.Extras.BaseSkaters = 4;
    g.Extras.ChanceStars = {0, 1, 0, 3, 2, 2, 0};
    g.Extras.GoaliePullState = {0, 0, 2};
    return g;
}

// The play of a game in progress at its places in record 1, its extras in the reserved bytes of
// records 3 and 4 under their marker, and all of it read back.
TEST(BoxScoreFile, APlayInProgressIsKeptAtItsPlaces) {
    const StoredGame g = gameInProgress();
    const auto r = season::PackBoxGameRecord(g);
    const std::uint8_t* p = r.data();
    // Play texts are 20 bytes wide and padded with blanks when a play is stored; a posted game
    // leaves zeros there.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 29), 20), "OFFENSE-ZONE        ");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 57), 7), "PENALTY");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 77), 4), "SAVE");
    EXPECT_EQ(p[53], 2);
    EXPECT_EQ(p[56], 9);
    EXPECT_EQ(p[1297 + 50 + 8], 87);
    // Four bytes per slot: slot 50 of side 1 is entry 49, at 1397 + 196. Side 2 ends at 1797,
    // where the on-ice slots begin, six per side.
    EXPECT_EQ(platform::getI32(p, 1397 + 4 * 49), 41);
    EXPECT_EQ(p[1797 + 5], 48);  // side 1, position 6
    EXPECT_EQ(p[1797 + 6], 9);   // side 2, position 1
    EXPECT_EQ(p[5952], 7);
    EXPECT_EQ(p[5954], 0);
    EXPECT_EQ(p[6160 + 50 + 19], 1);
    EXPECT_EQ(p[6440 + ((11 - 1) * 2 + 1) * 2 + 1], 16);  // pair row 11, side 2, right
    EXPECT_EQ(p[6640 + (1 * 2 + 0) * 3 + 2], 4);          // line row 2, side 1, right wing
    EXPECT_EQ(p[6640 + (29 * 2 + 1) * 3], 21);            // line row 30, side 2, left wing
    EXPECT_EQ(p[25717 + 5], 50);
    EXPECT_EQ(p[25723], 1);
    // Here the timeout number comes first and the period second: nine bytes for the first timeout,
    // then nine for the second, ending where the doubles begin at 25747.
    EXPECT_EQ(p[25729 + 9 + 2], 1);  // second timeout of period 3
    EXPECT_EQ(platform::getF64(p, 25747), 6.25);
    EXPECT_EQ(platform::getF64(p, 25755), -1.5);
    EXPECT_EQ(platform::getI32(p, 25763), 420);
    EXPECT_EQ(p[26129 + 3], 1);
    // Times in the box need 16 bits, as 600 does not fit in a byte. Side 2, slot 9 is entry 58,
    // hence the 2 * 58.
    EXPECT_EQ(platform::getI16(p, 26329 + 2 * 58), 600);
    EXPECT_EQ(p[26629 + 3], 1);
    EXPECT_EQ(platform::getI16(p, 26729 + 2 * 3), 97);
    EXPECT_EQ(p[27638 + 4], 2);  // side 1's forecheck
    EXPECT_EQ(p[27638 + 15], 4);
    EXPECT_EQ(p[27720], 1);
    EXPECT_EQ(p[27926], 4);
    EXPECT_EQ(p[29239], 2);
    EXPECT_EQ(p[29240], 7);
    EXPECT_EQ(p[29264], 9);  // side 2 shadows with its slot 9
    EXPECT_EQ(p[29484], 50);
    EXPECT_EQ(p[29488], 1);
    EXPECT_EQ(p[29489 + 58], 1);
    EXPECT_EQ(p[29691], 1);
    EXPECT_EQ(p[29694], 1);
    const auto r2 = season::PackBoxEventRecord(g);
    // Ten periods per side, so side 2's period 2 is 10 + 1 bytes into the table. This table is in
    // the event record although the rest of the play is in record 1.
    EXPECT_EQ(r2[29324 + 10 + 1], 2);  // power plays of side 2 in period 2
    const auto r3 = season::PackBoxTextRecord(g, 1);
    const auto r4 = season::PackBoxTextRecord(g, 2);
    // Both text records must carry the same nonzero marker, since each holds a part of the extras.
    EXPECT_EQ(r3[28533], r4[28533]);
    EXPECT_NE(r3[28533], 0);

    pelvane::test::TempFolder tmp;
    season::SaveBoxScoreFile(tmp.path(), "Resume.HAL", g);
    const auto back = season::LoadBoxScoreFile(tmp.path(), "Resume.HAL");
    ASSERT_TRUE(back);
    // expectSame covers little of Play, so the remaining play fields and the extras are compared
    // one by one below.
    expectSame(g, *back);
    const auto& a = g.Play;
    const auto& b = back->Play;
    EXPECT_EQ(
        std::tie(a.PlaySituation, a.PlayResult, a.PlayOutcome, a.DecisionSide, a.OffenseSide, a.DefenseSide,
                 a.ActingSlot, a.IceQuality, a.ChosenSlot, a.CoveringSlot, a.MomentumClock),
        std::tie(b.PlaySituation, b.PlayResult, b.PlayOutcome, b.DecisionSide, b.OffenseSide, b.DefenseSide,
                 b.ActingSlot, b.IceQuality, b.ChosenSlot, b.CoveringSlot, b.MomentumClock));
    EXPECT_EQ(a.PlayerEnergy, b.PlayerEnergy);
    EXPECT_EQ(a.ShiftSeconds, b.ShiftSeconds);
    EXPECT_EQ(a.OnIceSlots, b.OnIceSlots);
    EXPECT_EQ(a.AvailableFlags, b.AvailableFlags);
    EXPECT_EQ(a.InjuryReturnMonth, b.InjuryReturnMonth);
    EXPECT_EQ(a.ForwardLineSlots, b.ForwardLineSlots);
    EXPECT_EQ(a.DefensePairSlots, b.DefensePairSlots);
    EXPECT_EQ(a.SpotCodes, b.SpotCodes);
    EXPECT_EQ(a.TvTimeoutsTaken, b.TvTimeoutsTaken);
    EXPECT_EQ(a.PlayPotential, b.PlayPotential);
    EXPECT_EQ(a.Momentum, b.Momentum);
    EXPECT_EQ(a.PenaltyBoxSeconds, b.PenaltyBoxSeconds);
    EXPECT_EQ(a.MisconductSeconds, b.MisconductSeconds);
    EXPECT_EQ(a.StoppageWaitMarks, b.StoppageWaitMarks);
    EXPECT_EQ(a.Forecheck, b.Forecheck);
    EXPECT_EQ(a.ShortHandedAggressiveness, b.ShortHandedAggressiveness);
    EXPECT_EQ(a.SidePlayFlags, b.SidePlayFlags);
    EXPECT_EQ(a.SkatersOnIce, b.SkatersOnIce);
    EXPECT_EQ(a.ShadowOffense, b.ShadowOffense);
    EXPECT_EQ(a.GoalieInNet, b.GoalieInNet);
    EXPECT_EQ(a.ExtraAttacker, b.ExtraAttacker);
    EXPECT_EQ(a.AutoLines, b.AutoLines);
    EXPECT_EQ(a.AutoSpecialLines, b.AutoSpecialLines);
    EXPECT_EQ(g.PeriodPowerPlays, back->PeriodPowerPlays);
    ASSERT_TRUE(back->HasResumeExtras);
    EXPECT_EQ(back->Extras.PenaltySubstituted, g.Extras.PenaltySubstituted);
    EXPECT_EQ(back->Extras.SuspensionGames, g.Extras.SuspensionGames);
    EXPECT_EQ(back->Extras.BaseSkaters, 4);
    EXPECT_EQ(back->Extras.ChanceStars, g.Extras.ChanceStars);
    EXPECT_EQ(back->Extras.GoaliePullState, g.Extras.GoaliePullState);
}

// A posted game keeps no play: those bytes and the reserved ones stay as they were.
TEST(BoxScoreFile, APostedGameLeavesThePlayBytesEmpty) {
    const StoredGame g = sampleGame();
    const auto r = season::PackBoxGameRecord(g);
    // These offsets sample the play blocks spread over the record. They must be zero rather than
    // blank, which is also why the situation reads back as an empty text.
    for (const std::size_t at : {29u, 53u, 1297u, 1797u, 6640u, 25723u, 26729u, 27926u, 29483u, 29691u})
        EXPECT_EQ(r[at], 0) << at;
    EXPECT_EQ(season::PackBoxTextRecord(g, 1)[28533], 0);
    const auto back = season::UnpackBoxGameRecord(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Play.PlaySituation, "");
    EXPECT_FALSE(back->HasResumeExtras);
}

// Values a reader does not take as stored.
TEST(BoxScoreFile, OutOfRangePlayValuesReadAsTheirLimits) {
    const struct {
        std::size_t at;
        std::uint8_t stored;
        // A lambda without captures converts to a plain function pointer, so each case can name
        // the field it reads in one table.
        int (*read)(const StoredGame&);
        int expected;
    } cases[] = {
        {5952, 12, [](const StoredGame& g) { return g.Play.IceQuality; }, 10},
        {29487, 3, [](const StoredGame& g) { return g.Play.ExtraAttacker[1]; }, 0},
        {29691, 2, [](const StoredGame& g) { return g.Play.AutoLines[1]; }, 1},
        {29694, 5, [](const StoredGame& g) { return g.Play.AutoSpecialLines[2]; }, 1},
        {29489, 99, [](const StoredGame& g) { return g.Play.StoppageWaitMarks[1][1]; }, 0},
        // Sides, roster slots and positions out of range read as none: they index the game's tables.
        {54, 3, [](const StoredGame& g) { return g.Play.OffenseSide; }, 0},
        {53, 200, [](const StoredGame& g) { return g.Play.DecisionSide; }, 0},
        {6960, 9, [](const StoredGame& g) { return g.Play.ShootoutSide; }, 0},
        {56, 51, [](const StoredGame& g) { return g.Play.ActingSlot; }, 0},
        {1797, 255, [](const StoredGame& g) { return g.Play.OnIceSlots[1][1]; }, 0},
        {1797, 50, [](const StoredGame& g) { return g.Play.OnIceSlots[1][1]; }, 50},
        {29483, 77, [](const StoredGame& g) { return g.Play.GoalieInNet[1]; }, 0},
        {29239, 7, [](const StoredGame& g) { return g.Play.ChosenSlot; }, 0},
        {29239, 6, [](const StoredGame& g) { return g.Play.ChosenSlot; }, 6},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps the altered bytes apart; the offset printed on
        // failure tells which byte it was.
        auto r = season::PackBoxGameRecord(gameInProgress());
        r[c.at] = c.stored;
        const auto back = season::UnpackBoxGameRecord(r);
        ASSERT_TRUE(back);
        EXPECT_EQ(c.read(*back), c.expected) << c.at;
    }
    auto r = season::PackBoxGameRecord(gameInProgress());
    // Four bytes wide, so it does not fit the one-byte table above. The stored 900 is cut to 500,
    // while the 420 of the untouched game is read as it is.
    platform::putI32(r.data(), 25763, 900);
    EXPECT_EQ(season::UnpackBoxGameRecord(r)->Play.MomentumClock, 500);
}

// A game in progress keeps what it carries from play to play behind the extras of records 3
// and 4, and its film so far behind record 4, in the film file's own slots and whole records.
TEST(BoxScoreFile, AGameInProgressKeepsItsRunningValuesAndItsFilm) {
    StoredGame g = gameInProgress();
    g.HasRunningValues = true;
    auto& r = g.Running;
    r.GoalieForm[2][19] = -7;
    r.OnIceLastPlay[1][3] = 1;
    r.SavesInARow[2][19] = 13;
    r.InjuryKind[1][5] = 57;
    r.InjuryFlag[1][5] = 1;
    r.LinePicks[1][2] = 14;
    r.PairPicks[3][2] = 9;
    r.LastSkatersKnown = {0, 1, 1};
    r.LastSkaters[2] = {9, 8, 7, 16, 17};
    r.PlayEventFlags = {0, 1};
    r.CoincidentalSides = 2;
    r.PenaltyLineStamped[2] = 1;
    r.FilmOverflows = 3;
    r.PbpLineSides[4] = 2;
    std::vector<season::FilmFrame> frames(2);
    frames[0].VisitorName = "\xC5ldervoss";
    // Angle brackets, the ampersand, quotes and non-ASCII letters are included so that any
    // rewriting of the text on its way through the film would break the byte comparison.
    frames[0].HomeName = "<b>Al & <i>";
    frames[0].Period = 1;
    frames[0].SecondsLeft = 1200;
    frames[0].LineCount = 2;
    frames[0].Lines[0] = "welcome to tonight's game";
    frames[0].Lines[1] = "Zo\xEB O'Brien, \"Jr\" wins the draw";
    frames[0].LineSides = {0, 2};
    frames[1].Period = 2;
    frames[1].SecondsLeft = 731;
    frames[1].VisitorScore = 1;
    g.FilmBytes = season::PackGameFilm(frames);
    // Kept apart from the film bytes but used to unpack them, so it has to match the number of
    // frames.
    r.FilmFrameCount = 2;

    const auto r3 = season::PackBoxTextRecord(g, 1);
    const auto r4 = season::PackBoxTextRecord(g, 2);
    EXPECT_EQ(r3[29160], r4[29160]);
    EXPECT_NE(r3[29160], 0);
    // Goalie form can be negative, so it is stored 128 higher: -7 becomes 121. The five 50-byte
    // player tables take 29161 to 29410, and the 16-bit line picks start at 29411.
    EXPECT_EQ(r4[29161 + 18], 128 - 7);
    EXPECT_EQ(r3[29161 + 50 + 2], 1);
    EXPECT_EQ(r4[29161 + 100 + 18], 13);
    EXPECT_EQ(r3[29161 + 150 + 4], 57);
    EXPECT_EQ(platform::getI16(r4.data(), 29411), 14);
    // Thirty line picks of two bytes take 60, then row 3 of the pair picks is 2 * 2 = 4 bytes
    // further.
    EXPECT_EQ(platform::getI16(r4.data(), 29411 + 60 + 4), 9);
    EXPECT_EQ(r4[29531], 1);
    EXPECT_EQ(r4[29532 + 4], 17);
    EXPECT_EQ(r3[29538], 1);
    EXPECT_EQ(r3[29539], 2);
    EXPECT_EQ(r3[29540 + 1], 1);
    EXPECT_EQ(platform::getI16(r3.data(), 29590), 2);
    EXPECT_EQ(platform::getI16(r3.data(), 29592), 3);
    EXPECT_EQ(r3[29594 + 3], 2);
    EXPECT_EQ(r4[29538], 0) << "the game's values stand in the visitor's record";

    pelvane::test::TempFolder tmp;
    season::SaveBoxScoreFile(tmp.path(), "Resume.HAL", g);
    const auto file = platform::readWholeFile(tmp.path() / "Resume.HAL", nullptr, season::kBoxFileMaxBytes);
    // The two frames make the file one record longer, as the film is filled up to a whole record.
    ASSERT_EQ(file.size(), 5 * season::kBoxRecordLength);
    EXPECT_TRUE(
        std::equal(g.FilmBytes.begin(), g.FilmBytes.end(), file.begin() + 4 * season::kBoxRecordLength));
    EXPECT_EQ(platform::getI16(file.data(), 4 * season::kBoxRecordLength + 2000 + 1867), 2017);
    const auto back = season::LoadBoxScoreFile(tmp.path(), "Resume.HAL");
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->HasRunningValues);
    const auto& b = back->Running;
    EXPECT_EQ(std::tie(b.GoalieForm, b.OnIceLastPlay, b.SavesInARow, b.InjuryKind, b.InjuryFlag),
              std::tie(r.GoalieForm, r.OnIceLastPlay, r.SavesInARow, r.InjuryKind, r.InjuryFlag));
    EXPECT_EQ(std::tie(b.LinePicks, b.PairPicks, b.LastSkatersKnown, b.LastSkaters),
              std::tie(r.LinePicks, r.PairPicks, r.LastSkatersKnown, r.LastSkaters));
    EXPECT_EQ(std::tie(b.PlayEventFlags, b.CoincidentalSides, b.PenaltyLineStamped, b.FilmFrameCount,
                       b.FilmOverflows, b.PbpLineSides),
              std::tie(r.PlayEventFlags, r.CoincidentalSides, r.PenaltyLineStamped, r.FilmFrameCount,
                       r.FilmOverflows, r.PbpLineSides));
    EXPECT_EQ(back->FilmBytes, g.FilmBytes);
    // Into the presenter's film and out again, the film's bytes are what they were.
    engine::ControlState control;
    // The frame count comes from the running values that were loaded, so this step also depends on
    // those having been read correctly.
    season::UnpackRecordedFilm(back->FilmBytes, b.FilmFrameCount, control);
    ASSERT_EQ(control.FilmFrames.size(), 2u);
    EXPECT_EQ(engine::FilmLine(control, control.FilmFrames[0], 1), "Zo\xEB O'Brien, \"Jr\" wins the draw");
    EXPECT_EQ(season::PackRecordedFilm(control), g.FilmBytes);

    // A posted game's file keeps its four records, without the values of a game in progress.
    season::SaveBoxScoreFile(tmp.path(), "BOX1.BOX", sampleGame());
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "BOX1.BOX"), 4 * season::kBoxRecordLength);
    const auto posted = season::LoadBoxScoreFile(tmp.path(), "BOX1.BOX");
    ASSERT_TRUE(posted);
    EXPECT_FALSE(posted->HasRunningValues);
    EXPECT_TRUE(posted->FilmBytes.empty());
}

}  // namespace

// A stored game whose side-control texts have other lengths than the one letter written here
// (files of other editions) must read every field behind them where the texts moved it, so a
// resumed game picks up exactly where it stood.
TEST(BoxScoreFile, EveryFieldBehindSideControlTextsOfAnyLengthReadsBack) {
    // Runs for both a posted game and one in progress, since the play adds bytes behind the texts
    // that must move as well.
    for (const StoredGame& original : {sampleGame(), gameInProgress()}) {
        const auto packed = season::PackBoxGameRecord(original);
        // The comparison is against this reading and not the source game, because record 1 alone
        // does not hold the play log, the summaries or the play-by-play lines.
        const auto straight = season::UnpackBoxGameRecord(packed);
        ASSERT_TRUE(straight);
        const std::vector<std::pair<std::string, std::string>> texts = {
            {"", ""}, {"H", ""}, {"", "C"}, {"HN", "C"}, {"H", "CCCCCCC"}, {"Human coach", "Computer"}};
        for (const auto& [first, second] : texts) {
            SCOPED_TRACE(first + "/" + second);
            // Copies the bytes before the first length, writes both texts anew and appends what
            // followed the two one-letter texts at 27661. Nothing is cut or padded, so the length
            // varies: two empty texts give 29998 bytes, while 11 and 8 characters give 30017. The
            // reader has to accept both.
            std::vector<std::uint8_t> r(packed.begin(), packed.begin() + 27655);
            for (const std::string& text : {first, second}) {
                const std::size_t at = r.size();
                r.resize(at + 2);
                platform::putI16(r.data(), at, static_cast<std::int16_t>(text.size()));
                r.insert(r.end(), text.begin(), text.end());
            }
            r.insert(r.end(), packed.begin() + 27661, packed.end());
            auto back = season::UnpackBoxGameRecord(r);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->SideControl[1], first);
            EXPECT_EQ(back->SideControl[2], second);
            // The texts differ on purpose and were checked just above; making them equal lets the
            // rest be compared as a whole.
            back->SideControl = straight->SideControl;
            expectSame(*back, *straight);
            // Every field the record holds, the play as it stood included, as the straight record reads.
            StoredGame same = *straight;
            // Packing writes the play only when this flag is set, so both copies take it from the
            // source game. Comparing the packed bytes then covers the play fields that expectSame
            // does not look at.
            same.HasPlayState = back->HasPlayState = original.HasPlayState;
            EXPECT_EQ(season::PackBoxGameRecord(*back), season::PackBoxGameRecord(same));
        }
    }
}
