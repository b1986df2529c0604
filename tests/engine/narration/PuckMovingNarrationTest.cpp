// The narration of the puck moving up and down the ice: every line a routine writes under seeded
// dice is one of its wordings, the lines that the dice cannot vary are exact, and a draw of a
// player with nobody eligible leaves its line out instead of looping.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "NarrationFixture.h"
#include "engine/narration/FlowNarration.h"
#include "engine/narration/PuckMoving.h"
#include "engine/narration/PuckNarration.h"
#include "engine/narration/ShotNarration.h"

namespace {

using engine::Word;
using narration_test::Env;

// The game of the fixture with the short names the entry and rush lines use, the step starting in
// the visitors' defensive zone.
// The loose-puck battle has its own wordings and tests; here it leaves one marker line, so the
// lines around it are checked against the puck-moving wordings alone.
struct BattleMarker : engine::ShotNarration {
    int winner = 0;  // the side set to win the last battle told
    void DescribePuckBattle(engine::GameContext& ctx) override {
        winner = ctx.game.driver.PuckBattleSide;
        ctx.game.pbp.PbpLines[static_cast<std::size_t>(ctx.game.pbp.NewPbpLine())] = "<battle>";
    }
};

struct PuckEnv : Env {
    BattleMarker battle;
    explicit PuckEnv(std::uint64_t seed) : Env(seed) {
        services.shotNarration = &battle;
        engine::Game& g = *game;
        for (int side = 1; side <= 2; ++side)
            for (int slot = 1; slot <= 6; ++slot)
                g.Sides.SidePlayers[side][slot].ShortName = g.Sides.SlotNames[side][slot];
        g.narration.StartSituation = Word::DefenseZone;
        g.flow.PlaySituation = Word::DefenseZone;
        g.flow.PlayCall = Word::Balanced;
        g.flow.PlayResult = Word::Save;
    }
    std::vector<std::string> all() const {
        std::vector<std::string> out;
        for (int n = 1; n <= lines(); ++n) out.push_back(line(n));
        return out;
    }
    void takeSticks(int side, std::initializer_list<int> slots) {
        for (int slot : slots) game->marks.NoStick[side][slot] = 1;
    }
};

// The wordings a line may be, where a V standing alone is any visitor skater and an H standing
// alone any home player; compiled once.
class Wordings {
public:
    Wordings(std::initializer_list<std::string> wordings) : Wordings(std::vector<std::string>(wordings)) {}
    Wordings(const std::vector<std::string>& wordings) {  // NOLINT: lists convert where a line is checked
        auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        for (const std::string& w : wordings) {
            std::string pattern;
            for (std::size_t i = 0; i < w.size(); ++i) {
                const char c = w[i];
                const bool alone = (i == 0 || !alnum(w[i - 1])) && (i + 1 == w.size() || !alnum(w[i + 1]));
                if (alone && (c == 'V' || c == 'H'))
                    pattern += std::string(1, c) + "[1-6]";
                else if (std::string("()[]{}.*+?^$|\\").find(c) != std::string::npos)
                    pattern += std::string("\\") + c;
                else
                    pattern += c;
            }
            patterns_.emplace_back(pattern);
        }
    }
    bool matches(const std::string& line) const {
        for (const std::regex& re : patterns_)
            if (std::regex_match(line, re)) return true;
        return false;
    }

private:
    std::vector<std::regex> patterns_;
};

::testing::AssertionResult OneOf(const std::string& line, const Wordings& wordings) {
    if (wordings.matches(line)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "unknown wording: \"" << line << "\"";
}

// The possession wordings, built in.
const std::vector<std::string> kPossession = {"V has control", "V has the puck", "V in possession"};

// A battle for a dumped puck along the boards (the loose-puck narration's board battle), with the
// stock phrases for "in the corner" and "along the boards".
const std::vector<std::string> kBoardBattle = [] {
    std::vector<std::string> out = {"the puck is moving along the boards"};
    for (const char* where : {"in the corner", "along the boards"}) {
        const std::string w = where;
        for (const std::string& s :
             {"battling for it " + w, "fighting for the puck " + w, w + " battling for the puck",
              w + " trying to win the puck", "bouncing puck " + w, "pinned " + w, "a scrum now " + w,
              "trying to kick it out " + w, "play is tied up " + w, "battling for the puck " + w})
            out.push_back(s);
    }
    return out;
}();

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<std::string> kPassAhead = {"played ahead to V",
                                             "plays it safely to V",
                                             "plays it to V",
                                             "headman pass to V",
                                             "played along the boards to V",
                                             "long pass to V",
                                             "moves the puck to V",
                                             "risky pass to V",
                                             "played ahead along the boards to V",
                                             "passed ahead to V",
                                             "sent ahead to open ice",
                                             "picked up by V",
                                             "able to chip the puck to V",
                                             "chipped on ahead to V",
                                             "rink-wide pass to V",
                                             "slides it on ahead to V",
                                             "slides it to V",
                                             "V receives the puck",
                                             "V gets the puck off the boards",
                                             "played along the wall to V",
                                             "drop pass for V",
                                             "the puck is played to V",
                                             "to V",
                                             "pass gets through to V",
                                             "breakout pass to V",
                                             "long breakout pass to V",
                                             "passed out of the zone to V",
                                             "passed ahead to V in the neutral zone",
                                             "V receives a pass by the bench",
                                             "moved out with a pass to V",
                                             "to V at center",
                                             "to V in the neutral zone",
                                             "saucer pass to V",
                                             "hard pass to V",
                                             "long saucer pass to V",
                                             "stretch pass to V"};
const std::vector<std::string> kPassBack = {"leaves it for V",
                                            "plays it safely to V",
                                            "to V",
                                            "played along the boards to V",
                                            "sent back safely to open ice",
                                            "picked up by V",
                                            "passed back to V",
                                            "able to chip it back to V",
                                            "chipped back along the boards to V",
                                            "to V behind the Visitors net",
                                            "to V behind the Visitors goal",
                                            "back to V behind the Visitors net",
                                            "slides it to V",
                                            "V receives the puck",
                                            "V gets the puck off the boards",
                                            "plays it along the wall to V",
                                            "left back for V",
                                            "able to play the puck to V",
                                            "able to play the puck back to V",
                                            "his pass gets through to V",
                                            "turns and steers it back for V"};
const std::vector<std::string> kCarry = {"V starts up ice",
                                         "V carries the puck up ice",
                                         "V stickhandles his way up ice",
                                         "V speeds up the ice",
                                         "V carries the puck through the middle",
                                         "V skates down the side",
                                         "V carries the puck on his stick",
                                         "V advances with the puck",
                                         "V skates down the ice",
                                         "V stickhandles up ice",
                                         "V protects the puck",
                                         "V circles and skates it ahead",
                                         "carried ahead by V",
                                         "moved up ice by V",
                                         "V carries it down the side",
                                         "V skates out",
                                         "V maneuvers up ice",
                                         "dashing down the side is V",
                                         "V turns up ice",
                                         "V turns and skates up ice",
                                         "V accelerates up ice",
                                         "V circles behind the net",
                                         "and skates up ice",
                                         "V carries it out of the zone",
                                         "carried out of the zone by V",
                                         "V skating with it",
                                         "V skating in his own end",
                                         "V skates up ice"};
const std::vector<std::string> kCheck = {"pressured by H",
                                         "tightly checked by H",
                                         "V has control",
                                         "V has the puck",
                                         "able to deke past him",
                                         "gets around him",
                                         "drives around him",
                                         "protects the puck and gets past him",
                                         "stickhandles around the defender",
                                         "skates around him",
                                         "dekes past him"};

TEST(DescribeBreakout, EveryLineIsABreakoutWordingAndTheCarrierIsOnTheIce) {
    const Wordings wordings = Join({{"V has it in the defensive end",
                                     "V sets up the breakout",
                                     "V deep in the defensive zone",
                                     "V in the defensive zone",
                                     "V setting up the breakout",
                                     "V behind the Visitors net",
                                     "V in his own zone",
                                     "..",
                                     "<battle>",
                                     "they'll bring it back up ice",
                                     "V wants to clear it",
                                     "V looking to clear",
                                     "V looks to make a play",
                                     "Visitors will need to tag up",
                                     "delayed offsides",
                                     "Visitors has a player over the line",
                                     "retreats with it",
                                     "Visitors will regroup",
                                     "circles back",
                                     "forced to turn back",
                                     "tags up",
                                     "nowhere to go through center ice",
                                     "in trouble",
                                     "nowhere to go",
                                     "V in trouble"},
                                    kPossession,
                                    kPassAhead,
                                    kPassBack,
                                    kCarry,
                                    kCheck});
    int opened = 0;
    int passed = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayCall = seed % 2 == 0 ? Word::Aggressive : Word::Clear;
        g.ice.ActingSlot = 0;
        env.takeSticks(1, {4});  // the drawn carrier is never the defenceman without a stick
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        for (const std::string& s : env.all()) EXPECT_TRUE(OneOf(s, wordings)) << "seed " << seed;
        ASSERT_GE(g.narration.NewCarrierSlot, 1);
        ASSERT_LE(g.narration.NewCarrierSlot, 5);
        EXPECT_NE(g.narration.NewCarrierSlot, 4);
        if (env.lines() >= 2 && env.line(2) == "..") ++opened;
        passed += env.lines() > 0 && env.line(env.lines()) != ".." ? 1 : 0;
    }
    EXPECT_GT(opened, 20);  // one time in three, in the defensive zone at even strength
    EXPECT_GT(passed, 40);
}

TEST(DescribeBreakout, ALoosePuckInTheBreakoutIsWonByTheCarriersSide) {
    int battles = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->driver.PuckBattleSide = 2;  // as the play began: the defending side
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        if (env.battle.winner == 0) continue;
        ++battles;
        EXPECT_EQ(env.battle.winner, 1) << "seed " << seed;
    }
    EXPECT_GT(battles, 20);  // 4 in 100, early in the play
}

TEST(DescribeBreakout, APassOrACarryInTheBreakoutComesWithItsShare) {
    // Two rolls below 35 of 100 give the pass count; any pass moves the puck up the ice:
    // 1 - 0.66 x 0.66 = 56 plays in 100 from the defensive zone, none from the neutral zone or
    // on a clear (where the count is 1 only one time in ten).
    const struct {
        Word start, result;
        double share;
    } cases[] = {
        {Word::DefenseZone, Word::Save, 0.5644},
        {Word::NeutralZone, Word::Save, 0},
        {Word::DefenseZone, Word::Clear, 0.1},
    };
    constexpr int kSeeds = 1200;
    for (const auto& c : cases) {
        int passed = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->narration.StartSituation = c.start;
            env.game->flow.PlayResult = c.result;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeBreakout(ctx);
            passed += env.game->narration.BreakoutPassMade ? 1 : 0;
        }
        // Within 4 points over 1,200 breakouts (a rare tag-up also marks a pass).
        EXPECT_NEAR(static_cast<double>(passed) / kSeeds, c.share, 0.04) << engine::Text(c.start);
    }
}

TEST(DescribeBreakout, ATagUpEndsTheBreakoutAndTagsUpUnlessTheDefenceTookThePuck) {
    // A player over the line one breakout in 200: the breakout ends with the tag-up, whose last
    // line is "tags up" except after a "TO-DEFENSE" result.
    const std::set<std::string> overTheLine = {"Visitors will need to tag up", "delayed offsides",
                                               "Visitors has a player over the line"};
    int tagUps = 0;
    for (int seed = 1; seed <= 6000; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        const bool defenceTookIt = seed % 2 == 0;
        env.game->flow.PlayResult = defenceTookIt ? Word::ToDefense : Word::Save;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        int at = 0;
        for (int n = 1; n <= env.lines(); ++n)
            if (overTheLine.count(env.line(n))) at = n;
        if (at == 0) continue;
        ++tagUps;
        const int last = env.lines();
        EXPECT_EQ(env.line(last) == "tags up", !defenceTookIt) << env.line(last);
        EXPECT_LE(last - at, defenceTookIt ? 1 : 2);  // perhaps a retreat line, then the tag-up
    }
    EXPECT_GT(tagUps, 10);
}

TEST(DescribeBreakout, NothingInTheLastSecondsOfAPeriod) {
    for (int seed = 1; seed <= 50; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->clock.PeriodSecondsLeft = 5;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBreakout(ctx);
        ctx.puckNarration.DescribePassAhead(ctx);
        ctx.puckNarration.DescribePassBack(ctx);
        EXPECT_EQ(env.lines(), 0);
    }
}

// Writes the possession line in place of the real routine, so the pass-ahead's hand-over shows.
struct PossessionLine : engine::FlowNarration {
    void DescribePossession(engine::GameContext& ctx) override {
        auto& pbp = ctx.game.pbp;
        pbp.PbpLines[static_cast<std::size_t>(++pbp.PbpLineCount)] =
            ctx.game.ice.ActingPlayerName + " has control";
    }
};

TEST(DescribePassAhead, OnlyTeammateWithAStickReceivesItAndAfterASeparatorItBecomesPossession) {
    for (int seed = 1; seed <= 60; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        PossessionLine possession;
        env.services.flowNarration = &possession;
        env.takeSticks(1, {1, 3, 4, 5});  // V2 is the one who can take a pass
        narration_test::Line(env, "V4 sets up the breakout");
        narration_test::Line(env, "..");
        narration_test::Line(env, "V4 has control");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribePassAhead(ctx);
        const int last = env.lines();
        ASSERT_GE(last, 4);
        EXPECT_TRUE(OneOf(env.line(4), kPassAhead)) << env.line(4);
        if (env.line(4) == "sent ahead to open ice") {
            EXPECT_EQ(env.line(5), "picked up by V2");
        }
        EXPECT_NE(env.line(last).find("V2"), std::string::npos) << env.line(last);
        EXPECT_EQ(env.side(last), 1);
        EXPECT_EQ(env.game->narration.PuckHolderName, "V2");
        EXPECT_EQ(env.game->narration.PuckMarkerPosition, 2);
        EXPECT_EQ(env.game->ice.ActingSlot, 2);
    }
    for (int seed = 1; seed <= 40; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        PossessionLine possession;
        env.services.flowNarration = &possession;
        env.takeSticks(1, {1, 3, 4, 5});
        narration_test::Line(env, "V4 sets up the breakout");
        narration_test::Line(env, "..");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribePassAhead(ctx);
        if (env.lines() == 4) {  // a pass to open ice takes two lines: its second follows no ".."
            EXPECT_EQ(env.line(3), "sent ahead to open ice");
            EXPECT_EQ(env.line(4), "picked up by V2");
            continue;
        }
        ASSERT_EQ(env.lines(), 3);
        EXPECT_EQ(env.line(3), "V2 has control");  // the pass wording does not survive a ".."
        EXPECT_EQ(env.game->narration.PossessionNamedSlot, 2);
        EXPECT_EQ(env.game->ice.ActingPlayerName, "V1");  // given back after the possession line
    }
}

TEST(DescribePassAhead, TheReceiversLastGameIsToldOncePerGame) {
    const struct {
        int goals, assists;
        bool exhibition;
        const char* remark;  // nullptr: never told
    } cases[] = {
        {1, 2, false, "he scored a goal and 2 assists last game"},
        {0, 2, false, "he tallied 2 assists last game"},
        {3, 0, false, "he scored 3 goals last game"},
        {2, 1, false, "he scored 2 goals with an assist last game"},
        {1, 1, false, nullptr},
        {1, 2, true, nullptr},
    };
    for (const auto& c : cases) {
        int told = 0;
        for (int seed = 1; seed <= 60; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.Sides.GameKind = c.exhibition ? "E" : "L";
            g.Sides.SidePlayers[1][2].LastGameGoals = static_cast<std::uint8_t>(c.goals);
            g.Sides.SidePlayers[1][2].LastGameAssists = static_cast<std::uint8_t>(c.assists);
            env.takeSticks(1, {1, 3, 4, 5});
            for (const char* s : {"V4 has control", "V4 looks up ice", "V4 moves"})
                narration_test::Line(env, s);
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribePassAhead(ctx);
            ctx.puckNarration.DescribePassAhead(ctx);  // a second pass to him in the same game
            int remarks = 0;
            for (const std::string& s : env.all())
                if (s.find("last game") != std::string::npos) {
                    ++remarks;
                    if (c.remark != nullptr) {
                        EXPECT_EQ(s, c.remark);
                    }
                }
            EXPECT_LE(remarks, 1);
            told += remarks;
        }
        if (c.remark == nullptr)
            EXPECT_EQ(told, 0) << c.goals << "+" << c.assists;
        else
            EXPECT_GT(told, 20) << c.remark;  // one time in three, at most once a game
    }
}

TEST(DescribeZoneAdvance, TheCallDecidesBetweenDumpInAndEntry) {
    const struct {
        Word call, result;
        int skaters;       // the attackers' skaters against five
        int pulledGoalie;  // the defenders have pulled their goalie
        int minDumps, maxDumps;
    } cases[] = {
        {Word::DumpChase, Word::ToRush, 4, 1, 190, 200},  // dumps on every roll but 100
        {Word::SkatePass, Word::To, 5, 0, 0, 0},          // never dumps
        {Word::Balanced, Word::Save, 4, 0, 0, 5},         // short-handed: 1 in 100
        {Word::Balanced, Word::ToRush, 5, 0, 0, 0},      {Word::Balanced, Word::Save, 5, 1, 0, 0},
        {Word::Safe, Word::To, 5, 0, 140, 200},  // 65 + 30 from the defensive zone
    };
    for (const auto& c : cases) {
        int dumps = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.ice.SkatersOnIce[1] = c.skaters;
            g.ice.ExtraAttacker[2] = c.pulledGoalie;
            g.narration.ForcedBlueLineEntry = true;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeZoneAdvance(ctx);
            const int afterFirst = env.lines();
            ctx.puckNarration.DescribeZoneAdvance(ctx);  // once a step
            EXPECT_EQ(env.lines(), afterFirst);
            EXPECT_GE(g.narration.ShotPasserSlot, 1);
            EXPECT_LE(g.narration.ShotPasserSlot, 3);  // a forward carries it
            EXPECT_EQ(g.marks.OffsideWaived, g.narration.DumpInNarrated);
            if (g.narration.DumpInNarrated)
                ++dumps;
            else
                EXPECT_EQ(g.driver.ZoneAdvanceNote[1], 1);  // the entry was told
        }
        EXPECT_GE(dumps, c.minDumps) << engine::Text(c.call);
        EXPECT_LE(dumps, c.maxDumps) << engine::Text(c.call);
    }
}

TEST(DescribeZoneAdvance, TheDumpInChanceByCallStartAndResult) {
    // From 35: an aggressive call less 15 from the defensive zone or 30 elsewhere, a safe one more
    // 15 or 30, a "TO" result 30 more; the puck goes in when RollDie(100) is below the chance.
    const struct {
        Word call, start, result;
        double share;
    } cases[] = {
        {Word::Balanced, Word::DefenseZone, Word::Save, 0.34},
        {Word::Aggressive, Word::DefenseZone, Word::Save, 0.19},
        {Word::Aggressive, Word::NeutralZone, Word::Save, 0.04},
        {Word::Safe, Word::DefenseZone, Word::Save, 0.49},
        {Word::Safe, Word::NeutralZone, Word::Save, 0.64},
        {Word::Balanced, Word::DefenseZone, Word::To, 0.64},
    };
    constexpr int kSeeds = 1200;
    for (const auto& c : cases) {
        int dumps = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayCall = c.call;
            g.flow.PlayResult = c.result;
            g.narration.StartSituation = c.start;
            g.narration.ForcedBlueLineEntry = true;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeZoneAdvance(ctx);
            dumps += g.narration.DumpInNarrated ? 1 : 0;
        }
        // Within 3.5 points over 1,200 plays.
        EXPECT_NEAR(static_cast<double>(dumps) / kSeeds, c.share, 0.035)
            << engine::Text(c.call) << " " << engine::Text(c.start) << " " << engine::Text(c.result);
    }
}

TEST(DescribeZoneAdvance, EveryLineIsACarryDumpOrEntryWording) {
    const Wordings wordings = Join(
        {kPossession,
         kCarry,
         kCheck,
         kBoardBattle,
         {"V takes it over the blue line", "V gains the zone", "V over the line", "V takes it over",
          "V takes it over the line", "nowhere to go", "in trouble", "circles back", "he just gets it deep",
          "V dumps it to the far corner", "V dumps it to the near corner", "V will dump it in",
          "shot hard around the boards", "V fires it around the boards", "softly dumped to the corner",
          "played ahead into space", "V chips it into the zone", "forced to move it ahead",
          "passed it to open ice", "shot in by V", "V steers it in deep", "shot in behind the Hometown net",
          "slapped in by V", "steered into the Hometown zone", "V gets it deep",
          "flipped into the corner by V", "shot into the corner by V", "dump and chase",
          "they'll try to get it back", "racing to the puck", "they'll chase it down", "V gets the puck",
          "V recovers the puck", "V gets it on the end boards", "V recovers it behind the net",
          "V comes away with the puck", "V wins the battle for the loose puck", "V wins the race to the puck",
          "V picks it up", "V gets it behind the net", "V recovers it", "V hustles to get it back",
          "V scrambles to recover it", "tempers flaring on the ice", "tension on the ice",
          "the play is onside", "the play is offside", "no call from the linesman",
          "might have been offside, no call", "just avoids an offside call", "just barely onside",
          "V skates in the neutral zone", "V into the neutral zone", "V at center ice at center ice",
          "V in the neutral zone", "2 on 2", "3 on 2", "2 on 1", "3 on 3", "3 on 1", "2 on 2 rush",
          "3 on 2 rush", "2 on 1 rush", "3 on 3 rush", "3 on 1 rush", "2 on 2 over the line",
          "3 on 2 over the line", "2 on 1 over the line", "3 on 3 over the line", "3 on 1 over the line",
          "2 on 2!", "3 on 2!", "2 on 1!", "3 on 3!", "3 on 1!", "2 on 2 rush!", "3 on 2 rush!",
          "2 on 1 rush!", "3 on 3 rush!", "3 on 1 rush!", "2 on 2 over the line!", "3 on 2 over the line!",
          "2 on 1 over the line!", "3 on 3 over the line!", "3 on 1 over the line!",
          // after a skate to center the entry line names nobody
          "takes it over the blue line", "gains the zone", "over the line", "takes it over",
          "takes it over the line",
          // a dump-in the defenders recover, or their goalie plays
          "H gets the puck", "H recovers the puck", "H gets it on the end boards",
          "H recovers it behind the net", "H comes away with the puck",
          "H wins the battle for the loose puck", "H wins the race to the puck", "H picks it up",
          "H gets it behind the net", "H recovers it", "H will play it", "H leaves the net to play it",
          "leaves it behind the net for H", "sends it out to H"}});
    for (int seed = 1; seed <= 300; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayCall = seed % 3 == 0 ? Word::Safe : Word::Aggressive;
        g.flow.PlayResult = seed % 2 == 0 ? Word::To : Word::Goal;
        g.flow.CallSituation = seed % 4 == 0 ? Word::NeutralZone : Word::DefenseZone;
        g.narration.ForcedBlueLineEntry = true;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeZoneAdvance(ctx);
        ASSERT_GE(env.lines(), 1) << "seed " << seed;
        for (const std::string& line : env.all()) EXPECT_TRUE(OneOf(line, wordings)) << "seed " << seed;
    }
}

TEST(DescribeDekePastDefender, OnlyThePlaysFirstLineNamesTheCarrier) {
    const std::set<std::string> wordings = {"able to deke past him",
                                            "gets around him",
                                            "drives around him",
                                            "protects the puck and gets past him",
                                            "stickhandles around the defender",
                                            "skates around him",
                                            "dekes past him"};
    for (const int before : {0, 1}) {
        for (int seed = 1; seed <= 60; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            if (before == 1) narration_test::Line(env, "H4 checks him");
            engine::GameContext ctx = env.ctx();
            engine::narration::DescribeDekePastDefender(ctx);
            ASSERT_EQ(env.lines(), before + 1);
            std::string line = env.line(env.lines());
            if (before == 0) {
                ASSERT_EQ(line.rfind("V1 ", 0), 0u) << line;
                line = line.substr(3);
            }
            EXPECT_EQ(wordings.count(line), 1u) << line;
        }
    }
}

TEST(DescribeDumpIn, AfterABoardBattleTheGoalieNeverPlaysThePuck) {
    const Wordings battle(kBoardBattle);
    int battles = 0;
    int goalie = 0;
    for (int seed = 1; seed <= 1500; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->flow.PlayResult = Word::To;  // the defence gets it
        env.game->narration.ShotPasserSlot = 2;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);
        bool fought = false;
        bool played = false;
        for (int n = 1; n <= env.lines(); ++n) {
            fought = fought || battle.matches(env.line(n));
            played =
                played || env.line(n) == "H6 will play it" || env.line(n) == "H6 leaves the net to play it";
        }
        battles += fought ? 1 : 0;
        goalie += played ? 1 : 0;
        EXPECT_FALSE(fought && played) << "seed " << seed;
    }
    EXPECT_GT(battles, 100);
    EXPECT_GT(goalie, 500);
}

TEST(DescribeGoalieOutlet, AForwardIsSentItMoreOftenThanADefenceman) {
    // "sends it out to" a forward on a roll of 1 in 2 (or 1 in 10 after it), a defenceman only on
    // the 1 in 10.
    int forwards = 0;
    int forwardsSent = 0;
    int defence = 0;
    int defenceSent = 0;
    for (int seed = 1; seed <= 3000; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::GameContext ctx = env.ctx();
        ctx.shotNarration.DescribeGoalieOutlet(ctx);
        const std::string line = env.line(env.lines());
        const bool sent = line.rfind("sends it out to ", 0) == 0;
        if (env.game->ice.ChosenSlot <= 3) {
            ++forwards;
            forwardsSent += sent ? 1 : 0;
        } else {
            ++defence;
            defenceSent += sent ? 1 : 0;
        }
    }
    ASSERT_GT(forwards, 50);
    EXPECT_NEAR(static_cast<double>(forwardsSent) / forwards, 0.55, 0.1);
    EXPECT_NEAR(static_cast<double>(defenceSent) / defence, 0.1, 0.03);
}

TEST(DescribeDumpIn, TheDumperChasesHisOwnDumpOnlyNowAndThen) {
    // He is drawn with weight 1 against 100 for each other forward: about 1 dump in 200.
    int own = 0;
    constexpr int kSeeds = 1000;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->narration.ShotPasserSlot = 2;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);
        const std::string last = env.line(env.lines());
        own += last == "V2 hustles to get it back" || last == "V2 scrambles to recover it" ? 1 : 0;
    }
    EXPECT_LT(own, 20);
}

TEST(DescribeBlueLineEntry, TheNumbersRemarkComesByTheResult) {
    // From the defensive zone the remark is considered every time: 1 in 7 on a goal, 1 in 20 on a
    // save, 1 in 70 on a turnover, 1 in 200 otherwise. On a goal it becomes "3 on 2" one time in
    // five and then "3 on 1" one in ten.
    const std::regex numbers("[23] on [123]( rush| over the line)?!?");
    const struct {
        Word result;
        double share;
    } cases[] = {
        {Word::Goal, 1.0 / 7}, {Word::Save, 1.0 / 20}, {Word::To, 1.0 / 70}, {Word::Block, 1.0 / 200}};
    constexpr int kSeeds = 2500;
    for (const auto& c : cases) {
        int remarks = 0;
        int threeOnOne = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayResult = c.result;
            g.narration.ShotPasserSlot = 2;
            g.narration.ShotPasserName = "V2";
            g.narration.CenterIceNarrated = true;
            g.narration.ForcedBlueLineEntry = true;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeBlueLineEntry(ctx);
            bool remark = false;
            for (int n = 1; n <= env.lines(); ++n) {
                if (!std::regex_match(env.line(n), numbers)) continue;
                remark = true;
                ++remarks;
                threeOnOne += env.line(n).rfind("3 on 1", 0) == 0 ? 1 : 0;
            }
            // The rink redraws the attackers in the zone at the next line, unless the numbers
            // were remarked on.
            const auto next = static_cast<std::size_t>(env.lines() + 1);
            EXPECT_EQ(g.pbp.PbpLineZoneSides[next], remark ? 0 : 1);
            EXPECT_EQ(g.participants.PbpLineZones[next], remark ? 0 : 'O');
        }
        EXPECT_NEAR(static_cast<double>(remarks) / kSeeds, c.share, 0.015) << engine::Text(c.result);
        if (c.result == Word::Goal) {
            // 1 in 10, or the drawn "3 on 1" (1 in 12) that the "3 on 2" did not replace.
            EXPECT_NEAR(static_cast<double>(threeOnOne) / remarks, 0.1 + 0.9 * 0.8 / 12, 0.06);
        }
    }
}

TEST(DescribeBlueLineEntry, TheCarrierTakesItOverOrHisTeamDoes) {
    const Wordings entries = {"V2 takes it over the blue line", "V2 gains the zone", "V2 over the line",
                              "V2 takes it over", "V2 takes it over the line"};
    for (int seed = 1; seed <= 60; ++seed) {
        for (bool onIce : {true, false}) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.narration.ShotPasserSlot = 2;
            g.narration.ShotPasserName = onIce ? "V2" : "Somebody Else";
            g.narration.CenterIceNarrated = true;  // no skate to center first
            g.narration.ForcedBlueLineEntry = true;
            for (const char* s : {"a", "b", "c", "d", "e", "f"})
                narration_test::Line(env, s);  // no onside remark
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeBlueLineEntry(ctx);
            ASSERT_GE(env.lines(), 7);
            if (onIce)
                EXPECT_TRUE(OneOf(env.line(7), entries));
            else
                EXPECT_EQ(env.line(7), "Visitors over the line");
            EXPECT_EQ(env.side(7), 1);
            EXPECT_EQ(g.pbp.PbpLineTickers[7], 3);
            EXPECT_EQ(g.narration.PuckMarkerPosition, 2);
            EXPECT_EQ(g.driver.ZoneAdvanceNote[1], 1);
        }
    }
    // A penetrating or passing call records the entry as told and writes nothing.
    for (Word call : {Word::Penetrate, Word::Pass}) {
        PuckEnv env(3);
        env.game->flow.PlayCall = call;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeBlueLineEntry(ctx);
        EXPECT_EQ(env.lines(), 0);
        EXPECT_EQ(env.game->driver.ZoneAdvanceNote[1], 1);
    }
}

TEST(DescribeDumpIn, TheDefendingGoaliePlaysItAndMovesItOut) {
    const Wordings dumps = {"he just gets it deep",
                            "V dumps it to the far corner",
                            "V dumps it to the near corner",
                            "V will dump it in",
                            "shot hard around the boards",
                            "V fires it around the boards",
                            "softly dumped to the corner",
                            "played ahead into space",
                            "V chips it into the zone",
                            "forced to move it ahead",
                            "passed it to open ice",
                            "shot in by V",
                            "V steers it in deep",
                            "shot in behind the Hometown net",
                            "slapped in by V",
                            "steered into the Hometown zone",
                            "V gets it deep",
                            "flipped into the corner by V",
                            "shot into the corner by V"};
    int goalie = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayResult = Word::To;
        g.narration.Turnover = engine::TurnoverKind::Lost;
        g.narration.ShotPasserSlot = 2;
        g.incident.DefendingGoalieName = "H6";
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);
        int dumpLine = 0;
        for (int n = 1; n <= env.lines(); ++n)
            if (env.kind(n) == 3 && OneOf(env.line(n), dumps)) dumpLine = n;
        ASSERT_GE(dumpLine, 1) << "seed " << seed;
        if (!g.narration.GoalieOutletPass) continue;
        ++goalie;
        const int n = env.lines();
        EXPECT_TRUE(OneOf(env.line(n - 1), {"H6 will play it", "H6 leaves the net to play it"}));
        EXPECT_TRUE(OneOf(env.line(n), {"leaves it behind the net for H", "sends it out to H"}));
        EXPECT_EQ(env.side(n - 1), 2);
        EXPECT_EQ(env.side(n), 2);
        EXPECT_EQ(env.kind(n), 3);
        EXPECT_EQ(g.narration.OutletReceiverSide, 2);
        EXPECT_EQ(g.narration.PuckHolderName, env.line(n).substr(env.line(n).size() - 2));
        EXPECT_TRUE(g.narration.DumpInTurnover);
        EXPECT_EQ(g.narration.SetupPassFlags[1], 1);
    }
    EXPECT_GT(goalie, 120);  // 9 in 10, then 7 in 10, less the board battles
}

TEST(DescribeDumpIn, AttackersRecoverUnlessTheGoalieMayNotPassOrATurnoverFollows) {
    const Wordings recoveries = {"V gets the puck",
                                 "V recovers the puck",
                                 "V gets it on the end boards",
                                 "V recovers it behind the net",
                                 "V comes away with the puck",
                                 "V wins the battle for the loose puck",
                                 "V wins the race to the puck",
                                 "V picks it up",
                                 "V gets it behind the net",
                                 "V recovers it",
                                 "V hustles to get it back",
                                 "V scrambles to recover it"};
    for (int seed = 1; seed <= 100; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.narration.ShotPasserSlot = 2;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);  // a save follows: the attackers keep it
        const int n = env.lines();
        EXPECT_TRUE(OneOf(env.line(n), recoveries));
        EXPECT_TRUE(g.marks.DumpInPlay);
        EXPECT_EQ(g.marks.DumpInLine, n);
        EXPECT_LE(g.narration.NewCarrierSlot, 3);  // a forward chases it
        EXPECT_EQ(env.line(n).rfind(g.narration.PuckHolderName, 0), 0u);
    }
    for (int seed = 1; seed <= 100; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.PlayResult = Word::To;
        g.narration.ShotPasserSlot = 2;
        g.narration.Turnover = seed % 2 == 0 ? engine::TurnoverKind::Takeaway : engine::TurnoverKind::Lost;
        env.league.Rules.LeagueRules.NoGoaliePassing = 1;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeDumpIn(ctx);
        EXPECT_FALSE(g.narration.GoalieOutletPass);
        const std::string last = env.line(env.lines());
        if (g.narration.Turnover == engine::TurnoverKind::Takeaway) {
            EXPECT_EQ(last[0], 'V') << last;  // an attacker gets there before the takeaway
            EXPECT_FALSE(g.narration.DumpInTurnover);
        } else if (g.narration.DumpInTurnover) {
            EXPECT_EQ(last[0], 'H') << last;
            EXPECT_EQ(env.side(env.lines()), 2);
        }
    }
}

TEST(DescribeClearOrDump, OverTheGlassWithAndWithoutAPenalty) {
    for (Word result : {Word::Penalty, Word::Clear}) {
        PuckEnv env(5);
        engine::Game& g = *env.game;
        g.flow.PlayResult = result;
        g.narration.ClearedOverGlass = true;
        g.marks.PlayStartSides = {2, 1};
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeClearOrDump(ctx);
        EXPECT_EQ(env.summary(1), "Visitors clears the puck over the glass");
        const std::vector<std::string> expected =
            result == Word::Penalty
                ? std::vector<std::string>{"V1 clears it", "and it's over the glass"}
                : std::vector<std::string>{"V1 clears it", "and it's over the glass",
                                           "the puck was deflected out of play", "no penalty"};
        EXPECT_EQ(env.all(), expected);
        if (result == Word::Clear) {
            EXPECT_EQ(env.kind(3), 2);
            EXPECT_EQ(env.side(3), 1);
            EXPECT_EQ(env.side(4), 2);  // the side that had the puck
        }
        EXPECT_EQ(g.narration.SetupPassFlags[1], 1);
    }
}

TEST(DescribeClearOrDump, ClearsToTheNeutralZoneAndDownTheIce) {
    const Wordings clears = {"V forced to clear the puck",
                             "V just gets it out",
                             "V just clears it",
                             "V plays it off the glass and out",
                             "sent back out of the zone",
                             "V sends it back out",
                             "V sends it clear",
                             "V clears the zone",
                             "V chips it back out",
                             "V flips it out of the zone",
                             "the puck moves back out of the zone",
                             "the puck is moved back out",
                             "V turns and shoots it back out",
                             "V gets it out along the boards",
                             "sent clear of the Visitors zone",
                             "sent around the boards and back out",
                             "cleared back across the Visitors line",
                             "sent back out of the Visitors zone",
                             "cleared out of trouble by V",
                             "cleared back to safety by V",
                             "V clears it",
                             "V forced to clear it",
                             "clears it to the neutral zone",
                             "cleared back to the neutral zone"};
    const Wordings neutral = {"it's played at center ice", "recovered in the neutral zone",
                              "Hometown gets it near center", "makes it out to the neutral zone",
                              "nice play to stop it near center"};
    const Wordings down = {"it goes all the way down", "and all the way down", "all the way to the other end",
                           "makes it all the way down", "clears it all the way down the ice"};
    for (Word next : {Word::NeutralZone, Word::FaceoffDefense11}) {
        for (int seed = 1; seed <= 80; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlaySituation = next;
            env.game->flow.PlayResult = Word::Clear;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeClearOrDump(ctx);
            EXPECT_EQ(env.summary(1), next == Word::NeutralZone
                                          ? "Visitors clears the puck to the neutral zone"
                                          : "Visitors clears the puck all the way down");
            ASSERT_GE(env.lines(), 1);
            ASSERT_LE(env.lines(), 2);
            EXPECT_TRUE(OneOf(env.line(1), clears));
            EXPECT_EQ(env.kind(1), 3);
            if (env.lines() == 2) {
                EXPECT_TRUE(OneOf(env.line(2), next == Word::NeutralZone ? neutral : down));
            }
        }
    }
    PuckEnv env(1);
    env.game->flow.PlayResult = Word::ClearGoal;
    engine::GameContext ctx = env.ctx();
    ctx.puckNarration.DescribeClearOrDump(ctx);
    EXPECT_EQ(env.lines(), 0);
    EXPECT_EQ(env.game->pbp.EventSummaryCount, 0);
}

TEST(DescribeClearOrDump, TheClearWordingsFollowTheStrengths) {
    // At even strength RollDie(23): "forced to clear it" on 22 and 23; otherwise RollDie(25):
    // "clears it" on 21 to 25, and on 3 with the stock wording of "clears it".
    constexpr int kSeeds = 2000;
    for (const bool even : {true, false}) {
        int forced = 0;
        int clears = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlaySituation = Word::NeutralZone;
            env.game->flow.PlayResult = Word::Clear;
            env.game->ice.SkatersOnIce[1] = even ? 5 : 4;
            env.game->ice.ActingPlayerName = "V4";
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeClearOrDump(ctx);
            for (int n = 1; n <= env.lines(); ++n) {
                forced += env.line(n) == "V4 forced to clear it" ? 1 : 0;
                clears += env.line(n) == "V4 clears it" ? 1 : 0;
            }
        }
        // Shares of the clear line, which later lines may replace (rolls 5 to 10 of 20 in the
        // neutral zone): within 2.5 points.
        const double kept = 0.7;
        EXPECT_NEAR(static_cast<double>(forced) / kSeeds, even ? 2.0 / 23 * kept : 0, 0.025) << even;
        EXPECT_NEAR(static_cast<double>(clears) / kSeeds, (even ? 1.0 / 23 : 6.0 / 25) * kept, 0.025) << even;
    }
}

TEST(DescribeClearOrDump, TheIcingWavedOffOnlyForAShortSideNotIcedAlready) {
    // Short-handed against a side whose extra attacker evens the skaters: the linesman waves the
    // icing off 29 times in 100, unless icing was called or the league allows icing.
    const struct {
        bool iced;
        int icingRule;
        bool waved;
    } cases[] = {{false, 0, true}, {true, 0, false}, {false, 2, false}};
    for (const auto& c : cases) {
        int waved = 0;
        for (int seed = 1; seed <= 400; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlaySituation = Word::FaceoffDefense11;  // all the way down
            g.flow.PlayResult = Word::Clear;
            g.ice.SkatersOnIce[1] = 4;
            g.ice.SkatersOnIce[2] = 5;
            g.ice.ExtraAttacker[2] = 1;
            g.marks.IcingCalled = c.iced;
            env.league.Rules.LeagueRules.Icing = static_cast<std::uint8_t>(c.icingRule);
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeClearOrDump(ctx);
            waved += env.line(env.lines()) == "the icing is waved off" ? 1 : 0;
        }
        if (c.waved) {
            EXPECT_NEAR(waved, 116, 30);
        } else {
            EXPECT_EQ(waved, 0);
        }
    }
}

TEST(DescribeForcedClear, APlayOffTheGlassHasNoPassSound) {
    int glass = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->flow.PlaySituation = Word::NeutralZone;
        narration_test::Line(env, "H4 has control");
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeForcedClear(ctx);
        if (env.lines() == 1) continue;  // it rewrote the line before
        const bool offTheGlass = env.line(2) == "Hometown plays it off the glass and out";
        glass += offTheGlass ? 1 : 0;
        EXPECT_EQ(env.kind(2), offTheGlass ? 0 : 3) << env.line(2);
    }
    EXPECT_GT(glass, 10);
}

TEST(DescribeForcedClear, ShortPlayByPlayGivesOnlyTheTaggedSummary) {
    PuckEnv env(2);
    env.setup.PbpLength = 1;
    env.game->flow.PlaySituation = Word::NeutralZone;
    engine::GameContext ctx = env.ctx();
    ctx.puckNarration.DescribeForcedClear(ctx);
    EXPECT_EQ(env.summary(1), "Hometown clears the puck to the neutral zone");
    EXPECT_EQ(env.side(1), 1);
    EXPECT_EQ(env.lines(), 0);
}

TEST(DescribeIcing, ReplacesTheClearSummaryWithTheCallAndBlowsTheWhistle) {
    const struct {
        int rule;
        std::vector<std::string> wordings;
    } cases[] = {
        {0, {"icing", "they touch it for icing", "icing called on the touch up", "touched up for icing"}},
        {1, {"icing", "icing called as it crosses the line", "crosses the line for icing"}},
        {3, {"icing", "and icing is called", "icing is called"}},
    };
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 40; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.league.Rules.LeagueRules.Icing = static_cast<std::uint8_t>(c.rule);
            env.game->pbp.EventSummaryLines[1] = "Visitors clears the puck all the way down";
            env.game->pbp.EventSummaryCount = 1;
            narration_test::Line(env, "V4 clears it");
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeIcing(ctx);
            EXPECT_EQ(env.game->pbp.EventSummaryCount, 1);
            EXPECT_EQ(env.summary(1), "icing called against Visitors");
            ASSERT_EQ(env.lines(), 2);
            EXPECT_TRUE(OneOf(env.line(2), c.wordings));
            EXPECT_EQ(env.kind(2), 2);
            EXPECT_EQ(env.game->narration.IcingVideoLine, 1);
        }
    }
}

TEST(DescribeOffside, OffsideOrUnderTheRuleNowAndThenATwoLinePass) {
    int twoLine = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.league.Rules.LeagueRules.NoTwoLinePass = static_cast<std::uint8_t>(seed % 2);
        env.game->flow.PlayResult = Word::Offsides;
        env.game->narration.ShotPasserSlot = 2;
        env.game->narration.ShotPasserName = "V2";
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeOffside(ctx);
        const int n = env.lines();
        EXPECT_EQ(env.kind(n), 2);
        if (env.game->narration.TwoLinePassCalled) {
            ++twoLine;
            EXPECT_EQ(seed % 2, 1);
            EXPECT_EQ(env.summary(1), "Visitors called for a 2 line pass");
            EXPECT_EQ(env.line(n), "that's a 2 line pass");
            EXPECT_TRUE(OneOf(env.line(n - 1), {"passes to V", "headman pass to V", "long pass to V"}));
        } else {
            EXPECT_EQ(env.summary(1), "offside called against Visitors");
            EXPECT_EQ(env.line(n), "offside is called");  // both built-in wordings end in "offsides"
            EXPECT_FALSE(env.game->marks.OffsideWaived);
        }
    }
    EXPECT_GE(twoLine, 1);
    EXPECT_LE(twoLine, 15);  // 1 in 20 of the hundred offsides under the rule
}

TEST(DescribeRush, TwoOnOneWithOneDefenderBack) {
    const Wordings pickUp = {"scooped up by V", "controlled by V", "picked up by V", "V in control",
                             "V with the puck"};
    const Wordings rushLines = {"Visitors on the rush", "odd man rush", "2 on 1 rush"};
    const Wordings later = {"H4 back on defense",
                            "H4 on defense",
                            "H4 back to defend",
                            "H4 back alone to defend",
                            "H4 alone to defend",
                            "H4 back alone",
                            "H4 slows them down",
                            "H4 slows things down",
                            "V looks to make a play",
                            "V dekes",
                            "V to V",
                            "to V",
                            "V passes to V",
                            "passes to V",
                            "back to V",
                            "right back to V",
                            "V gaining speed",
                            "V gets by a defender",
                            "V stops",
                            "waits",
                            "V tripped and fell!",
                            "V slipped and fell!",
                            "he's back up",
                            "he's back up with the puck!"};
    for (int side : {1, 2}) {
        for (int seed = 1; seed <= 150; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PuckSide = 1;
            if (side == 2) {  // the home side rushes: names swap, the crowd cheers
                for (int slot = 1; slot <= 6; ++slot)
                    std::swap(g.Sides.SlotNames[1][slot], g.Sides.SlotNames[2][slot]);
                for (int slot = 1; slot <= 6; ++slot)
                    std::swap(g.Sides.SidePlayers[1][slot].ShortName, g.Sides.SidePlayers[2][slot].ShortName);
                g.flow.PuckSide = 2;
                g.Sides.SideTeam = {0, 2, 1};
            }
            g.flow.RushType = Word::Rush2On1;
            g.marks.RushJoiners = {0, 1, 1, 0, 0, 0, 0};
            g.narration.DefendersBack = {1, 0};
            g.flow.PlayResult = Word::Save;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeRush(ctx);
            ASSERT_EQ(env.lines(), 2);
            EXPECT_TRUE(OneOf(env.line(1), pickUp));
            EXPECT_TRUE(OneOf(env.line(2), rushLines));
            EXPECT_EQ(env.side(1), g.flow.PuckSide);
            EXPECT_EQ(env.side(2), g.flow.PuckSide);
            EXPECT_EQ(env.kind(2), side == 2 ? 1 : 0);
            EXPECT_EQ(g.narration.Shot, engine::ShotKind::Rush);
            EXPECT_TRUE(g.narration.RushCarrierSlot == 1 || g.narration.RushCarrierSlot == 2);
            EXPECT_TRUE(g.ice.ChosenSlot == 1 || g.ice.ChosenSlot == 2);

            // The next step: the passers picked, the defenders back told.
            env.game->pbp.ClearPlayLines();
            g.ice.ActingSlot = 2;
            g.ice.ActingPlayerName = g.Sides.SlotNames[g.flow.PuckSide][2];
            g.marks.PasserSlots = {1, 0};
            g.marks.FirstPasserName = g.Sides.SlotNames[g.flow.PuckSide][1];
            if (side == 1) {
                ctx.flowNarration.DescribeDefendersBack(ctx);
                for (const std::string& s : env.all()) EXPECT_TRUE(OneOf(s, later)) << "seed " << seed;
                EXPECT_TRUE(g.narration.DefenderNames.empty());
            }
        }
    }
}

TEST(DescribeRush, AgainstAThreeOnTwoBothDefencemenAreNamed) {
    int named = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.RushType = Word::Rush3On2;
        g.flow.PlayResult = Word::Offsides;  // the defenders' line is always written when due
        g.narration.DefendersBack = {1, 0};
        g.ice.ActingPlayerName = "V3";
        g.ice.ActingSlot = 3;
        engine::GameContext ctx = env.ctx();
        ctx.flowNarration.DescribeDefendersBack(ctx);
        for (int n = 1; n <= env.lines(); ++n) {
            const std::string& l = env.line(n);
            if (l.rfind("H4 and H5 ", 0) == 0 || l.rfind("H5 and H4 ", 0) == 0) ++named;
            EXPECT_NE(l.rfind("H4 back", 0), 0u) << l;  // never one of them alone
        }
    }
    EXPECT_NEAR(named, 200, 50);  // one time in three
}

TEST(DescribeRush, TheHomeCrowdCheersBreakawaysAndOneDefenderRushesOnly) {
    const struct {
        Word rush;
        int side;
        int kind;
    } cases[] = {{Word::Rush1On0, 2, 1}, {Word::Rush2On1, 2, 1}, {Word::Rush3On1, 2, 1},
                 {Word::Rush3On2, 2, 0}, {Word::Rush4On1, 2, 0}, {Word::Rush2On1, 1, 0},
                 {Word::Rush1On0, 1, 0}};
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PuckSide = c.side;
            g.flow.DefendingSide = 3 - c.side;
            g.flow.RushType = c.rush;
            g.marks.RushJoiners = {0, 1, 1, 1, 0, 0, 0};
            g.narration.BreakawaySlot = 2;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeRush(ctx);
            EXPECT_EQ(env.kind(env.lines()), c.kind) << engine::Text(c.rush) << " side " << c.side;
            EXPECT_EQ(env.side(env.lines()), c.side);
        }
    }
}

TEST(DescribeRush, ABreakawayAfterASaveGetsItsOpenIceLineEightTimesInTen) {
    const std::set<std::string> openIce = {"open ice!", "he'll take it all the way!", "wide open ice!",
                                           "he'll go end to end!", "V3 will go end to end!"};
    const struct {
        Word result;
        double share;
    } cases[] = {{Word::Save, 0.8}, {Word::Miss, 0.5}, {Word::To, 0.1}};
    constexpr int kSeeds = 1500;
    for (const auto& c : cases) {
        int told = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.RushType = Word::Rush1On0;
            g.flow.PlayResult = c.result;
            g.ice.ActingPlayerName = "V3";
            g.ice.ActingSlot = 3;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeDefendersBack(ctx);
            if (env.lines() > 0 && openIce.count(env.line(env.lines()))) ++told;
        }
        EXPECT_NEAR(static_cast<double>(told) / kSeeds, c.share, 0.04) << engine::Text(c.result);
    }
}

TEST(DescribeRush, SkatersFallRarelyButOftenOnATurnover) {
    // A fall needs a roll of 1 in 20 and then another or a turnover: about 1 in 400 falls, 1 in
    // 20 on a turnover, for the acting skater and one time in three also for the carrier.
    const struct {
        Word result;
        int most, least;
    } cases[] = {{Word::Save, 25, 0}, {Word::To, 200, 70}};
    for (const auto& c : cases) {
        int falls = 0;
        for (int seed = 1; seed <= 1500; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.RushType = Word::Rush2On1;
            g.flow.PlayResult = c.result;
            g.marks.PasserSlots = {4, 0};  // a passer: the rush is told play by play
            g.marks.FirstPasserName = "V4";
            g.narration.RushCarrierSlot = 2;
            g.narration.RushCarrierName = "V2";
            g.ice.ActingPlayerName = "V3";
            g.ice.ActingSlot = 3;
            engine::GameContext ctx = env.ctx();
            ctx.flowNarration.DescribeDefendersBack(ctx);
            for (int n = 1; n <= env.lines(); ++n) {
                const std::string& l = env.line(n);
                falls += l.ends_with(" tripped and fell!") || l.ends_with(" slipped and fell!") ? 1 : 0;
            }
        }
        EXPECT_LE(falls, c.most) << engine::Text(c.result);
        EXPECT_GE(falls, c.least) << engine::Text(c.result);
    }
}

TEST(DescribeRush, BreakawayClearsThePassersAndOpenIceFollowsAGoal) {
    for (int seed = 1; seed <= 80; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::Game& g = *env.game;
        g.flow.RushType = Word::Rush1On0;
        g.marks.RushJoiners = {0, 0, 0, 1, 0, 0, 0};
        g.narration.BreakawaySlot = 3;
        g.Sides.SidePlayers[1][3].FirstName = "Ann";
        g.marks.PasserSlots = {2, 1};
        g.marks.FirstPasserName = "V2";
        g.flow.PlayResult = Word::Goal;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeRush(ctx);
        EXPECT_EQ(g.marks.PasserSlots, (std::array<int, 2>{0, 0}));
        EXPECT_TRUE(g.marks.FirstPasserName.empty());
        EXPECT_EQ(g.narration.RushCarrierSlot, 3);
        EXPECT_EQ(g.narration.Shot, engine::ShotKind::Breakaway);
        EXPECT_TRUE(OneOf(env.line(env.lines()), {"V3 with a breakaway!", "Ann V3 with a breakaway!"}));

        env.game->pbp.ClearPlayLines();
        g.ice.ActingPlayerName = "V3";
        g.ice.ActingSlot = 3;
        ctx.flowNarration.DescribeDefendersBack(ctx);
        ASSERT_GE(env.lines(), 1);  // a breakaway goal always gets its open-ice line
        EXPECT_TRUE(OneOf(env.line(env.lines()), {"open ice!", "he'll take it all the way!", "wide open ice!",
                                                  "he'll go end to end!", "V3 will go end to end!"}));
    }
}

TEST(DescribeDeke, OutcomeFollowsTheResultAndATakeawayIsTheDefenders) {
    const struct {
        Word result;
        bool turnover;
    } cases[] = {{Word::ToRush, true}, {Word::To, true}, {Word::Goal, false}, {Word::Miss, false}};
    for (const auto& c : cases) {
        for (int seed = 1; seed <= 60; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            engine::Game& g = *env.game;
            g.flow.PlayResult = c.result;
            g.participants.CoverName = "H4";
            narration_test::Line(env, "pass to V1");  // names the carrier at its end
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeDeke(ctx);
            ASSERT_EQ(env.lines(), 3);
            EXPECT_TRUE(OneOf(env.line(2),
                              {"tries to get past H4", "makes a move", "stickhandles",
                               "attempts to get to the net", "tries to deke past H4", "tries to penetrate",
                               "drives to the net", "tries to get around H4", "V1 penetrates"}));
            const bool takeaway = g.pbp.PbpLineEvents[3] == 'T';
            EXPECT_EQ(env.side(3), takeaway ? 2 : 0);
            if (takeaway) {
                EXPECT_TRUE(c.turnover);
                EXPECT_EQ(g.participants.TakeawayName, "H4");
                EXPECT_EQ(g.pbp.PbpSpeechLines[3], env.line(3));
            }
        }
    }
}

TEST(DescribeDeke, OutcomeSharesByResult) {
    // RollDie(10) against the result's threshold: on a turnover the defender takes the puck on a
    // failure (TO 4 in 10, TO-NEUTRAL 6, TO-RUSH 8); otherwise the carrier gets by on a success
    // (GOAL 8 in 10, SAVE 5, anything else 3).
    const std::set<std::string> getsBy = {"great move by V1!", "with a spectacular deke!",
                                          "gets around him",   "nice move to beat him",
                                          "dekes past him!",   "gets by him!",
                                          "gets around H4",    "nice move to beat H4!",
                                          "dekes past H4!",    "gets by H4!"};
    const struct {
        Word result;
        double takenAway, gotBy;
    } cases[] = {{Word::To, 0.4, 0},   {Word::ToNeutral, 0.6, 0}, {Word::ToRush, 0.8, 0},
                 {Word::Goal, 0, 0.8}, {Word::Save, 0, 0.5},      {Word::Block, 0, 0.3}};
    constexpr int kSeeds = 1500;
    for (const auto& c : cases) {
        int takenAway = 0;
        int gotBy = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlayResult = c.result;
            env.game->participants.CoverName = "H4";
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeDeke(ctx);
            const int last = env.lines();
            takenAway += env.game->pbp.PbpLineEvents[static_cast<std::size_t>(last)] == 'T' ? 1 : 0;
            gotBy += getsBy.count(env.line(last)) ? 1 : 0;
        }
        EXPECT_NEAR(static_cast<double>(takenAway) / kSeeds, c.takenAway, 0.04) << engine::Text(c.result);
        EXPECT_NEAR(static_cast<double>(gotBy) / kSeeds, c.gotBy, 0.04) << engine::Text(c.result);
    }
}

TEST(DescribeRegroup, ANeutralZoneRegroupHasASecondLineHalfTheTime) {
    int second = 0;
    constexpr int kSeeds = 1200;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        env.game->flow.PlaySituation = Word::NeutralZoneRetreat;
        engine::GameContext ctx = env.ctx();
        ctx.puckNarration.DescribeRegroup(ctx);
        second += env.lines() == 2 ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(second) / kSeeds, 0.5, 0.04);
}

TEST(PuckNarrationDraws, ThePassReceiverIsMostlyAForward) {
    // A position 1..5, a defenceman's replaced by a forward's 3 times in 10: forwards 24 in 100
    // each, defencemen 14.
    std::array<int, 7> picked{};
    constexpr int kDraws = 3000;
    for (int seed = 1; seed <= kDraws; ++seed) {
        PuckEnv env(static_cast<std::uint64_t>(seed));
        engine::GameContext ctx = env.ctx();
        engine::narration::PickPassReceiver(ctx);
        ++picked[static_cast<std::size_t>(env.game->narration.PickedReceiverPosition)];
    }
    for (int pos = 1; pos <= 5; ++pos)
        EXPECT_NEAR(static_cast<double>(picked[static_cast<std::size_t>(pos)]) / kDraws,
                    pos <= 3 ? 0.24 : 0.14, 0.025)
            << pos;
}

TEST(DescribeRegroup, SummaryAndLinesFollowTheRetreat) {
    for (int seed = 1; seed <= 40; ++seed) {
        for (Word retreat : {Word::NeutralZoneRetreat, Word::DefenseZoneRetreat, Word::OffenseZone}) {
            PuckEnv env(static_cast<std::uint64_t>(seed));
            env.game->flow.PlaySituation = retreat;
            engine::GameContext ctx = env.ctx();
            ctx.puckNarration.DescribeRegroup(ctx);
            EXPECT_EQ(env.game->pbp.EventSummaryCount, 1);
            if (retreat == Word::NeutralZoneRetreat) {
                EXPECT_EQ(env.summary(1), "Visitors regroups to the neutral zone");
                EXPECT_GE(env.lines(), 1);
                EXPECT_LE(env.lines(), 2);
            } else if (retreat == Word::DefenseZoneRetreat) {
                EXPECT_EQ(env.summary(1), "Visitors regroups to the defensive zone");
                EXPECT_EQ(env.lines(), 1);
                EXPECT_TRUE(
                    OneOf(env.line(1),
                          {"they'll regroup to their own end", "passed back to the defensive zone",
                           "moved all the way back to their own end", "forced back to the Visitors end",
                           "skates it back into the Visitors end", "played back to the defensive zone"}));
            } else {
                EXPECT_EQ(env.summary(1), "");
                EXPECT_EQ(env.lines(), 1);
            }
        }
    }
}

// A draw from the eligible players keeps the proportions of the draw that starts again until it
// finds one: a defenceman 47 times in 100 each, and one of them alone eligible 47 in 53.
TEST(PuckNarrationDraws, EligibleDrawKeepsTheRetriedDrawsProportions) {
    PuckEnv env(17);
    engine::GameContext ctx = env.ctx();
    constexpr int kDraws = 40000;
    const struct {
        int barred;  // a position not eligible, 0 none
        int position;
        double share;
    } cases[] = {{0, 4, 0.47}, {0, 1, 0.02}, {4, 5, 47.0 / 53.0}, {4, 2, 2.0 / 53.0}};
    for (const auto& c : cases) {
        int hits = 0;
        for (int i = 0; i < kDraws; ++i)
            hits += engine::narration::DrawPosition(ctx, engine::narration::kMostlyDefenceman,
                                                    [&](int p) { return p != c.barred; }) == c.position;
        EXPECT_NEAR(static_cast<double>(hits) / kDraws, c.share, 0.01) << c.barred << " " << c.position;
    }
}

// With nobody eligible a draw leaves its line out: no line names an empty position or a player
// without a stick, and no routine keeps drawing.
TEST(PuckNarrationDraws, NobodyEligibleSkipsTheLine) {
    PuckEnv env(9);
    engine::Game& g = *env.game;
    env.takeSticks(1, {1, 2, 3, 4, 5});
    env.takeSticks(2, {1, 2, 3, 4, 5});
    g.flow.RushType = Word::Rush2On1;
    g.marks.RushJoiners = {0, 1, 1, 0, 0, 0, 0};
    g.flow.PlayResult = Word::To;
    env.league.Rules.LeagueRules.NoGoaliePassing = 1;
    engine::GameContext ctx = env.ctx();
    ctx.puckNarration.DescribeBreakout(ctx);      // no carrier
    ctx.puckNarration.DescribeZoneAdvance(ctx);   // no forward to carry it
    ctx.puckNarration.DescribeCarryUpIce(ctx);    // no receiver
    ctx.shotNarration.DescribeGoalieOutlet(ctx);  // nobody to take the outlet
    ctx.puckNarration.DescribeDumpIn(ctx);        // nobody chases it, nobody picks it up
    g.flow.PlayResult = Word::Save;
    ctx.puckNarration.DescribeRush(ctx);  // nobody to pick it up on the rush
    for (const std::string& s : env.all()) {
        EXPECT_EQ(s.find("V1"), std::string::npos) << s;
        EXPECT_EQ(s.find("H1"), std::string::npos) << s;
        EXPECT_NE(s.rfind(" ", 0), 0u) << "a line with a missing name: \"" << s << "\"";
    }
    EXPECT_EQ(g.narration.RushCarrierSlot, 0);
    EXPECT_EQ(g.narration.OutletReceiverSlot, 0);
    EXPECT_EQ(g.narration.NewCarrierSlot, 0);
}

}  // namespace
