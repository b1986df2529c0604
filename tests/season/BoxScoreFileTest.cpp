#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Bytes.h"
#include "platform/RecordFile.h"
#include "season/BoxScoreFile.h"
#include "support/TempFolder.h"

namespace {

using season::StoredGame;

StoredGame sampleGame() {
    StoredGame g;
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
    g.TextLines = {"Visitors 3 at Home 4 (OT)", "", "  1st period"};
    g.OvertimeLossFlag = true;
    g.GameWinningGoalSlot = 8;
    g.SideControl = {"", "H", "C"};
    g.GoalScorers[1] = {0, 4, 6};
    g.GoalScorers[29] = {0, 0, 8};
    g.ShutoutGoalie = {0, 0, 0};
    g.GoalieOfRecord = {0, 48, 50};
    g.VersionText = "2026 Edition 1-0-1";
    return g;
}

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
}

TEST(BoxScoreFile, SavedGameLoadsBackFieldForField) {
    pelvane::test::TempFolder tmp;
    const StoredGame g = sampleGame();
    season::SaveBoxScoreFile(tmp.path(), "BOX7.BOX", g);
    EXPECT_EQ(std::filesystem::file_size(tmp.path() / "BOX7.BOX"), 4u * 30000u);
    const auto back = season::LoadBoxScoreFile(tmp.path(), "box7.box");  // any letter case
    ASSERT_TRUE(back.has_value());
    expectSame(g, *back);
}

// Record 1 at the offsets the box views and old files share.
TEST(BoxScoreFile, RecordOneOffsets) {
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
    EXPECT_EQ(platform::getI16(p, 25710), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p + 8460), 25), "Visitors 3 at Home 4 (OT)");
    EXPECT_EQ(platform::getI16(p, 27655), 1);
    EXPECT_EQ(p[27657], 'H');
    EXPECT_EQ(p[27660], 'C');
    EXPECT_EQ(p[27661], 4);
    EXPECT_EQ(p[27823], 99);
    EXPECT_EQ(platform::getI16(p, 27924), 2011);
    EXPECT_EQ(p[29697], 199);
    EXPECT_EQ(p[7862], 0);  // no team above 255: the extension stays unmarked, as in old files
}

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
    EXPECT_EQ(season::UnpackBoxGameRecord(r)->SideTeam[1], 24);
}

TEST(BoxScoreFile, LongerSideControlTextsMoveTheFieldsBehindThem) {
    auto r = season::PackBoxGameRecord(sampleGame());
    // Widen side 1's variable text from 1 to 3 characters: later fields move by 2.
    r.insert(r.begin() + 27658, {'x', 'y'});
    platform::putI16(r.data(), 27655, 3);
    r.resize(30000);
    const auto back = season::UnpackBoxGameRecord(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->SideControl[1], "Hxy");
    EXPECT_EQ(back->SideControl[2], "C");
    EXPECT_EQ(back->GoalScorers[1][2], 6);
    EXPECT_EQ(back->GoalieOfRecord[2], 50);
    EXPECT_EQ(back->VersionText, "2026 Edition 1-0-1");
}

TEST(BoxScoreFile, MissingOrUnsafeNamesLoadNothingAndCreateNothing) {
    pelvane::test::TempFolder tmp;
    std::string message;
    EXPECT_FALSE(season::LoadBoxScoreFile(tmp.path(), "BOX9.BOX", &message));
    EXPECT_NE(message.find("does not exist"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "BOX9.BOX"));
    EXPECT_FALSE(season::LoadBoxScoreFile(tmp.path(), "../BOX9.BOX", &message));
    EXPECT_THROW(season::SaveBoxScoreFile(tmp.path(), "../escape.BOX", sampleGame()), platform::FileError);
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

}  // namespace
