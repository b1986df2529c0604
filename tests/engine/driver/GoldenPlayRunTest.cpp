// A seeded run of a few hundred plays through the real driver and the engine's own participant
// pickers (shooter, passers, zone spots, blocker), with a scripted resolution that moves the game
// between every kind of situation, call, strength and score. Each play's weights
// (as the stages leave them and as the draw's bands) and its result are written out and compared
// with the stored run in golden/play_run.txt, so moving or retyping the engine's code cannot
// change a single weight unnoticed. After a change that is meant to alter the weights, run the
// test once with PELVANE_WRITE_GOLDEN=1 to store the new run, and review its difference.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/driver/OutcomeWeights.h"
#include "engine/driver/PlayDriver.h"
#include "tests/engine/driver/PlayDriverFixture.h"
#include "tests/support/BuildPaths.h"

namespace {

using engine::Game;
using engine::GameContext;
using pelvane::test::DriverFixture;

// This is only an upper limit, since the loop in playRun also stops when the game is over. Each
// pass writes one line, and one closing line follows them.
constexpr int kPlays = 400;
constexpr double kScriptedPlayTime = 9;

// Order and length both matter, because ResolvePlay picks by index modulo the size; a moved or
// added entry sends the whole run another way. The repeated zones simply come up more often.
constexpr std::array<engine::Word, 10> kSituations = {engine::Word::NeutralZone,
                                                      engine::Word::DefenseZone,
                                                      engine::Word::OffenseZone,
                                                      engine::Word::OffenseShooter,
                                                      engine::Word::Rush,
                                                      engine::Word::FaceoffCenter1,
                                                      engine::Word::FaceoffDefense12,
                                                      engine::Word::FaceoffNeutral21,
                                                      engine::Word::DefenseZone,
                                                      engine::Word::NeutralZone};
constexpr std::array<engine::Word, 4> kRushTypes = {engine::Word::Rush1On0, engine::Word::Rush2On1,
                                                    engine::Word::Rush3On1, engine::Word::Rush3On2};
constexpr std::array<engine::Word, 13> kCalls = {
    engine::Word::Balanced,   engine::Word::Safe,      engine::Word::Shoot,     engine::Word::Pass,
    engine::Word::Aggressive, engine::Word::Clear,     engine::Word::Penetrate, engine::Word::SkatePass,
    engine::Word::DumpChase,  engine::Word::PlayShoot, engine::Word::PassSafe,  engine::Word::Retreat,
    engine::Word::Advance};

// Called twice a play, before and during FinishPlay. Seventeen significant digits identify a
// double exactly, so even a change in its last bit shows in the text.
void appendWeights(std::string& out, const engine::PlayWeights& w) {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "gc=%.17g shot=%d setup=%d pass=%d goal=%d save=%d block=%d miss=%d clear=%d "
                  "offs=%d pdef=%d poff=%d pboth=%d fight=%d to=%d sh=%.17g/%.17g/%.17g",
                  w.GoalChance, w.ShotWeight, w.SetupWeight, w.PassWeight, w.GoalWeight, w.SaveWeight,
                  w.BlockWeight, w.MissWeight, w.ClearWeight, w.OffsidesWeight, w.PenaltyDefWeight,
                  w.PenaltyOffWeight, w.PenaltyBothWeight, static_cast<int>(w.FightWeight), w.TurnoverWeight,
                  w.ToDefenseShare, w.ToNeutralShare, w.ToRushShare);
    out += buf;
}

// The resolution's stand-in: records the drawn result and the bands it was drawn from, then
// moves the game on by a fixed script.
class ScriptedResolution : public engine::ResolutionService {
public:
    // Borrowed, and used without a null check, so it must be set before the first play is
    // resolved.
    std::string* out = nullptr;
    // Counts resolved plays, not loop passes, and steers the script's choices below.
    int resolved = 0;

    void ResolvePlay(GameContext& ctx) override {
        Game& g = ctx.game;
        *out += " | bands ";
        appendWeights(*out, g.weights);
        *out += " | ";
        *out += engine::Text(g.flow.PlayResult);
        ++resolved;
        // The start marks are taken before the branches below move the puck, so they keep the
        // sides this play was played with.
        g.marks.PlayStartSides = {g.flow.PuckSide, g.flow.DefendingSide};
        g.marks.PlayStartSkaters = g.ice.SkatersOnIce;
        g.marks.PreviousOnIce = g.ice.OnIceSlots;
        g.clock.PlayTime = kScriptedPlayTime;
        const int n = g.pbp.NewPbpLine();
        g.pbp.PbpLines[static_cast<std::size_t>(n)] = "the play";

        // The boxes run down before a new penalty is given out, so a fresh 120 seconds is not
        // shortened by its own play. At 9 seconds a play it reads 3 after thirteen further plays,
        // and the fourteenth takes it to -6, which is stored as 0.
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= core::kSideSlots; ++slot) {
                int& box = g.box.PenaltyBoxSeconds[side][slot];
                if (box <= 0) continue;
                box -= static_cast<int>(kScriptedPlayTime);
                if (box <= 0) {
                    box = 0;
                    g.box.ShorthandedPenalty[side][slot] = 0;
                }
            }

        // With 3 plays resolved and a result text of 4 characters, the index below is (21 + 4) %
        // 10 = 5, the centre faceoff. Rewording a result to another length therefore changes the
        // run too.
        const engine::Word r = g.flow.PlayResult;
        // The length of the result's text spreads the results over the situations.
        const engine::Word next =
            kSituations[static_cast<std::size_t>(resolved * 7 + engine::Text(r).size()) % kSituations.size()];
        if (r == engine::Word::Goal) {
            ++g.score.SideScores[g.flow.PuckSide];
            g.flow.PlaySituation = engine::Word::FaceoffCenter1;
            g.flow.PuckSide = 1;
        } else if (r == engine::Word::Penalty) {
            // The defending side is charged if it has a penalty entry, otherwise the puck side.
            const int side =
                g.box.PenaltySides[g.flow.DefendingSide] > 0 ? g.flow.DefendingSide : g.flow.PuckSide;
            // Takes on-ice positions 1 to 3 in turn; a position holding no slot of 1 or more gives
            // no penalty.
            const int slot = g.ice.OnIceSlots[side][1 + resolved % 3];
            if (slot >= 1) {
                g.box.ShorthandedPenalty[side][slot] = 1;
                g.box.PenaltyBoxSeconds[side][slot] = 120;
            }
            g.flow.PlaySituation = next;
        } else if (engine::StartsWith(r, engine::WordHead::To)) {
            // Sides are 1 and 2, so 3 minus a side is the other one.
            g.flow.PuckSide = 3 - g.flow.PuckSide;
            g.flow.PlaySituation = next;
        } else if (r == engine::Word::Save || r == engine::Word::Miss || r == engine::Word::Block) {
            g.flow.PlaySituation = resolved % 2 == 0 ? engine::Word::OffenseZone : next;
        } else {
            g.flow.PlaySituation = next;
        }
        // Must follow the branches, which may have changed the puck side.
        g.flow.DefendingSide = 3 - g.flow.PuckSide;
        g.flow.RushType = kRushTypes[static_cast<std::size_t>(resolved) % kRushTypes.size()];
    }
};

std::string goldenPath() {
    return std::string(PELVANE_SOURCE_DIR) + "/tests/engine/driver/golden/play_run.txt";
}

// The resolution and the services are declared before the fixture that uses them, so they outlive
// it.
std::string playRun() {
    ScriptedResolution resolution;
    engine::PlayServices services;
    services.resolution = &resolution;
    DriverFixture fx(&services);
    Game& g = *fx.game;
    g.Sides.GameKind = std::string("L");
    g.flow.PlaySituation = engine::Word::FaceoffCenter1;
    g.flow.RushType = engine::Word::Rush2On1;
    std::string out;
    resolution.out = &out;
    for (int i = 0; i < kPlays && !g.flow.GameOver; ++i) {
        // The step of 5 shares no factor with the 13 calls, so each block of 13 plays uses every
        // call once, and i / 13 shifts the next block by one: play 0 takes entry 0, play 13 entry
        // 66 % 13 = 1.
        g.flow.PlayCall = kCalls[static_cast<std::size_t>(i * 5 + i / 13) % kCalls.size()];
        // The five positions get five different codes in each play; for play 0 they are 3, 5, 2,
        // 4, 1.
        for (int pos = 1; pos <= 5; ++pos)
            g.ice.SpotCodes[static_cast<std::size_t>(pos)] = 1 + (i + pos * 2) % 5;
        // Late in the last period a trailing side sends a sixth skater for its goalie.
        for (int side = 1; side <= 2; ++side) {
            const bool trailing = g.score.SideScores[side] < g.score.SideScores[3 - side];
            const bool pull = trailing && g.clock.CurrentPeriod == 3 && g.clock.PeriodSecondsLeft < 240;
            // Written for both sides before every play, so the goalie comes back once his side no
            // longer trails.
            g.ice.ExtraAttacker[side] = g.ice.ExtraAttackerOnIce[side] = pull ? 1 : 0;
            g.ice.OnIceSlots[side][6] = pull ? 10 : 19;
        }
        char head[96];
        std::snprintf(head, sizeof head, "%03d p%d %4d %s %s %s ", i, g.clock.CurrentPeriod,
                      static_cast<int>(g.clock.PeriodSecondsLeft),
                      std::string(engine::Text(g.flow.PlaySituation)).c_str(),
                      std::string(engine::Text(g.flow.PlayCall)).c_str(), g.flow.StrengthText.c_str());
        out += head;
        // A play that does not begin still ends its line, and the next pass tries another call.
        if (!engine::BeginPlay(fx.ctx)) {
            out += "no play\n";
            continue;
        }
        // The weights must be printed before FinishPlay, as by the time of the resolution the same
        // fields hold the bands. The resolution adds to this line, so the newline comes last.
        engine::ComputeOutcomeWeights(fx.ctx);
        appendWeights(out, g.weights);
        engine::FinishPlay(fx.ctx);
        out += '\n';
    }
    // The closing roll exposes a change in the number of dice drawn even where every weight and
    // result still agrees.
    char tail[96];
    std::snprintf(tail, sizeof tail, "end %d-%d period %d next %.9g\n", g.score.SideScores[1],
                  g.score.SideScores[2], g.clock.CurrentPeriod, static_cast<double>(fx.dice.Fraction()));
    out += tail;
    return out;
}

// The final newline yields no extra empty line, but a carriage return would stay in the text and
// count as a difference.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(GoldenPlayRun, WeightsAndResultsMatchTheStoredRun) {
    const std::string run = playRun();
    // Only the first character is looked at. The temporary stream closes at the end of its
    // statement, so the comparison below reads the complete new file.
    if (const char* write = std::getenv("PELVANE_WRITE_GOLDEN"); write != nullptr && *write == '1') {
        std::ofstream(goldenPath(), std::ios::binary) << run;
    }
    std::ifstream in(goldenPath(), std::ios::binary);
    ASSERT_TRUE(in) << "no stored run at " << goldenPath();
    std::stringstream stored;
    stored << in.rdbuf();
    const std::vector<std::string> expected = linesOf(stored.str());
    const std::vector<std::string> actual = linesOf(run);
    // Keeps a game that ends early from passing, or being stored, as a short run unnoticed.
    ASSERT_GE(actual.size(), 300u);  // a few hundred plays
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "first difference at line " << i + 1;
    // Reached only when the shared lines agree; it catches a run that is merely longer or shorter.
    EXPECT_EQ(actual.size(), expected.size());
}

}  // namespace
