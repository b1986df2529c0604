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

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace player_table_test {

namespace {

// Builds a record from blank bytes and fills in what a load looks at. The team argument is also a
// code: 1007 is a record from an earlier spell with team 7, 999 a free agent, 777 combined totals
// and 0 no team. The games go into stats(2), the replay block; stats(1) holds the real season. The
// count is stored in one byte, so keep it under 256.
PlayerRecord player(std::int16_t team, const std::string& first, const std::string& last,
                    int replayGames = 0) {
    PlayerRecord p = platform::unpackRecord<PlayerRecord>({});
    p.TeamNumber = team;
    p.FirstName = first;
    p.LastName = last;
    p.ShortName = first.substr(0, 1) + ". " + last;
    p.BaseYear = 2024;
    p.CorrectionStamp = 2024;  // already corrected: a load leaves it alone
    // Not zero, because a load takes 0 as missing for seasons from 2021 on, fills it in and writes
    // the file, which would upset the tests that expect unchanged bytes.
    p.SportsmanshipRating = 5;
    // Records of one name are merged only when their ages match, so all records made here can be
    // merged unless a test changes the age.
    p.Age = 27;
    p.stats(2).GamesPlayed = static_cast<std::uint8_t>(replayGames);
    return p;
}

// A league folder with the tables a load needs beside the player file. A test may adjust the teams
// first, then calls write() and load(); a second load() on the same fixture acts as a second start
// of the program, since it reads the file again.
struct PlayerTableFixture {
    pelvane::test::TempFolder folder;
    core::TeamTable teams = core::TeamTable(core::kTeamTableSize);
    core::EraTable era;
    PlayerTableFixture() {
        for (auto [t, abbr] : std::vector<std::pair<int, const char*>>{{1, "ABC"}, {7, "TOR"}, {12, "BOS"}}) {
            teams[static_cast<std::size_t>(t)].Active = 1;
            teams[static_cast<std::size_t>(t)].Abbreviation = abbr;
            // 20 wins and 20 losses make 40 team games, the base of the replay limits below: a
            // skater needs 0.7 x 40 = 28 games to qualify, a goalie 0.4 x 40 = 16, and a merged
            // player may not pass 40.
            teams[static_cast<std::size_t>(t)].ReplayWins = 20;
            teams[static_cast<std::size_t>(t)].ReplayLosses = 20;
        }
        era.forYear(2024).ProGames = 82;
    }
    fs::path file() const { return folder.path() / "HKPLAYER"; }
    // Takes the records by value and numbers those copies by their place in the file, from 1. The
    // caller's records stay as they were and can be written again or compared afterwards.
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
    PlayerTableFixture f;
    // The last record worth keeping is the free agent in place 3. The combined totals (777) and
    // the record of no team behind it do not count as kept, so five records become three, while
    // the 0 in place 2 survives because a kept one follows it.
    f.write({player(12, "Al", "Bee"), player(0, "Old", "Drop"), player(999, "Free", "Agent"),
             player(777, "Old", "Totals"), player(0, "Gone", "Too")});
    const platform::Bytes before = f.bytes();
    const core::PlayerTable t = f.load();
    EXPECT_TRUE(t.FileWritten);
    // Records before the last kept one stay, whatever their code; the tail is gone.
    ASSERT_EQ(f.bytes().size(), 3 * PlayerRecord::kLength);
    const platform::Bytes after = f.bytes();
    // Compares just the length of the trimmed file, so it must not be longer than the old one; the
    // size check above has already stopped the test otherwise.
    EXPECT_TRUE(std::equal(after.begin(), after.end(), before.begin()));
    EXPECT_EQ(t.FileCount, 3u);
    EXPECT_EQ(t.Count(), 3u);

    // A second load (a second start of the program) leaves the file byte-identical.
    const platform::Bytes trimmed = f.bytes();
    EXPECT_FALSE(f.load().FileWritten);
    EXPECT_EQ(f.bytes(), trimmed);
}

// A combined-totals record or label an earlier load left inside the file is cleared there: the
// file keeps a team's records, and the combined ones are built afresh.
TEST(PlayerTable, StaleCombinedTotalsInsideTheFileBecomeDroppedRecords) {
    PlayerTableFixture f;
    PlayerRecord labelled = player(7, "Lab", "Elled", 10);
    labelled.CombinedTeamsTag = "T-B";
    // The 777 record has to come before a team's record: at the end of the file it would be
    // trimmed off, and the clearing in place would not be tested.
    f.write({player(777, "Old", "Totals", 30), labelled, player(12, "Al", "Bee")});
    const core::PlayerTable t = f.load();
    EXPECT_TRUE(t.FileWritten);
    const core::LeaguePlayers stored = core::readLeaguePlayers(f.folder.path());
    // Three records and the unused slot 0, which lets the index equal the record number.
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[1].TeamNumber, core::kDroppedCode);
    EXPECT_EQ(stored[1].FirstName, "Old");  // the rest of the record stays
    EXPECT_EQ(stored[2].TeamNumber, 7);
    EXPECT_EQ(stored[2].CombinedTeamsTag, "");
    EXPECT_EQ(t.Count(), 3u);  // no combined record came of the stale one
    const platform::Bytes cleared = f.bytes();
    EXPECT_FALSE(f.load().FileWritten);
    EXPECT_EQ(f.bytes(), cleared);
}

TEST(PlayerTable, FileWithoutKeptRecordsIsLeftAlone) {
    PlayerTableFixture f;
    // With neither code counting as kept there is no last kept record to cut after. The load then
    // leaves the whole file alone instead of trimming it to nothing, and even the 777 record keeps
    // its place.
    f.write({player(0, "A", "B"), player(777, "C", "D")});
    const platform::Bytes before = f.bytes();
    const core::PlayerTable t = f.load();
    EXPECT_EQ(f.bytes(), before);
    EXPECT_EQ(t.FileCount, 2u);
    // A missing file is created empty inside the league folder.
    PlayerTableFixture empty;
    EXPECT_EQ(empty.load().Count(), 0u);
    EXPECT_TRUE(fs::exists(empty.file()));
}

TEST(PlayerTable, TradedPlayerGetsOneCombinedRecordWithSummedReplayAndLabel) {
    PlayerTableFixture f;
    PlayerRecord now = player(12, "Sam", "Split", 30);
    PlayerRecord before = player(1007, "Sam", "Split", 10);
    now.stats(2).Goals = 7;
    before.stats(2).Goals = 3;
    now.stats(2).IceSeconds = 30000;
    before.stats(2).IceSeconds = 9000;
    f.write({now, before, player(1, "Other", "Guy", 40)});
    const platform::Bytes fileBefore = f.bytes();
    const core::PlayerTable t = f.load();
    // The three records of the file keep their indexes and the combined one is added behind them
    // as number 4.
    ASSERT_EQ(t.Count(), 4u);
    const PlayerRecord& combined = t.Players[4];
    EXPECT_EQ(combined.TeamNumber, core::kCombinedTotalsCode);
    EXPECT_EQ(combined.stats(2).GamesPlayed, 40);
    EXPECT_EQ(combined.stats(2).Goals, 10);
    EXPECT_EQ(combined.stats(2).IceSeconds, 39000);
    // The first letters of the two teams' abbreviations, BOS for the current team 12 and TOR for
    // the earlier team 7.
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
    // Each pair misses one condition of a merge. The third goes by games: 40 + 41 = 81 is one more
    // than the 80 the two teams played together.
    const std::vector<Case> cases = {
        {"same team", player(12, "Sam", "Split", 30), player(12, "Sam", "Split", 10)},
        {"no replay games", player(12, "Sam", "Split", 30), player(1007, "Sam", "Split", 0)},
        {"more games than both teams played", player(12, "Sam", "Split", 40),
         player(1007, "Sam", "Split", 41)},
        {"another age", player(12, "Sam", "Split", 30), older},
    };
    for (const Case& c : cases) {
        PlayerTableFixture f;
        f.write({c.a, c.b});
        const core::PlayerTable t = f.load();
        // A second copy on the same team may lose its team code but keeps its slot, so 2 here
        // means that no combined record was added.
        EXPECT_EQ(t.Count(), 2u) << c.what;
        EXPECT_EQ(t.HasMergedRecord[1], 0) << c.what;
    }
}

TEST(PlayerTable, SecondCopyOnTheSameTeamIsDroppedInMemoryOnly) {
    PlayerTableFixture f;
    PlayerRecord skater = player(12, "Copy", "Cat", 20);
    // Two pairs of identical records, one with replay games and one with no last name and no
    // games, to show that neither is needed for a copy to be found. The first of a pair stays; the
    // later one gets the dropped code but keeps its index, so indexes still match the file.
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
    PlayerTableFixture f;
    PlayerRecord a = player(12, "Twin", "Rec", 15);
    a.stats(2).ShotsOnGoal = 40;
    PlayerRecord b = a;
    // Apart from the team code b equals a, so it repeats exactly what the combined record holds
    // once a has been taken in.
    b.TeamNumber = 1007;
    PlayerRecord c = player(7, "Twin", "Rec", 5);
    f.write({a, b, c});
    const core::PlayerTable t = f.load();
    ASSERT_EQ(t.Count(), 4u);
    // a, then b (a repeat of what the combined record holds), then c.
    EXPECT_EQ(t.Players[4].stats(2).GamesPlayed, 20);
    // Adding b as well would give 15 + 15 + 5 = 35 games and 80 shots. As 35 still fits into a
    // 40-game season, the limit on games would not catch the repeat.
    EXPECT_EQ(t.Players[4].stats(2).ShotsOnGoal, 40);
}

TEST(PlayerTable, CorrectionsApplyOnceAndAreWritten) {
    PlayerTableFixture f;
    // Rating factors are found by team abbreviation, so the made-up one ties the factor below to
    // team 12 of this fixture.
    f.teams[12].Abbreviation = "QQQ";
    PlayerRecord p = player(12, "Made", "Up", 10);
    // With 2021 as both base year and stamp the record is still open to correction, unlike the
    // 2024 records the helper makes.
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
    // Position corrections are found by first and last name joined with a space. This player is a
    // free agent, so the team factor does not touch him.
    made.Positions = {{"Pos Fix", 1, 0, 1}};
    const core::PlayerTable t = f.load(made);
    // 50 x 1.02 = 51. A second pass would give 52.02, shown as 52; the moved stamp is what
    // prevents it, and the repeated load below checks that.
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
    PlayerTableFixture g;
    // write() worked on a copy, so p still has its rating of 50 and its 2021 stamp. Team 12 is BOS
    // in this new fixture.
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
    // A goalie is graded on penalty minutes divided by games + 1: 4 / 20 = 0.20 gives 4, 3 / 20 =
    // 0.15 gives 5 and 10 / 20 = 0.5 gives 0. A skater is graded on majors against ice time, 60000
    // seconds being 1000 minutes, so 20 minutes made of minors alone still earn a 10.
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
    PlayerTableFixture f;
    PlayerRecord g = player(1, "Goal", "Ie");
    g.PlaysGoal = 1;
    g.BaseYear = 2022;
    g.CorrectionStamp = 2022;
    // Zero stands for a missing rating. The 4 minutes in 19 games set below make 0.20 a game, so
    // the fill should arrive at 4.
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
    PlayerTableFixture f;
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
    // The fifth record shares its name with the third but has no replay games, so no combined
    // record arises and the index 5 checked below is the earlier team's record itself.
    f.write({free, regular, spare, keeper, player(1007, "Spa", "Re", 0)});
    const core::PlayerTable t = f.load();
    // A caption is 16 characters wide: the short name cut or padded to 12, a space, and the team's
    // abbreviation padded to 3, with FA for a free agent.
    EXPECT_EQ(t.LeaderRowCaptions[1], "F. Agentlong FA ");
    // His 40 games would be plenty, but a free agent does not qualify in the replay column.
    EXPECT_EQ(t.LeaderQualified[1][core::kReplayColumn], 0);
    EXPECT_EQ(t.LeaderRowCaptions[2], "R. Ular      BOS");
    EXPECT_EQ(t.LeaderQualified[2][core::kReplayColumn], 1);
    // The factor turns a total into a rate per 60 minutes: 3600 / 36000 seconds = 0.1.
    EXPECT_DOUBLE_EQ(t.Per60Factors[2][core::kReplayColumn], 0.1);
    EXPECT_EQ(t.LeaderQualified[2][core::kRealColumn], 1);
    EXPECT_EQ(t.LeaderQualified[3][core::kReplayColumn], 0);
    // From his 3600 seconds alone the factor would be 1; it stays 0 because 27 games are below the
    // 28 needed.
    EXPECT_EQ(t.Per60Factors[3][core::kReplayColumn], 0);
    EXPECT_EQ(t.LeaderQualified[4][core::kReplayColumn], 1);  // 20 of 40 games is enough for a goalie
    EXPECT_EQ(t.LeaderRowPlayers[5], 0);                      // an earlier team's record is not listed
    // A goalie with real games but no real ice time is given an hour a game, here 30 x 3600 =
    // 108000 seconds.
    EXPECT_EQ(t.Players[4].stats(1).IceSeconds, 30 * 3600);
    // Real fights of 30 and 20. The second player counts although he misses the replay minimum.
    EXPECT_EQ(t.FightTotal, 50);
}

// How the merge treats the exclusion flag, a season longer than any team's and records of other
// codes. The active teams have played 40 games each.
TEST(PlayerTable, MergeRulesForExclusionsLongSeasonsAndOtherCodes) {
    struct Case {
        const char* what;
        std::vector<PlayerRecord> records;
        int games, goals;
        std::string tag;
    };
    // The name holds a byte above 0x7F and an apostrophe, so the merge also has to match names
    // that are not plain ASCII letters.
    auto rec = [](std::int16_t team, int games, int goals, std::uint8_t excluded = 0, int ice = 0) {
        PlayerRecord p = player(team, "Zo\xEB", "O'Brien", games);
        p.stats(2).Goals = static_cast<std::uint8_t>(goals);
        p.stats(2).IceSeconds = ice;
        p.MergeExclusion = excluded;
        return p;
    };
    // The two numbers after the records are the combined games and goals. 30 + 10 = 40 is just
    // allowed, 30 + 12 = 42 is over. In the last case one record alone has 43 games, so the
    // figures come from the free agent with 20000 seconds, while the label still names the two
    // teams.
    const std::vector<Case> cases = {
        // An excluded base record: the combined record starts from the other one, which is then a
        // repeat of it and not added again.
        {"base excluded", {rec(12, 30, 7, 1), rec(1007, 10, 3)}, 10, 3, "B-T"},
        {"other excluded", {rec(12, 30, 7), rec(1007, 10, 3, 1)}, 30, 7, "B-T"},
        // Together more games than a season holds: the later record stands alone.
        {"over a season", {rec(12, 30, 7), rec(1007, 12, 3)}, 12, 3, "B-T"},
        // A record of no team (first, or the load would trim it off) is named "FA" in the label.
        {"no team", {rec(0, 10, 3), rec(12, 30, 7)}, 40, 10, "B-FA"},
        // Still more than a season: the namesake with the most ice time, a free agent here.
        {"most ice time",
         {rec(12, 20, 1, 1, 5000), rec(1007, 43, 2, 0, 9000), rec(999, 5, 4, 0, 20000)},
         5,
         4,
         "B-T"},
    };
    for (const Case& c : cases) {
        PlayerTableFixture f;
        f.write(c.records);
        const core::PlayerTable t = f.load();
        ASSERT_EQ(t.Count(), c.records.size() + 1) << c.what;
        const PlayerRecord& combined = t.Players[t.Count()];
        EXPECT_EQ(combined.TeamNumber, core::kCombinedTotalsCode) << c.what;
        EXPECT_EQ(combined.stats(2).GamesPlayed, c.games) << c.what;
        EXPECT_EQ(combined.stats(2).Goals, c.goals) << c.what;
        EXPECT_EQ(combined.CombinedTeamsTag, c.tag) << c.what;
    }
}

namespace {
// Sets every field of a statistics block to a small number of its own, or reads them all.
struct BlockFiller {
    // Values run from 1 to 5 and start over, so no field is zero and the sums stay small enough
    // for one-byte fields. Started at 0 and 2, two fillers give 1+3, 2+4, 3+5, 4+1 and 5+2, that
    // is 4, 6, 8, 5 and 7: a field left out or mixed up with its neighbour shows.
    int next;
    template <class T>
    void field(std::size_t, T& v) {
        v = static_cast<T>(next++ % 5 + 1);
    }
};
// Collects the fields in the order mapFields visits them, widened to one type, so the same index
// means the same field in the lists of different blocks.
struct BlockReader {
    std::vector<long long> values;
    template <class T>
    void field(std::size_t, const T& v) {
        values.push_back(static_cast<long long>(v));
    }
};
std::vector<long long> fieldsOf(const core::StatBlockRecord& b) {
    BlockReader r;
    core::StatBlockRecord::mapFields(r, b, 0);
    return r.values;
}
}  // namespace

TEST(PlayerTable, CombinedRecordSumsEveryReplayField) {
    PlayerTableFixture f;
    PlayerRecord now = player(12, "\xC5ldervoss,", "N\xF8rd");
    PlayerRecord before = player(1007, "\xC5ldervoss,", "N\xF8rd");
    BlockFiller a{0}, b{2};
    core::StatBlockRecord::mapFields(a, now.stats(2), 0);
    core::StatBlockRecord::mapFields(b, before.stats(2), 0);
    f.write({now, before});
    const core::PlayerTable t = f.load();
    ASSERT_EQ(t.Count(), 3u);
    // The records here still hold the values filled in above, since write() took copies. The
    // expected sums come from them, so a field added to the block is covered without a change to
    // this test.
    const std::vector<long long> x = fieldsOf(now.stats(2)), y = fieldsOf(before.stats(2));
    const std::vector<long long> sum = fieldsOf(t.Players[3].stats(2));
    ASSERT_EQ(sum.size(), x.size());
    for (std::size_t i = 0; i < sum.size(); ++i) EXPECT_EQ(sum[i], x[i] + y[i]) << "field " << i;
}

// The minimums of the leader lists: real ones against an 82-game era season, replay ones against
// the team's games (team 12 has played 40, team 1, which combined totals are held to, 20).
TEST(PlayerTable, LeaderListMinimums) {
    struct Case {
        const char* what;
        std::int16_t code;
        bool goalie;
        int realGames, replayGames, realTaken, replayTaken;
        int realQualified, replayQualified;
        bool realShare, replayShare, replayPer60;
    };
    // Bounds against the 82-game season: 0.7 x 82 = 57.4, so 58 games pass; 5 x 82 = 410 faceoffs;
    // 0.3125 x 82 = 25.625, so 26 games for a goalie. Against 40 team games: 28, 200 and 16;
    // against team 1's 20 games: 14 and 100. With 81 replay faceoffs, under 82, both shares are
    // lost, although the real 410 are enough.
    const std::vector<Case> cases = {
        {"skater at every minimum", 12, false, 58, 28, 410, 200, 1, 1, true, true, true},
        {"skater short of 0.7 of the real season", 12, false, 57, 28, 410, 200, 0, 1, false, true, true},
        {"skater short of 0.7 of the team's games", 12, false, 58, 27, 410, 200, 1, 0, true, true, false},
        {"real faceoffs under 5 a season game", 12, false, 58, 28, 409, 200, 1, 1, false, true, true},
        {"replay faceoffs under the season's games", 12, false, 58, 28, 410, 81, 1, 1, false, false, true},
        {"replay faceoffs under 5 a team game", 12, false, 58, 28, 410, 199, 1, 1, true, false, true},
        {"goalie at 0.3125 of the real season", 12, true, 26, 16, 410, 200, 1, 1, true, true, true},
        {"goalie under 0.3125 of the real season", 12, true, 25, 16, 410, 200, 0, 1, false, true, true},
        {"goalie under 0.4 of the team's games", 12, true, 26, 15, 410, 200, 1, 0, true, true, false},
        {"free agent", 999, false, 58, 28, 410, 200, 1, 0, true, true, true},
        {"combined totals against team 1", 777, false, 58, 14, 410, 100, 1, 1, true, true, true},
    };
    core::TeamTable teams(core::kTeamTableSize);
    for (auto [t, games] : std::vector<std::pair<int, int>>{{1, 20}, {7, 40}, {12, 40}}) {
        teams[static_cast<std::size_t>(t)].Abbreviation = "<b>";
        // Wins alone make up the team's games here; the losses stay at zero.
        teams[static_cast<std::size_t>(t)].ReplayWins = static_cast<std::int16_t>(games);
    }
    core::EraTable era;
    era.forYear(2024).ProGames = 82;
    for (const Case& c : cases) {
        core::PlayerTable t;
        PlayerRecord p = player(c.code, "Al", "Nord\xE9", c.replayGames);
        p.PlaysGoal = c.goalie ? 1 : 0;
        p.stats(1).GamesPlayed = static_cast<std::uint8_t>(c.realGames);
        for (int kind : {1, 2}) {
            // Ice time is set in both blocks, so a factor of 0 can only come from a minimum that
            // was missed.
            p.stats(kind).IceSeconds = 3600;
            const int taken = kind == 1 ? c.realTaken : c.replayTaken;
            p.stats(kind).FaceoffsWon = static_cast<std::int16_t>(taken / 2);
            // Takes the remainder, so an odd count is not rounded away: 409 splits into 204 won
            // and 205 lost. Some are always won, so a share of 0 means it was withheld.
            p.stats(kind).FaceoffsLost = static_cast<std::int16_t>(taken - taken / 2);
        }
        // A new table already has its slot 0, so this player becomes number 1, and the labels need
        // an entry for both indexes.
        t.Players.push_back(p);
        t.MergedLabels = {"", "B-T"};
        // Called directly and not through a load, which would clear or trim a 777 record from the
        // file before the lists were filled.
        core::FillLeaderLists(t, teams, era);
        EXPECT_EQ(t.LeaderQualified[1][core::kRealColumn], c.realQualified) << c.what;
        EXPECT_EQ(t.LeaderQualified[1][core::kReplayColumn], c.replayQualified) << c.what;
        EXPECT_EQ(t.FaceoffShares[1][core::kRealColumn] > 0, c.realShare) << c.what;
        EXPECT_EQ(t.FaceoffShares[1][core::kReplayColumn] > 0, c.replayShare) << c.what;
        EXPECT_EQ(t.Per60Factors[1][core::kReplayColumn] > 0, c.replayPer60) << c.what;
    }
}

// A goalie's grade at each bound of penalty minutes a game (games + 1 = 100).
TEST(PlayerTable, GoalieSportsmanshipBounds) {
    const std::vector<std::pair<int, int>> minutesToGrade = {{50, 0}, {49, 1}, {35, 1}, {24, 2}, {21, 3},
                                                             {18, 4}, {15, 5}, {11, 6}, {8, 7},  {4, 8},
                                                             {3, 9},  {1, 9},  {0, 10}};
    for (auto [minutes, grade] : minutesToGrade) {
        PlayerRecord g = player(1, "Kee", "Per");
        g.PlaysGoal = 1;
        // With 100 as the divisor the minutes read as hundredths: 18 is 0.18 a game and still a 4,
        // 15 is 0.15 and a 5, in line with the grades of the 19-game goalies above.
        g.stats(1).GamesPlayed = 99;
        g.stats(1).PenaltyMinutes = static_cast<std::int16_t>(minutes);
        EXPECT_EQ(core::SportsmanshipGrade(g), grade) << minutes << " minutes";
    }
}

}  // namespace player_table_test
