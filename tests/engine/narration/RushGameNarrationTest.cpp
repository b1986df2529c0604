// Rushes as whole games of the sample league tell them: the play that sets up a breakaway names
// the skater who breaks away, and the next play of a rush with one defenceman back names him when
// he is back.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/teamload/TeamLoad.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/OnIce.h"
#include "engine/game/PresenterService.h"
#include "engine/narration/NarrationLines.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"

namespace {

using engine::Game;
using engine::Word;

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// Watches every play a game shows, with the state the resolution left behind it.
struct RushWatch : engine::PresenterService {
    int breakaways = 0;
    std::vector<std::string> unnamedBreakaways;  // the lines of a breakaway that never names him
    int oneBackRushes = 0;                       // next plays of a rush with a defenceman back
    int defenderLines = 0;                       // ... that name him as back

    // Set by a play that sets up a rush with one defenceman back, for the play after it.
    bool rushWaiting = false;
    std::array<std::string, 2> backNames;

    void ShowPlayResult(engine::GameContext& ctx) override {
        const Game& g = ctx.game;
        const auto line = [&](int n) {
            return engine::narration::Trim(g.pbp.PbpLines[static_cast<std::size_t>(n)]);
        };
        if (rushWaiting) {
            ++oneBackRushes;
            static constexpr std::string_view kBack[] = {
                " back on defense", " on defense", " back to defend",  " back alone to defend",
                " alone to defend", " back alone", " slows them down", " slows things down"};
            for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
                for (const std::string& name : backNames)
                    for (std::string_view end : kBack)
                        if (!name.empty() && line(n) == name + std::string(end)) ++defenderLines;
        }
        rushWaiting = false;
        if (g.flow.PlaySituation == Word::Rush) {
            const int off = g.flow.PuckSide;
            const int def = engine::play::OtherSide(off);
            if (g.flow.RushType == Word::Rush1On0) {
                ++breakaways;
                const int slot = g.resolution.BreakawaySlot;
                const std::string name(engine::play::ValidSlot(slot) ? g.Sides.SlotNames[off][slot] : "");
                const std::string first(
                    engine::narration::Trim(engine::play::Player(g, off, slot).FirstName));
                bool named = false;
                std::string lines;
                for (int n = 1; n <= g.pbp.PbpLineCount; ++n) {
                    const std::string_view l = line(n);
                    if ((!name.empty() && l.starts_with(name)) || (!first.empty() && l.starts_with(first)))
                        named = true;
                    lines += std::string(l) + " / ";
                }
                if (!named) unnamedBreakaways.push_back(lines);
            } else if (g.flow.RushType == Word::Rush2On1 || g.flow.RushType == Word::Rush3On1) {
                for (int k = 0; k < 2; ++k) {
                    const int slot = engine::play::OnIce(g, def, 4 + k);
                    backNames[static_cast<std::size_t>(k)] =
                        g.resolution.RushDefenders[static_cast<std::size_t>(k)] == 1
                            ? std::string(
                                  engine::narration::Trim(engine::play::Player(g, def, slot).ShortName))
                            : std::string();
                }
                rushWaiting = true;
            }
        }
        PresenterService::ShowPlayResult(ctx);
    }
};

// A league game of computer sides whose teams are loaded as the game window and autoplay load
// them, for a game under way: every player gets the display name the narration prints.
void startNamed(pelvane::test::SampleGame& game, int visitor, int home) {
    Game& g = *game.game;
    core::ClearGameSides(g.Sides);
    g.Sides.GameInProgress = true;
    g.Sides.GameKind = "L";
    g.Sides.SideControl = {"", "C", "C"};
    const int teams[3] = {0, visitor, home};
    for (int side = 1; side <= 2; ++side) {
        g.Sides.SideTeam[side] = static_cast<std::int16_t>(teams[side]);
        core::TeamLoad load{sampleLeague().league, *sampleLeague().era, game.dice, g.Sides, teams[side], side,
                            g.start.GameMonth,     g.start.GameDay,     {}};
        load.FromStoredCopy = true;
        core::LoadTeam(load);
    }
    engine::PrepareGame(game.ctx);
    engine::BeginGamePlay(game.ctx);
}

TEST(RushNarrationInAGame, ABreakawayNamesItsSkaterAndARushNamesTheDefencemanBack) {
    RushWatch watch;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        pelvane::test::SampleGame game(sampleLeague(), seed);
        game.services.presenter = &watch;
        engine::GameContext ctx(*game.game, sampleLeague().league, *sampleLeague().era, game.dice,
                                game.services, game.view, game.wait);
        const auto& teams = sampleLeague().teams;
        startNamed(game, teams[seed % teams.size()], teams[(seed + 3) % teams.size()]);
        EXPECT_EQ(engine::PlayGameHeadless(ctx), engine::HeadlessResult::GameOver) << "seed " << seed;
        watch.rushWaiting = false;
    }
    ASSERT_GT(watch.breakaways, 0);
    EXPECT_TRUE(watch.unnamedBreakaways.empty())
        << watch.unnamedBreakaways.size() << " of " << watch.breakaways
        << ", first: " << watch.unnamedBreakaways[0];
    ASSERT_GT(watch.oneBackRushes, 5);
    EXPECT_GT(watch.defenderLines, 0) << "of " << watch.oneBackRushes << " rushes";
}

}  // namespace
