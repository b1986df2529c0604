// Moving a team to a free slot: every file names the new number, or none changes at all.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>

#include "core/records/PlayerFile.h"
#include "core/records/ScheduleFiles.h"
#include "core/records/TeamFiles.h"
#include "core/teamload/SaveTeam.h"
#include "platform/FolderJournal.h"
#include "platform/RecordFile.h"
#include "platform/Text.h"
#include "support/FixtureLeague.h"
#include "support/TempFolder.h"
#include "team/edit/MoveTeam.h"

// Its own namespace: its file-local names would clash with a neighbour's in a test batch.
namespace move_team_test {

namespace {

// Maps each file name to its contents, so comparing two maps finds files that were added, removed
// or changed. Binary mode keeps the bytes free of line-end translation.
std::map<std::string, std::string> folderBytes(const std::filesystem::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>()};
    }
    return out;
}

// Counts a team's appearances on either side of a game, so a schedule can be checked for a number
// being replaced without losing or adding games.
int gamesNaming(const std::vector<core::GameRecord>& games, int team) {
    int n = 0;
    for (const core::GameRecord& g : games) n += (g.VisitorTeam == team) + (g.HomeTeam == team);
    return n;
}

// Builds four teams of three players, with scores and sounds for the move to carry along. The
// order matters: the scores are written and the sounds changed before the league is used, and
// WriteTeamFiles then puts team 3's sounds on disk, where the move is checked.
struct MoveFixture {
    pelvane::test::TempFolder dir;
    pelvane::test::FixtureLeague fx;
    core::League league;
    MoveFixture() {
        fx = pelvane::test::WriteFixtureLeague(dir.path() / "league", 4, 3);
        // Two games played outside the schedule, as posting records them.
        core::GameRecord a, b;
        for (core::GameRecord* g : {&a, &b}) {
            g->ScoresMarker = 99;
            g->Month = 10;
            g->Day = 3;
            g->Status = "P";
            g->GameKindLetter = "L";
            g->PlayoffFlag = "N";
        }
        // The first game names team 3 and must change with the move; the second does not and must
        // stay as it is.
        a.VisitorTeam = 3;
        a.HomeTeam = 1;
        b.VisitorTeam = 2;
        b.HomeTeam = 4;
        core::SaveScores(fx.folder, {a, b});
        core::TeamSoundsRecord sounds = core::readTeamSounds(fx.folder, 3);
        sounds.sound(0, 0) = "thirds-horn.wav";
        core::LoadLeague(league, fx.folder, pelvane::test::FixtureEraTable());
        // The sounds table is sized for every team number before entry 3 is assigned, as indexing
        // a shorter one would write outside it.
        league.TeamSounds.resize(core::kTeamTableSize);
        league.TeamSounds[3] = sounds;
        core::WriteTeamFiles(league, 3);
        league.Rules.LeagueRules.DivisionNames[0] = "Atlantic";
        // A name shorter than three letters checks that the list's three-letter prefix copes with
        // it: "Atlantic" gives "Atl", "Ce" stays "Ce".
        league.Rules.LeagueRules.DivisionNames[1] = "Ce";
    }
};

TEST(MoveTeam, SlotsOfDivisionsAndTheListRows) {
    // Each division has 12 slots, so the division is (slot - 1) / 12 + 1: slot 12 gives 1, slot 13
    // gives 2 and slot 288 gives 24.
    const std::pair<int, int> cases[] = {{1, 1}, {12, 1}, {13, 2}, {288, 24}};
    for (const auto& [slot, division] : cases) EXPECT_EQ(team::DivisionOfSlot(slot), division) << slot;
    MoveFixture m;
    const std::vector<std::string> rows = team::MoveTeamSlotRows(m.league);
    ASSERT_EQ(rows.size(), 288u);
    EXPECT_EQ(rows[0], "1 Atl-" + platform::TrimTrailingSpaces(m.league.Teams[1].City));
    EXPECT_EQ(rows[12], "13 Ce-");
}

TEST(MoveTeam, MovesTheTeamItsPlayersGamesAndSoundsToTheFreeSlot) {
    MoveFixture m;
    const std::string city = m.league.Teams[3].City;
    // The count is taken before the move, because MoveTeam renumbers the games in this same
    // league.
    const int scheduled = gamesNaming(m.league.ScheduleGames, 3);
    ASSERT_GT(scheduled, 0);
    ASSERT_EQ(team::MoveTeam(m.league, 3, 13), team::MoveTeamResult::Moved);
    EXPECT_EQ(team::MoveTeamSlotRows(m.league)[12], "13 Ce-" + platform::TrimTrailingSpaces(city));

    // A second league loaded from the folder shows what reached the files, whatever the first one
    // holds in memory.
    core::League again;
    core::LoadLeague(again, m.fx.folder, pelvane::test::FixtureEraTable());
    EXPECT_EQ(again.Teams[13].Active, 1);
    EXPECT_EQ(again.Teams[13].City, city);
    EXPECT_EQ(again.Teams[3].Active, 0);
    EXPECT_EQ(platform::TrimSpaces(again.Teams[3].City), "");
    EXPECT_EQ(again.Teams[3].RosterPlayers[0], 0);
    // Players keep their own numbers and only their team number changes, so the fixture's original
    // roster still finds them.
    for (int slot = 1; slot <= 3; ++slot) {
        const core::PlayerRecord p =
            core::readPlayer(m.fx.folder, static_cast<std::size_t>(m.fx.rosterPlayer(3, slot)));
        EXPECT_EQ(p.TeamNumber, 13) << slot;
    }
    // A player of another team guards against renumbering more than team 3's.
    EXPECT_EQ(core::readPlayer(m.fx.folder, static_cast<std::size_t>(m.fx.rosterPlayer(2, 1))).TeamNumber, 2);
    EXPECT_EQ(gamesNaming(again.ScheduleGames, 3), 0);
    EXPECT_EQ(gamesNaming(again.ScheduleGames, 13), scheduled);
    const std::vector<core::GameRecord> scores = core::LoadScores(m.fx.folder);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].VisitorTeam, 13);
    EXPECT_EQ(scores[0].HomeTeam, 1);
    EXPECT_EQ(scores[1].VisitorTeam, 2);
    EXPECT_EQ(scores[1].HomeTeam, 4);
    EXPECT_EQ(platform::TrimSpaces(core::readTeamSounds(m.fx.folder, 13).sound(0, 0)), "thirds-horn.wav");
    EXPECT_EQ(gamesNaming(m.league.ScheduleGames, 13), scheduled);  // memory follows the files

    // The old slot is free for a later move.
    EXPECT_EQ(team::MoveTeam(m.league, 13, 3), team::MoveTeamResult::Moved);
}

TEST(MoveTeam, RefusesTakenSlotsAndChangesNothingWhenAWriteFails) {
    MoveFixture m;
    const auto before = folderBytes(m.fx.folder);
    EXPECT_EQ(team::MoveTeam(m.league, 3, 1), team::MoveTeamResult::SpotNotAvailable);
    // The team's own slot counts as taken, 289 is one past the last slot, and 20 holds no team to
    // move.
    EXPECT_EQ(team::MoveTeam(m.league, 3, 3), team::MoveTeamResult::SpotNotAvailable);
    EXPECT_EQ(team::MoveTeam(m.league, 3, 289), team::MoveTeamResult::SpotNotAvailable);
    EXPECT_EQ(team::MoveTeam(m.league, 20, 21), team::MoveTeamResult::NoTeam);
    EXPECT_TRUE(folderBytes(m.fx.folder) == before);

    // A full disk at the player file: the teams, schedule and scores stay as they were too.
    platform::SetJournalChangeHook([](const std::filesystem::path& file) {
        return file.filename() == core::kPlayerFileName ? ENOSPC : 0;
    });
    EXPECT_THROW(team::MoveTeam(m.league, 3, 13), platform::FileError);
    // The hook outlives the call that set it, so it is removed before anything else writes through
    // the journal. EXPECT_THROW lets the test go on to this line even when it fails.
    platform::SetJournalChangeHook({});
    EXPECT_TRUE(folderBytes(m.fx.folder) == before);
    // The league in memory must also still have the team in its old slot, or a later save would
    // write a move that never happened.
    EXPECT_EQ(m.league.Teams[3].Active, 1);
    EXPECT_EQ(m.league.Teams[13].Active, 0);
}

}  // namespace

}  // namespace move_team_test
