/*
 * Runs the new season reset on a league in mid-season and checks, file by file, what a choice
 * clears and what it leaves alone. A test sets its choices, calls BeginReset, for which an empty
 * text means success, and reads the folder again. Clearing statistics leaves the rosters as they
 * are, while the active and injury passes also tidy them. The encyclopedia step has to come before
 * the zeroing, or it would store an empty season. Box file names are tested apart, since they
 * decide which files named by the scores may be deleted.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/league/League.h"
#include "core/records/HistoryFiles.h"
#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/TempFolder.h"
#include "tools/season/NewSeasonReset.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace new_season_reset_test {

namespace {

namespace fs = std::filesystem;
using pelvane::test::FixtureLeague;
using pelvane::test::TempFolder;

// The stream is a temporary and closes at the end of the statement, so the text is on disk before
// the next step. Binary keeps the length equal to the text's.
void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Goes to the file and not to the loaded league, so a test sees what the reset wrote.
core::TeamRecord readTeam(const fs::path& folder, int t) {
    const auto file = platform::RecordFile::open(folder / "HKTEAMS", core::TeamRecord::kLength, false);
    return platform::unpackRecord<core::TeamRecord>(file.read(static_cast<std::size_t>(t)));
}
// Writes the whole record; callers pass one they have just read, so that the other fields keep
// their values.
void writeTeam(const fs::path& folder, int t, const core::TeamRecord& team) {
    auto file = platform::RecordFile::open(folder / "HKTEAMS", core::TeamRecord::kLength);
    file.write(static_cast<std::size_t>(t), platform::packRecord(team));
    file.save();
}

// A two-team league in the middle of its season: two games played with their box files, a
// replayed season in the players' and teams' records, a saved game and a film, the season files.
struct SeasonLeague {
    TempFolder tmp;
    FixtureLeague fx;
    core::League league;
    core::EraTable era = pelvane::test::FixtureEraTable();
    core::Dice dice{7};

    // The steps build on each other: the fixture writes the folder, the records are altered on
    // disk, and the league is loaded last. Players 1 to 3 are on team 1, 4 to 6 on team 2, and 7
    // is a free agent.
    SeasonLeague() {
        pelvane::test::FixtureOptions o;
        o.freeAgents = 1;
        o.playedGames = 2;
        fx = pelvane::test::WriteFixtureLeague(tmp.path() / "League", 2, 3, o);
        core::LeaguePlayers players = core::readLeaguePlayers(fx.folder);
        // Starts at 1 because entry 0 is no player. All get four goals in the replayed season;
        // player 2 is made inactive and player 3 is out injured until 11/5, so the two player
        // passes have one case each.
        for (std::size_t n = 1; n < players.size(); ++n) {
            players[n].stats(2).Goals = 4;
            players[n].InactiveMark = n == 2 ? 99 : 0;
            players[n].InjuryReturnMonth = n == 3 ? 11 : 0;
            players[n].InjuryReturnDay = n == 3 ? 5 : 0;
        }
        core::saveLeaguePlayers(fx.folder, players);
        // The two games the fixture posted, and the second played again outside the schedule: the
        // standings count it too.
        std::vector<core::GameRecord> played = core::LoadScores(fx.folder);
        // A copy of the last game makes three scores against two played games in the schedule.
        played.push_back(played.back());
        played[0].BoxFile = "BOX1.BOX";
        played[1].BoxFile = "box2.box";
        played[2].BoxFile = "HkNotes";  // not a box file name: never deleted
        core::SaveScores(fx.folder, played);
        for (const int t : {played[2].HomeTeam, played[2].VisitorTeam}) {
            core::TeamRecord team = readTeam(fx.folder, t);
            // The condition picks a field of the record itself, so the increment changes the team:
            // a win for the home side, a loss for the visitor.
            ++(t == played[2].HomeTeam ? team.ReplayWins : team.ReplayLosses);
            writeTeam(fx.folder, t, team);
        }
        // A box file of this name in capitals must go before "box2.box" is written. A file system
        // that ignores case would otherwise keep the old spelling, and one that does not would
        // hold both. Removing a missing file is no error.
        fs::remove(fx.folder / "BOX2.BOX");
        // The files get some text, so that a size of 0 afterwards can only come from the reset.
        for (const char* name :
             {"BOX1.BOX", "box2.box", "HkNotes", "HkLeaders", "HKTICKER", "HkTop40", "HKRECORDS", "Game1.HAL",
              "Final.flm", "HkInjuryHistory", "HkHighlights.txt"})
            writeText(fx.folder / name, "kept until the reset");
        // Picks up the records changed on disk above, before the schedule is altered in memory and
        // saved.
        reload();
        // A game won in overtime: its overtime mark goes with its result.
        league.ScheduleGames.at(0).OvertimeKind = 1;
        core::SaveSchedule(fx.folder, league.Rules.ScheduleFileText, league.ScheduleGames,
                           league.CalendarYear, league.Teams[1].SeasonYear);
        reload();
    }
    // Loads into the same league object, so tests that call it see the folder's state in s.league.
    void reload() { core::LoadLeague(league, fx.folder, pelvane::test::FixtureEraTable()); }
    bool has(const char* name) const { return fs::exists(fx.folder / name); }
    // Throws when the file is missing, so a check for size 0 also shows that the file is still
    // there.
    std::uintmax_t size(const char* name) const { return fs::file_size(fx.folder / name); }
};

TEST(NewSeasonReset, BoxFileNamesAreBoxDigitsDotBoxOnly) {
    struct Case {
        const char* name;
        bool box;
    };
    // At least one digit is needed and letter case does not matter. The whole name must match:
    // extra characters on either side fail, and so does a path part, which would lead out of the
    // league folder.
    for (const Case& c :
         {Case{"BOX1.BOX", true}, Case{"box12.Box", true}, Case{"BOX.BOX", false}, Case{"BOX1A.BOX", false},
          Case{"HKTEAMS", false}, Case{"../BOX1.BOX", false}, Case{"BOX1.BOXES", false}, Case{"", false}})
        EXPECT_EQ(tools::IsBoxFileName(c.name), c.box) << c.name;
}

TEST(NewSeasonReset, StatisticsAloneClearTheReplayedSeasonAndKeepTheRealOneAndTheRosters) {
    SeasonLeague s;
    // A roster entry whose player has gone to team 2: only a clean-up would drop it.
    core::PlayerRecord moved = core::readPlayer(s.fx.folder, 1);
    moved.TeamNumber = 2;
    core::writePlayer(s.fx.folder, 1, moved);
    // Player 4 is untouched by the changes above and serves to compare the two seasons before and
    // after.
    const core::PlayerRecord before = core::readPlayer(s.fx.folder, 4);

    tools::ResetChoices choices;
    choices.ZeroStatistics = true;
    std::vector<std::string> shown;
    // The last argument receives the progress texts; the other tests leave it out.
    EXPECT_EQ(tools::BeginReset(s.league, s.era, s.dice, choices, {},
                                [&](const std::string& t) { shown.push_back(t); }),
              "");

    const core::PlayerRecord after = core::readPlayer(s.fx.folder, 4);
    // Season 2 is the replayed one and is zeroed, season 1 is the real one and is kept. The check
    // on games played makes sure the real season was not empty to begin with.
    EXPECT_EQ(after.stats(2).Goals, 0);
    EXPECT_EQ(after.stats(1).Goals, before.stats(1).Goals);
    EXPECT_GT(after.stats(1).GamesPlayed, 0);
    EXPECT_EQ(core::readPlayer(s.fx.folder, 2).InactiveMark, 99);  // not set active unasked

    // The scores file goes together with the box files it names, in capitals or small letters.
    // "HkNotes" stays although a score names it, because it is not a box file name.
    EXPECT_FALSE(s.has("SCORES"));
    EXPECT_FALSE(s.has("BOX1.BOX"));
    EXPECT_FALSE(s.has("box2.box"));
    EXPECT_TRUE(s.has("HkNotes"));
    // The season files are not treated alike: this one is removed, the next four are kept but
    // emptied.
    EXPECT_FALSE(s.has("HkTop40"));
    EXPECT_EQ(s.size("HkLeaders"), 0u);
    EXPECT_EQ(s.size("HKTICKER"), 0u);
    EXPECT_EQ(s.size("HkHighlights.txt"), 0u);
    EXPECT_EQ(s.size("HkInjuryHistory"), 0u);
    // The text written by the fixture is 20 characters long, so this size means the league records
    // were left as they were; clearing them is a separate choice.
    EXPECT_EQ(s.size("HKRECORDS"), 20u);
    EXPECT_FALSE(s.has("Game1.HAL"));  // saved games and films go with any reset
    EXPECT_FALSE(s.has("Final.flm"));

    s.reload();
    ASSERT_EQ(s.league.ScheduleGames.size(), static_cast<std::size_t>(s.fx.scheduleGames));
    // The schedule keeps its games and pairings and loses just the results, including the overtime
    // mark the fixture set on the first game.
    for (const core::GameRecord& g : s.league.ScheduleGames) {
        EXPECT_EQ(g.Status, "U");
        EXPECT_EQ(g.VisitorScore + g.HomeScore, 0);
        EXPECT_EQ(g.OvertimeKind, 0);
        EXPECT_NE(g.VisitorTeam, 0);
    }
    const auto teamFile =
        platform::RecordFile::open(s.fx.folder / "HKTEAMS", core::TeamRecord::kLength, false);
    EXPECT_EQ(core::playerRecordCount(teamFile.byteLength()), 288u);  // the same rounding as players
    EXPECT_EQ(readTeam(s.fx.folder, 1).ReplayWins, 0);
    // Player 1 now belongs to team 2, yet his old entry on team 1 stays, as neither player pass
    // was chosen.
    EXPECT_EQ(readTeam(s.fx.folder, 1).RosterPlayer(1), 1);  // no roster clean-up
    EXPECT_EQ(readTeam(s.fx.folder, 1).City, s.league.Teams[1].City);

    // The total is the number of scores, so "HkNotes" is counted although it is not deleted. The
    // empty text at the end clears the progress line.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Deleting Box 1 Of 3..."), shown.end());
    EXPECT_EQ(shown.back(), "");
}

TEST(NewSeasonReset, ActiveAndInjuryPassesRunTheRosterCleanUp) {
    SeasonLeague s;
    core::PlayerRecord moved = core::readPlayer(s.fx.folder, 1);
    moved.TeamNumber = 2;
    core::writePlayer(s.fx.folder, 1, moved);

    tools::ResetChoices choices;
    choices.ZeroStatistics = true;
    choices.SetAllActive = true;
    choices.ResetInjuries = true;
    EXPECT_EQ(tools::BeginReset(s.league, s.era, s.dice, choices, {}), "");
    const core::LeaguePlayers players = core::readLeaguePlayers(s.fx.folder);
    for (std::size_t n = 1; n < players.size(); ++n) {
        // Covers player 2, who was inactive, and player 3, who was injured.
        EXPECT_EQ(players[n].InactiveMark, 0) << n;
        EXPECT_EQ(players[n].InjuryReturnMonth, 0) << n;
        EXPECT_EQ(players[n].InjuryReturnDay, 0) << n;
    }
    EXPECT_EQ(readTeam(s.fx.folder, 1).RosterPlayer(1), 0);  // gone to team 2
    // The emptied place 1 is not closed up: player 2 stays in place 2.
    EXPECT_EQ(readTeam(s.fx.folder, 1).RosterPlayer(2), 2);
    EXPECT_EQ(players[1].TeamNumber, 2);  // his own record is left alone
}

// Either player pass alone runs the roster clean-up. The teams go through the loader, so a player
// listed twice on one roster keeps only his first entry.
TEST(NewSeasonReset, EitherPlayerPassAloneRunsTheRosterCleanUp) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "injuries");
        // Built anew in each round, since the first clean-up would leave the second nothing to do.
        SeasonLeague s;
        core::PlayerRecord moved = core::readPlayer(s.fx.folder, 1);
        moved.TeamNumber = 2;
        core::writePlayer(s.fx.folder, 1, moved);
        core::TeamRecord doubled = readTeam(s.fx.folder, 1);
        // The fixture's rosters hold three players, so place 4 is free for the double entry of
        // player 2.
        ASSERT_EQ(doubled.RosterPlayer(4), 0);
        doubled.RosterPlayer(4) = 2;
        writeTeam(s.fx.folder, 1, doubled);
        tools::ResetChoices choices;
        choices.SetAllActive = active;
        // Exactly one of the two passes is on in each round.
        choices.ResetInjuries = !active;
        EXPECT_EQ(tools::BeginReset(s.league, s.era, s.dice, choices, {}), "");
        EXPECT_EQ(readTeam(s.fx.folder, 1).RosterPlayer(1), 0);
        EXPECT_EQ(readTeam(s.fx.folder, 1).RosterPlayer(2), 2);
        EXPECT_EQ(readTeam(s.fx.folder, 1).RosterPlayer(4), 0);
        // Dropping the second entry must not take the player off his team.
        EXPECT_EQ(core::readPlayer(s.fx.folder, 2).TeamNumber, 1);
    }
}

TEST(NewSeasonReset, TheSeasonGoesToTheEncyclopediaBeforeItIsZeroedAndRecordsGoOnlyWhenChosen) {
    SeasonLeague s;
    // This is a file and not a folder, and it is not made here: the first reset creates it.
    const fs::path history = s.tmp.path() / "Slot One";
    const fs::path allTime = s.tmp.path() / "root";
    fs::create_directories(allTime);
    writeText(allTime / "HKRECORDS", "all-time");

    tools::ResetChoices choices;
    choices.AddToEncyclopedia = true;
    choices.ZeroStatistics = true;
    choices.ResetLeagueRecords = true;
    choices.ResetAllTimeRecords = true;
    EXPECT_EQ(tools::BeginReset(s.league, s.era, s.dice, choices, {history, allTime}), "");
    // The second run adds the season again, after the first has zeroed it.
    EXPECT_EQ(tools::BeginReset(s.league, s.era, s.dice, tools::ResetChoices{.AddToEncyclopedia = true},
                                {history, allTime}),
              "");

    const auto seasons = core::readPlayerHistory(history).Seasons;
    // Entries 0 to 6 come from the first run and 7 to 13 from the second, so a repeat adds to the
    // history and does not replace it.
    ASSERT_EQ(seasons.size(), 14u);  // 7 players, twice
    // Player 1 has his four goals in the first run, which shows that the season was stored before
    // it was zeroed. His second entry has none.
    EXPECT_EQ(seasons[0].stats(2).Goals, 4);
    EXPECT_EQ(seasons[7].stats(2).Goals, 0);
    EXPECT_EQ(seasons[0].SeasonTeamAbbreviation, s.league.Teams[1].Abbreviation);
    EXPECT_EQ(seasons[6].SeasonTeamAbbreviation, "FA");
    // As stored: "FA" and a blank, where the encyclopedia's add window writes " FA".
    const platform::Bytes image = platform::readDiskFile(history);
    // Keeps the reads below inside the file. The seventh entry starts at 6 * 1500 = 9000, so the
    // three characters are bytes 9698 to 9700 and lie within the 10500 required.
    ASSERT_GE(image.size(), 7u * 1500);
    EXPECT_EQ(std::string(image.begin() + 6 * 1500 + 698, image.begin() + 6 * 1500 + 701), "FA ");
    // The league's records and the all-time records are separate files in separate folders; with
    // both choices set, both are emptied but kept.
    EXPECT_EQ(s.size("HKRECORDS"), 0u);
    EXPECT_EQ(fs::file_size(allTime / "HKRECORDS"), 0u);
    EXPECT_FALSE(s.has("Game1.HAL"));
    EXPECT_FALSE(s.has("Final.flm"));
}

}  // namespace

}  // namespace new_season_reset_test
