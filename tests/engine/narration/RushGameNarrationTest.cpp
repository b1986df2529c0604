// Rushes and the puck moving up the ice as whole games of the sample league tell them: every play
// that dumps the puck in or carries it up tells it, the play that sets up a breakaway names the
// skater who breaks away, and the next play of a rush with one defenceman back names him when he
// is back.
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

// Counts the plays of each game that tell a dump-in, a carry up the ice and a skate into the
// neutral zone, by words only those tellings use.
struct UpIceWatch : engine::PresenterService {
    int game = 0;
    std::array<int, 8> dumpIns{}, carries{}, centerSkates{};  // by game

    void ShowPlayResult(engine::GameContext& ctx) override {
        const Game& g = ctx.game;
        static constexpr std::string_view kDumps[] = {" chips it into the zone",
                                                      " steers it in deep",
                                                      "shot in by ",
                                                      "slapped in by ",
                                                      "flipped into the corner by ",
                                                      "shot into the corner by ",
                                                      "dump and chase",
                                                      "they'll chase it down",
                                                      "racing to the puck",
                                                      "softly dumped to the corner",
                                                      "played ahead into space",
                                                      " hustles to get it back",
                                                      " scrambles to recover it"};
        static constexpr std::string_view kCarries[] = {
            " starts up ice",       " carries the puck up ice", " stickhandles his way up ice",
            " speeds up the ice",   " skates down the side",    " advances with the puck",
            " skates down the ice", " maneuvers up ice",        "dashing down the side is ",
            " accelerates up ice",  "and skates up ice",        "carried ahead by "};
        static constexpr std::string_view kCenter[] = {" skates in the neutral zone",
                                                       " into the neutral zone"};
        const auto any = [&](const auto& words) {
            for (int n = 1; n <= g.pbp.PbpLineCount; ++n)
                for (std::string_view w : words)
                    if (std::string_view(g.pbp.PbpLines[static_cast<std::size_t>(n)]).find(w) !=
                        std::string_view::npos)
                        return 1;
            return 0;
        };
        const auto k = static_cast<std::size_t>(game);
        dumpIns[k] += any(kDumps);
        carries[k] += any(kCarries);
        centerSkates[k] += any(kCenter);
        PresenterService::ShowPlayResult(ctx);
    }
};

// A headless game of two named teams of the sample league, by seed, its plays shown to `watch`.
void playWatched(engine::PresenterService& watch, std::uint64_t seed) {
    pelvane::test::SampleGame game(sampleLeague(), seed);
    game.services.presenter = &watch;
    engine::GameContext ctx(*game.game, sampleLeague().league, *sampleLeague().era, game.dice, game.services,
                            game.view, game.wait);
    const auto& teams = sampleLeague().teams;
    startNamed(game, teams[seed % teams.size()], teams[(seed + 3) % teams.size()]);
    EXPECT_EQ(engine::PlayGameHeadless(ctx), engine::HeadlessResult::GameOver) << "seed " << seed;
}

// Every play that dumps the puck in, carries it up or skates it into the neutral zone tells it,
// not only the first of its game.
TEST(RushNarrationInAGame, EveryGameTellsItsDumpInsAndCarriesPlayAfterPlay) {
    UpIceWatch watch;
    constexpr int kGames = 6;
    int centerSkates = 0;
    for (watch.game = 0; watch.game < kGames; ++watch.game) {
        const auto seed = static_cast<std::uint64_t>(watch.game + 1);
        playWatched(watch, seed);
        const auto k = static_cast<std::size_t>(watch.game);
        EXPECT_GE(watch.dumpIns[k], 5) << "game " << seed;
        EXPECT_GE(watch.carries[k], 5) << "game " << seed;
        centerSkates += watch.centerSkates[k];
    }
    // A skate into the neutral zone comes in fewer plays, though in more than one of a game.
    EXPECT_GT(centerSkates, 2 * kGames);
}

TEST(RushNarrationInAGame, ABreakawayNamesItsSkaterAndARushNamesTheDefencemanBack) {
    RushWatch watch;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        playWatched(watch, seed);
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
