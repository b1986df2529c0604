#pragma once
// A prepared game between the first two teams of the shipped sample league, opened at its first
// faceoff: the league copied into a temporary folder and loaded, both teams loaded as visitor and
// home, the game prepared and begun with seeded dice. Tests then set the clock, the period, the
// strength or the penalty box by hand and look at what the screen would show.
#include <array>
#include <filesystem>

#include "core/settings/WordLists.h"
#include "core/teamload/TeamLoad.h"
#include "engine/driver/GamePreparation.h"
#include "engine/participants/Participants.h"
#include "gamescreen/GameScreenModel.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FixtureLeague.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SampleLeagueCopy.h"
#include "tests/support/SeasonMonths.h"
#include "tests/support/TempFolder.h"

namespace pelvane::test {

struct SampleGame : GameFixture {
    TempFolder tmp;
    core::WordTables words;
    core::SeasonMonthNameList monthNames = pelvane::test::SeasonMonthNames();
    gamescreen::ScreenExtras extras;

    explicit SampleGame(std::uint64_t seed = 2025) : GameFixture(seed) {
        namespace fs = std::filesystem;
        *era = FixtureEraTable();
        pelvane::test::CopySampleLeague(tmp.path() / "league");
        core::LoadLeague(league, tmp.path() / "league", *era);
        core::LoadStatCategoryLabels(words);
        core::FillPlayerWordTables(words);
        engine::Game& g = *game;
        g.start.GameMonth = 2;
        g.start.GameDay = 12;
        g.Sides.GameKind = "L";
        for (int side = 1; side <= 2; ++side) {
            g.Sides.SideTeam[static_cast<std::size_t>(side)] = static_cast<std::int16_t>(side);
            core::TeamLoad load{league,          *era, dice, g.Sides, side, side, g.start.GameMonth,
                                g.start.GameDay, {}};
            core::LoadTeam(load);
        }
        engine::GameContext c = ctx();
        engine::PrepareGame(c);
        engine::BeginGamePlay(c);
        g.Sides.GameInProgress = true;
        // A game on the screen: preparing two computer sides turns on fast mode, which draws nothing.
        g.modes.FastMode = false;
        for (int side = 1; side <= 2; ++side) dressUnit(side);
        engine::ComputeOnIceRatings(c);
    }

    // Puts the side's first left wing, centre, right wing and two defencemen on the ice where
    // the lines left a place empty, at full energy.
    void dressUnit(int side) {
        engine::Game& g = *game;
        auto& onIce = g.ice.OnIceSlots[static_cast<std::size_t>(side)];
        std::array<bool, core::kSideSlots + 1> used{};
        for (int p = 1; p <= 6; ++p)
            used[static_cast<std::size_t>(onIce[static_cast<std::size_t>(p)])] = true;
        auto plays = [&](const core::PlayerRecord& r, int p) {
            return p == 1   ? r.PlaysLeftWing
                   : p == 2 ? r.PlaysCenter
                   : p == 3 ? r.PlaysRightWing
                            : r.PlaysDefense;
        };
        for (int p = 1; p <= 5; ++p) {
            if (onIce[static_cast<std::size_t>(p)] != 0) continue;
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                const core::PlayerRecord& r =
                    g.Sides.SidePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)];
                if (used[static_cast<std::size_t>(slot)] || r.LastName.empty() || !plays(r, p)) continue;
                onIce[static_cast<std::size_t>(p)] = slot;
                used[static_cast<std::size_t>(slot)] = true;
                break;
            }
        }
        for (int p = 1; p <= 6; ++p)
            g.energy.PlayerEnergy[static_cast<std::size_t>(side)]
                                 [static_cast<std::size_t>(onIce[static_cast<std::size_t>(p)])] = 100;
    }

    int slotAt(int side, int position) const {
        return game->ice.OnIceSlots[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
    }

    gamescreen::ScreenInputs inputs(const core::SetupRecord* setup = nullptr) const {
        return {*game, league, setup, &words, &monthNames, extras};
    }
    gamescreen::GameScreenModel model(const core::SetupRecord* setup = nullptr) const {
        return gamescreen::BuildGameScreenModel(inputs(setup)).value();
    }
    core::TeamRecord& team(int side) {
        return league.Teams[static_cast<std::size_t>(game->Sides.SideTeam[static_cast<std::size_t>(side)])];
    }
};

}  // namespace pelvane::test
