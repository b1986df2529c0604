// A network game between a host and a client over an in-memory link, on a sample-league game:
// the start exchange, play calls run on the host, decision points, updates and plays reaching
// the client, refused messages, and a game played to its end on both machines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "core/records/CoachPlan.h"
#include "engine/clock/PlayBox.h"
#include "engine/control/Decisions.h"
#include "engine/lines/Strength.h"
#include "gamescreen/network/NetClientGame.h"
#include "gamescreen/network/NetHostGame.h"
#include "gamescreen/panels/PenaltyClocks.h"
#include "platform/Bytes.h"
#include "platform/RecordCodec.h"
#include "tests/gamescreen/NetFakeLink.h"
#include "tests/gamescreen/NetLinkedGame.h"
#include "tests/gamescreen/SampleGame.h"

namespace gamescreen {
namespace {

using pelvane::test::FakeLink;
using pelvane::test::FakeLinkWaiter;

using pelvane::test::NetGame;

// GAMEDONE leaves the connection standing and the client its own machine again; the next game's
// set-up makes it the client once more. Each change reaches the windows.
TEST(NetGameStart, GameDoneFreesTheClientUntilTheNextGameStarts) {
    NetGame t;
    t.start(1);
    int changes = 0;
    t.clientSession.changed = [&] { ++changes; };
    t.link.host.Send(EncodeFrame(NetKind::GameDone));
    t.link.Flush();
    EXPECT_TRUE(t.client->gameDoneReceived);
    EXPECT_FALSE(t.clientSession.NetClient);
    EXPECT_EQ(t.clientSession.NetClientSide, 0);
    EXPECT_EQ(t.clientSession.NetHostSide, 0);
    EXPECT_EQ(t.clientSession.status(), NetSession::Status::Connected);
    EXPECT_EQ(changes, 1);
    t.start(2);
    EXPECT_TRUE(t.clientSession.NetClient);
    EXPECT_EQ(t.clientSession.NetClientSide, 2);
    EXPECT_GE(changes, 2);
}

TEST(NetGameStart, TheClientGetsTheGameTeamsPlayersAndItsPlanAndAnswersReady) {
    NetGame t;
    t.hostSession.OpponentReady = false;
    t.start(1);
    engine::Game& c = t.cg();
    EXPECT_EQ(c.Sides.SideTeam, t.hg().Sides.SideTeam);
    EXPECT_TRUE(c.start.NetClient);
    EXPECT_EQ(c.start.NetLocalSide, 1);
    EXPECT_EQ(t.hg().start.NetLocalSide, 2);
    EXPECT_EQ(t.clientSession.NetClientSide, 1);
    EXPECT_EQ(t.clientSession.NetHostSide, 2);
    EXPECT_TRUE(t.hostSession.OpponentReady) << "READY came back";
    // The decision point the start opened follows the start messages and sets the clock.
    EXPECT_EQ(t.playBoxes, 1);
    EXPECT_EQ(c.clock.CurrentPeriod, 1);
    EXPECT_EQ(c.clock.PeriodSecondsLeft, t.hg().clock.PeriodSecondsLeft);
    for (int s = 1; s <= 2; ++s) {
        for (int k = 1; k <= core::kSideSlots; ++k)
            ASSERT_EQ(platform::packRecord(c.Sides.SidePlayers[s][k]),
                      platform::packRecord(t.hg().Sides.SidePlayers[s][k]))
                << s << "/" << k;
        for (int pos = 1; pos <= 6; ++pos) EXPECT_EQ(c.ice.OnIceSlots[s][pos], t.hg().ice.OnIceSlots[s][pos]);
        const auto team = static_cast<std::size_t>(c.Sides.SideTeam[s]);
        EXPECT_EQ(t.client->netLeague().Teams[team].City, t.host.league.Teams[team].City);
    }
    const auto clientTeam = static_cast<std::size_t>(c.Sides.SideTeam[1]);
    EXPECT_EQ(platform::packRecord(t.client->netLeague().Plans[clientTeam]),
              platform::packRecord(t.host.league.Plans[clientTeam]));
    EXPECT_TRUE(t.clientLeague.Teams.empty()) << "nothing of the host's goes into the client's own league";
}

TEST(NetGameStart, ATeamAbove255RefusesTheStartAndSendsNothing) {
    NetGame t;
    t.hg().Sides.SideTeam[2] = 256;
    EXPECT_FALSE(t.net.SendGameStart(1));
    EXPECT_TRUE(t.link.host.outbox.empty());
    ASSERT_EQ(t.hostSession.told.size(), 1u);
    EXPECT_NE(t.hostSession.told[0].find("256"), std::string::npos);
    EXPECT_FALSE(t.hg().start.NetHost);
}

TEST(NetPlayCallRun, ShootAtAFaceoffContinuesWhenTheHostIsHomeAndRunsAPlayWhenItIsVisitor) {
    const struct {
        int clientSide;
        const char* routine;
    } cases[] = {{1, "ContinueRoutine"}, {2, "ShootCalled"}};
    for (const auto& c : cases) {
        NetGame t;
        t.start(c.clientSide);
        ASSERT_TRUE(t.untilClientDecides());
        ASSERT_TRUE(engine::IsFaceoff(t.hg().flow.PlaySituation));
        EXPECT_GT(t.net.playBoxesSent, 0);
        EXPECT_EQ(t.client->playBoxesTaken, t.net.playBoxesSent);
        engine::ShootCalled(t.client->context());  // the client's command only stores the call
        t.client->SendPlayCall(t.cg().control.NetPlayCallWord);
        t.link.Flush();
        EXPECT_EQ(t.net.callsRun, 1);
        EXPECT_EQ(t.net.lastCallRun, c.routine) << c.clientSide;
        EXPECT_TRUE(t.hostSession.told.empty());
    }
}

TEST(NetPlayCallRun, AClientShotRunsAPlayOnTheHostAndTheClientSeesIt) {
    NetGame t;
    t.start(2);
    ASSERT_TRUE(t.untilClientDecides());
    const int plays = t.hg().log.PlayLogIndex;
    // The shadow the client's user chose for his side's second pair goes with the call.
    t.cg().marks.ShadowPlayers[2][2] = 5;
    t.cg().marks.ShadowTargets[2][2] = 14;
    // A won draw's set play the host was keeping ends with the shot, as on one machine.
    t.hg().marks.FaceoffDrawShot = true;
    t.hg().participants.QuickPlayOffDraw = 1;
    engine::ShootCalled(t.client->context());
    t.client->SendPlayCall(t.cg().control.NetPlayCallWord);
    t.link.Flush();
    EXPECT_EQ(t.net.lastCallRun, "ShootCalled");
    EXPECT_FALSE(t.hg().marks.FaceoffDrawShot);
    EXPECT_EQ(t.hg().participants.QuickPlayOffDraw, 0);
    EXPECT_EQ(t.hg().marks.ShadowPlayers[2][2], 5);
    EXPECT_EQ(t.hg().marks.ShadowTargets[2][2], 14);
    EXPECT_GT(t.waiter.waits, 0) << "the host waited for the client's acknowledgements";
    EXPECT_GE(t.hg().log.PlayLogIndex, plays);
    EXPECT_EQ(t.cg().log.PlayLogIndex, t.hg().log.PlayLogIndex);
    EXPECT_EQ(t.cg().clock.PeriodSecondsLeft, t.hg().clock.PeriodSecondsLeft);
}

// The client's user picks a teammate in the offensive zone: the pick goes to the host under the
// name of the host's routine for it, with the entry the user picked (not the option of the last
// button pressed), and the host carries that pick out.
TEST(NetPlayCallRun, AClientsPickOfATeammateRunsThatPickOnTheHost) {
    NetGame t;
    t.start(2);
    bool picked = false;
    for (int round = 0; round < 3000 && !picked; ++round) {
        ASSERT_TRUE(t.untilClientDecides());
        engine::Game& c = t.cg();
        if (c.flow.PlaySituation == engine::Word::OffenseZone && c.flow.PuckSide == 2) {
            for (int n = 5; n >= 1 && !picked; --n) {
                c.control.PlayCallOption = 6;  // an option left from an earlier button
                c.control.PlayCallListChoice = n;
                c.control.NetPlayCallWord = engine::Word::Empty;
                if (!engine::PlayCallListChosen(t.client->context())) continue;
                const int calls = t.net.callsRun;
                t.hg().marks.FaceoffDrawShot = true;  // a won draw's set play ends with the pick
                t.client->SendPlayCall(c.control.NetPlayCallWord);
                t.link.Flush();
                EXPECT_EQ(t.net.callsRun, calls + 1);
                EXPECT_EQ(t.net.lastCallRun, "PlayCallListDoubleClickCalled");
                EXPECT_FALSE(t.hg().marks.FaceoffDrawShot);
                EXPECT_EQ(t.hg().control.PlayCallListChoice, n);
                picked = true;
            }
            if (picked) break;
        }
        t.client->SendPlayCall(kNetCpuCall);
        t.link.Flush();
    }
    EXPECT_TRUE(picked) << "the client never set up in the offensive zone";
}

TEST(NetPlayCallRun, AnInvalidLineupOrABadSlotIsRefusedAndChangesNothing) {
    NetGame t;
    t.start(1);
    ASSERT_TRUE(t.untilClientDecides());
    const auto ice = t.hg().ice.OnIceSlots;
    const auto tactics = t.hg().tactics.SideForecheck;
    PlayCallPayload empty = FillPlayCall(t.cg(), 1, engine::Word::Empty);
    empty.Call = NetCallOf("SHOOT");
    empty.OnIceSlots = {};  // nobody on the ice
    empty.SideTactics[4] = 3;
    platform::Bytes badSlot = EncodePlayCall(empty);
    badSlot[60] = 51;
    for (const platform::Bytes& payload : {EncodePlayCall(empty), badSlot}) {
        t.link.client.Send(EncodeFrame(NetKind::PlayCall, payload));
        t.link.Flush();
    }
    EXPECT_EQ(t.net.callsRun, 0);
    // Both refused; the user is told once.
    EXPECT_EQ(t.hostSession.refusedFrames, 2);
    EXPECT_EQ(t.hostSession.told.size(), 1u);
    EXPECT_EQ(t.hg().ice.OnIceSlots, ice);
    EXPECT_EQ(t.hg().tactics.SideForecheck, tactics);
}

// With both sides coached by people, a call of the client's side is taken only at its own
// decision point: at the host's decision, or a second call for one decision point, nothing
// runs and the host's game stands as it was.
TEST(NetPlayCallRun, ACallOutsideTheClientsOwnDecisionPointIsRefused) {
    NetGame t;
    t.hostSession.log = [](const std::string&) {};
    t.start(1);
    const int hostSide = 2;
    t.hg().Sides.SideControl[hostSide] = "H";
    bool hostTurn = false;
    for (int i = 0; i < 5000 && !hostTurn; ++i) {
        const engine::PlayBoxOutcome o = engine::PreparePlayBox(*t.ctx);
        t.link.Flush();
        ASSERT_NE(o, engine::PlayBoxOutcome::GameOver);
        if (o == engine::PlayBoxOutcome::Human && t.hg().clock.DecidingSide == hostSide)
            hostTurn = true;
        else
            engine::ComputerCoachStep(*t.ctx);
        t.link.Flush();
    }
    ASSERT_TRUE(hostTurn);
    const int plays = t.hg().log.PlayLogIndex;
    const int seconds = t.hg().clock.PeriodSecondsLeft;
    for (const char* word : {"SHOOT", "CPU", "TIME"}) {
        PlayCallPayload call = FillPlayCall(t.cg(), 1, engine::Word::Empty);
        call.Call = NetCallOf(word);
        t.link.client.Send(EncodeFrame(NetKind::PlayCall, EncodePlayCall(call)));
        t.link.Flush();
    }
    EXPECT_EQ(t.net.callsRun, 0);
    EXPECT_EQ(t.hg().log.PlayLogIndex, plays);
    EXPECT_EQ(t.hg().clock.PeriodSecondsLeft, seconds);
    EXPECT_EQ(t.hostSession.refusedFrames, 3);
    ASSERT_EQ(t.hostSession.told.size(), 1u);
    EXPECT_NE(t.hostSession.told[0].find("side 2 was to decide"), std::string::npos) << t.hostSession.told[0];

    // The client's own decision point takes one call; a second for the same point is refused.
    NetGame u;
    u.hostSession.log = [](const std::string&) {};
    u.start(2);
    ASSERT_TRUE(u.untilClientDecides());
    PlayCallPayload call = FillPlayCall(u.cg(), 2, engine::Word::Empty);
    call.Call = NetCallOf("CPU");
    for (int n = 0; n < 2; ++n) u.link.client.Send(EncodeFrame(NetKind::PlayCall, EncodePlayCall(call)));
    u.link.Flush();
    EXPECT_EQ(u.net.callsRun, 1);
    EXPECT_EQ(u.hostSession.refusedFrames, 1);
}

// Fields the engine holds a value for travel with it, not as zero.
TEST(NetPayloadFill, TheCalendarMonthTheStrengthAndTheCallTravelFromTheEngine) {
    NetGame t;
    t.start(1);
    engine::Game& h = t.hg();
    const struct {
        int seasonMonth, calendarMonth, year;
    } months[] = {{1, 9, 1994}, {4, 12, 1994}, {5, 1, 1995}, {12, 8, 1995}};
    std::string error;
    for (const auto& m : months) {
        h.start.GameMonth = m.seasonMonth;
        const auto data = EncodeGameData(FillGameData(h, {1, 2}, 1994), error);
        ASSERT_TRUE(data) << error;
        EXPECT_EQ((*data)[5], m.calendarMonth) << m.seasonMonth;
        EXPECT_EQ(platform::getI16(data->data(), 7), m.year) << m.seasonMonth;
        EXPECT_EQ(EncodePlayBox(FillPlayBox(h))[3110], m.calendarMonth) << m.seasonMonth;
    }
    // The host's rule for calls in the offensive zone, as it sends its decision point.
    for (const int rule : {1, 0}) {
        t.host.league.Rules.LeagueRules.OffensiveZonePlayCalls = static_cast<std::uint8_t>(rule);
        t.net.SendPlayBox(*t.ctx);
        ASSERT_FALSE(t.link.host.outbox.empty());
        EXPECT_EQ(t.link.host.outbox.back().at(20 + 3108), rule);
    }
    h.flow.StrengthText = "5-4";
    h.clock.IceQuality = 7;
    const platform::Bytes box = EncodePlayBox(FillPlayBox(h));
    EXPECT_EQ(std::string(box.begin() + 117, box.begin() + 127), "5-4       ");
    EXPECT_EQ(box[127], 7);
    const auto back = DecodePlayBox(box, error);
    ASSERT_TRUE(back) << error;
    t.cg().flow.StrengthText = "5-5";
    ApplyPlayBox(t.cg(), *back);
    EXPECT_EQ(t.cg().flow.StrengthText, "5-4");
    EXPECT_EQ(t.cg().clock.IceQuality, 7);
    // The play's own call, though the period's end has cleared the coming one.
    h.flow.LastPlayCall = engine::Word::Shoot;
    h.flow.PlayCall = engine::Word::Empty;
    const auto play = EncodePlayByPlay(FillPlayByPlay(h), error);
    ASSERT_TRUE(play) << error;
    EXPECT_EQ(DecodePlayByPlay(*play, error)->ChosenCallText, std::string(engine::Text(engine::Word::Shoot)));
    EXPECT_EQ(std::string(play->begin() + 8022, play->begin() + 8042), "SHOOT               ");
}

// Each value a message carries lands in its own field on the other machine: the client's
// settings on the host, the host's decision point and summaries on the client.
TEST(NetPayloadFill, EachValueReachesItsOwnFieldOnTheOtherMachine) {
    NetGame t;
    t.start(1);
    engine::Game& c = t.cg();
    engine::Game& h = t.hg();
    auto& ct = c.tactics;
    ct.SideDefensiveDepth[1] = 1;
    ct.SidePkDefensiveDepth[1] = 2;
    ct.SideDzAggressiveness[1] = 3;
    ct.SidePkDzAggressiveness[1] = 4;
    ct.SideForecheck[1] = 5;
    ct.SidePkForecheck[1] = 6;
    ct.SideOffensiveSystem[1] = 7;
    ct.SideOffenseZoneSetting[1] = 8;
    ct.AutoLinesAlways[1] = 0;
    ct.AutoLinesAtFaceoffs[1] = 1;
    ct.ChangesApplyThisShiftOnly[1] = 1;
    c.flow.LineChangeMade = true;  // the client's user changed players at this decision
    h.flow.LineChangeMade = false;
    // The client's shadow pairs (own player, opponent): the second pair differs from the first,
    // and the host's side keeps its own.
    c.marks.ShadowPlayers = {};
    c.marks.ShadowTargets = {};
    c.marks.ShadowPlayers[1][1] = 4;
    c.marks.ShadowTargets[1][1] = 12;
    c.marks.ShadowPlayers[2][1] = 6;
    c.marks.ShadowTargets[2][1] = 15;
    h.marks.ShadowPlayers[1][2] = 9;
    h.marks.ShadowTargets[1][2] = 3;
    std::string error;
    const platform::Bytes sent = EncodePlayCall(FillPlayCall(c, 1, engine::Word::Empty));
    EXPECT_EQ((std::array<int, 4>{sent[347], sent[348], sent[352], sent[353]}),
              (std::array<int, 4>{12, 15, 4, 6}));
    const auto call = DecodePlayCall(sent, error);
    ASSERT_TRUE(call) << error;
    ApplyPlayCall(h, 1, *call);
    EXPECT_TRUE(h.flow.LineChangeMade);
    for (std::size_t k = 1; k <= 2; ++k) {
        EXPECT_EQ(h.marks.ShadowPlayers[k][1], c.marks.ShadowPlayers[k][1]) << "pair " << k;
        EXPECT_EQ(h.marks.ShadowTargets[k][1], c.marks.ShadowTargets[k][1]) << "pair " << k;
    }
    EXPECT_EQ(h.marks.ShadowPlayers[1][2], 9);
    EXPECT_EQ(h.marks.ShadowTargets[1][2], 3);
    const auto& ht = h.tactics;
    EXPECT_EQ(
        (std::array<int, 8>{ht.SideDefensiveDepth[1], ht.SidePkDefensiveDepth[1], ht.SideDzAggressiveness[1],
                            ht.SidePkDzAggressiveness[1], ht.SideForecheck[1], ht.SidePkForecheck[1],
                            ht.SideOffensiveSystem[1], ht.SideOffenseZoneSetting[1]}),
        (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ht.AutoLinesAlways[1], 0);
    EXPECT_EQ(ht.AutoLinesAtFaceoffs[1], 1);
    EXPECT_EQ(ht.ChangesApplyThisShiftOnly[1], 1);

    // The decision point: who decides is not who has the puck; a pulled goalie is not the flag
    // of an extra attacker.
    h.flow.PuckSide = 1;
    h.flow.DefendingSide = 2;
    h.clock.DecidingSide = 2;
    h.ice.ExtraAttacker = {0, 1, 0};
    h.ice.ExtraAttackerOnIce = {0, 0, 1};
    h.participants.ShootoutShotTaken[2][7] = 1;  // he has shot: the shooter list leaves him out
    h.flow.LineChangeMade = false;               // a new decision, no change made at it yet
    // Three boxed skaters of side 2: one serving his goalie's minor, one who may be replaced.
    for (const int k : {9, 10, 11}) h.box.ShorthandedPenalty[2][k] = 1;
    h.box.ServerMark[2][10] = 1;
    h.box.PenaltySubstituted[2][11] = 1;
    h.penalty.GameMisconduct[2][12] = 1;  // thrown out: the client's lines must not take him
    const platform::Bytes boxBytes = EncodePlayBox(FillPlayBox(h));
    EXPECT_EQ(boxBytes[1228 + 2 * (50 + 11)], 1);
    EXPECT_EQ(boxBytes[2903 + 50 + 6], 1);
    EXPECT_EQ((std::array{boxBytes[1428 + 50 + 8], boxBytes[928 + 50 + 9], boxBytes[828 + 50 + 10]}),
              (std::array<std::uint8_t, 3>{1, 1, 1}));
    const auto box = DecodePlayBox(boxBytes, error);
    ASSERT_TRUE(box) << error;
    c.control.PromptLineChange = true;  // the client's prompt of the decision before
    ApplyPlayBox(c, *box);
    EXPECT_EQ(c.penalty.GameMisconduct[2][12], 1);
    EXPECT_FALSE(c.flow.LineChangeMade) << "the next decision starts from the host's word";
    EXPECT_FALSE(c.control.PromptLineChange) << "and so does its prompt";
    EXPECT_EQ(c.clock.DecidingSide, 2);
    EXPECT_EQ(c.flow.PuckSide, 1);
    EXPECT_EQ(c.ice.ExtraAttacker, h.ice.ExtraAttacker);
    EXPECT_EQ(c.ice.ExtraAttackerOnIce, h.ice.ExtraAttackerOnIce);
    EXPECT_EQ(c.participants.ShootoutShotTaken, h.participants.ShootoutShotTaken);
    EXPECT_EQ(c.box.ShorthandedPenalty, h.box.ShorthandedPenalty);
    EXPECT_EQ(c.box.ServerMark, h.box.ServerMark);
    EXPECT_EQ(c.box.PenaltySubstituted, h.box.PenaltySubstituted);
    // A rush: the client's rink shows the joiners the host's does.
    h.flow.PlaySituation = engine::Word::Rush;
    h.marks.RushJoiners = {0, 1, 0, 1, 0, 1, 0};
    c.marks.RushJoiners = {};
    h.resolution.RushDefenders = {0, 1};  // the right defenceman stays back
    c.resolution.RushDefenders = {1, 0};
    h.participants.CoverPosition = 5;
    h.penalty.GamePenaltyCount[2][4] = 2;
    h.penalty.GamePenaltyCount[1][3] = 1;
    c.penalty.GamePenaltyCount = {};
    h.Sides.Stamina[2][5] = 87.6;
    h.control.ShootoutResults[1] = {0, 'G', 'X'};
    h.control.ShootoutResults[50][2] = 'G';
    c.control.ShootoutResults[2][1] = 'X';  // gone: the host's round 2 has no attempt yet
    h.flow.LineChangeMade = true;
    const platform::Bytes rushBytes = EncodePlayBox(FillPlayBox(h));
    EXPECT_EQ((std::array{rushBytes[50], rushBytes[51], rushBytes[101]}),
              (std::array<std::uint8_t, 3>{0, 1, 5}));
    EXPECT_EQ((std::array{rushBytes[328 + 2], rushBytes[328 + 50 + 3]}), (std::array<std::uint8_t, 2>{1, 2}));
    EXPECT_EQ(rushBytes[3425 + 2 * 52 + 5], 88);
    EXPECT_EQ(std::string(rushBytes.begin() + 3006, rushBytes.begin() + 3010), "GX  ");
    EXPECT_EQ(rushBytes[3105], 'G');
    EXPECT_EQ(std::string(rushBytes.begin() + 2823, rushBytes.begin() + 2863),
              "LINE-CHANGE-MADE                        ");
    EXPECT_EQ(std::vector<int>(rushBytes.begin() + 45, rushBytes.begin() + 50),
              (std::vector<int>{1, 0, 1, 0, 1}));
    const auto rush = DecodePlayBox(rushBytes, error);
    ASSERT_TRUE(rush) << error;
    c.Sides.Stamina[2][5] = 87.6;
    ApplyPlayBox(c, *rush);
    EXPECT_EQ(c.marks.RushJoiners, h.marks.RushJoiners);
    EXPECT_EQ(c.resolution.RushDefenders, h.resolution.RushDefenders);
    EXPECT_EQ(c.participants.CoverPosition, 5);
    EXPECT_EQ(c.penalty.GamePenaltyCount, h.penalty.GamePenaltyCount);
    EXPECT_EQ(c.control.ShootoutResults, h.control.ShootoutResults);
    EXPECT_EQ(c.Sides.Stamina[2][5], 87.6) << "the game data's stamina, not the byte's";
    EXPECT_TRUE(c.flow.LineChangeMade);

    // A play: each line's kind, side and ticker side, the replay's units and the last three
    // play-log entries, field by field.
    h.pbp.ClearPlayLines();
    for (int n = 1; n <= 3; ++n) {
        const auto at = static_cast<std::size_t>(h.pbp.NewPbpLine());
        h.pbp.PbpLines[at] = " line " + std::to_string(n);
        h.pbp.PbpLineKinds[at] = 10 + n;
        h.pbp.PbpLineSides[at] = n == 2 ? 2 : 1;
        h.pbp.PbpLineEvents[at] = 'G';
        h.pbp.PbpLineEventSides[at] = n == 2 ? 1 : 2;
        h.pbp.PbpLineTickers[at] = n == 1 ? 2 : n == 2 ? 103 : 99;  // a change, a shot, a goal
    }
    for (int s = 1; s <= 2; ++s)
        for (int pos = 1; pos <= 6; ++pos) h.participants.PlayedOnIceSlots[s][pos] = 20 + 6 * s + pos;
    h.log.PlayLogIndex = 5;
    for (int k = 3; k <= 5; ++k) {
        engine::PlayLogEntry& e = h.log.PlayLog[static_cast<std::size_t>(k)];
        e.Period = static_cast<std::uint8_t>(k - 2);
        e.Clock = "1" + std::to_string(k) + ":0" + std::to_string(k);
        e.Team = "T" + std::to_string(k) + "x";
        e.Strength = k == 4 ? "PP" : "EV";
        e.Kind = k == 5 ? "Goal" : "Shot";
        e.Text = "entry " + std::to_string(k);
    }
    h.marks.NoStick[2][9] = 1;              // his stick broke in the play
    h.fightIncident.PbpCrowdCodes[2] = 61;  // a fight's loud cheer at the second line
    h.fightIncident.PbpCrowdCodes[3] = 66;
    c.fightIncident.PbpCrowdCodes[4] = 80;  // left from the client's play before
    h.pbp.PbpLineZoneSides[3] = 2;          // after line 3 side 2's skaters move to the neutral zone
    h.participants.PbpLineZones[3] = 'N';
    h.participants.PbpLineZones[1] = 'O';
    h.participants.PbpLineDrawMark[2] = 1;  // the draw plays on line 2, won by side 2
    h.participants.PbpLineDrawWinner[2] = 2;
    c.participants.PbpLineZones[4] = 'D';
    c.participants.PbpLineDrawMark[4] = 1;
    // After line 3's whistle side 1's left defenceman and side 2's centre were roughed up; the
    // engine names them by place, the wire by roster slot.
    h.ice.OnIceSlots[1][4] = 17;
    h.ice.OnIceSlots[2][2] = 23;
    h.driver.ScrumLinePositions[100 + 3] = 4;
    h.driver.ScrumLinePositions[200 + 3] = 2;
    c.driver.ScrumLinePositions[100 + 1] = 5;  // left from the client's play before
    const auto pbpBytes = EncodePlayByPlay(FillPlayByPlay(h), error);
    ASSERT_TRUE(pbpBytes) << error;
    EXPECT_EQ((*pbpBytes)[8407 + 100 + 9], 1);
    EXPECT_EQ((*pbpBytes)[3352 + 2], 61);
    EXPECT_EQ((*pbpBytes)[3302 + 2], 103);
    const auto pbp = DecodePlayByPlay(*pbpBytes, error);
    ASSERT_TRUE(pbp) << error;
    ApplyPlayByPlay(c, *pbp);
    ASSERT_EQ(c.pbp.PbpLineCount, 3);
    for (std::size_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(c.pbp.PbpLineKinds[n], h.pbp.PbpLineKinds[n]) << n;
        EXPECT_EQ(c.pbp.PbpLineSides[n], h.pbp.PbpLineSides[n]) << n;
        EXPECT_EQ(c.pbp.PbpLineEventSides[n], h.pbp.PbpLineEventSides[n]) << n;
        EXPECT_EQ(c.pbp.PbpLineTickers[n], h.pbp.PbpLineTickers[n]) << n;
    }
    EXPECT_EQ(c.participants.PlayedOnIceSlots, h.participants.PlayedOnIceSlots);
    EXPECT_EQ(c.marks.NoStick, h.marks.NoStick);
    for (std::size_t n = 1; n <= 4; ++n) {
        EXPECT_EQ(c.fightIncident.PbpCrowdCodes[n], n == 2 ? 61 : n == 3 ? 66 : 0) << n;
        EXPECT_EQ(c.pbp.PbpLineZoneSides[n], n == 3 ? 2 : 0) << n;
        EXPECT_EQ(c.participants.PbpLineZones[n], n == 3 ? 'N' : n == 1 ? 'O' : '\0') << n;
        EXPECT_EQ(c.participants.PbpLineDrawMark[n], n == 2 ? 1 : 0) << n;
        EXPECT_EQ(c.participants.PbpLineDrawWinner[n], n == 2 ? 2 : 0) << n;
    }
    EXPECT_EQ((*pbpBytes)[12999 + 3], 2);
    EXPECT_EQ((*pbpBytes)[13050 + 3], 'N');
    EXPECT_EQ((*pbpBytes)[13050 + 2], 0);  // no move: the letter is never written
    EXPECT_EQ((*pbpBytes)[13421 + 2], 1);
    EXPECT_EQ((*pbpBytes)[13370 + 2], 2);
    EXPECT_EQ((*pbpBytes)[13268 + 3], 17);
    EXPECT_EQ((*pbpBytes)[13318 + 3], 23);
    EXPECT_EQ((*pbpBytes)[13268 + 1] + (*pbpBytes)[13318 + 1] + (*pbpBytes)[13268 + 2], 0);
    for (std::size_t n = 1; n <= 4; ++n) {
        // A queued crowd at its full level, a four-byte single; none on the other lines.
        EXPECT_EQ(platform::getF32(pbpBytes->data(), 3399 + 4 * n), n == 2 || n == 3 ? 1.0f : 0.0f) << n;
        EXPECT_EQ(c.driver.ScrumLinePositions[100 + n], n == 3 ? 4 : 0) << n;
        EXPECT_EQ(c.driver.ScrumLinePositions[200 + n], n == 3 ? 2 : 0) << n;
    }
    EXPECT_EQ(c.log.PlayLogIndex, 5);
    for (std::size_t k = 3; k <= 5; ++k) {
        const engine::PlayLogEntry& ce = c.log.PlayLog[k];
        const engine::PlayLogEntry& he = h.log.PlayLog[k];
        EXPECT_EQ(std::tuple(ce.Period, ce.Clock.view(), ce.Team.view(), ce.Strength.view(), ce.Kind.view(),
                             ce.Text.view()),
                  std::tuple(he.Period, he.Clock.view(), he.Team.view(), he.Strength.view(), he.Kind.view(),
                             he.Text.view()))
            << k;
    }

    // An update with no summary lines leaves the client's summaries as they were.
    UpdatePayload u = FillUpdate(h);
    u.ScoringSummaryCount = 2;
    u.ScoringSummaryLines[1] = "first";
    u.ScoringSummaryLines[2] = "second";
    u.PenaltySummaryCount = 1;
    u.PenaltySummaryLines[1] = "a minor";
    ApplyUpdate(c, u);
    u.ScoringSummaryCount = u.PenaltySummaryCount = 0;
    ApplyUpdate(c, u);
    EXPECT_EQ(c.endStage.ScoringSummaryCount, 2);
    EXPECT_EQ(c.endStage.ScoringSummary[2], "second");
    EXPECT_EQ(c.specialTeams.PenaltySummaryCount, 1);
    EXPECT_EQ(c.specialTeams.PenaltySummaryLines[1], "a minor");
}

TEST(NetClientFrames, ADecisionPointWithAChatBehindItInOneReadStillSetsItUp) {
    NetGame t;
    t.start(1);
    std::vector<std::string> chat;
    t.clientSession.chatArrived = [&](const std::string& text) { chat.push_back(text); };
    PlayBoxPayload box = FillPlayBox(t.hg());
    box.PlaySituation = "OFFENSE-ZONE";
    platform::Bytes read = EncodeFrame(NetKind::PlayBox, EncodePlayBox(box));
    const platform::Bytes chatFrame = EncodeFrame(NetKind::Chat, ChatPayload("nice"));
    read.insert(read.end(), chatFrame.begin(), chatFrame.end());
    const int before = t.playBoxes;
    FakeLink::Arrive(t.link.client, read, {read.size()});
    EXPECT_EQ(t.playBoxes, before + 1);
    EXPECT_EQ(t.cg().flow.PlaySituation, engine::Word::OffenseZone);
    EXPECT_EQ(chat, std::vector<std::string>{"nice"});
}

TEST(NetClientFrames, AFrameThatFailsACheckChangesNoGameState) {
    NetGame t;
    t.start(1);
    engine::Game& c = t.cg();
    const auto ice = c.ice.OnIceSlots;
    const auto teams = c.Sides.SideTeam;
    const int period = c.clock.CurrentPeriod;
    const int boxes = t.playBoxes;

    UpdatePayload update = FillUpdate(t.hg());
    update.SideScores = {0, 4, 4};
    platform::Bytes badUpdate = EncodeUpdate(update);
    platform::putI16(badUpdate.data(), 7956, 601);
    std::string error;
    platform::Bytes badGame = *EncodeGameData(FillGameData(t.hg(), {1, 2}), error);
    badGame[0] = 0;  // team 0
    PlayBoxPayload box = FillPlayBox(t.hg());
    box.CurrentPeriod = 3;
    platform::Bytes badBox = EncodePlayBox(box);
    badBox[1528 + 2] = 51;  // a slot past the roster
    for (auto [kind, payload] : {std::pair{NetKind::Update, badUpdate}, std::pair{NetKind::GameData, badGame},
                                 std::pair{NetKind::PlayBox, badBox}}) {
        t.link.host.Send(EncodeFrame(kind, payload));
        t.link.Flush();
    }
    // Each refused and logged; the user told once.
    EXPECT_EQ(t.clientSession.refusedFrames, 3);
    EXPECT_EQ(t.clientSession.told.size(), 1u);
    EXPECT_EQ(c.score.SideScores[1], 0);
    EXPECT_EQ(c.ice.OnIceSlots, ice);
    EXPECT_EQ(c.Sides.SideTeam, teams);
    EXPECT_EQ(c.clock.CurrentPeriod, period);
    EXPECT_EQ(t.playBoxes, boxes);
    EXPECT_EQ(t.clientSession.status(), NetSession::Status::Connected)
        << "a refused message keeps the connection";
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

TEST(NetWholeGame, AComputerCalledGameEndsTheSameOnBothMachines) {
    NetGame t(2102);
    t.clientSetup.AutoDisplayBoxAfterGame = 1;
    t.start(1);
    int calls = 0;
    for (int i = 0; i < 20000 && !t.hg().flow.GameOver; ++i) {
        const engine::PlayBoxOutcome o = engine::PreparePlayBox(*t.ctx);
        t.link.Flush();
        if (o == engine::PlayBoxOutcome::GameOver) break;
        if (o == engine::PlayBoxOutcome::Human) {
            t.client->SendPlayCall(kNetCpuCall);  // the client's user lets the computer call every play
            ++calls;
        } else {
            ASSERT_EQ(o, engine::PlayBoxOutcome::Computer) << t.hg().units.StallMessage;
            engine::ComputerCoachStep(*t.ctx);
        }
        t.link.Flush();
    }
    ASSERT_TRUE(t.hg().flow.GameOver);
    EXPECT_GT(calls, 10);
    EXPECT_EQ(t.net.callsRun, calls);
    engine::Game& h = t.hg();
    engine::Game& c = t.cg();
    EXPECT_EQ(c.score.SideScores, h.score.SideScores);
    EXPECT_EQ(c.clock.CurrentPeriod, h.clock.CurrentPeriod);
    // The players' statistics of this game (not their season's) reach the client's box score.
    int shifts = 0;
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= core::kSideSlots; ++k) {
            ASSERT_EQ(StatEntryOf(c.Sides.SidePlayers[s][k].stats(3)),
                      StatEntryOf(h.Sides.SidePlayers[s][k].stats(3)))
                << s << "/" << k;
            shifts += c.Sides.SidePlayers[s][k].stats(3).Shifts;
            const core::PlayerRecord& cp = c.Sides.SidePlayers[s][k];
            const core::PlayerRecord& hp = h.Sides.SidePlayers[s][k];
            EXPECT_EQ(std::tuple(cp.GameMinors, cp.GameMajors, cp.GameMisconducts),
                      std::tuple(hp.GameMinors, hp.GameMajors, hp.GameMisconducts))
                << s << "/" << k;
        }
    EXPECT_GT(shifts, 100);
    // The side totals of the box score travel too.
    EXPECT_EQ(c.box.TeamPenaltyMinutes, h.box.TeamPenaltyMinutes);
    EXPECT_EQ(c.specialTeams.PowerPlayOpportunities, h.specialTeams.PowerPlayOpportunities);
    EXPECT_EQ(c.clock.TimeOfAttack, h.clock.TimeOfAttack);
    EXPECT_EQ(c.marks.ShotsByPeriod, h.marks.ShotsByPeriod);
    EXPECT_GT(h.box.TeamPenaltyMinutes[1] + h.box.TeamPenaltyMinutes[2], 0);
    // The client's team panel counts faceoffs, hits, blocks, misses and power-play goals as the
    // host's does, and its box score has the same shots and injuries.
    EXPECT_EQ(c.participants.SideFaceoffsWon, h.participants.SideFaceoffsWon);
    EXPECT_EQ(c.resolution.TeamHits, h.resolution.TeamHits);
    EXPECT_EQ(c.resolution.TeamBlockedShots, h.resolution.TeamBlockedShots);
    EXPECT_EQ(c.resolution.TeamMissedShots, h.resolution.TeamMissedShots);
    EXPECT_EQ(c.endStage.TeamPowerPlayGoals, h.endStage.TeamPowerPlayGoals);
    EXPECT_EQ(c.endStage.SideShots, h.endStage.SideShots);
    EXPECT_EQ(c.injury.GameInjuryStatus, h.injury.GameInjuryStatus);
    EXPECT_GT(h.participants.SideFaceoffsWon[1] + h.participants.SideFaceoffsWon[2], 20);
    EXPECT_GT(h.resolution.TeamHits[1] + h.resolution.TeamHits[2], 0);
    EXPECT_GT(h.resolution.TeamMissedShots[1] + h.resolution.TeamMissedShots[2], 0);
    ASSERT_EQ(c.endStage.ScoringSummaryCount, h.endStage.ScoringSummaryCount);
    for (int i = 1; i <= h.endStage.ScoringSummaryCount; ++i)
        EXPECT_EQ(c.endStage.ScoringSummary[i], trimmed(h.endStage.ScoringSummary[i]));
    ASSERT_EQ(c.specialTeams.PenaltySummaryCount, std::min(h.specialTeams.PenaltySummaryCount, 50));
    for (int i = 1; i <= c.specialTeams.PenaltySummaryCount; ++i)
        EXPECT_EQ(c.specialTeams.PenaltySummaryLines[i], trimmed(h.specialTeams.PenaltySummaryLines[i]));
    EXPECT_GT(t.net.updatesSent, calls);
    EXPECT_EQ(t.client->updatesTaken, t.net.updatesSent);
    EXPECT_EQ(t.client->gamesEnded, 1);
    EXPECT_TRUE(t.client->NetGameEnded);
    EXPECT_TRUE(std::filesystem::exists(t.clientFolder.path() / "TempBox"));
    EXPECT_TRUE(std::filesystem::exists(t.clientFolder.path() / "PVN.txt"));
    EXPECT_TRUE(t.clientSession.told.empty()) << t.clientSession.told.front();
    EXPECT_TRUE(t.hostSession.told.empty()) << t.hostSession.told.front();

    // A second game-over update ends nothing again.
    t.link.host.Send(EncodeFrame(NetKind::Update, EncodeUpdate(FillUpdate(h))));
    t.link.Flush();
    EXPECT_EQ(t.client->gamesEnded, 1);
}

// Closes the client's connection the first time the host waits for it.
class ClosingWaiter : public NetWaiter {
public:
    ClosingWaiter(FakeLink& link, NetSession& client) : link_(link), client_(client) {}
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds) override {
        if (waits++ == 0) client_.Disconnect();
        while (!done() && link_.Step()) {
        }
        return done();
    }
    int waits = 0;

private:
    FakeLink& link_;
    NetSession& client_;
};

TEST(NetWholeGame, ClosingTheClientMidGameEndsTheHostsWaitAndBothGames) {
    NetGame t;
    ClosingWaiter closing(t.link, t.clientSession);
    NetHostGame net(t.hostSession, closing);
    t.host.services.network = &net;
    t.host.services.presenter = &net.presenter();
    engine::GameContext ctx = t.host.ctx();
    net.bind(ctx, *t.inner);
    t.hostSession.game = &net;
    ASSERT_TRUE(net.SendGameStart(2));
    t.link.Flush();
    for (int i = 0; i < 5000 && !net.gameLost(); ++i) {
        const engine::PlayBoxOutcome o = engine::PreparePlayBox(ctx);
        if (o == engine::PlayBoxOutcome::Human) {
            engine::ShootCalled(t.client->context());
            t.client->SendPlayCall(t.cg().control.NetPlayCallWord);
            t.link.Flush();
        } else if (o == engine::PlayBoxOutcome::Computer) {
            engine::ComputerCoachStep(ctx);
        } else {
            break;
        }
        t.link.Flush();
    }
    EXPECT_EQ(closing.waits, 1) << "the wait ended at once; no second wait followed";
    ASSERT_TRUE(net.gameLost());
    EXPECT_EQ(t.hostSession.told, std::vector<std::string>{kNetConnectionClosedText});
    net.EndLostGame();
    EXPECT_FALSE(t.hg().start.NetHost);
    EXPECT_FALSE(t.hg().Sides.GameInProgress);
    EXPECT_FALSE(t.cg().start.NetClient);
    EXPECT_FALSE(t.cg().Sides.GameInProgress);
}

}  // namespace
}  // namespace gamescreen
