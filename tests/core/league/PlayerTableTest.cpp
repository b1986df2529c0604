// The league's player table: trimming the file, combined totals of traded players, duplicates,
// the one-time corrections and the leader-board lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/league/PlayerTable.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using core::PlayerRecord;

namespace {

PlayerRecord player(std::int16_t team, const std::string& first, const std::string& last,
                    int replayGames = 0) {
    PlayerRecord p = platform::unpackRecord<PlayerRecord>({});
    p.TeamNumber = team;
    p.FirstName = first;
    p.LastName = last;
    p.ShortName = first.substr(0, 1) + ". " + last;
    p.BaseYear = 2024;
    p.CorrectionStamp = 2024;  // already corrected: a load leaves it alone
    p.SportsmanshipRating = 5;
    p.Age = 27;
    p.stats(2).GamesPlayed = static_cast<std::uint8_t>(replayGames);
    return p;
}

struct Fixture {
    pelvane::test::TempFolder folder;
    core::TeamTable teams = core::TeamTable(core::kTeamTableSize);
    core::EraTable era;
    Fixture() {
        for (auto [t, abbr] : std::vector<std::pair<int, const char*>>{{1, "ABC"}, {7, "TOR"}, {12, "BOS"}}) {
            teams[static_cast<std::size_t>(t)].Active = 1;
            teams[static_cast<std::size_t>(t)].Abbreviation = abbr;
            teams[static_cast<std::size_t>(t)].ReplayWins = 20;
            teams[static_cast<std::size_t>(t)].ReplayLosses = 20;
        }
        era.forYear(2024).ProGames = 82;
    }
    fs::path file() const { return folder.path() / "HKPLAYER"; }
    void write(std::vector<PlayerRecord> players) {
        platform::RecordFile f(file(), PlayerRecord::kLength);
        for (std::size_t n = 1; n <= players.size(); ++n) {
            players[n - 1].PlayerNumber = static_cast<std::int16_t>(n);
            f.write(n, platform::packRecord(players[n - 1]));
        }
        f.save();
    }
    platform::Bytes bytes() const { return platform::readWholeFile(file()); }
    core::PlayerTable load(const core::PlayerCorrections& c = core::ShippedPlayerCorrections()) {
        return core::LoadDataBase(folder.path(), teams, era, c);
    }
};

}  // namespace

TEST(PlayerTable, TrimsTheFileAfterItsLastKeptRecordAndWritesNothingMore) {
    Fixture f;
    f.write({player(12, "Al", "Bee"), player(0, "Old", "Drop"), player(999, "Free", "Agent"),
             player(777, "Old", "Totals"), player(0, "Gone", "Too")});
    const platform::Bytes before = f.bytes();
    const core::PlayerTable t = f.load();
    EXPECT_TRUE(t.FileWritten);
    // Records before the last kept one stay, whatever their code; the tail is gone.
    ASSERT_EQ(f.bytes().size(), 3 * PlayerRecord::kLength);
    const platform::Bytes after = f.bytes();
    EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin()));
    EXPECT_EQ(t.FileCount, 3u);
    EXPECT_EQ(t.Count(), 3u);

    // A second load (a second start of the program) leaves the file byte-identical.
    const platform::Bytes trimmed = f.bytes();
    EXPECT_FALSE(f.load().FileWritten);
    EXPECT_EQ(f.bytes(), trimmed);
}

TEST(PlayerTable, FileWithoutKeptRecordsIsLeftAlone) {
    Fixture f;
    f.write({player(0, "A", "B"), player(777, "C", "D")});
    const platform::Bytes before = f.bytes();
    const core::PlayerTable t = f.load();
    EXPECT_EQ(f.bytes(), before);
    EXPECT_EQ(t.FileCount, 2u);
    // A missing file is created empty inside the league folder.
    Fixture empty;
    EXPECT_EQ(empty.load().Count(), 0u);
    EXPECT_TRUE(fs::exists(empty.file()));
}

TEST(PlayerTable, TradedPlayerGetsOneCombinedRecordWithSummedReplayAndLabel) {
    Fixture f;
    PlayerRecord now = player(12, "Sam", "Split", 30);
    PlayerRecord before = player(1007, "Sam", "Split", 10);
    now.stats(2).Goals = 7;
    before.stats(2).Goals = 3;
    now.stats(2).IceSeconds = 30000;
    before.stats(2).IceSeconds = 9000;
    f.write({now, before, player(1, "Other", "Guy", 40)});
    const platform::Bytes fileBefore = f.bytes();
    const core::PlayerTable t = f.load();
    ASSERT_EQ(t.Count(), 4u);
    const PlayerRecord& combined = t.Players[4];
    EXPECT_EQ(combined.TeamNumber, core::kCombinedTotalsCode);
    EXPECT_EQ(combined.stats(2).GamesPlayed, 40);
    EXPECT_EQ(combined.stats(2).Goals, 10);
    EXPECT_EQ(combined.stats(2).IceSeconds, 39000);
    EXPECT_EQ(combined.CombinedTeamsTag, "B-T");
    EXPECT_EQ(t.MergedLabels[4], "B-T");
    EXPECT_EQ(t.IsMergedRecord[4], 1);
    EXPECT_EQ(t.HasMergedRecord[1], 1);
    EXPECT_EQ(t.HasMergedRecord[2], 1);
    EXPECT_EQ(t.HasMergedRecord[3], 0);
    // Combined totals live in memory only.
    EXPECT_EQ(f.bytes(), fileBefore);
}

TEST(PlayerTable, MergeSkipsWhatIsNoSeasonSplit) {
    struct Case {
        const char* what;
        PlayerRecord a, b;
    };
    PlayerRecord older = player(1007, "Sam", "Split", 10);
    older.Age = 28;
    const std::vector<Case> cases = {
        {"same team", player(12, "Sam", "Split", 30), player(12, "Sam", "Split", 10)},
        {"no replay games", player(12, "Sam", "Split", 30), player(1007, "Sam", "Split", 0)},
        {"more games than both teams played", player(12, "Sam", "Split", 40),
         player(1007, "Sam", "Split", 41)},
        {"another age", player(12, "Sam", "Split", 30), older},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.write({c.a, c.b});
        const core::PlayerTable t = f.load();
        EXPECT_EQ(t.Count(), 2u) << c.what;
        EXPECT_EQ(t.HasMergedRecord[1], 0) << c.what;
    }
}

TEST(PlayerTable, SecondCopyOnTheSameTeamIsDroppedInMemoryOnly) {
    Fixture f;
    PlayerRecord skater = player(12, "Copy", "Cat", 20);
    f.write({skater, skater, player(12, "Noname", "", 0), player(12, "Noname", "", 0)});
    const platform::Bytes before = f.bytes();
    const core::PlayerTable t = f.load();
    EXPECT_EQ(t.Players[1].TeamNumber, 12);
    EXPECT_EQ(t.Players[2].TeamNumber, core::kDroppedCode);
    EXPECT_EQ(t.Players[3].TeamNumber, 12);
    EXPECT_EQ(t.Players[4].TeamNumber, core::kDroppedCode);
    EXPECT_EQ(f.bytes(), before);  // never erased from the file
}

TEST(PlayerTable, SkaterRecordRepeatingTheCombinedTotalsIsNotAddedTwice) {
    Fixture f;
    PlayerRecord a = player(12, "Twin", "Rec", 15);
    a.stats(2).ShotsOnGoal = 40;
    PlayerRecord b = a;
    b.TeamNumber = 1007;
    PlayerRecord c = player(7, "Twin", "Rec", 5);
    f.write({a, b, c});
    const core::PlayerTable t = f.load();
    ASSERT_EQ(t.Count(), 4u);
    // a, then b (a repeat of what the combined record holds), then c.
    EXPECT_EQ(t.Players[4].stats(2).GamesPlayed, 20);
    EXPECT_EQ(t.Players[4].stats(2).ShotsOnGoal, 40);
}

TEST(PlayerTable, CorrectionsApplyOnceAndAreWritten) {
    Fixture f;
    f.teams[12].Abbreviation = "QQQ";
    PlayerRecord p = player(12, "Made", "Up", 10);
    p.BaseYear = 2021;
    p.CorrectionStamp = 2021;
    p.DefenseRating = 50;
    p.ShotBlockingRating = 5;
    PlayerRecord fix = player(999, "Pos", "Fix");
    fix.BaseYear = 2021;
    fix.PlaysCenter = 1;
    f.write({p, fix});
    core::PlayerCorrections made;
    made.Factors = {{"QQQ", 1.02}};
    made.Positions = {{"Pos Fix", 1, 0, 1}};
    const core::PlayerTable t = f.load(made);
    EXPECT_EQ(t.Players[1].DefenseRating, 51);
    EXPECT_EQ(t.Players[1].ShotBlockingRating, 5);  // 5.1 rounds to 5
    EXPECT_EQ(t.Players[1].CorrectionStamp, 2027);
    EXPECT_EQ(t.Players[2].PlaysLeftWing, 1);
    EXPECT_EQ(t.Players[2].PlaysCenter, 0);
    EXPECT_EQ(core::readPlayer(f.folder.path(), 1).DefenseRating, 51);
    // Loading again changes nothing more.
    const platform::Bytes once = f.bytes();
    EXPECT_EQ(f.load(made).Players[1].DefenseRating, 51);
    EXPECT_EQ(f.bytes(), once);
    // The shipped tables are empty: only the stamp moves.
    Fixture g;
    g.write({p});
    EXPECT_EQ(g.load().Players[1].DefenseRating, 50);
    EXPECT_EQ(core::readPlayer(g.folder.path(), 1).CorrectionStamp, 2027);
}

TEST(PlayerTable, SportsmanshipGrades) {
    struct Case {
        const char* what;
        bool goalie;
        int pim, games, minors, majors, iceSeconds, grade;
    };
    for (const Case c : {Case{"goalie 4 PIM in 19 games", true, 4, 19, 0, 0, 0, 4},
                         Case{"goalie just under .18", true, 3, 19, 0, 0, 0, 5},
                         Case{"goalie clean", true, 0, 30, 0, 0, 0, 10},
                         Case{"goalie half a minute a game", true, 10, 19, 0, 0, 0, 0},
                         Case{"skater without penalties", false, 0, 80, 0, 0, 60000, 10},
                         Case{"skater minors only", false, 20, 80, 10, 0, 60000, 10},
                         Case{"skater 1 major in 1000 minutes", false, 5, 80, 0, 1, 60000, 9},
                         Case{"skater 5 majors in 1000 minutes", false, 25, 80, 0, 5, 60000, 3},
                         Case{"skater 21 majors in 1000 minutes", false, 105, 80, 0, 21, 60000, 0}}) {
        PlayerRecord p = player(1, "A", "B");
        p.PlaysGoal = c.goalie ? 1 : 0;
        p.stats(1).PenaltyMinutes = static_cast<std::int16_t>(c.pim);
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(c.games);
        p.stats(1).IceSeconds = c.iceSeconds;
        p.RealMinors = static_cast<std::uint8_t>(c.minors);
        p.RealMajors = static_cast<std::uint8_t>(c.majors);
        EXPECT_EQ(core::SportsmanshipGrade(p), c.grade) << c.what;
    }
    // The fill gives a missing rating of 2021 on; older seasons keep 0.
    Fixture f;
    PlayerRecord g = player(1, "Goal", "Ie");
    g.PlaysGoal = 1;
    g.BaseYear = 2022;
    g.CorrectionStamp = 2022;
    g.SportsmanshipRating = 0;
    g.stats(1).PenaltyMinutes = 4;
    g.stats(1).GamesPlayed = 19;
    PlayerRecord old = g;
    old.BaseYear = 2019;
    old.CorrectionStamp = 2019;
    f.write({g, old});
    const core::PlayerTable t = f.load();
    EXPECT_EQ(t.Players[1].SportsmanshipRating, 4);
    EXPECT_EQ(t.Players[2].SportsmanshipRating, 0);
    EXPECT_EQ(core::readPlayer(f.folder.path(), 1).SportsmanshipRating, 4);
}

TEST(PlayerTable, LeaderListsCaptionsQualificationAndFights) {
    Fixture f;
    PlayerRecord free = player(999, "Free", "Agent", 40);
    free.ShortName = "F. Agentlongername";
    PlayerRecord regular = player(12, "Reg", "Ular", 30);
    regular.stats(2).IceSeconds = 36000;
    regular.stats(1).GamesPlayed = 70;
    regular.stats(1).IceSeconds = 72000;
    regular.RealFights = 30;
    PlayerRecord spare = player(7, "Spa", "Re", 27);  // under 0.7 x 40 team games
    spare.stats(2).IceSeconds = 3600;
    spare.RealFights = 20;
    PlayerRecord keeper = player(1, "Kee", "Per", 20);
    keeper.PlaysGoal = 1;
    keeper.stats(1).GamesPlayed = 30;  // no real ice time recorded
    f.write({free, regular, spare, keeper, player(1007, "Spa", "Re", 0)});
    const core::PlayerTable t = f.load();
    EXPECT_EQ(t.LeaderRowCaptions[1], "F. Agentlong FA ");
    EXPECT_EQ(t.LeaderQualified[1][core::kReplayColumn], 0);
    EXPECT_EQ(t.LeaderRowCaptions[2], "R. Ular      BOS");
    EXPECT_EQ(t.LeaderQualified[2][core::kReplayColumn], 1);
    EXPECT_DOUBLE_EQ(t.Per60Factors[2][core::kReplayColumn], 0.1);
    EXPECT_EQ(t.LeaderQualified[2][core::kRealColumn], 1);
    EXPECT_EQ(t.LeaderQualified[3][core::kReplayColumn], 0);
    EXPECT_EQ(t.Per60Factors[3][core::kReplayColumn], 0);
    EXPECT_EQ(t.LeaderQualified[4][core::kReplayColumn], 1);  // 20 of 40 games is enough for a goalie
    EXPECT_EQ(t.LeaderRowPlayers[5], 0);                      // an earlier team's record is not listed
    EXPECT_EQ(t.Players[4].stats(1).IceSeconds, 30 * 3600);
    EXPECT_EQ(t.FightTotal, 50);
}
