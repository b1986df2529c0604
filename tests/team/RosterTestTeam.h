#pragma once
// A one-team league in memory for the roster screen's tests: team 1 ("Harbor Comets") in
// side 1, its players placed by the tests.
#include <memory>
#include <string>

#include "core/settings/WordLists.h"
#include "support/FixtureLeague.h"
#include "team/roster/RosterScreen.h"
#include "tests/support/SeasonMonths.h"

namespace pelvane::test {

struct RosterTestTeam {
    std::unique_ptr<FixtureLoadContext> ctx = MakeLoadContext();
    core::SetupRecord setup;
    core::SeasonMonthNameList months = pelvane::test::SeasonMonthNames();
    core::WordTables words;
    std::unique_ptr<team::RosterScreen> screen;

    RosterTestTeam() {
        core::League& league = ctx->league;
        league.Teams.resize(core::kTeamTableSize);
        league.Plans.resize(core::kTeamTableSize);
        core::TeamRecord& t = league.Teams[1];
        t.Active = 1;
        t.City = "Harbor";
        t.Nickname = "Comets";
        t.SeasonYear = 2018;
        core::LoadStatCategoryLabels(words);
        core::LoadInjuryNames(words);
        core::FillUnitAndCrowdNames(words);
        ctx->load.CurrentTeam = 1;
        ctx->load.CurrentSide = 1;
        ctx->sides->SideTeam[1] = 1;
        ctx->sides->DressedSkaterLimit[1] = 18;
        ctx->sides->DressedGoalieLimit[1] = 2;
        setup.RosterDisplayOption = 1;
        setup.RosterAllPlayers = 1;
        screen = std::make_unique<team::RosterScreen>(ctx->load, setup, months, words);
    }

    // Puts a player of the team into `slot`; flags are LW, C, RW, D, G.
    core::PlayerRecord& add(int slot, const std::string& last, const char* flags = "01000") {
        core::PlayerRecord& p = ctx->sides->SidePlayers[1][slot];
        p = core::PlayerRecord{};
        p.PlayerNumber = static_cast<std::int16_t>(slot);
        p.TeamNumber = 1;
        p.FirstName = "Al";
        p.LastName = last;
        p.ShortName = last;
        p.PlaysLeftWing = flags[0] == '1';
        p.PlaysCenter = flags[1] == '1';
        p.PlaysRightWing = flags[2] == '1';
        p.PlaysDefense = flags[3] == '1';
        p.PlaysGoal = flags[4] == '1';
        p.ActiveStartMonth = 1;
        p.ActiveStartDay = 1;
        p.ActiveEndMonth = 12;
        p.ActiveEndDay = 31;
        return p;
    }
    core::PlayerRecord& player(int slot) { return ctx->sides->SidePlayers[1][slot]; }
    const platform::Grid& grid() const { return screen->RosterGrid; }
    // The status code (column 1, which has no header) of the row showing `slot`.
    std::string status(int slot) const {
        for (int r = 1; r < grid().rows(); ++r)
            if (grid().text(r, 0) == std::to_string(slot)) return grid().text(r, 1);
        return "<none>";
    }
    // The cell of the row showing `slot` under the header `header`.
    std::string cell(int slot, const std::string& header) const {
        const platform::Grid& g = grid();
        for (int c = 2; c < g.cols(); ++c)
            if (g.text(0, c) == header)
                for (int r = 1; r < g.rows(); ++r)
                    if (g.text(r, 0) == std::to_string(slot)) return g.text(r, c);
        return "<none>";
    }
};

}  // namespace pelvane::test
