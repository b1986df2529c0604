// The possession lines before an attacking-zone decision and the passing build-up: how often the
// build-up is told, the lines it writes, and, over whole games of the sample league, that a line
// it moves keeps its speech, its player and its marks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/teamload/TeamLoad.h"
#include "engine/control/HeadlessGame.h"
#include "engine/driver/GamePreparation.h"
#include "engine/game/PresenterService.h"
#include "engine/resolution/ResolutionSteps.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/engine/resolution/QuietServices.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SampleGame.h"

namespace possession_lines_test {

using engine::Game;
using engine::Word;
using pelvane::test::DriverFixture;
using pelvane::test::QuietServices;

TEST(PossessionLines, ThePassingBuildUp) {
    struct Case {
        const char* what;
        Word call, result;
        int secondsLeft;
        bool manual;
        double share;
    };
    // A d4 of 1 and at least a d60 seconds left; a pass call one time in three of those.
    const Case cases[] = {
        {"an ordinary call", Word::Balanced, Word::Save, 600, false, 0.25},
        {"a pass call", Word::Pass, Word::Save, 600, false, 0.25 / 3},
        {"a move up the ice", Word::Balanced, Word::MoveUp, 600, false, 0},
        {"ten seconds left", Word::Balanced, Word::Save, 10, false, 0.25 / 6},
        {"an entered play", Word::Balanced, Word::Save, 600, true, 0},
    };
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        constexpr int kSteps = 8000;
        for (int i = 0; i < kSteps; ++i) {
            g.pbp.ClearPlayLines();
            g.flow.PlaySituation = Word::OffenseZone;
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.clock.PeriodSecondsLeft = c.secondsLeft;
            g.modes.ManualEntry = c.manual;
            engine::AddPossessionLines(fx.ctx);
        }
        EXPECT_NEAR(quiet.participants.count("PickPassers") / double(kSteps), c.share, 0.02) << c.what;
    }
}

TEST(PossessionLines, TheBuildUpsLines) {
    struct Case {
        const char* what;
        std::array<int, 2> passers;
        int lines;
        const char* lastStarts;
    };
    // The last line ("Player1-2 shoots") is written over by the second passer's line, then the
    // first passer's, and the replaced line comes back at the end.
    // With only a first passer his possession line follows the last line, which stays.
    const Case cases[] = {{"two passers", {1, 3}, 3, "Player1-2 shoots"},
                          {"only the first", {1, 0}, 2, "Player1-1 "},
                          {"the carrier himself", {2, 0}, 1, "Player1-2 shoots"}};
    constexpr std::string_view kSpoken = "Alderton returns to full strength , ";
    for (const Case& c : cases) {
        QuietServices quiet;
        DriverFixture fx(&quiet.services);
        Game& g = *fx.game;
        g.marks.PasserSlots = c.passers;
        g.marks.FirstPasserName = c.passers[0] == 0 ? "" : g.Sides.SlotNames[1][c.passers[0]];
        g.marks.SecondPasserName = c.passers[1] == 0 ? "" : g.Sides.SlotNames[1][c.passers[1]];
        g.pbp.PbpLines[1] = "Player1-2 shoots";
        g.pbp.PbpLineCount = 1;
        // As if the line made side 1 whole again, named its shooter, cued a shot's sound and
        // ticker, and showed its video.
        g.pbp.StrengthReturnSide[1] = 1;
        g.pbp.StrengthReturnSlots[1][2] = 7;
        g.pbp.PbpSpeechLines[1] = kSpoken;
        g.pbp.PbpLineNamedSlots[1] = 102;
        g.pbp.PbpLineKinds[1] = 5;
        g.pbp.PbpLineTickers[1] = 103;
        g.pbp.PbpLineShooters[1] = 2;
        g.resolution.PbpLineShotVideo[1] = 4;
        g.fightIncident.PbpCrowdCodes[1] = 61;
        engine::NarrateRushPass(fx.ctx);
        EXPECT_EQ(g.pbp.PbpLineCount, c.lines) << c.what;
        EXPECT_TRUE(g.pbp.PbpLines[static_cast<std::size_t>(g.pbp.PbpLineCount)].starts_with(c.lastStarts))
            << c.what;
        // Everything of the line that was replaced is where its words end up, and only there; a
        // line of the build-up names its passer.
        for (std::size_t n = 1; n <= static_cast<std::size_t>(g.pbp.PbpLineCount); ++n) {
            const std::string& line = g.pbp.PbpLines[n];
            const bool moved = line.starts_with("Player1-2 shoots");
            int named = moved ? 102 : 0;
            for (int passer : c.passers)
                if (!moved && passer > 0 && line.find(g.Sides.SlotNames[1][passer]) != std::string::npos)
                    named = 100 + passer;
            const std::string where = std::string(c.what) + ", line " + std::to_string(n);
            EXPECT_EQ(g.pbp.StrengthReturnSide[n], moved ? 1 : 0) << where;
            EXPECT_EQ(g.pbp.StrengthReturnSlots[n][2], moved ? 7 : 0) << where;
            EXPECT_EQ(g.pbp.PbpSpeechLines[n], moved ? kSpoken : "") << where;
            EXPECT_EQ(g.pbp.PbpLineNamedSlots[n], named) << where;
            EXPECT_EQ(g.pbp.PbpLineKinds[n], moved ? 5 : 0) << where;
            EXPECT_EQ(g.pbp.PbpLineTickers[n], moved ? 103 : 0) << where;
            EXPECT_EQ(g.pbp.PbpLineShooters[n], moved ? 2 : 0) << where;
            EXPECT_EQ(g.resolution.PbpLineShotVideo[n], moved ? 4 : 0) << where;
            EXPECT_EQ(g.fightIncident.PbpCrowdCodes[n], moved ? 61 : 0) << where;
            EXPECT_EQ(g.pbp.PbpLineSides[n], 1) << where;
        }
    }
}

// --- in whole games ------------------------------------------------------------------------------

pelvane::test::SampleLeague& sampleLeague() {
    static pelvane::test::SampleLeague league(PELVANE_INSTALL_DIR);
    return league;
}

// Watches every play a game shows: the speech of a skater's return to full strength belongs to
// the line that carries the note of it (the lineup shows the return from there), wherever the
// build-up moved that line.
struct FullStrengthWatch : engine::PresenterService {
    int spokenReturns = 0;
    std::string strayed;  // the first line spoken as a return without its note

    void ShowPlayResult(engine::GameContext& ctx) override {
        const Game& g = ctx.game;
        for (std::size_t n = 1; n <= static_cast<std::size_t>(g.pbp.PbpLineCount); ++n) {
            if (g.pbp.PbpSpeechLines[n].find("full strength") == std::string::npos) continue;
            ++spokenReturns;
            if (g.pbp.StrengthReturnSide[n] == 0 && strayed.empty())
                strayed = "\"" + g.pbp.PbpLines[n] + "\" spoken as \"" + g.pbp.PbpSpeechLines[n] + "\"";
        }
        PresenterService::ShowPlayResult(ctx);
    }
};

// A league game of computer sides whose teams are loaded as the game window and autoplay load
// them, played headless with its plays shown to `watch`.
void playWatched(engine::PresenterService& watch, std::uint64_t seed) {
    pelvane::test::SampleGame game(sampleLeague(), seed);
    game.services.presenter = &watch;
    engine::GameContext ctx(*game.game, sampleLeague().league, *sampleLeague().era, game.dice, game.services,
                            game.view, game.wait);
    Game& g = *game.game;
    core::ClearGameSides(g.Sides);
    g.Sides.GameInProgress = true;
    g.Sides.GameKind = "L";
    g.Sides.SideControl = {"", "C", "C"};
    const auto& teams = sampleLeague().teams;
    const int sides[3] = {0, teams[seed % teams.size()], teams[(seed + 5) % teams.size()]};
    for (int side = 1; side <= 2; ++side) {
        g.Sides.SideTeam[side] = static_cast<std::int16_t>(sides[side]);
        core::TeamLoad load{sampleLeague().league, *sampleLeague().era, game.dice, g.Sides, sides[side], side,
                            g.start.GameMonth,     g.start.GameDay,     {}};
        load.FromStoredCopy = true;
        core::LoadTeam(load);
    }
    engine::PrepareGame(game.ctx);
    engine::BeginGamePlay(game.ctx);
    EXPECT_EQ(engine::PlayGameHeadless(ctx), engine::HeadlessResult::GameOver) << "seed " << seed;
}

TEST(PossessionLinesInAGame, AReturnToFullStrengthIsSpokenAtTheLineThatShowsIt) {
    FullStrengthWatch watch;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) playWatched(watch, seed);
    ASSERT_GT(watch.spokenReturns, 10);
    EXPECT_EQ(watch.strayed, "");
}

}  // namespace possession_lines_test
