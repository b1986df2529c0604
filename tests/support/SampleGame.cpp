/*
 * Copies an installed sample league into a temporary folder, loads it from there, and plays games
 * between its teams. The league object owns the copy, the era table and the list of active team
 * numbers; a game keeps hold of that league and works on its tables directly. After construction,
 * start() fills both sides and takes the game through preparation into play.
 */
#include "tests/support/SampleGame.h"

#include "core/league/SampleLeagueInstall.h"
#include "core/teamload/SideRatings.h"
#include "core/teamload/TeamLoad.h"
#include "engine/driver/GamePreparation.h"
#include "tests/support/FixtureLeague.h"

namespace pelvane::test {

namespace fs = std::filesystem;

SampleLeague::SampleLeague(const fs::path& installFolder)
    : era(std::make_unique<core::EraTable>(FixtureEraTable())) {
    const fs::path source = installFolder / core::kSampleLeagueFolderName;
    const fs::path copy = folder_.path() / core::kSampleLeagueFolderName;
    fs::copy(source, copy, fs::copy_options::recursive);
    core::TakeSeasonEraRows(copy, *era);
    core::LoadLeague(league, copy, *era);
    // Index 0 is passed over, so teams lists real team numbers in ascending order: with Teams of
    // size 3, only 1 and 2 are looked at.
    for (std::size_t t = 1; t < league.Teams.size() && t <= core::kMaxTeams; ++t)
        if (league.Teams[t].Active == 1) teams.push_back(static_cast<int>(t));
}

SampleGame::SampleGame(SampleLeague& league, std::uint64_t seed, bool standIns,
                       const core::SetupRecord* setup)
    : sample(league),
      dice(seed),
      wired_([&] {
          if (standIns) {
              services.lines = &standInLines;
              services.resolution = &standInResolution;
          }
          return standIns;
      }()),
      ctx(*game, league.league, *league.era, dice, services, view, wait, nullptr, setup) {}

void SampleGame::start(int visitor, int home) {
    engine::Game& g = *game;
    core::ClearGameSides(g.Sides);
    // The teams are loaded for a game under way, as every game start loads them: the load then
    // gives every player the display name the narration and the summaries print.
    g.Sides.GameInProgress = true;
    g.Sides.GameKind = "L";
    g.Sides.PlayoffGame = false;
    g.Sides.SideControl = {"", "C", "C"};
    g.Sides.RealFightDataFlag = core::RealFightDataFlagOf(sample.league.Players);
    g.Sides.FullSeason2020Flag = core::FullSeason2020FlagOf(sample.league.Players);
    // The leading 0 lets the side number serve as index: start(4, 9) puts team 4 on side 1 and
    // team 9 on side 2.
    const int teams[3] = {0, visitor, home};
    for (int side = 1; side <= 2; ++side) {
        g.Sides.SideTeam[side] = static_cast<std::int16_t>(teams[side]);
        core::TeamLoad load{sample.league,     *sample.era,     dice, g.Sides, teams[side], side,
                            g.start.GameMonth, g.start.GameDay, {}};
        load.FromStoredCopy = true;
        core::LoadTeam(load);
    }
    engine::PrepareGame(ctx);
    engine::BeginGamePlay(ctx);
}

}  // namespace pelvane::test
