#pragma once
// A rated team in side 1 without files: team 7 of a league whose era table is the factory one.
// Players are put into slots by hand; the generator works on them in memory.
#include <memory>

#include "core/league/League.h"
#include "core/teamload/GameSides.h"
#include "core/teamload/TeamLoad.h"
#include "settings/DefaultRatings.h"
#include "support/FixtureLeague.h"

namespace pelvane::test {

struct RatingsSide {
    static constexpr int kTeam = 7;
    std::unique_ptr<FixtureLoadContext> ctx = MakeLoadContext();
    core::League& league = ctx->league;
    core::GameSides* sides = ctx->sides.get();
    settings::DefaultRatingsGenerator gen{ctx->load};

    RatingsSide() {
        league.Teams.resize(core::kTeamTableSize);
        league.Plans.resize(core::kTeamTableSize);
        league.Teams[kTeam].Active = 1;
        league.Teams[kTeam].SeasonYear = 2000;
        ctx->load.CurrentTeam = kTeam;
        ctx->load.CurrentSide = 1;
        sides->SideTeam[1] = kTeam;
    }
    // A player of the rated team in `slot`: position flags by letter ("C", "D", "G", "LW", "RW"
    // joined by '+').
    core::PlayerRecord& put(int slot, const std::string& positions, int games = 0,
                            double minutesPerGame = 0) {
        core::PlayerRecord& p = sides->SidePlayers[1][static_cast<std::size_t>(slot)];
        p = core::PlayerRecord{};
        p.TeamNumber = kTeam;
        p.BaseYear = 2000;
        auto has = [&](const char* code) {
            std::string s = "+" + positions + "+";
            return s.find(std::string("+") + code + "+") != std::string::npos;
        };
        p.PlaysCenter = has("C");
        p.PlaysDefense = has("D");
        p.PlaysGoal = has("G");
        p.PlaysLeftWing = has("LW");
        p.PlaysRightWing = has("RW");
        p.Stats[0].GamesPlayed = static_cast<std::uint8_t>(games);
        sides->IceMinutesPerGame[1][1][static_cast<std::size_t>(slot)] = minutesPerGame;
        return p;
    }
    core::PlayerRecord& at(int slot) { return sides->SidePlayers[1][static_cast<std::size_t>(slot)]; }
};

}  // namespace pelvane::test
