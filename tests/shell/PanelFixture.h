/*
 * Builds league state for panel tests from in-memory tables. The constructor fills the team slots,
 * add() appends players, build() derives both ranking grids from those tables, and inputs()
 * bundles pointers to them. Order matters: a grid reflects the teams and players present when
 * build() ran, so later additions need another build(). The bundle points into the fixture, which
 * must outlive it.
 */
#pragma once
// A small league in memory for the opening screen's panels: active teams with abbreviations and
// replay records, players added with their replayed-season figures, and the hidden ranking
// tables built from them as the opening screen builds them.
#include <filesystem>
#include <string>

#include "core/league/LeaderGrids.h"
#include "core/league/League.h"
#include "core/league/PlayerTable.h"
#include "shell/LeaderLists.h"
#include "tests/support/FixtureLeague.h"

namespace pelvane::test {

struct PanelFixture {
    core::League league;
    core::PlayerTable players;
    platform::Grid grid;
    platform::Grid teamGrid;
    std::filesystem::path photoFolder;

    explicit PanelFixture(int teams, int teamGames = 10) {
        league.Teams.resize(core::kTeamTableSize);
        for (int t = 1; t <= teams; ++t) {
            // Team numbers start at 1, so slot 0 stays inactive.
            core::TeamRecord& team = league.Teams[static_cast<std::size_t>(t)];
            team.Active = 1;
            team.City = "City" + std::to_string(t);
            team.Abbreviation = "T" + std::string(t < 10 ? "0" : "") + std::to_string(t);
            team.HomeForeColor = 0x00FF00;
            team.HomeBackColor = 0x0000FF;
            team.ReplayWins = static_cast<std::int16_t>(teamGames);
        }
    }

    // A player of `team` with a replayed season of `games` games; returns his number.
    core::PlayerRecord& add(int team, int games, int goals = 0, int assists = 0) {
        core::PlayerRecord p;
        // The size before the push is the index the record will take, so number and position
        // agree.
        p.PlayerNumber = static_cast<std::int16_t>(players.Players.size());
        p.TeamNumber = static_cast<std::int16_t>(team);
        p.FirstName = "First" + std::to_string(p.PlayerNumber);
        p.LastName = "Last" + std::to_string(p.PlayerNumber);
        p.BaseYear = 2000;
        p.PhotoName = std::string(25, ' ');
        core::StatBlockRecord& b = p.stats(2);
        // Games and goals are stored in 8 bits, so 256 would wrap to 0.
        b.GamesPlayed = static_cast<std::uint8_t>(games);
        b.Goals = static_cast<std::uint8_t>(goals);
        b.Assists = static_cast<std::int16_t>(assists);
        players.Players.push_back(p);
        // These tables run parallel to Players and must grow with it, or the new number would
        // index past their end.
        players.MergedLabels.resize(players.Players.size());
        players.HasMergedRecord.resize(players.Players.size(), 0);
        players.IsMergedRecord.resize(players.Players.size(), 0);
        // The reference points into the vector. The next add() may reallocate it, so finish
        // editing one player before adding another.
        return players.Players.back();
    }

    void build(int kind = 2) {
        grid = core::BuildPlayerGrid(kind, players, league.Teams, FixtureEraTable());
        core::StandingsGroups groups;
        core::ComputeDivisionGroups(groups, league.Teams);
        core::TeamGridInputs in{kind, false, &league.Teams, &league.PlayedGames, &league.Rules.LeagueRules,
                                {}};
        teamGrid = core::BuildTeamGrid(in, groups);
    }

    shell::LeaderInputs inputs(int kind = 2) {
        shell::LeaderInputs in;
        in.league = &league;
        in.players = &players;
        in.grid = &grid;
        in.kind = kind;
        in.photoFolder = photoFolder;
        in.imageScale = 1.25;
        return in;
    }

    static shell::PanelGeometry geometry() { return {9000, 9000, 8000, 240}; }
};

}  // namespace pelvane::test
